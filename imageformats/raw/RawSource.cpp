#include "imageformats/raw/RawSource.h"

#include "imageformats/ImageLimits.h"
#include "imageformats/raw/IsolatedRun.h"

#include <QImageReader>
#include <QImage>
#include <QImageIOHandler>
#include <QIODevice>
#include <QTransform>

#include <libraw/libraw.h>

#include <algorithm>
#include <cstring>

namespace {

bool isPortrait(int flip)
{
    return flip == 5 || flip == 6;
}

QImage turned(const QImage &image, int flip)
{
    qreal angle = 0;
    if (flip == 3)
        angle = 180;
    else if (flip == 5)
        angle = -90;
    else if (flip == 6)
        angle = 90;
    if (angle == 0)
        return image;
    return image.transformed(QTransform().rotate(angle, Qt::ZAxis), Qt::FastTransformation);
}

// What the child process learns from opening the data, and the header of a decoded output.
struct ProbeInfo
{
    qint32 width;
    qint32 height;
    qint32 flip;
    qint32 thumbWidth;
    qint32 thumbHeight;
    quint32 rawWidth;
    quint32 rawHeight;
};

struct OutputHeader
{
    qint32 type;
    qint32 width;
    qint32 height;
    qint32 colors;
    qint32 bits;
    quint32 dataSize;
};

constexpr int ProbeTimeoutMs = 5000;

// Kept out of line: inlined, GCC takes an empty array's shared buffer for the source and warns.
template <typename T>
[[gnu::noinline]] bool takeStruct(const QByteArray &bytes, T *value)
{
    if (bytes.size() < qsizetype(sizeof(T)))
        return false;
    const char *from = bytes.constData();
    std::copy(from, from + sizeof(T), reinterpret_cast<char *>(value));
    return true;
}

// Memory a decode may take: the raw data, LibRaw's working image and its output, with room
// above the largest picture the readers accept.
quint64 decodeBudget()
{
    const int limitMb = QImageReader::allocationLimit();
    return limitMb <= 0 ? 0 : (quint64(512) + 3 * quint64(limitMb)) * 1024 * 1024;
}

// LibRaw, opened over the file data with the program's processing parameters. Runs only in the
// isolated child.
bool openProcessor(LibRaw &processor, LibRaw_buffer_datastream &stream)
{
    libraw_output_params_t &params = processor.imgdata.params;
    params.four_color_rgb = 1;
    params.use_camera_wb = 1;
    params.use_camera_matrix = 1;
    params.output_color = 1;
    params.output_tiff = 0;
    params.use_fuji_rotate = 1;
    params.green_matching = 1;
    return processor.open_datastream(&stream) == LIBRAW_SUCCESS;
}

// LibRaw's output, copied behind its header for the parent; the output is freed here.
bool sendOutput(libraw_processed_image_t *output, QByteArray *out)
{
    if (!output)
        return false;
    const OutputHeader header {int(output->type), output->width, output->height, output->colors,
                               output->bits, output->data_size};
    out->append(reinterpret_cast<const char *>(&header), sizeof header);
    out->append(reinterpret_cast<const char *>(output->data), qsizetype(output->data_size));
    LibRaw::dcraw_clear_mem(output);
    return true;
}

// Whether the file holds the raw data its header promises: stripped or cut files do not. Data
// at offset 0 is the whole file of a headerless camera (known to the library by the file's size);
// in a file that begins with a container's header it would be that header, and is refused.
bool rawDataPresent(const LibRaw &processor, const QByteArray &data)
{
    const qint64 fileSize = data.size();
    const libraw_internal_data_t *internal = const_cast<LibRaw &>(processor).get_internal_data_pointer();
    const INT64 offset = internal->unpacker_data.data_offset;
    if (offset < 0 || offset >= fileSize || (offset == 0 && RawSource::looksLikeRaw(data.left(16))))
        return false;
    // Uncompressed data has a known size; compressed data at least one byte per row and one bit
    // per pixel (no camera's compression comes near that), so that a small file cannot declare a
    // picture whose decoding costs far more than its data.
    const libraw_image_sizes_t &sizes = processor.imgdata.sizes;
    const quint64 bits = internal->unpacker_data.tiff_bps;
    quint64 needed = qMax<quint64>(sizes.raw_height, quint64(sizes.raw_width) * sizes.raw_height / 8);
    if (internal->unpacker_data.tiff_compress == 1 && bits > 0)
        needed = (quint64(sizes.raw_width) * sizes.raw_height * bits + 7) / 8;
    return quint64(fileSize - offset) >= needed;
}

// LibRaw's bitmap output (8 or 16 bits per sample, 1 to 4 samples per pixel) as opaque RGB32.
QImage bitmapImage(const OutputHeader &output, const uchar *src, quint64 available)
{
    const int width = output.width;
    const int height = output.height;
    const int colors = output.colors;
    const int sampleBytes = output.bits / 8;
    if (width <= 0 || height <= 0 || colors <= 0 || (sampleBytes != 1 && sampleBytes != 2))
        return QImage();
    const quint64 needed = quint64(width) * quint64(height) * quint64(colors) * quint64(sampleBytes);
    if (needed > output.dataSize || needed > available || !fitsAllocationLimit(quint64(width) * quint64(height)))
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // The most significant byte of each sample: for 16-bit samples the high byte (little endian).
    const int msb = sampleBytes - 1;
    for (int y = 0; y < height; ++y) {
        uchar *dst = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (colors == 3) {
                dst[0] = src[2 * sampleBytes + msb];
                dst[1] = src[1 * sampleBytes + msb];
                dst[2] = src[0 * sampleBytes + msb];
            } else {
                dst[0] = dst[1] = dst[2] = src[msb];
            }
            dst[3] = 0xFF;
            dst += 4;
            src += colors * sampleBytes;
        }
    }
    return image;
}

