#pragma once

// Include once in each executable (the program and the tests that read pictures) so that the
// static image-format plug-ins are linked in and found by QImageReader and QMovie.
#include <QtPlugin>
