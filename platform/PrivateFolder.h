#pragma once

#include <QString>

// A folder that only the current user can enter, for the files that other users of the machine
// must neither read, replace nor take first: the user's runtime folder when it is sound, else a
// folder of this program's own under the temporary folder, else one under the home folder. A
// folder that exists but belongs to someone else, is a link or is open to others is not used.
// Empty when none can be had.
QString privateRuntimeFolder();

// Whether the path is a real folder (not a link) owned by this user and closed to everyone else.
bool isPrivateFolder(const QString &path);

// The name under which a local socket in the private folder is bound or reached: the file's own
// path when a socket address can hold it, else a path of the same file through this process's
// handle on the folder ("/proc/self/fd/N/name"), which stays short however long the folder's path
// is. The handle is opened once per folder, checked as isPrivateFolder checks the path, and kept
// for the life of the process. Empty when the folder is not private or neither name can be had.
QString privateSocketPath(const QString &folder, const QString &name);

// The longest path, in bytes, that a local socket's address holds here.
int maxSocketPathLength();
