#include "imageformats/raw/RawSource.h"

#include "imageformats/ImageLimits.h"

#include <QImage>
#include <QImageIOHandler>
#include <QIODevice>
#include <QTransform>

#include <libraw/libraw.h>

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

// LibRaw's bitmap output (8 or 16 bits per sample, 1 to 4 samples per pixel) as opaque RGB32.
QImage bitmapImage(const libraw_processed_image_t *output)
{
    const int width = output->width;
    const int height = output->height;
    const int colors = output->colors;
    const int sampleBytes = output->bits / 8;
    if (width <= 0 || height <= 0 || colors <= 0 || (sampleBytes != 1 && sampleBytes != 2))
        return QImage();
    const quint64 needed = quint64(width) * quint64(height) * quint64(colors) * quint64(sampleBytes);
    if (needed > output->data_size || !fitsAllocationLimit(quint64(width) * quint64(height)))
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // The most significant byte of each sample: for 16-bit samples the high byte (little endian).
    const int msb = sampleBytes - 1;
    const uchar *src = output->data;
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

// LibRaw's in-memory output as a picture: a JPEG preview decoded, a bitmap copied. The output
// is freed here.
QImage outputPicture(libraw_processed_image_t *output)
{
    QImage picture;
    if (output->type == LIBRAW_IMAGE_JPEG)
        picture.loadFromData(output->data, int(output->data_size), "JPEG");
    else if (output->type == LIBRAW_IMAGE_BITMAP)
        picture = bitmapImage(output);
    LibRaw::dcraw_clear_mem(output);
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
    if (m_processor)
        return true;

    m_data = device->readAll();
    m_data.detach();
    if (m_data.isEmpty()) {
        device->seek(oldPos);
        return false;
    }
    m_stream.reset(new LibRaw_buffer_datastream(m_data.data(), size_t(m_data.size())));
    m_processor.reset(new LibRaw(0));

    libraw_output_params_t &params = m_processor->imgdata.params;
    params.four_color_rgb = 1;
    params.use_camera_wb = 1;
    params.use_camera_matrix = 1;
    params.output_color = 1;
    params.output_tiff = 0;
    params.use_fuji_rotate = 1;
    params.green_matching = 1;

    if (m_processor->open_datastream(m_stream.get()) != LIBRAW_SUCCESS) {
        device->seek(oldPos);
        m_processor.reset();
        m_stream.reset();
        m_data.clear();
        return false;
    }
    const libraw_image_sizes_t &sizes = m_processor->imgdata.sizes;
    m_defaultSize = isPortrait(sizes.flip) ? QSize(sizes.height, sizes.width) : QSize(sizes.width, sizes.height);
    return true;
}

bool RawSource::probeRaw(QIODevice *device)
{
    RawSource source(nullptr);
    return source.load(device);
}

bool RawSource::read(QImage *image)
{
    if (!m_processor)
        return false;
    // An empty scaled size (0 in either side) would give a null picture: take the default size.
    const bool scaled = m_scaledSize.width() > 0 && m_scaledSize.height() > 0;
    const QSize finalSize = scaled ? m_scaledSize : m_defaultSize;

    const libraw_data_t &data = m_processor->imgdata;
    // The preview is stored as the sensor sees it; compare in the picture's own orientation.
    QSize preview(data.thumbnail.twidth, data.thumbnail.theight);
    if (isPortrait(data.sizes.flip))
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

bool RawSource::rawDataPresent() const
{
    const libraw_internal_data_t *internal = m_processor->get_internal_data_pointer();
    const INT64 offset = internal->unpacker_data.data_offset;
    const qint64 fileSize = m_data.size();
    if (offset <= 0 || offset >= fileSize)
        return false;
    // Uncompressed data has a known size; compressed data at least one byte per row.
    const libraw_image_sizes_t &sizes = m_processor->imgdata.sizes;
    const quint64 bits = internal->unpacker_data.tiff_bps;
    quint64 needed = sizes.raw_height;
    if (internal->unpacker_data.tiff_compress == 1 && bits > 0)
        needed = (quint64(sizes.raw_width) * sizes.raw_height * bits + 7) / 8;
    return quint64(fileSize - offset) >= needed;
}

bool RawSource::decodePreview(QImage *image, const QSize &)
{
    const libraw_data_t &data = m_processor->imgdata;
    if (!fitsAllocationLimit(quint64(data.thumbnail.twidth) * data.thumbnail.theight))
        return false;
    if (m_processor->unpack_thumb() != LIBRAW_SUCCESS)
        return false;
    int error = 0;
    libraw_processed_image_t *output = m_processor->dcraw_make_mem_thumb(&error);
    if (!output)
        return false;
    const QImage picture = outputPicture(output);
    if (picture.isNull())
        return false;
    // Both kinds of preview are stored unturned: turn them as the camera was held.
    *image = turned(picture, data.sizes.flip);
    return true;
}

bool RawSource::decodeRaw(QImage *image)
{
    const libraw_data_t &data = m_processor->imgdata;
    const quint64 pixels = qMax(quint64(data.sizes.raw_width) * data.sizes.raw_height,
                                quint64(data.sizes.width) * data.sizes.height);
    if (pixels == 0 || !fitsAllocationLimit(pixels))
        return false;
    if (!rawDataPresent()) {
        qWarning("RawSource: the file holds no raw data for its %u x %u picture", data.sizes.raw_width,
                 data.sizes.raw_height);
        return false;
    }
    // A file whose raw data is shorter than its size needs decodes into noise: refuse it.
    if (m_processor->unpack() != LIBRAW_SUCCESS || m_processor->error_count() > 0) {
        qWarning("RawSource: the raw data is damaged or incomplete");
        return false;
    }
    m_processor->dcraw_process();
    int error = 0;
    libraw_processed_image_t *output = m_processor->dcraw_make_mem_image(&error);
    if (!output)
        return false;
    // LibRaw turns a processed bitmap itself; a JPEG comes out as stored.
    const bool jpeg = output->type == LIBRAW_IMAGE_JPEG;
    QImage picture = outputPicture(output);
    if (jpeg)
        picture = turned(picture, data.sizes.flip);
    *image = picture;
    return !picture.isNull();
}
