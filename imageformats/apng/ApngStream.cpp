/*
 * Splits a PNG or animated PNG into chunks and rebuilds each wanted frame as a small PNG of its
 * own, which libpng decodes progressively. Each readChunk() call handles the signature or one
 * chunk; flags record whether image data has begun, whose data is running and whether an fcTL is
 * waiting. A frame has no end mark in the file, so the next chunk that is not frame data, or the
 * end of the device, completes it and hands its pixels to the client. setLayout() has to come
 * before the chunks it influences. A failure is final: the decoder is freed and later calls return
 * false.
 */
#include "imageformats/apng/ApngStream.h"

#include "imageformats/ImageLimits.h"
#include "imageformats/apng/ApngLayout.h"

#include <QIODevice>

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

// One frame's stock libpng reader and the pixels it fills. Plain data only: libpng errors unwind
// to the set-jump points below with longjmp, which must not skip any C++ destructor.
struct ApngFrameDecoder
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Both buffers come from the C allocator and are released by destroyDecoder(); rows holds
    // pointers into pixels, one for each line.
    uchar *pixels = nullptr;
    png_bytep *rows = nullptr;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    size_t stride = 0;
    bool bad = false;  // the reader's row layout is not the expected 4 bytes per pixel
    bool done = false; // libpng reached the end of the frame's stream
};

