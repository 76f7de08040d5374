/*
 * Connects Qt's image reading to a RawSource, loaded by whichever of canRead, option(Size) or read
 * comes first and reused by the others. A handler gives at most one picture.
 */
#include "imageformats/raw/RawIOHandler.h"

#include "imageformats/raw/RawSource.h"

#include <QImage>
#include <QVariant>

RawIOHandler::RawIOHandler()
    : source(new RawSource(this))
{
}

RawIOHandler::~RawIOHandler() = default;

bool RawIOHandler::canRead() const
{
    if (!device() || imageRead)
        return false;
    // The handler's own source is opened (once, in a child process) and kept for the read; the
    // device is left where it was.
    const qint64 pos = device()->pos();
    if (!source->load(device()))
        return false;
    // load rewinds to 0 even when the data is already held, so the position is put back on
    // repeated calls too.
    device()->seek(pos);
    const_cast<RawIOHandler *>(this)->setFormat("raw");
    return true;
}

bool RawIOHandler::read(QImage *image)
{
    if (!image || imageRead)
        return false;
    // Set before decoding, so a failed read also uses up the handler.
    imageRead = true;
    return source->load(device()) && source->read(image);
}

QVariant RawIOHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        // The result can be ignored: after a failed load the default size is an invalid QSize.
        source->load(device());
        return source->defaultSize();
    case ScaledSize:
        return source->scaledSize();
    case ImageFormat:
        return int(QImage::Format_RGB32);
    default:
        return QVariant();
    }
}

void RawIOHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == ScaledSize)
        source->setScaledSize(value.toSize());
}

bool RawIOHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize || option == ImageFormat;
}
