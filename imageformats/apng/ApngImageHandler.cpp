/*
 * Answers Qt's image reading calls by handing them to an ApngReader. Nearly every query first
 * calls prepare(), which passes on the current device, so no separate opening step is needed. One
 * counter, the next frame to read, links reading, jumping, delays and the end test.
 */
#include "imageformats/apng/ApngImageHandler.h"

#include "imageformats/apng/ApngReader.h"

#include <QVariant>

ApngImageHandler::ApngImageHandler()
    : apng(new ApngReader)
{
}

ApngImageHandler::~ApngImageHandler()
{
    delete apng;
}

bool ApngImageHandler::prepare() const
{
    return apng->prepare(device());
}

bool ApngImageHandler::canRead() const
{
    // A look that leaves the device where it was; the reader starts again from there if need be.
    QIODevice *d = device();
    const qint64 pos = d ? d->pos() : 0;
    const bool prepared = prepare();
    if (d && !d->isSequential() && d->pos() != pos)
        d->seek(pos);
    if (!prepared)
        return false;
    const_cast<ApngImageHandler *>(this)->setFormat(apng->isAnimated() ? "apng" : "png");
    // False once the counter has passed the last frame, which ends a read loop.
    return quint32(index) < apng->frameCount();
}

bool ApngImageHandler::read(QImage *image)
{
    if (!image || !prepare())
        return false;
    const ApngReader::ApngFrame frame = apng->frame(index);
    // Moves on even when the frame came back null, so a repeated call asks for the following one.
    ++index;
    *image = frame;
    return !image->isNull();
}

QVariant ApngImageHandler::option(ImageOption option) const
{
    if (option == Size)
        return prepare() ? apng->imageSize() : QSize(-1, -1);
    if (option == Animation)
        return prepare() ? apng->isAnimated() : true;
    return QVariant();
}

bool ApngImageHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == Animation;
}

bool ApngImageHandler::jumpToNextImage()
{
    if (!prepare())
        return false;
    ++index;
    return quint32(index) < apng->frameCount();
}

bool ApngImageHandler::jumpToImage(int imageNumber)
{
    if (!prepare() || imageNumber < 0)
        return false;
    index = imageNumber;
    return quint32(index) < apng->frameCount();
}

int ApngImageHandler::loopCount() const
{
    if (!prepare() || !apng->isAnimated())
        return 0;
    // Qt takes -1 as looping forever; the clamp keeps a count above INT_MAX from turning negative.
    return apng->playCount() == 0 ? -1 : int(qMin<quint32>(apng->playCount(), INT_MAX));
}

int ApngImageHandler::imageCount() const
{
    return prepare() ? int(qMin<quint32>(apng->frameCount(), INT_MAX)) : 0;
}

int ApngImageHandler::nextImageDelay() const
{
    if (!prepare())
        return 0;
    // The counter is already past the frame just read: after frame 0 it is 1, and frame 0's delay
    // is returned. Before the first read the result is 0.
    if (index > 0 && quint32(index) <= apng->frameCount())
        return apng->frame(index - 1).delayMs();
    return 0;
}

int ApngImageHandler::currentImageNumber() const
{
    return quint32(index) < apng->frameCount() ? index : -1;
}
