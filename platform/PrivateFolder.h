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
