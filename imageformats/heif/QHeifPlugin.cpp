/*
 * Tells Qt whether a device or format name can be handled, and creates the QHeifHandler that does
 * the work.
 */
#include "imageformats/heif/QHeifPlugin.h"

#include "imageformats/heif/QHeifHandler.h"

QImageIOPlugin::Capabilities QHeifPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    const bool known = format == "heic" || format == "heics" || format == "heif" || format == "heifs";
    if (!known && !format.isEmpty())
        return {};
    // Without a device only the name can decide, so an empty name yields nothing.
    if (!device)
        return known ? Capabilities(CanRead | CanWrite) : Capabilities();

    Capabilities caps;
    // Probing only peeks, so the handler created later still finds the file's start.
    if (device->isReadable() && QHeifHandler::probeHeifFormat(device) != QHeifHandler::NotHeif)
        caps |= CanRead;
    if (device->isWritable())
        caps |= CanWrite;
    return caps;
}

QImageIOHandler *QHeifPlugin::create(QIODevice *device, const QByteArray &format) const
{
    QImageIOHandler *handler = new QHeifHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
