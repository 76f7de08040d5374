#pragma once

#include <QImageReader>
#include <QtGlobal>

// Whether a decoded picture of this many pixels, at 4 bytes each, stays within the image readers'
// allocation limit (QImageReader::allocationLimit(), 0 meaning none). The readers ask before
// anything of that size is allocated, so a file's declared size alone cannot exhaust memory.
inline bool fitsAllocationLimit(quint64 pixels)
{
    const int limitMb = QImageReader::allocationLimit();
    return limitMb <= 0 || pixels * 4 <= quint64(limitMb) * 1024 * 1024;
}
