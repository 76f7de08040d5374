/*
 * Hands composed frames to the gifski library and turns its answers into the int codes the
 * exporters act on. open creates the handle that the other methods work on, addFrame passes
 * pictures with their number and time, and finish gives the handle back. After finish, addFrame,
 * framesWritten and a second finish return -1 until the next open.
 */
#include "media/GIFEncoder.h"

#include "encoder/gifski.h"

GIFEncoder::GIFEncoder() = default;

GIFEncoder::~GIFEncoder()
{
    // An encoder deleted without finish (its source could not be opened) writes nothing.
    if (handle)
        gifski_abandon(handle);
}

int GIFEncoder::open(int w, int h, int q, int loops, const QString &path)
{
    BaseAnimationEncoder::open(w, h, q, loops, path);
    // Opening again drops an unfinished GIF; overwriting the pointer alone would leak its encoder.
    if (handle) {
        gifski_abandon(handle);
        handle = nullptr;
    }

    GifskiSettings settings;
    settings.width = uint32_t(w);
    settings.height = uint32_t(h);
    settings.quality = uint8_t(q);
    settings.fast = false;
    settings.repeat = int16_t(loops);
    handle = gifski_new(&settings);
    return int(gifski_set_file_output(handle, path.toUtf8().constData()));
}

// Returns 1 for a frame taken, 0 for one refused, and -1 when there was nothing to hand over,
// which submitFrame counts neither as accepted nor as refused.
int GIFEncoder::addFrame(unsigned int frameNumber, const QImage &frame, const QColor &background,
                         double presentationTime)
{
    if (!handle || frame.isNull())
        return -1;
    const bool opaque = background != QColor(Qt::transparent) && !frame.hasAlphaChannel();
    const QImage picture = composeFrame(frame, background,
                                        opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    if (picture.isNull())
        return 0;
    GifskiError result;
    // Rows go over with their stride because QImage pads them to 4 bytes: 101 RGB pixels fill 303
    // bytes, but a row takes 304.
    if (picture.hasAlphaChannel())
        result = gifski_add_frame_rgba_stride(handle, frameNumber, uint32_t(picture.width()),
                                              uint32_t(picture.height()),
                                              uint32_t(picture.bytesPerLine()),
                                              picture.constBits(), presentationTime);
    else
        result = gifski_add_frame_rgb(handle, frameNumber, uint32_t(picture.width()),
                                      uint32_t(picture.bytesPerLine()), uint32_t(picture.height()),
                                      picture.constBits(), presentationTime);
    return result == GIFSKI_OK ? 1 : 0;
}

void GIFEncoder::setEndTime(double presentationTime)
{
    if (handle)
        gifski_set_end_timestamp(handle, presentationTime);
}

int GIFEncoder::framesWritten() const
{
    return handle ? int(gifski_frames_written(handle)) : -1;
}

void GIFEncoder::keepWrittenOnly()
{
    if (handle)
        gifski_keep_written(handle);
}

int GIFEncoder::finish()
{
    if (!handle)
        return -1;
    // gifski_finish frees the handle, so the member is cleared first and the destructor cannot
    // abandon it again.
    gifski *h = handle;
    handle = nullptr;
    return int(gifski_finish(h));
}
