/*
 * Turns the events of an ApngStream into full-size pictures, decoding no further than the
 * requested frame. prepare() must succeed first; frame() then pulls chunks, and the stream calls
 * back from inside readChunk() to announce the header and deliver pixels. Those callbacks draw on
 * one shared canvas and store copies of it in a list bounded by the byte budget. Asking for a
 * frame already dropped restarts the stream.
 */
#include "imageformats/apng/ApngReader.h"

#include <QImageIOHandler>
#include <QIODevice>

#include <png.h>

#include <cmath>
#include <cstring>

int ApngReader::ApngFrame::delayMs() const
{
    // Rounds to the nearest millisecond: 1/60 s is 16.67 ms and gives 17.
    return int(std::lround(1000 * delay));
}

ApngReader::ApngReader(QObject *parent)
    : QObject(parent)
{
}

ApngReader::~ApngReader() = default;

bool ApngReader::isPng(QIODevice *device)
{
    if (!device)
        return false;
    // Peeking leaves the device's position alone. Fewer than 8 bytes are compared as far as they
    // go, so a matching short start passes here, while the stream insists on all 8.
    const QByteArray head = device->peek(8);
    if (head.isEmpty())
        return false;
    return png_sig_cmp(reinterpret_cast<png_const_bytep>(head.constData()), 0, size_t(head.size())) == 0;
}

void ApngReader::reset()
{
    stream.reset();
    dataStart = 0;
    kept.clear();
    firstKept = 0;
    composed = 0;
    keptBytes = 0;
    canvas = QImage();
}

// Reads from the start of the device up to the image header with a fresh stream.
bool ApngReader::start()
{
    reset();
    if (!device->seek(0))
        return false;
    stream.reset(new ApngStream(this));
    stream->setLayout(layout);
    // header() sets dataStart from inside readChunk() at the first IDAT, which ends this loop; a
    // canvas that cannot be allocated leaves it 0.
    while (dataStart <= 0 && stream->readChunk(device)) {
    }
    if (dataStart <= 0)
        stream.reset();
    return dataStart > 0;
}

bool ApngReader::prepare(QIODevice *newDevice)
{
    if (newDevice && newDevice == device) {
        // Rewound below the frame data: the old stream has consumed it, decode from the start.
        if (dataStart > 0 && device->pos() < dataStart)
            return start();
        return dataStart > 0;
    }
    if (!isPng(newDevice))
        return false;
    device = newDevice;
    layout = ApngLayout::scan(device);
    return start();
}

ApngReader::ApngFrame ApngReader::frame(int index)
{
    if (index < 0 || !device || dataStart <= 0)
        return ApngFrame();
    if (index < firstKept) {
        // The frame was dropped to keep memory bounded: decode again from the beginning.
        if (!start())
            return ApngFrame();
    }
    // One chunk completes at most one frame and keep() spares the newest, so the wanted frame
    // cannot be dropped before this loop sees it.
    while (index >= firstKept + kept.size() && stream && stream->readChunk(device)) {
    }
    if (stream && stream->failed()) {
        stream.reset();
        // A frame that cannot be decoded ends the animation: count only the frames before it.
        if (animated && quint32(composed) < frames)
            frames = quint32(composed);
    }
    if (index >= firstKept && index < firstKept + kept.size())
        return kept.at(index - firstKept);
    return ApngFrame();
}

void ApngReader::header(const ApngStream::Header &h)
{
    size = QSize(int(h.width), int(h.height));
    current = ApngStream::FrameControl();
    current.width = h.width;
    current.height = h.height;
    current.delayNum = 0;
    current.delayDen = 10;
    animated = h.animated;
    frames = h.animated ? h.frameCount : 1;
    plays = h.animated ? h.playCount : 0;
    hiddenFirst = h.firstHidden;
    canvas = QImage();
    // The stream has checked the size against the allocation limit already.
    canvas = QImage(size, QImage::Format_ARGB32);
    if (!canvas.isNull())
        canvas.fill(Qt::transparent);
    dataStart = canvas.isNull() ? 0 : qMax<qint64>(1, device->pos());
}

void ApngReader::frameInfo(const ApngStream::FrameControl &frame)
{
    current = frame;
}

void ApngReader::blend(const uchar *pixels, qsizetype stride, bool over)
{
    const int x0 = int(current.x);
    const int y0 = int(current.y);
    const int w = int(current.width);
    const int h = int(current.height);
    if (canvas.isNull() || x0 < 0 || y0 < 0 || x0 + w > canvas.width() || y0 + h > canvas.height())
        return;
    for (int y = 0; y < h; ++y) {
        const uchar *src = pixels + y * stride;
        uchar *dst = canvas.scanLine(y0 + y) + x0 * 4;
        if (!over) {
            // B, G, R, A in memory is ARGB32 on this little-endian layout.
            std::memcpy(dst, src, size_t(w) * 4);
            continue;
        }
        for (int x = 0; x < w; ++x, src += 4, dst += 4) {
            const int a = src[3];
            if (a == 255 || (a != 0 && dst[3] == 0)) {
                std::memcpy(dst, src, 4);
            } else if (a != 0) {
                // Weights for unpremultiplied colours. Source 200 at alpha 128 over an opaque 100
                // gives s = 32640, d = 32385, t = 65025, so colour 150 and alpha 255. Here a is at
                // least 1, so t is never 0.
                const int s = a * 255;
                const int d = dst[3] * (255 - a);
                const int t = s + d;
                for (int c = 0; c < 3; ++c)
                    dst[c] = uchar((dst[c] * d + src[c] * s) / t);
                dst[3] = uchar(t / 255);
            }
        }
    }
}

void ApngReader::keep(const ApngFrame &frame)
{
    kept.append(frame);
    keptBytes += frame.sizeInBytes();
    // The newest frame stays even when it alone exceeds the budget. Raising firstKept with each
    // removal keeps firstKept + kept.size() equal to composed.
    while (kept.size() > 1 && keptBytes > budget) {
        keptBytes -= kept.first().sizeInBytes();
        kept.removeFirst();
        ++firstKept;
    }
    ++composed;
}

void ApngReader::frameEnd(int n, const uchar *pixels, qsizetype stride)
{
    if (n == 0 && hiddenFirst)
        return;
    // The first shown frame has nothing beneath it, so it replaces its region, and "previous"
    // becomes clearing to transparent, which needs no saved copy. With a hidden default image that
    // frame is n = 1.
    if (n == 0 || (n == 1 && hiddenFirst)) {
        current.blend = 0;
        if (current.dispose == 2)
            current.dispose = 1;
    }
    QImage previous;
    if (current.dispose == 2)
        previous = canvas.copy();
    blend(pixels, stride, current.blend == 1);
    // A zero denominator counts as hundredths of a second: 5/0 becomes 0.05 s.
    const double den = current.delayDen == 0 ? 100.0 : double(current.delayDen);
    keep(ApngFrame(canvas.copy(), current.delayNum / den));
    // Disposal runs after the copy was kept, because it only prepares the canvas for the next
    // frame.
    if (current.dispose == 2) {
        canvas = previous;
    } else if (current.dispose == 1) {
        for (quint32 y = 0; y < current.height; ++y)
            std::memset(canvas.scanLine(int(current.y + y)) + current.x * 4, 0, size_t(current.width) * 4);
    }
}

void ApngReader::end(const uchar *pixels, qsizetype stride)
{
    if (animated || !pixels)
        return;
    current.x = current.y = 0;
    current.width = quint32(size.width());
    current.height = quint32(size.height());
    blend(pixels, stride, false);
    keep(ApngFrame(canvas.copy(), 0));
}