// An output sent by the child as a picture: a JPEG preview decoded, a bitmap copied.
QImage outputPicture(const QByteArray &bytes, bool *jpeg)
{
    OutputHeader header {};
    if (!takeStruct(bytes, &header))
        return QImage();
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData()) + sizeof header;
    const quint64 available = quint64(bytes.size()) - sizeof header;
    if (header.dataSize > available)
        return QImage();
    *jpeg = header.type == LIBRAW_IMAGE_JPEG;
    QImage picture;
    if (header.type == LIBRAW_IMAGE_JPEG)
        picture.loadFromData(data, int(header.dataSize), "JPEG");
    else if (header.type == LIBRAW_IMAGE_BITMAP)
        picture = bitmapImage(header, data, available);
    return picture;
}

} // namespace

RawSource::RawSource(QImageIOHandler *handler)
    : m_handler(handler)
{
}

RawSource::~RawSource() = default;

bool RawSource::load(QIODevice *device)
{
    if (!device || device->isSequential())
        return false;
    const qint64 oldPos = device->pos();
    device->seek(0);
    if (m_loaded)
        return true;

    m_data = device->readAll();
    m_data.detach();
    if (m_data.isEmpty()) {
        device->seek(oldPos);
        return false;
    }
    // The library opens the data in a child process: a file that crashes it is only refused.
    const QByteArray &data = m_data;
    const IsolatedResult probe = runIsolated(
        [&data](QByteArray *out) {
            LibRaw processor(0);
            LibRaw_buffer_datastream stream(const_cast<char *>(data.constData()), size_t(data.size()));
            if (!openProcessor(processor, stream))
                return false;
            const libraw_data_t &d = processor.imgdata;
            const ProbeInfo info {d.sizes.width, d.sizes.height, d.sizes.flip, d.thumbnail.twidth,
                                  d.thumbnail.theight, d.sizes.raw_width, d.sizes.raw_height};
            out->append(reinterpret_cast<const char *>(&info), sizeof info);
            return true;
        },
        ProbeTimeoutMs, decodeBudget());
    ProbeInfo info {};
    if (!probe.ok || !takeStruct(probe.bytes, &info)) {
        device->seek(oldPos);
        m_data.clear();
        return false;
    }
    m_loaded = true;
    m_flip = info.flip;
    m_previewSize = QSize(info.thumbWidth, info.thumbHeight);
    m_rawPixels = qMax(quint64(info.rawWidth) * info.rawHeight, quint64(qMax(0, info.width)) * quint64(qMax(0, info.height)));
    m_defaultSize = isPortrait(info.flip) ? QSize(info.height, info.width) : QSize(info.width, info.height);
    return true;
}

bool RawSource::probeRaw(QIODevice *device)
{
    // A probe looks without moving the device.
    const qint64 oldPos = device ? device->pos() : 0;
    RawSource source(nullptr);
    const bool ok = source.load(device);
    if (ok)
        device->seek(oldPos);
    return ok;
}

