#pragma once

#include <QString>
#include <QtGlobal>

// The account name of the effective user; the USER variable when the account has no entry.
QString currentUserName();

// Whether a process with this id still exists (it may belong to another user).
bool processIsRunning(qint64 pid);

// Whether the process with this id runs the given executable; false when that cannot be told
// (a process whose executable cannot be read is not one of ours).
bool processRunsExecutable(qint64 pid, const QString &executable);

// When the process started, in clock ticks since boot; with the id, this tells a process apart
// from a later one that got the same id. -1 when it cannot be read.
qint64 processStartTime(qint64 pid);

// The user id of the process, or -1 when it cannot be told.
qint64 processUserId(qint64 pid);

// The user id of the process at the other end of a connected local socket, or -1.
qint64 peerUserId(qintptr socketDescriptor);

// The id of the current (effective) user.
qint64 currentUserId();
