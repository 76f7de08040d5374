/*
 * Offers Qt a reader for PNG animations: capabilities() decides by format name or by content, and
 * create() repeats that decision before it builds a handler bound to the device.
 */
#include "imageformats/apng/QApngPlugin.h"

#include "imageformats/apng/ApngImageHandler.h"
#include "imageformats/apng/ApngLayout.h"
#include "imageformats/apng/ApngReader.h"

QImageIOPlugin::Capabilities QApngPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    // The name alone decides here, even with a null device, which is why create() tests the device
    // itself first.
    if (format == "apng")
        return CanRead;
    if (!format.isEmpty() || !device)
        return {};
    // Only animations are taken by their content: a plain PNG is left to Qt's own reader.
    if (device->isOpen() && device->isReadable() && device->bytesAvailable() > 7 && ApngReader::isPng(device)
        && ApngLayout::announcesAnimation(device))
        return CanRead;
    return {};
}

QImageIOHandler *QApngPlugin::create(QIODevice *device, const QByteArray &format) const
{
    if (!device || !(capabilities(device, format) & CanRead))
        return nullptr;
    QImageIOHandler *handler = new ApngImageHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