namespace {

constexpr quint32 MaxChunkLength = 0x7FFFFFFF; // PNG's own limit on a chunk's length
constexpr quint32 MaxSmallChunk = 8 * 1024 * 1024; // larger ancillary chunks are skipped unread
// Bounds the total of the stored chunks in m_prefix, which are fed again to every frame's decoder.
constexpr int MaxPrefix = 8 * 1024 * 1024;
constexpr qint64 DataPiece = 64 * 1024;

quint32 be32(const uchar *p)
{
    // The casts come before the shifts so that a top byte of 128 or more does not shift into the
    // sign bit of an int.
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

quint16 be16(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}

void putBe32(uchar *p, quint32 v)
{
    p[0] = uchar(v >> 24);
    p[1] = uchar(v >> 16);
    p[2] = uchar(v >> 8);
    p[3] = uchar(v);
}

bool isType(const char *type, const char *name)
{
    // A chunk type is four bytes without a terminating zero, so string comparison would run past
    // it.
    return std::memcmp(type, name, 4) == 0;
}

// A picture size the stream accepts: not empty, within libpng's user limits and the allocation limit.
bool acceptableSize(quint32 width, quint32 height)
{
    return width > 0 && height > 0 && width <= ApngStream::MaxSide && height <= ApngStream::MaxSide
        && fitsAllocationLimit(quint64(width) * height);
}

void pngError(png_structp png, png_const_charp)
{
    // libpng requires that its error handler does not return; this jumps back to the setjmp in
    // pngSetUp() or pngFeed(), which then returns false.
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp)
{
}

void infoCallback(png_structp png, png_infop info)
{
    // Brings every colour type and bit depth to 8-bit B, G, R, A: palettes and low-depth greys are
    // expanded, 16-bit samples cut to 8, and pictures without alpha get 255. The transformations
    // must be set before png_read_update_info(), or the row size checked below would not include
    // them.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    auto *d = static_cast<ApngFrameDecoder *>(png_get_progressive_ptr(png));
    if (png_get_rowbytes(png, info) != d->stride || png_get_image_width(png, info) != d->width
        || png_get_image_height(png, info) != d->height)
        d->bad = true;
}

void rowCallback(png_structp png, png_bytep row, png_uint_32 rowNumber, int)
{
    auto *d = static_cast<ApngFrameDecoder *>(png_get_progressive_ptr(png));
    // For an interlaced picture libpng passes a null row when a pass brings nothing new for that
    // line; the pixels already there stay.
    if (!row || d->bad || rowNumber >= d->height)
        return;
    // Merges the pixels of this pass into those of earlier passes, which is why the rows must
    // survive between calls.
    png_progressive_combine_row(png, d->rows[rowNumber], row);
}

void endCallback(png_structp png, png_infop)
{
    static_cast<ApngFrameDecoder *>(png_get_progressive_ptr(png))->done = true;
}

// The calls into libpng, each behind its own jump point.
bool pngSetUp(ApngFrameDecoder *d)
{
    // A jump point is valid only while the function that set it is still running, so each entry
    // into libpng sets a new one.
    if (setjmp(png_jmpbuf(d->png)))
        return false;
    png_set_user_limits(d->png, ApngStream::MaxSide, ApngStream::MaxSide);
    png_set_progressive_read_fn(d->png, d, infoCallback, rowCallback, endCallback);
    return true;
}

bool pngFeed(ApngFrameDecoder *d, const uchar *data, size_t size)
{
    if (setjmp(png_jmpbuf(d->png)))
        return false;
    png_process_data(d->png, d->info, const_cast<png_bytep>(data), size);
    return true;
}

void destroyDecoder(ApngFrameDecoder *d)
{
    if (!d)
        return;
    // Also works on a half-built decoder, as startFrame() may fail after any of its allocations.
    if (d->png)
        png_destroy_read_struct(&d->png, d->info ? &d->info : nullptr, nullptr);
    std::free(d->rows);
    std::free(d->pixels);
    delete d;
}

} // namespace

ApngStream::ApngStream(Client *client)
    : m_client(client)
{
}

ApngStream::~ApngStream()
{
    // The unique_ptr alone would delete only the struct and leak the libpng objects and both
    // buffers, so the pointer is released to destroyDecoder() wherever it is dropped.
    destroyDecoder(m_decoder.release());
}

void ApngStream::setLayout(const ApngLayout &layout)
{
    m_still = !layout.animated;
    // Caps the count taken from acTL, so data of frames beyond it is read but not decoded.
    m_frameLimit = layout.frames;
}

bool ApngStream::skip(QIODevice *device, qint64 bytes)
{
    while (bytes > 0) {
        const qint64 skipped = device->skip(qMin<qint64>(bytes, DataPiece));
        // Skipping nothing means the data ended early; without this test the loop would never
        // finish.
        if (skipped <= 0)
            return fail();
        bytes -= skipped;
    }
    return true;
}

bool ApngStream::fail()
{
    // Returns false so that callers can write "return fail()"; readChunk() refuses to go on once
    // the flag is set.
    m_failed = true;
    destroyDecoder(m_decoder.release());
    return false;
}

bool ApngStream::readChunk(QIODevice *device)
{
    if (m_failed || m_ended || !device)
        return false;
    if (!m_signature) {
        const QByteArray sig = device->read(8);
        if (sig.size() != 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(sig.constData()), 0, 8) != 0)
            return fail();
        m_signature = true;
        return !device->atEnd();
    }
    uchar head[8];
    const qint64 got = device->read(reinterpret_cast<char *>(head), 8);
    // Where the chunks end, by the end of the data or a header that is no chunk's, the frame whose
    // data came whole before it is shown, as the scan of the layout counts it.
    if (got <= 0)
        return finishAtEnd();
    const quint32 length = got == 8 ? be32(head) : 0;
    if (got != 8 || length > MaxChunkLength)
        return finishAtEnd();
    char type[4];
    std::memcpy(type, head + 4, 4);
    if (!handleChunk(device, length, type))
        return false;
    // A file may stop without an IEND. The last frame is then completed now, since no further
    // chunk will come to do it.
    if (!m_ended && device->atEnd())
        return finishAtEnd();
    return !m_ended;
}

