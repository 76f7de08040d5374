#include "app/GifProbe.h"

#include <QFile>
#include <QImage>

#include "imageformats/gif/IQGifHandler.h"

bool probeGif(const QString &file, BaseAnimationInfo *info)
{
    // The program's own GIF decoder; after a failed open the read fails.
    QFile device(file);
    device.open(QIODevice::ReadOnly);
    IQGifHandler handler;
    handler.setDevice(&device);
    QImage first;
    if (!handler.read(&first) || first.isNull())
        return false;
    info->size = first.size();
    info->frameCount = qint64(handler.imageCount());
    info->loopCount = handler.loopCount();
    info->delay = handler.nextImageDelay();
    return true;
}
