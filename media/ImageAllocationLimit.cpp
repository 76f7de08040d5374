/*
 * Applies the program's decoding limit, in megabytes, to Qt's image readers.
 */
#include "media/ImageAllocationLimit.h"

#include <QImageReader>

void initImageAllocationLimit()
{
    QImageReader::setAllocationLimit(kImageAllocationLimitMB);
}