bool ApngStream::startFrame(quint32 width, quint32 height)
{
    destroyDecoder(m_decoder.release());
    if (!acceptableSize(width, height))
        return fail();

    auto *d = new ApngFrameDecoder;
    // The member takes ownership at once, so every fail() below frees what has been built so far.
    m_decoder.reset(d);
    d->width = width;
    d->height = height;
    d->stride = size_t(width) * 4;
    d->pixels = static_cast<uchar *>(std::calloc(height, d->stride));
    d->rows = static_cast<png_bytep *>(std::malloc(sizeof(png_bytep) * height));
    if (!d->pixels || !d->rows)
        return fail();
    for (png_uint_32 y = 0; y < height; ++y)
        d->rows[y] = d->pixels + size_t(y) * d->stride;

    d->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!d->png) {
        qCritical("failed to create png struct");
        return fail();
    }
    d->info = png_create_info_struct(d->png);
    if (!d->info) {
        qCritical("failed to create info struct");
        return fail();
    }
    if (!pngSetUp(d))
        return fail();

    // The frame as a PNG of its own: signature, IHDR with the frame's size, the chunks before IDAT.
    uchar start[8 + 25];
    static const uchar signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    std::memcpy(start, signature, 8);
    uchar *ihdr = start + 8;
    putBe32(ihdr, 13);
    std::memcpy(ihdr + 4, "IHDR", 4);
    // Bit depth, colour type and interlacing are taken from the file's IHDR; only the size is
    // replaced by the frame's. The new CRC covers 17 bytes, the 4 of the type and the 13 of the
    // body.
    std::memcpy(ihdr + 8, m_ihdr, 13);
    putBe32(ihdr + 8, width);
    putBe32(ihdr + 12, height);
    putBe32(ihdr + 21, quint32(crc32(0, ihdr + 4, 17)));
    if (!pngFeed(d, start, sizeof start))
        return fail();
    // Chunks such as PLTE and tRNS apply to all frames, so each decoder needs them before its
    // data.
    if (!m_prefix.isEmpty()
        && !pngFeed(d, reinterpret_cast<const uchar *>(m_prefix.constData()), size_t(m_prefix.size())))
        return fail();
    return true;
}

bool ApngStream::streamData(QIODevice *device, quint32 length, const char *type, ApngFrameDecoder *d)
{
    const bool fdat = isType(type, "fdAT");
    if (fdat && length < 4)
        return fail();
    // Two checksums run side by side: one over the bytes as the file has them, to verify the
    // chunk, and one for the IDAT that libpng gets. An fdAT starts with a 4-byte sequence number
    // that IDAT lacks, so an fdAT of length 104 goes on as an IDAT of length 100.
    uLong originalCrc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
    uLong freshCrc = crc32(0, reinterpret_cast<const Bytef *>("IDAT"), 4);
    quint32 remaining = length;
    if (fdat) {
        uchar sequence[4];
        if (device->read(reinterpret_cast<char *>(sequence), 4) != 4)
            return fail();
        originalCrc = crc32(originalCrc, sequence, 4);
        remaining -= 4;
    }
    // Without a decoder the data is still read and its checksum verified, but nothing is decoded.
    if (d) {
        uchar head[8];
        putBe32(head, remaining);
        std::memcpy(head + 4, "IDAT", 4);
        if (!pngFeed(d, head, 8))
            return fail();
    }
    // The data goes through in pieces: a length from the file never sizes a buffer.
    while (remaining > 0) {
        const QByteArray piece = device->read(qMin<qint64>(remaining, DataPiece));
        if (piece.isEmpty())
            return fail();
        const auto *bytes = reinterpret_cast<const uchar *>(piece.constData());
        originalCrc = crc32(originalCrc, bytes, uInt(piece.size()));
        freshCrc = crc32(freshCrc, bytes, uInt(piece.size()));
        if (d && !pngFeed(d, bytes, size_t(piece.size())))
            return fail();
        remaining -= quint32(piece.size());
    }
    uchar crc[4];
    if (device->read(reinterpret_cast<char *>(crc), 4) != 4 || be32(crc) != quint32(originalCrc))
        return fail();
    if (d) {
        putBe32(crc, quint32(freshCrc));
        if (!pngFeed(d, crc, 4))
            return fail();
    }
    return true;
}

