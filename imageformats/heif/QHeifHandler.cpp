/*
 * Reads every top-level image of a HEIF file, and encodes a picture as HEVC, by driving libheif
 * from Qt's image handler calls. Reading pulls the whole device into memory once, in
 * loadContext(), and keeps the parsed result in a HeifReadContext that read(), option(),
 * imageCount() and the jumps share. Its index selects the image to decode, and read() moves it on.
 * The format has to be named before that load, because naming it peeks at bytes which the load
 * consumes. Writing is independent of this state: it builds its own libheif objects, takes only
 * the stored quality, and streams the result to the device through a callback.
 */
#include "imageformats/heif/QHeifHandler.h"

#include "imageformats/ImageLimits.h"

#include <QDebug>
#include <QImage>
#include <QIODevice>
#include <QVariant>

#include <libheif/heif.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

// libheif wants one heif_init before use and one heif_deinit at the end of the process.
class HeifLibrary
{
public:
    HeifLibrary() { heif_init(nullptr); }
    ~HeifLibrary() { heif_deinit(); }
    // The local static is built on the first call and destroyed at process exit, so however many
    // handlers are made, init and deinit each run once.
    static void ensure() { static HeifLibrary library; }
};

// Neither side of a picture may exceed this; beyond it libheif refuses to decode.
constexpr int MaxImageSide = 16384;

// QImage's cleanup hook passes a plain void pointer, so this adapter restores the type before the
// release.
void releaseHeifImage(void *image)
{
    heif_image_release(static_cast<heif_image *>(image));
}

// Passes libheif's encoded bytes to the QIODevice given as userdata. The result starts out as a
// failure and turns to Ok only when the device took every byte, so a short write fails the whole
// encode. The messages are string literals, which stay valid after the return.
heif_error heifWriteCallback(heif_context *, const void *data, size_t size, void *userdata)
{
    heif_error error{heif_error_Encoding_error, heif_suberror_Cannot_write_output_data, "size too big"};
    // Checked before the cast below: a larger size would turn negative as a qint64.
    if (size > size_t(std::numeric_limits<qint64>::max()))
        return error;
    auto *device = static_cast<QIODevice *>(userdata);
    if (device->write(static_cast<const char *>(data), qint64(size)) == qint64(size)) {
        error.code = heif_error_Ok;
        error.subcode = heif_suberror_Unspecified;
        error.message = "ok";
    } else {
        error.message = "not all data written";
    }
    return error;
}

} // namespace

// Everything kept from one loaded file. Members are destroyed in reverse order, so the libheif
// context goes before the bytes it reads from; keep data declared ahead of context.
struct HeifReadContext
{
    QByteArray data; // libheif reads from it without a copy: it lives as long as the context
    std::shared_ptr<heif_context> context;
    std::vector<heif_item_id> ids; // the primary image first, then the others in file order
    // Position in ids of the image the next read() decodes. It equals ids.size() once the last one
    // has been read.
    int index = 0;
};

QHeifHandler::QHeifHandler()
{
    HeifLibrary::ensure();
}

// Defined here, where HeifReadContext is complete: the header only declares it, and the unique_ptr
// member needs the full type to delete it.
QHeifHandler::~QHeifHandler() = default;

QHeifHandler::HeifFormat QHeifHandler::probeHeifFormat(QIODevice *device)
{
    if (!device)
        return NotHeif;
    // Peeking leaves the device position alone, so the same bytes can still be loaded afterwards.
    // Bytes 4 to 7 must spell "ftyp" and bytes 8 to 11 hold the major brand; fewer than 12 bytes
    // count as no HEIF file.
    const QByteArray head = device->peek(12);
    if (head.size() < 12 || head.mid(4, 4) != "ftyp")
        return NotHeif;
    const QByteArray brand = head.mid(8, 4);
    if (brand == "mif1")
        return Heif;
    if (brand == "msf1")
        return HeifSequence;
    if (brand == "heic" || brand == "heix")
        return Heic;
    if (brand == "hevc" || brand == "hevx")
        return HeicSequence;
    return NotHeif;
}

// Before loading, this probes the device and also sets the format name. After loading, it turns
// false once index has passed the last image, which ends a loop that reads while canRead() holds.
bool QHeifHandler::canRead() const
{
    if (!device())
        return false;
    // Once the file's data is loaded the device is at its end: answer from what was read.
    if (context)
        return context->index < int(context->ids.size());
    return const_cast<QHeifHandler *>(this)->takeFormat();
}

