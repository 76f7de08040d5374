#include "imageformats/apng/ApngLayout.h"

#include <QIODevice>

#include <png.h>
#include <zlib.h>

#include <cstring>

namespace {

constexpr quint32 MaxChunkLength = 0x7FFFFFFF;
constexpr qint64 Piece = 64 * 1024;
constexpr int MaxHeaderChunks = 4096; // chunks the quick test walks before it gives up

quint32 be32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

bool isType(const uchar *type, const char *name)
{
    return std::memcmp(type, name, 4) == 0;
}

// Puts the device back where it was when the walk began.
class PositionGuard
{
public:
    explicit PositionGuard(QIODevice *walked) : device(walked), pos(walked->pos()) {}
    ~PositionGuard() { device->seek(pos); }

private:
    QIODevice *device;
    qint64 pos;
};

bool readSignature(QIODevice *device)
{
    uchar sig[8];
    return device->seek(0) && device->read(reinterpret_cast<char *>(sig), 8) == 8
        && png_sig_cmp(sig, 0, 8) == 0;
}

// One chunk read whole: its first bytes kept (enough for the control chunks), the CRC checked.
struct Chunk
{
    quint32 length = 0;
    uchar type[4] = {};
    uchar head[26] = {};
    bool crcOk = false;
};

enum class ReadResult { Ok, End, Damaged };

ReadResult readChunk(QIODevice *device, Chunk *chunk)
{
    uchar header[8];
    const qint64 got = device->read(reinterpret_cast<char *>(header), 8);
    if (got == 0)
        return ReadResult::End;
    if (got != 8)
        return ReadResult::Damaged;
    chunk->length = be32(header);
    std::memcpy(chunk->type, header + 4, 4);
    if (chunk->length > MaxChunkLength)
        return ReadResult::Damaged;
    uLong crc = crc32(0, chunk->type, 4);
    quint32 remaining = chunk->length;
    qsizetype kept = 0;
    char buffer[Piece];
    while (remaining > 0) {
        const qint64 n = device->read(buffer, qMin<qint64>(remaining, Piece));
        if (n <= 0)
            return ReadResult::Damaged;
        crc = crc32(crc, reinterpret_cast<const Bytef *>(buffer), uInt(n));
        if (kept < qsizetype(sizeof chunk->head)) {
            const qsizetype take = qMin<qsizetype>(qsizetype(sizeof chunk->head) - kept, n);
            std::memcpy(chunk->head + kept, buffer, size_t(take));
            kept += take;
        }
        remaining -= quint32(n);
    }
    uchar stored[4];
    if (device->read(reinterpret_cast<char *>(stored), 4) != 4)
        return ReadResult::Damaged;
    chunk->crcOk = be32(stored) == quint32(crc);
    return ReadResult::Ok;
}

// A frame control whose region lies inside the picture and whose operations exist.
bool validControl(const uchar *body, quint32 width, quint32 height)
{
    const quint32 w = be32(body + 4), h = be32(body + 8), x = be32(body + 12), y = be32(body + 16);
    return w > 0 && h > 0 && quint64(x) + w <= width && quint64(y) + h <= height && body[24] <= 2
        && body[25] <= 1;
}

} // namespace

ApngLayout ApngLayout::scan(QIODevice *device)
{
    const ApngLayout still;
    if (!device || device->isSequential())
        return still;
    PositionGuard guard(device);
    if (!readSignature(device))
        return still;

    quint32 width = 0, height = 0;
    bool haveIhdr = false;
    bool dataSeen = false;      // the first IDAT has come
    bool inDefaultData = false; // the IDAT run of the default image goes on
    bool defaultFcTL = false;   // an fcTL came before the first IDAT
    int actlCount = 0;
    quint32 declared = 0;
    quint32 sequence = 0;
    quint32 controls = 0;     // fcTL chunks, the default image's included
    bool frameOpen = false;   // an fcTL after the image data waits for, or has, its fdAT data
    bool frameHasData = false;
    quint32 complete = 0;     // frames of the animation whose data arrived whole
    bool ended = false;

    // The frame whose data was read last is whole once another chunk follows it.
    auto closeFrame = [&]() {
        if (frameOpen && frameHasData)
            ++complete;
        frameOpen = frameHasData = false;
    };

    Chunk chunk;
    for (;;) {
        const ReadResult result = readChunk(device, &chunk);
        if (result == ReadResult::End)
            break;
        const bool damaged = result == ReadResult::Damaged || !chunk.crcOk;
        const uchar *type = chunk.type;
        if (!haveIhdr) {
            if (damaged || !isType(type, "IHDR") || chunk.length != 13)
                return still;
            width = be32(chunk.head);
            height = be32(chunk.head + 4);
            haveIhdr = true;
            continue;
        }
        const bool idat = isType(type, "IDAT");
        const bool fdat = isType(type, "fdAT");
        if (damaged) {
            // Damaged frame data ends the animation before that frame; anything else damaged is
            // left to the decoder, which stops there.
            if (fdat && frameOpen)
                frameOpen = frameHasData = false;
            break;
        }
        if (!idat && inDefaultData) {
            inDefaultData = false;
            if (defaultFcTL)
                ++complete;
        }
        if (idat) {
            if (!dataSeen) {
                dataSeen = inDefaultData = true;
                if (actlCount == 0 && defaultFcTL)
                    return still; // a frame control with no animation control before the image
            }
            continue;
        }
        if (isType(type, "acTL")) {
            if (++actlCount > 1 || dataSeen || chunk.length != 8)
                return still;
            declared = be32(chunk.head);
            if (declared == 0 || declared > MaxChunkLength)
                return still;
            continue;
        }
        if (isType(type, "fcTL")) {
            if (chunk.length != 26 || be32(chunk.head) != sequence++ || !validControl(chunk.head, width, height))
                return still;
            if (!dataSeen) {
                if (defaultFcTL || be32(chunk.head + 12) != 0 || be32(chunk.head + 16) != 0
                    || be32(chunk.head + 4) != width || be32(chunk.head + 8) != height)
                    return still;
                defaultFcTL = true;
            } else {
                if (actlCount == 0 || (frameOpen && !frameHasData))
                    return still;
                closeFrame();
                frameOpen = true;
            }
            ++controls;
            continue;
        }
        if (fdat) {
            if (chunk.length < 4 || !dataSeen || actlCount == 0 || !frameOpen || be32(chunk.head) != sequence++)
                return still;
            frameHasData = true;
            continue;
        }
        closeFrame();
        if (isType(type, "IEND")) {
            ended = true;
            break;
        }
    }
    closeFrame();

    if (actlCount == 0 || !dataSeen)
        return still;
    // A whole file must hold exactly the frames it announces.
    if (ended && controls != declared)
        return still;
    if (!ended && controls > declared)
        return still;
    if (complete == 0)
        return still;
    ApngLayout layout;
    layout.animated = true;
    layout.frames = qMin(complete, declared);
    return layout;
}

bool ApngLayout::announcesAnimation(QIODevice *device)
{
    if (!device || device->isSequential())
        return false;
    PositionGuard guard(device);
    if (!readSignature(device))
        return false;
    for (int i = 0; i < MaxHeaderChunks; ++i) {
        uchar header[8];
        if (device->read(reinterpret_cast<char *>(header), 8) != 8)
            return false;
        const quint32 length = be32(header);
        if (length > MaxChunkLength)
            return false;
        if (isType(header + 4, "acTL"))
            return true;
        if (isType(header + 4, "IDAT") || isType(header + 4, "IEND"))
            return false;
        if (!device->seek(device->pos() + qint64(length) + 4))
            return false;
    }
    return false;
}
