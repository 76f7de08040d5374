#include "app/GifProbe.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

bool probeGif(const QString &file, BaseAnimationInfo *info)
{
    QFile device(file);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, QByteArrayLiteral("gif"));
    const QImage first = reader.read();
    if (first.isNull())
        return false;
    info->size = first.size();
    info->frameCount = qint64(reader.imageCount());
    // The reader reports -1 for "for ever"; the record keeps the stored count, 0 meaning for ever.
    const int loops = reader.loopCount();
    info->loopCount = loops < 0 ? 0 : loops;
    info->delay = reader.nextImageDelay();
    return true;
}
