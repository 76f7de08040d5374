#pragma once

// Include once in each executable (the program and the tests that read pictures) so that the
// static image-format plug-ins are linked in and found by QImageReader and QMovie.
// WebP comes from Qt's own dynamic plug-in on this platform and needs no import.
#include <QtPlugin>

Q_IMPORT_PLUGIN(QHeifPlugin)
Q_IMPORT_PLUGIN(QRawPlugin)
Q_IMPORT_PLUGIN(QApngPlugin)
