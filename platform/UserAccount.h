#pragma once

#include <QString>
#include <QtGlobal>

// The account name of the effective user; the USER variable when the account has no entry.
QString currentUserName();

// Whether a process with this id still exists (it may belong to another user).
bool processIsRunning(qint64 pid);

// Whether the process with this id runs the given executable; true when that cannot be told
// (so a caller never takes over from a live process by mistake).
bool processRunsExecutable(qint64 pid, const QString &executable);