bool ApngStream::finishFrame()
{
    // Does nothing outside a run of frame data, so it can be called before every other chunk and
    // again at the end.
    if (!m_inData)
        return true;
    m_inData = false;
    m_frameFcTL = false;
    // Hidden and undecoded frames are counted too, which keeps n in step with the runs of data in
    // the file.
    const int n = m_frameNumber++;
    ApngFrameDecoder *d = m_decoder.get();
    if (!d)
        return true; // a hidden default image, or frames beyond the declared count
    // libpng calls endCallback() only on reaching an IEND, so without this chunk done would stay
    // false.
    static const uchar iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    if (!pngFeed(d, iend, sizeof iend) || !d->done || d->bad)
        return fail();
    if (m_header.animated) {
        // The pixels are valid only during this call, as the decoder goes right after it.
        m_client->frameEnd(n, d->pixels, qsizetype(d->stride));
        destroyDecoder(m_decoder.release());
    }
    // A plain PNG keeps its pixels for the end of the image.
    return true;
}

bool ApngStream::finishAtEnd()
{
    // Data that stops before the first IDAT has no image to end, so the client gets no end event.
    // The result is false either way, because nothing is left to read.
    if (!m_failed && !m_ended && m_dataSeen && finishFrame())
        endImage();
    return false;
}

bool ApngStream::endImage()
{
    if (!m_headerSent)
        return fail();
    ApngFrameDecoder *d = m_decoder.get();
    m_ended = true;
    if (!m_header.animated && d && d->done)
        m_client->end(d->pixels, qsizetype(d->stride));
    else
        m_client->end(nullptr, 0);
    destroyDecoder(m_decoder.release());
    return true;
}