bool QHeifHandler::takeFormat()
{
    // Indexed by HeifFormat, so the order must follow the enum: Heic is 3 and gives "heic". The
    // null entry stands for NotHeif, which returns before the lookup.
    static const char *const names[] = {nullptr, "heif", "heifs", "heic", "heics"};
    const HeifFormat format = probeHeifFormat(device());
    if (format == NotHeif)
        return false;
    setFormat(names[format]);
    return true;
}

void QHeifHandler::loadContext() const
{
    if (!device())
        return;
    // Every read, count and jump comes here; a context already read is simply kept.
    if (context)
        return;
    // The format is named while the file's first bytes can still be seen.
    const_cast<QHeifHandler *>(this)->takeFormat();
    // Built aside and moved into the member only as the last step. Any early return frees the
    // partial record and leaves context null, which is how callers recognise a failed load.
    auto record = std::make_unique<HeifReadContext>();
    record->data = device()->readAll();
    if (record->data.isEmpty()) {
        qDebug("QHeifHandler::loadContext() failed to read file data");
        return;
    }
    heif_context *raw = heif_context_alloc();
    if (!raw) {
        qDebug("QHeifHandler::loadContext() failed to alloc context");
        return;
    }
    // From here the record owns the raw context, so the returns below need no explicit free.
    record->context.reset(raw, heif_context_free);
    // Set before parsing, so that the limit already holds while the file is read.
    heif_context_set_maximum_image_size_limit(raw, MaxImageSide);

    heif_error error = heif_context_read_from_memory_without_copy(raw, record->data.constData(),
                                                                  size_t(record->data.size()), nullptr);
    if (error.code != heif_error_Ok) {
        qDebug("QHeifHandler::loadContext() failed to read context: %s", error.message);
        return;
    }
    const int count = heif_context_get_number_of_top_level_images(raw);
    // A negative count would become a huge size_t, hence the clamp to zero. With no ids the search
    // for the primary image fails below, so a loaded context has at least one image.
    std::vector<heif_item_id> ids(size_t(qMax(0, count)));
    if (count > 0)
        heif_context_get_list_of_top_level_image_IDs(raw, ids.data(), count);

    heif_item_id primary = 0;
    error = heif_context_get_primary_image_ID(raw, &primary);
    if (error.code != heif_error_Ok) {
        qDebug("QHeifHandler::loadContext() failed to get primary ID: %s", error.message);
        return;
    }
    const auto found = std::find(ids.begin(), ids.end(), primary);
    if (found == ids.end()) {
        qDebug("QHeifHandler::loadContext() primary image not found in id list");
        return;
    }
    // Reading walks the images in order: the primary one comes first, the others follow.
    std::rotate(ids.begin(), found, found + 1);
    // With ids 1, 2, 3 and primary 3, the rotation gives 3, 1, 2: the others keep their relative
    // order.
    record->ids = std::move(ids);
    record->index = 0;
    context = std::move(record);
}

