#include "imageformats/gif/IQGifHandler.h"

#include "imageformats/ImageLimits.h"
#include "imageformats/gif/GifDecoder.h"

#include <QIODevice>
#include <QVariant>

#include <cstring>

namespace {

constexpr int ReadChunk = 4096;
constexpr int ScanChunk = 40960;

// Buffered byte source for the scan: reads the device in large chunks and skips whole blocks.
class ScanReader
{
public:
    explicit ScanReader(QIODevice *device) : m_device(device) {}

    int get()
    {
        if (m_pos >= m_chunk.size() && !refill())
            return -1;
        return uchar(m_chunk.at(m_pos++));
    }

    bool read(uchar *out, int n)
    {
        for (int i = 0; i < n; ++i) {
            const int b = get();
            if (b < 0)
                return false;
            out[i] = uchar(b);
        }
        return true;
    }

    bool skip(qint64 n)
    {
        while (n > 0) {
            if (m_pos >= m_chunk.size() && !refill())
                return false;
            const qint64 take = qMin<qint64>(n, m_chunk.size() - m_pos);
            m_pos += int(take);
            n -= take;
        }
        return true;
    }

    // Skips data sub-blocks up to and including the terminator; false at the end of the data.
    bool skipSubBlocks()
    {
        for (;;) {
            const int n = get();
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            if (!skip(n))
                return false;
        }
    }

private:
    bool refill()
    {
        m_chunk = m_device->read(ScanChunk);
        m_pos = 0;
        return !m_chunk.isEmpty();
    }

    QIODevice *m_device;
    QByteArray m_chunk;
    int m_pos = 0;
};

inline int le16(const uchar *p) { return p[0] + 256 * p[1]; }

} // namespace

IQGifHandler::IQGifHandler()
    : decoder(new GifDecoder([](QSize size, QImage::Format format, QImage *image) {
          // The canvas is refused before it is made when the editors could not afford it.
          return fitsPictureBudget(size) && allocateImage(size, format, image);
      }))
{
}

IQGifHandler::~IQGifHandler()
{
    delete decoder;
}

bool IQGifHandler::canRead(QIODevice *device)
{
    if (!device)
        return false;
    const QByteArray head = device->peek(6);
    return head == "GIF87a" || head == "GIF89a";
}

bool IQGifHandler::feed(bool untilPartial) const
{
    if (!device()->isReadable())
        return false; // e.g. a file that could not be opened
    while (!decoder->frameDone && !(untilPartial && decoder->framePartial)) {
        // After the trailer nothing more can come; do not walk trailing bytes one by one.
        if (decoder->state() == GifDecoder::Trailer)
            break;
        if (buffer.isEmpty()) {
            const QByteArray more = device()->read(ReadChunk);
            if (more.isEmpty())
                break;
            buffer += more;
        }
        const int used = decoder->decode(&lastImage, reinterpret_cast<const uchar *>(buffer.constData()),
                                         int(buffer.size()), &nextDelay, &loop);
        if (used == -1)
            return false;
        buffer.remove(0, used);
    }
    return true;
}

bool IQGifHandler::canRead() const
{
    if (!device())
        return false;
    bool ok = canRead(device());
    if (!ok) {
        feed(true);
        ok = decoder->framePartial || decoder->frameDone;
    }
    if (ok)
        const_cast<IQGifHandler *>(this)->setFormat("gif");
    return ok;
}

bool IQGifHandler::read(QImage *image)
{
    if (!device() || !image)
        return false;
    feed(false);
    if (decoder->frameDone || (decoder->framePartial && device()->atEnd())) {
        *image = lastImage;
        ++frameNumber;
        decoder->frameDone = false;
        decoder->framePartial = false;
        return true;
    }
    return false;
}

bool IQGifHandler::write(const QImage &)
{
    return false;
}

QVariant IQGifHandler::option(ImageOption option) const
{
    if (option == Size) {
        scan();
        if (frameNumber == -1)
            return frameSizes.isEmpty() ? QVariant() : QVariant(frameSizes.first());
        if (frameNumber >= frameSizes.size() - 1)
            return QVariant();
        return frameSizes.at(frameNumber + 1);
    }
    if (option == Animation)
        return true;
    return QVariant();
}

void IQGifHandler::setOption(ImageOption, const QVariant &)
{
}

bool IQGifHandler::supportsOption(ImageOption option) const
{
    if (option == Animation)
        return true;
    if (option == Size)
        return device() && !device()->isSequential();
    return false;
}

int IQGifHandler::loopCount() const
{
    scan();
    return qMax(0, loop);
}

int IQGifHandler::imageCount() const
{
    scan();
    return int(frameSizes.size());
}

int IQGifHandler::nextImageDelay() const
{
    return nextDelay;
}

int IQGifHandler::currentImageNumber() const
{
    return frameNumber;
}

void IQGifHandler::scan() const
{
    if (scanDone)
        return;
    scanDone = true;
    QIODevice *d = device();
    if (!d || d->isSequential())
        return;
    const qint64 oldPos = d->pos();
    if (!d->seek(0))
        return;

    ScanReader in(d);
    uchar hold[16];
    // Header and logical screen; a file that is no GIF has no frames.
    if (in.read(hold, 13) && (std::memcmp(hold, "GIF87a", 6) == 0 || std::memcmp(hold, "GIF89a", 6) == 0)) {
        int width = le16(hold + 6);
        int height = le16(hold + 8);
        const uchar flags = hold[10];
        bool ok = !(flags & 0x80) || in.skip(3 * (2 << (flags & 7)));
        while (ok) {
            const int introducer = in.get();
            if (introducer == 0x2C) {
                if (!in.read(hold, 9))
                    break;
                const int left = le16(hold), top = le16(hold + 2);
                const int fw = le16(hold + 4), fh = le16(hold + 6);
                // Screens far wider or taller than their frames are taken as bogus.
                if (width / 10 > qMax(fw, 200))
                    width = -1;
                if (height / 10 > qMax(fh, 200))
                    height = -1;
                if (width <= 0)
                    width = left + fw;
                if (height <= 0)
                    height = top + fh;
                frameSizes.append(QSize(width, height));
                if ((hold[8] & 0x80) && !in.skip(3 * (2 << (hold[8] & 7))))
                    break;
                const int lzw = in.get();
                if (lzw < 0 || lzw > 12)
                    break;
                ok = in.skipSubBlocks();
            } else if (introducer == 0x21) {
                const int label = in.get();
                if (label < 0)
                    break;
                if (label == 0xFF) {
                    const int length = in.get();
                    if (length < 0)
                        break;
                    std::memset(hold, 0, sizeof hold);
                    if (!in.read(hold, qMin(length, 11)) || !in.skip(length - qMin(length, 11)))
                        break;
                    if (length >= 8 && std::memcmp(hold, "NETSCAPE", 8) == 0) {
                        const int sub = in.get();
                        if (sub < 0)
                            break;
                        if (sub > 0) {
                            std::memset(hold, 0, sizeof hold);
                            if (!in.read(hold, qMin(sub, 3)) || !in.skip(sub - qMin(sub, 3)))
                                break;
                            if (sub >= 3)
                                loop = le16(hold + 1);
                            ok = in.skipSubBlocks();
                        }
                    } else {
                        ok = in.skipSubBlocks();
                    }
                } else {
                    ok = in.skipSubBlocks();
                }
            } else {
                break; // trailer, end of data or an unexpected byte
            }
        }
    }
    d->seek(oldPos);
}