bool RawSource::looksLikeRaw(const QByteArray &head)
{
    static const char *const signatures[] = {"II*\0", "MM\0*", "IIRO", "IIRS", "MMOR", "IIU\0", "FUJIFILM",
                                             "\0MRM", "FOVb", "ARRI"};
    static const int lengths[] = {4, 4, 4, 4, 4, 4, 8, 4, 4, 4};
    for (size_t i = 0; i < sizeof lengths / sizeof lengths[0]; ++i) {
        if (head.size() >= lengths[i] && std::memcmp(head.constData(), signatures[i], size_t(lengths[i])) == 0)
            return true;
    }
    // Canon's two containers: the heap file and the ISO box file of brand "crx ".
    return (head.size() >= 14 && std::memcmp(head.constData() + 6, "HEAPCCDR", 8) == 0)
        || (head.size() >= 12 && std::memcmp(head.constData() + 4, "ftypcrx ", 8) == 0);
}

bool RawSource::read(QImage *image)
{
    if (!m_loaded)
        return false;
    // An empty scaled size (0 in either side) would give a null picture: take the default size.
    const bool scaled = m_scaledSize.width() > 0 && m_scaledSize.height() > 0;
    const QSize finalSize = scaled ? m_scaledSize : m_defaultSize;

    // The preview is stored as the sensor sees it; compare in the picture's own orientation.
    QSize preview = m_previewSize;
    if (isPortrait(m_flip))
        preview.transpose();

    QImage picture;
    bool fromPreview = false;
    if (finalSize.width() < preview.width() || finalSize.height() < preview.height())
        fromPreview = decodePreview(&picture, finalSize);
    if (!fromPreview && !decodeRaw(&picture))
        return false;
    if (picture.isNull() || finalSize.isEmpty()) {
        *image = picture;
        return !picture.isNull();
    }
    *image = picture.size() == finalSize
        ? picture
        : picture.scaled(finalSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return !image->isNull();
}

bool RawSource::decodePreview(QImage *image, const QSize &)
{
    if (!fitsAllocationLimit(quint64(qMax(0, m_previewSize.width())) * quint64(qMax(0, m_previewSize.height()))))
        return false;
    const QByteArray &data = m_data;
    const IsolatedResult result = runIsolated(
        [&data](QByteArray *out) {
            LibRaw processor(0);
            LibRaw_buffer_datastream stream(const_cast<char *>(data.constData()), size_t(data.size()));
            if (!openProcessor(processor, stream) || processor.unpack_thumb() != LIBRAW_SUCCESS)
                return false;
            int error = 0;
            return sendOutput(processor.dcraw_make_mem_thumb(&error), out);
        },
        ProbeTimeoutMs, decodeBudget());
    if (!result.ok)
        return false;
    bool jpeg = false;
    const QImage picture = outputPicture(result.bytes, &jpeg);
    if (picture.isNull())
        return false;
    // Both kinds of preview are stored unturned: turn them as the camera was held.
    *image = turned(picture, m_flip);
    return true;
}

bool RawSource::decodeRaw(QImage *image)
{
    if (m_rawPixels == 0 || !fitsAllocationLimit(m_rawPixels))
        return false;
    const QByteArray &data = m_data;
    // A large picture takes its time; a hostile one is stopped well before the user gives up.
    const int timeoutMs = int(qMin<quint64>(120000, 10000 + m_rawPixels / 2000));
    const IsolatedResult result = runIsolated(
        [&data](QByteArray *out) {
            LibRaw processor(0);
            LibRaw_buffer_datastream stream(const_cast<char *>(data.constData()), size_t(data.size()));
            if (!openProcessor(processor, stream) || !rawDataPresent(processor, data))
                return false;
            // A file whose raw data is shorter than its size needs decodes into noise: refuse it.
            if (processor.unpack() != LIBRAW_SUCCESS || processor.error_count() > 0)
                return false;
            processor.dcraw_process();
            int error = 0;
            return sendOutput(processor.dcraw_make_mem_image(&error), out);
        },
        timeoutMs, decodeBudget());
    if (!result.ok) {
        qWarning("RawSource: the raw data is missing, damaged or incomplete");
        return false;
    }
    bool jpeg = false;
    QImage picture = outputPicture(result.bytes, &jpeg);
    // LibRaw turns a processed bitmap itself; a JPEG comes out as stored.
    if (jpeg)
        picture = turned(picture, m_flip);
    *image = picture;
    return !picture.isNull();
}
