#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QtGlobal>

// Whether a decoded picture of this many pixels, at 4 bytes each, stays within the image readers'
// allocation limit (QImageReader::allocationLimit(), 0 meaning none). The readers ask before
// anything of that size is allocated, so a file's declared size alone cannot exhaust memory.
inline bool fitsAllocationLimit(quint64 pixels)
{
    const int limitMb = QImageReader::allocationLimit();
    return limitMb <= 0 || pixels * 4 <= quint64(limitMb) * 1024 * 1024;
}

// On its way through an editor a picture is held several times over at 4 bytes a pixel: as
// decoded (a reader scaling it decodes it whole first), converted to 32 bits, adjusted, and
// scaled for the preview. A picture is taken only when all of these copies together fit into
// the allocation limit; the limit then bounds what a picture really costs, whatever the depth
// it is stored in (a grey PNG decodes to a quarter of its working size).
constexpr int kPictureWorkingCopies = 4;

inline bool fitsPictureBudget(const QSize &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return true; // nothing declared: the reader's own limit applies
    return fitsAllocationLimit(quint64(size.width()) * quint64(size.height()) * kPictureWorkingCopies);
}

// The size a reader's picture will have once decoded, as far as the file declares it. A GIF's
// frames are drawn onto its logical screen, which a reader may not report as the picture's size
// when the screen is far larger than the frames; it is read from the file's header.
inline QSize declaredPictureSize(QImageReader &reader)
{
    QSize size = reader.size();
    if (reader.format() == "gif" && !reader.fileName().isEmpty()) {
        QFile file(reader.fileName());
        const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(10) : QByteArray();
        if (head.size() == 10) {
            const auto le16 = [&head](int at) { return uchar(head[at]) + 256 * uchar(head[at + 1]); };
            size = size.expandedTo(QSize(le16(6), le16(8)));
        }
    }
    return size;
}

// The reader's picture, or a null image when it is beyond the picture budget: by the size the
// file declares, read from its header before anything is decoded, and by the size it decoded to.
inline QImage readWithinBudget(QImageReader &reader)
{
    if (!fitsPictureBudget(declaredPictureSize(reader)))
        return QImage();
    const QImage image = reader.read();
    return fitsPictureBudget(image.size()) ? image : QImage();
}
