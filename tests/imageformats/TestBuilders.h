/*
 * Assembles GIF, PNG and APNG files byte by byte in memory, without an image writer that would
 * correct or reject odd input. A Gif object appends to one buffer, so the order of calls is the
 * order of blocks: control() goes before the image() it applies to, and trailer() comes last. On
 * the PNG side each chunk is a value of its own, and apng() and png() join them behind the
 * signature. Arguments are not checked, so a caller who wants a valid file has to pass consistent
 * ones.
 */
#pragma once

// Small writers of GIF and APNG byte streams, so that tests can state exactly which blocks and
// chunks a file holds (including broken ones).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QtEndian>

#include <zlib.h>

namespace testbuild {

// ---- GIF ------------------------------------------------------------------------------------

struct Gif
{
    QByteArray data;

    // Header and logical screen; palette empty means no global colour table.
    Gif(int width, int height, const QList<QRgb> &palette = {}, int background = 0,
        const QByteArray &signature = "GIF89a")
    {
        data += signature;
        le16(width);
        le16(height);
        // The top bit announces a global table and the low three bits hold its size exponent minus
        // one. Three colours need 2 bits, giving 0x81 and a table of 4 entries. The field has room
        // for up to 256 colours.
        int flags = 0;
        if (!palette.isEmpty())
            flags = 0x80 | (tableBits(palette.size()) - 1);
        data += char(flags);
        data += char(background);
        data += char(0);
        if (!palette.isEmpty())
            table(palette);
    }

    // Low byte first, as GIF requires: 300 is 0x012C and becomes 2C 01. Bits above the sixteenth
    // are dropped.
    void le16(int v)
    {
        data += char(v & 0xFF);
        data += char((v >> 8) & 0xFF);
    }

    // The exponent of the smallest power of two that holds count entries, at least 1 because a GIF
    // table has no fewer than two: 2 gives 1, 3 gives 2, 5 gives 3.
    static int tableBits(int count)
    {
        int bits = 1;
        while ((1 << bits) < count)
            ++bits;
        return bits;
    }

    void table(const QList<QRgb> &palette)
    {
        // The size field can express powers of two only, so the table is padded with black.
        // Leaving out the padding would make a decoder read the following block as colours.
        const int entries = 1 << tableBits(palette.size());
        for (int i = 0; i < entries; ++i) {
            const QRgb c = i < palette.size() ? palette[i] : 0;
            data += char(qRed(c));
            data += char(qGreen(c));
            data += char(qBlue(c));
        }
    }

    // A graphic control extension; length is the block length byte (4 normally).
    void control(int disposal, int delay, int transparent = -1, int length = 4)
    {
        data += "\x21\xF9";
        data += char(length);
        // Disposal sits above the two lowest bits, and the lowest one says whether the transparent
        // index counts: disposal 2 with index 5 gives 0x09 and a last byte of 5.
        const QByteArray full = QByteArray(1, char((disposal << 2) | (transparent >= 0 ? 1 : 0)))
            + char(delay & 0xFF) + char(delay >> 8) + char(transparent >= 0 ? transparent : 0);
        // Writes as many bytes as the length byte announces. A shorter length cuts fields off and
        // a longer one adds zeros, so the block is unusual but the stream after it stays in step.
        for (int i = 0; i < length; ++i)
            data += i < full.size() ? full[i] : char(0);
        data += char(0);
    }

    void loop(int count)
    {
        // The escape \x0B ends at the N, which is no hex digit. The literal contains no zero byte,
        // so it is appended whole; the count and the closing zero follow separately. A count of 0
        // means endless looping.
        data += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";
        le16(count);
        data += char(0);
    }

    // One image with its indices stored as clear-code/literal pairs, which every decoder reads
    // the same way.
    void image(int left, int top, int width, int height, const QByteArray &indices,
               const QList<QRgb> &local = {}, bool interlaced = false, int minCode = 8)
    {
        data += char(0x2C);
        le16(left);
        le16(top);
        le16(width);
        le16(height);
        // The interlace flag only marks the image. Rows are not reordered, so the caller passes
        // the indices in their stored order.
        int flags = interlaced ? 0x40 : 0;
        if (!local.isEmpty())
            flags |= 0x80 | (tableBits(local.size()) - 1);
        data += char(flags);
        if (!local.isEmpty())
            table(local);
        data += char(minCode);
        // For minCode 8 the clear code is 256 and the end code 257. Clearing before every pixel
        // keeps the decoder's table from growing, so the code width stays at 9 bits throughout.
        const int clear = 1 << minCode;
        QList<int> codes;
        for (char c : indices) {
            // Going through uchar keeps indices from 128 up positive where char is signed. Each
            // index must be below the clear code.
            codes << clear << uchar(c);
        }
        codes << clear + 1;
        subBlocks(packCodes(codes, minCode + 1));
    }