// Decodes the image at index and advances only on success, so a failed read leaves the position
// where it was.
bool QHeifHandler::read(QImage *image)
{
    if (!image) {
        qWarning("QHeifHandler::read() QImage to read into is null");
        return false;
    }
    loadContext();
    if (!context) {
        qWarning("QHeifHandler::read() failed to create context");
        return false;
    }
    if (context->index < 0 || context->index >= int(context->ids.size()))
        return false;

    heif_image_handle *handle = nullptr;
    heif_error error = heif_context_get_image_handle(context->context.get(),
                                                     context->ids[size_t(context->index)], &handle);
    if (error.code != heif_error_Ok || !handle) {
        qDebug("QHeifHandler::read() failed to get image handle: %s", error.message);
        return false;
    }
    // Releases the handle on every return below. The decoded image has no such guard: each failure
    // path must release it by hand until the QImage takes it over.
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle *)> handleGuard(
        handle, heif_image_handle_release);

    // Refuse sizes the reader may not allocate before the decoder allocates anything.
    const int handleWidth = heif_image_handle_get_width(handle);
    const int handleHeight = heif_image_handle_get_height(handle);
    // The sides are tested first, so the product is only formed from positive values and is at
    // most 16384 x 16384 = 268435456.
    if (handleWidth <= 0 || handleHeight <= 0 || handleWidth > MaxImageSide || handleHeight > MaxImageSide
        || !fitsAllocationLimit(quint64(handleWidth) * quint64(handleHeight))) {
        qWarning("QHeifHandler::read() invalid image size: %d x %d", handleWidth, handleHeight);
        return false;
    }

    heif_image *decoded = nullptr;
    error = heif_decode_image(handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    if (error.code != heif_error_Ok || !decoded) {
        qDebug("QHeifHandler::read() failed to decode image: %s", error.message);
        if (decoded)
            heif_image_release(decoded);
        return false;
    }
    // Measured again on the decoded image, because the QImage must describe the plane that really
    // exists, not what the handle announced.
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    if (width <= 0 || height <= 0) {
        qWarning("QHeifHandler::read() invalid image size: %d x %d", width, height);
        heif_image_release(decoded);
        return false;
    }
    // Rows may be padded, so the distance between them comes from libheif and is handed to QImage
    // rather than computed from the width.
    int stride = 0;
    const uint8_t *data = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    if (!data) {
        qWarning("QHeifHandler::read() pixel data not found");
        heif_image_release(decoded);
        return false;
    }
    if (stride <= 0) {
        qWarning("QHeifHandler::read() invalid stride: %d", stride);
        heif_image_release(decoded);
        return false;
    }
    const QImage::Format format = heif_image_get_chroma_format(decoded) == heif_chroma_interleaved_RGB
        ? QImage::Format_RGB888
        : QImage::Format_RGBA8888;
    // The picture shares the decoded plane; the last copy of it releases the libheif image.
    *image = QImage(data, width, height, stride, format, releaseHeifImage, decoded);
    if (image->isNull()) {
        heif_image_release(decoded);
        return false;
    }
    // Walk on to the next image so that sequential readers see every image of the file once.
    ++context->index;
    return true;
}

bool QHeifHandler::write(const QImage &source)
{
    if (!device()) {
        qWarning("QHeifHandler::write() device null before write");
        return false;
    }
    if (source.isNull()) {
        qWarning("QHeifHandler::write() source image is null");
        return false;
    }
    // This format stores bytes in the order R, G, B, A, the same as libheif's interleaved RGBA, so
    // rows can be copied unchanged.
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull() || image.width() < 0 || image.height() < 0) {
        qWarning("QHeifHandler::write() source image format conversion failed");
        return false;
    }

    // All four start as null so that cleanup can run at any stage and release just what has been
    // created by then.
    heif_image *heifImage = nullptr;
    heif_encoder *encoder = nullptr;
    heif_context *ctx = nullptr;
    heif_image_handle *handle = nullptr;
    // Every return from here on, success included, goes through this; it hands the result back so
    // that a return fits on one line.
    auto cleanup = [&](bool result) {
        if (handle)
            heif_image_handle_release(handle);
        if (ctx)
            heif_context_free(ctx);
        if (encoder)
            heif_encoder_release(encoder);
        if (heifImage)
            heif_image_release(heifImage);
        return result;
    };

    heif_error error = heif_image_create(image.width(), image.height(), heif_colorspace_RGB,
                                         heif_chroma_interleaved_RGBA, &heifImage);
    if (error.code != heif_error_Ok || !heifImage) {
        qWarning("QHeifHandler::write() dest image creation failed: %s", error.message);
        return cleanup(false);
    }
    error = heif_image_add_plane(heifImage, heif_channel_interleaved, image.width(), image.height(), 32);
    if (error.code != heif_error_Ok) {
        qDebug("QHeifHandler::write() failed to add image plane: %s", error.message);
        return cleanup(false);
    }
    int destStride = 0;
    uint8_t *dest = heif_image_get_plane(heifImage, heif_channel_interleaved, &destStride);
    if (!dest) {
        qWarning("QHeifHandler::write() could not get libheif image plane");
        return cleanup(false);
    }
    if (destStride <= 0) {
        qWarning("QHeifHandler::write() invalid destination stride: %d", destStride);
        return cleanup(false);
    }
    const uchar *src = image.constBits();
    const qsizetype srcStride = image.bytesPerLine();
    if (!src) {
        qWarning("QHeifHandler::write() source image data is null");
        return cleanup(false);
    }
    if (srcStride <= 0) {
        qWarning("QHeifHandler::write() invalid source image stride: %d", int(srcStride));
        return cleanup(false);
    }
    // The loop below copies full source rows. If a source row has 400 bytes and a destination row
    // 448, the last 48 stay untouched; the reverse would write past the row.
    if (destStride < srcStride) {
        qWarning("QHeifHandler::write() source line larger than destination");
        return cleanup(false);
    }
    // Row by row, since the two strides may differ. The cast makes the destination offset a
    // qsizetype, so a large picture can't overflow int.
    for (int y = 0; y < image.height(); ++y)
        std::copy(src + y * srcStride, src + (y + 1) * srcStride, dest + qsizetype(y) * destStride);

    error = heif_context_get_encoder_for_format(nullptr, heif_compression_HEVC, &encoder);
    if (error.code != heif_error_Ok || !encoder) {
        qWarning("QHeifHandler::write() failed to get encoder: %s", error.message);
        return cleanup(false);
    }
    error = heif_encoder_set_lossy_quality(encoder, quality);
    if (error.code != heif_error_Ok) {
        qWarning("QHeifHandler::write() failed to set quality: %s", error.message);
        return cleanup(false);
    }
    ctx = heif_context_alloc();
    if (!ctx) {
        qWarning("QHeifHandler::write() failed to alloc context");
        return cleanup(false);
    }
    error = heif_context_encode_image(ctx, heifImage, encoder, nullptr, &handle);
    if (error.code != heif_error_Ok || !handle) {
        qWarning("QHeifHandler::write() failed to encode image: %s", error.message);
        return cleanup(false);
    }
    // The device travels as an untyped pointer and comes back as userdata in heifWriteCallback,
    // which casts it to QIODevice again.
    heif_writer writer{};
    writer.writer_api_version = 1;
    writer.write = heifWriteCallback;
    error = heif_context_write(ctx, &writer, device());
    if (error.code != heif_error_Ok) {
        qWarning("QHeifHandler::write() failed to write image: %s", error.message);
        return cleanup(false);
    }
    return cleanup(true);
}

