#include "imageformats/gif/IQGifHandler.h"

#include "imageformats/ImageLimits.h"
#include "imageformats/gif/GifDecoder.h"

#include <QIODevice>
#include <QVariant>

#include <cstdlib>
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

// A canvas of zero bytes from calloc: the system hands such memory out untouched, so a screen far
// larger than the frames drawn on it costs memory only where they draw.
QImage zeroedImage(QSize size, QImage::Format format)
{
    const size_t bytesPerLine = size_t(size.width()) * 4;
    void *memory = std::calloc(size_t(size.height()), bytesPerLine);
    if (!memory)
        return QImage();
    QImage image(static_cast<uchar *>(memory), size.width(), size.height(), qsizetype(bytesPerLine), format,
                 [](void *p) { std::free(p); }, memory);
    if (image.isNull())
        std::free(memory);
    return image;
}

// The canvas is refused before it is made when the editors could not afford it.
bool allocateCanvas(QSize size, QImage::Format format, QImage *image)
{
    if (size.isEmpty() || !fitsPictureBudget(size) || !fitsAllocationLimit(quint64(size.width()) * size.height()))
        return false;
    if (!image)
        return true;
    *image = zeroedImage(size, format);
    return !image->isNull();
}

} // namespace

IQGifHandler::IQGifHandler()
    : decoder(new GifDecoder(allocateCanvas))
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
    // A look that leaves the device where it is: before the first frame the signature, after it
    // whether the file gives another frame.
    bool ok;
    if (frameNumber < 0)
        ok = canRead(device());
    else if (device()->isSequential())
        ok = decoder->state() != GifDecoder::Trailer && decoder->state() != GifDecoder::Failed
            && !(buffer.isEmpty() && device()->atEnd());
    else
        ok = frameNumber + 1 < imageCount();
    if (ok)
        const_cast<IQGifHandler *>(this)->setFormat("gif");
    return ok;
}

int IQGifHandler::countFrames() const
{
    QIODevice *d = device();
    if (!d || d->isSequential() || !d->isReadable())
        return 0;
    const qint64 oldPos = d->pos();
    if (!d->seek(0))
        return 0;
    // The reads of read(), replayed by a decoder that draws nothing: the same chunks, the same
    // frames, the same failures.
    GifDecoder dry(allocateCanvas);
    dry.setDryRun(true);
    QImage none;
    QByteArray pending;
    int delay = 100;
    int loops = 0;
    int frames = 0;
    for (;;) {
        bool failed = false;
        while (!dry.frameDone && dry.state() != GifDecoder::Trailer) {
            if (pending.isEmpty()) {
                pending = d->read(ReadChunk);
                if (pending.isEmpty())
                    break;
            }
            const int used = dry.decode(&none, reinterpret_cast<const uchar *>(pending.constData()),
                                        int(pending.size()), &delay, &loops);
            if (used == -1) {
                failed = true;
                break;
            }
            pending.remove(0, used);
        }
        if (!dry.frameDone && !(dry.framePartial && d->atEnd()))
            break;
        ++frames;
        dry.frameDone = false;
        dry.framePartial = false;
        if (failed)
            break;
    }
    d->seek(oldPos);
    return frames;
}

bool IQGifHandler::read(QImage *image)
{
    if (!device() || !image)
        return false;
    // The caller's picture is about to be replaced. When it is the frame handed out last, it is let
    // go of first, so that drawing the next frame does not copy the whole screen for it.
    const qint64 handedOut = lastImage.cacheKey();
    const bool released = !lastImage.isNull() && image->cacheKey() == handedOut;
    if (released)
        *image = QImage();
    feed(false);
    if (decoder->frameDone || (decoder->framePartial && device()->atEnd())) {
        *image = lastImage;
        ++frameNumber;
        decoder->frameDone = false;
        decoder->framePartial = false;
        return true;
    }
    // Nothing read: the caller keeps its picture, when nothing was drawn on it since.
    if (released && lastImage.cacheKey() == handedOut)
        *image = lastImage;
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
    // The frames that read() gives, which a damaged file may make fewer than its image blocks.
    if (frameCount < 0)
        frameCount = countFrames();
    return frameCount;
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