    // Packs codes starting at the lowest bit. With 9 bits each, 256 and 1 give the bytes 00 and
    // 03, and the 2 bits left over stay in the buffer for the next code.
    static QByteArray packCodes(const QList<int> &codes, int size)
    {
        QByteArray out;
        quint32 buffer = 0;
        int bits = 0;
        for (int code : codes) {
            buffer |= quint32(code) << bits;
            bits += size;
            while (bits >= 8) {
                out += char(buffer & 0xFF);
                buffer >>= 8;
                bits -= 8;
            }
        }
        // The last byte is filled up with zero bits.
        if (bits > 0)
            out += char(buffer & 0xFF);
        return out;
    }

    void subBlocks(const QByteArray &bytes)
    {
        // A block length is a single byte, hence pieces of at most 255: 300 bytes become blocks of
        // 255 and 45. Empty input writes just the terminator.
        for (qsizetype i = 0; i < bytes.size(); i += 255) {
            const QByteArray block = bytes.mid(i, 255);
            data += char(block.size());
            data += block;
        }
        data += char(0);
    }

    void trailer() { data += char(0x3B); }
};

// ---- PNG / APNG -----------------------------------------------------------------------------

inline QByteArray be32(quint32 v)
{
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

inline QByteArray be16(quint16 v)
{
    QByteArray b(2, 0);
    qToBigEndian(v, b.data());
    return b;
}

inline QByteArray chunk(const QByteArray &type, const QByteArray &body)
{
    // The checksum covers type and body but not the length. It reads exactly four bytes of type,
    // so type must have that length. Since it is computed from whatever body is given, a malformed
    // body still arrives in a chunk with a valid checksum.
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type.constData()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()));
    return be32(quint32(body.size())) + type + body + be32(quint32(crc));
}

// Zlib data of an RGBA8888 picture, every row with filter 0.
inline QByteArray pixelData(const QImage &source)
{
    // This format stores the bytes as R, G, B, A without premultiplying, which is what colour type
    // 6 at depth 8 expects.
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    QByteArray raw;
    for (int y = 0; y < image.height(); ++y) {
        raw += char(0);
        // Copies width * 4 bytes rather than the full scan line, so padding never gets into the
        // file.
        raw += QByteArray(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    }
    // compressBound() gives the worst case for the buffer; compress() then sets size to the length
    // really used, and the rest is cut off.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), 0);
    compress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()),
             uLong(raw.size()));
    out.resize(qsizetype(size));
    return out;
}

// The defaults describe what pixelData() produces. Other values change the header alone, so the
// pixel data no longer matches it.
inline QByteArray ihdr(quint32 width, quint32 height, int depth = 8, int colourType = 6, int interlace = 0)
{
    return chunk("IHDR", be32(width) + be32(height) + char(depth) + char(colourType) + char(0) + char(0)
                             + char(interlace));
}

struct ApngFrame
{
    QImage image;
    quint32 x = 0, y = 0;
    // The delay is a fraction of a second, 1/10 by default.
    quint16 delayNum = 1, delayDen = 10;
    quint8 dispose = 0, blend = 0;
};

inline QByteArray fcTL(quint32 sequence, const ApngFrame &f)
{
    return chunk("fcTL", be32(sequence) + be32(quint32(f.image.width())) + be32(quint32(f.image.height()))
                             + be32(f.x) + be32(f.y) + be16(f.delayNum) + be16(f.delayDen) + char(f.dispose)
                             + char(f.blend));
}

inline const QByteArray &signature()
{
    static const QByteArray sig("\x89PNG\r\n\x1a\n", 8);
    return sig;
}

// An APNG whose default image is the first frame, or a hidden default image (then frames[0] is
// the first frame of the animation and `hidden` the default image).
inline QByteArray apng(const QSize &size, const QList<ApngFrame> &frames, quint32 plays,
                       const QImage &hidden = QImage())
{
    QByteArray out = signature() + ihdr(quint32(size.width()), quint32(size.height()));
    out += chunk("acTL", be32(quint32(frames.size())) + be32(plays));
    // One counter serves fcTL and fdAT together. Three frames without a hidden image give fcTL 0,
    // fcTL 1, fdAT 2, fcTL 3, fdAT 4; IDAT carries no number.
    quint32 sequence = 0;
    int i = 0;
    if (!hidden.isNull()) {
        // With no fcTL before it, this picture is not part of the animation, and the frame count
        // in acTL leaves it out too.
        out += chunk("IDAT", pixelData(hidden));
    } else {
        // Needs at least one frame. Its picture goes into IDAT and should therefore have the size
        // given in the header.
        out += fcTL(sequence++, frames[0]);
        out += chunk("IDAT", pixelData(frames[0].image));
        i = 1;
    }
    for (; i < frames.size(); ++i) {
        out += fcTL(sequence++, frames[i]);
        out += chunk("fdAT", be32(sequence++) + pixelData(frames[i].image));
    }
    out += chunk("IEND", QByteArray());
    return out;
}

inline QByteArray png(const QImage &image)
{
    return signature() + ihdr(quint32(image.width()), quint32(image.height())) + chunk("IDAT", pixelData(image))
        + chunk("IEND", QByteArray());
}

inline QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // The value is stored as a raw pixel, which works because QRgb has the layout of ARGB32; alpha
    // is kept as given.
    image.fill(colour);
    return image;
}

} // namespace testbuild