// Only Size yields a value. It describes the image at index, the one read() would give next, and
// comes from the handle without decoding pixels. After the last image the result is invalid.
QVariant QHeifHandler::option(ImageOption option) const
{
    if (!supportsOption(option))
        return QVariant();
    loadContext();
    if (option != Size)
        return QVariant();
    if (!context) {
        qDebug("QHeifHandler::read() failed to create context");
        return QVariant();
    }
    if (context->index >= int(context->ids.size()))
        return QVariant();
    heif_image_handle *handle = nullptr;
    const heif_error error = heif_context_get_image_handle(context->context.get(),
                                                           context->ids[size_t(context->index)], &handle);
    if (error.code != heif_error_Ok || !handle) {
        qDebug("QHeifHandler::read() failed to get image handle: %s", error.message);
        return QVariant();
    }
    const QSize size(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
    heif_image_handle_release(handle);
    return size;
}

// Accepts whole values from 0 to 100 for the next write(). Anything else, such as 101 or text that
// is no number, leaves the earlier quality in force.
void QHeifHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option != Quality)
        return;
    bool ok = false;
    const int q = value.toInt(&ok);
    if (ok && q >= 0 && q <= 100)
        quality = q;
}

bool QHeifHandler::supportsOption(ImageOption option) const
{
    if (!device() || device()->isSequential())
        return option == Animation;
    return option == Size || option == Quality || option == Animation;
}

bool QHeifHandler::jumpToNextImage()
{
    if (!context) {
        qDebug("QHeifHandler::jumpToNextImage() failed to create context");
        return false;
    }
    return jumpToImage(context->index + 1);
}

// Numbers follow the order of ids, so 0 is the primary image. Nothing is decoded here, and a
// number out of range keeps the current position.
bool QHeifHandler::jumpToImage(int imageNumber)
{
    loadContext();
    if (!context) {
        qDebug("QHeifHandler::jumpToImage() failed to create context");
        return false;
    }
    if (imageNumber < 0 || imageNumber >= int(context->ids.size())) {
        qDebug() << "QHeifHandler::jumpToImage() error" << imageNumber;
        return false;
    }
    context->index = imageNumber;
    return true;
}

int QHeifHandler::loopCount() const
{
    return -1;
}

// Counts all images of the file, not those left to read, and loads the file if that has not
// happened yet.
int QHeifHandler::imageCount() const
{
    loadContext();
    if (!context) {
        qDebug("QHeifHandler::imageCount() error");
        return 0;
    }
    return int(context->ids.size());
}

int QHeifHandler::nextImageDelay() const
{
    return 100;
}

// Does not load anything: the answer is -1 until another call has loaded the file.
int QHeifHandler::currentImageNumber() const
{
    if (!context) {
        qDebug("QHeifHandler::currentImageNumber() error");
        return -1;
    }
    return context->index;
}
