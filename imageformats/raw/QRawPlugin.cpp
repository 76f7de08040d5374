/*
 * Claims a device for the RAW handler by format name alone when a name is given. Without one, the
 * first 16 bytes are checked before LibRaw opens the data, so a child process is started only for
 * likely files.
 */
#include "imageformats/raw/QRawPlugin.h"

#include "imageformats/raw/RawIOHandler.h"
#include "imageformats/raw/RawSource.h"

#include <QStringList>

QImageIOPlugin::Capabilities QRawPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    const QList<QByteArray> suffixes{"crw", "cr2", "cr3", "arw", "sr2", "srf", "nef", "nrw",
                                     "raf", "orf", "dng", "pef", "mrw", "x3f", "rw2", "raw"};
    if (suffixes.contains(format) || format == "tif" || format == "tiff")
        return CanRead;
    // An unknown name is refused without sniffing, whatever the data holds.
    if (!format.isEmpty() || !device)
        return {};
    // Sniffing by content is for files whose name says nothing; only RAW containers are tried.
    if (device->isReadable() && RawSource::looksLikeRaw(device->peek(16)) && RawSource::probeRaw(device))
        return CanRead;
    return {};
}

QImageIOHandler *QRawPlugin::create(QIODevice *device, const QByteArray &format) const
{
    QImageIOHandler *handler = new RawIOHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
