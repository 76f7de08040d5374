#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// Runs a piece of work in a child process of this one and hands back the bytes it produced.
// The camera-RAW library parses hostile files with little checking; run this way, a crash, a
// hang or a runaway allocation in it ends the child only, and the caller sees a failure.
//
// The child is a fork of the caller: it sees the caller's memory as it was, runs `work` on the
// forking thread alone and must use nothing that another thread may have held locked at the
// fork (no Qt logging, no plug-in loading; plain memory allocation is safe). Its address space
// is limited to what it had plus `memoryBytes` (0: no further limit), and it is killed after
// `timeoutMs`.
struct IsolatedResult
{
    bool ok = false;     // the child ended normally, reported success and sent all its bytes
    QByteArray bytes;    // what the work produced
};

IsolatedResult runIsolated(const std::function<bool(QByteArray *out)> &work, int timeoutMs,
                           quint64 memoryBytes);
