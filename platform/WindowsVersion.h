#pragma once

#include <QtGlobal>

// The operating-system version as the main-window choice reads it: major version in the high
// 16 bits, the low 16 bits of the minor version in the low ones.
quint32 versionWord(quint32 major, quint32 minor);

// Queries the version word; false when the query fails. This platform offers the frameless
// window's features through the window manager, so it reports itself as a current system.
bool queryVersionWord(quint32 *word);

// The frameless main window for version 10.0 and later; the native-frame one otherwise and when
// the query failed.
bool prefersFramelessWindow(bool queryOk, quint32 word);