bool ApngStream::handleChunk(QIODevice *device, quint32 length, const char *type)
{
    const bool data = isType(type, "IDAT") || isType(type, "fdAT");
    if (!m_haveIhdr && !isType(type, "IHDR"))
        return fail();
    // The 4 extra bytes are the chunk's CRC. Although skipped, these chunks still end the image
    // data before them.
    if (m_still && (isType(type, "acTL") || isType(type, "fcTL") || isType(type, "fdAT"))) {
        if (m_dataSeen && !finishFrame())
            return false;
        return skip(device, qint64(length) + 4);
    }

    if (data) {
        if (isType(type, "IDAT")) {
            // The header waits for the first IDAT because an acTL or fcTL may come anywhere before
            // it. The client gets header() before frameInfo(), so the control stored from an early
            // fcTL is sent only now.
            if (!m_headerSent) {
                m_header.width = be32(m_ihdr);
                m_header.height = be32(m_ihdr + 4);
                m_header.firstHidden = m_header.animated && !m_defaultHasFcTL;
                m_headerSent = true;
                m_client->header(m_header);
                if (m_header.animated && !m_header.firstHidden)
                    m_client->frameInfo(m_control);
                if (!m_header.firstHidden && !startFrame(m_header.width, m_header.height))
                    return false;
                m_dataSeen = true;
                m_inData = true;
                m_runIsDefault = true;
            }
            // Image data anywhere but in the default image's own run is read past.
            const bool own = m_inData && m_runIsDefault;
            return streamData(device, length, type, own ? m_decoder.get() : nullptr);
        }
        // fdAT: only in an animation, after the default image, behind an fcTL of its own.
        if (!m_dataSeen || !m_header.animated || (m_inData && m_runIsDefault))
            return fail();
        if (!m_inData) {
            if (!m_frameFcTL)
                return fail();
            m_inData = true;
            m_runIsDefault = false;
            // A hidden default image has used number 0. With a frame count of 3, the wanted
            // numbers are then 1 to 3, below 3 + 1; otherwise they are 0 to 2.
            const bool wanted = quint32(m_frameNumber) < m_header.frameCount + (m_header.firstHidden ? 1 : 0);
            if (wanted) {
                if (!startFrame(m_control.width, m_control.height))
                    return false;
            } else {
                destroyDecoder(m_decoder.release());
            }
        }
        return streamData(device, length, type, m_decoder.get());
    }

    // Every other chunk ends the frame data before it.
    if (m_dataSeen && !finishFrame())
        return false;

    // A lower-case first letter marks a chunk as ancillary: 't' is 0x74 and has the bit, 'P' is
    // 0x50 and does not.
    const bool ancillary = type[0] & 0x20;
    if (length > MaxSmallChunk)
        return ancillary ? skip(device, qint64(length) + 4) : fail();
    const QByteArray body = device->read(qint64(length) + 4);
    if (body.size() != qint64(length) + 4) {
        // A file cut inside its end chunk's CRC has lost nothing but that CRC.
        if (isType(type, "IEND") && length == 0)
            return endImage();
        return fail();
    }
    const auto *bytes = reinterpret_cast<const uchar *>(body.constData());
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
    crc = crc32(crc, bytes, length);
    // A damaged ancillary chunk is dropped and reading goes on. acTL and fcTL have lower-case
    // names too, but frames depend on them, so damage there is a failure.
    if (quint32(crc) != be32(bytes + length))
        return ancillary && !isType(type, "acTL") && !isType(type, "fcTL") ? true : fail();

    if (isType(type, "IHDR")) {
        if (m_haveIhdr || length != 13)
            return fail();
        std::memcpy(m_ihdr, bytes, 13);
        const quint32 width = be32(m_ihdr);
        const quint32 height = be32(m_ihdr + 4);
        if (!acceptableSize(width, height))
            return fail();
        m_haveIhdr = true;
        return true;
    }
    if (isType(type, "IEND"))
        return endImage();
    if (isType(type, "acTL")) {
        if (length != 8)
            return fail();
        // Only the first acTL before the image data counts; later ones are ignored.
        if (!m_dataSeen && !m_header.animated) {
            const quint32 frames = be32(bytes);
            if (frames == 0 || frames > MaxChunkLength)
                return fail();
            m_header.animated = true;
            m_header.frameCount = qMin(frames, m_frameLimit);
            m_header.playCount = be32(bytes + 4);
        }
        return true;
    }
    if (isType(type, "fcTL")) {
        if (length != 26)
            return fail();
        // The default image's fcTL may come before the acTL; after the image data an fcTL without
        // an acTL means nothing.
        if (!m_header.animated && m_dataSeen)
            return true;
        // The first 4 bytes hold the sequence number, which is not examined here.
        FrameControl c;
        c.width = be32(bytes + 4);
        c.height = be32(bytes + 8);
        c.x = be32(bytes + 12);
        c.y = be32(bytes + 16);
        c.delayNum = be16(bytes + 20);
        c.delayDen = be16(bytes + 22);
        c.dispose = bytes[24];
        c.blend = bytes[25];
        const quint32 width = be32(m_ihdr);
        const quint32 height = be32(m_ihdr + 4);
        // The sums are made in 64 bits because x = 0xFFFFFFFF with width 2 would wrap to 1 in 32
        // bits and pass.
        if (c.width == 0 || c.height == 0 || quint64(c.x) + c.width > width || quint64(c.y) + c.height > height
            || c.dispose > 2 || c.blend > 1)
            return fail();
        if (!m_dataSeen) {
            // The default image's own frame covers the whole picture.
            if (c.x != 0 || c.y != 0 || c.width != width || c.height != height || m_defaultHasFcTL)
                return fail();
            m_defaultHasFcTL = true;
        } else {
            // finishFrame() has already run for this chunk, so the client has composed the
            // previous frame before its control is replaced.
            m_client->frameInfo(c);
        }
        m_control = c;
        m_frameFcTL = true;
        return true;
    }
    if (!m_dataSeen) {
        // The 12 bytes are length, type and CRC. The body read above already ends with the CRC, so
        // the chunk is stored whole. Other chunks after the image data are not kept.
        if (m_prefix.size() + qsizetype(length) + 12 > MaxPrefix)
            return fail();
        uchar head[8];
        putBe32(head, length);
        std::memcpy(head + 4, type, 4);
        m_prefix.append(reinterpret_cast<const char *>(head), 8);
        m_prefix.append(body);
    }
    return true;
}
