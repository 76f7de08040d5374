#include "encoder/gifski.h"

#include "encoder/Encoder.h"

#include <cstring>
#include <new>
#include <system_error>

struct gifski
{
    explicit gifski(const GifskiSettings &settings) : encoder(settings, 0) {}
    vgif::Encoder encoder;
};

namespace {

// Whether a pixel of partial alpha is drawn. Below half alpha it is drawn where its alpha
// exceeds the threshold of its place in an 8x8 ordered pattern (spread over 2..254), so that a
// soft shadow or a faint glow keeps its coverage as dots in proportion to alpha (a cut at half
// alpha made it vanish), and a still one stays the same pixels from frame to frame. The faintest
// fringe, under 16, is left out: a dot there costs more than it shows (measured on a sticker's
// shadow composited on grey: SSIM 0.967 with it, 0.978 without). From half alpha on a pixel is
// drawn: antialiased outlines stay closed.
inline bool drawnAt(uint32_t x, uint32_t y, uint8_t alpha)
{
    static const uint8_t order[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},   {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};
    return alpha >= 128 || (alpha >= 16 && alpha > order[y & 7][x & 7] * 4 + 2);
}

// Frames are stored as RGBA with alpha either 0 or 255 and transparent pixels zeroed, so that
// unchanged pixels compare equal byte for byte.
GifskiError addFrame(gifski *handle, uint32_t number, uint32_t width, uint32_t height,
                     uint32_t stride, const unsigned char *pixels, double pts, int channels)
{
    if (!handle || !pixels)
        return GIFSKI_NULL_ARG;
    vgif::Encoder &enc = handle->encoder;
    if (int(width) != enc.width() || int(height) != enc.height()
        || size_t(stride) < size_t(width) * size_t(channels))
        return GIFSKI_INVALID_INPUT;
    try {
        std::vector<uint8_t> rgba(size_t(width) * height * 4);
        // The colour of the dots of partial alpha, by a majority vote: a soft shadow is of one
        // colour, which the frame's table keeps exactly (see QuantizerOptions::exactColour). Where
        // no colour has most of the dots, one of theirs or none.
        uint32_t dot = 0;
        size_t votes = 0;
        for (uint32_t y = 0; y < height; ++y) {
            const unsigned char *in = pixels + size_t(y) * stride;
            uint8_t *out = rgba.data() + size_t(y) * width * 4;
            if (channels == 3) {
                for (uint32_t x = 0; x < width; ++x, in += 3, out += 4) {
                    out[0] = in[0]; out[1] = in[1]; out[2] = in[2]; out[3] = 255;
                }
            } else {
                for (uint32_t x = 0; x < width; ++x, in += 4, out += 4) {
                    if (drawnAt(x, y, in[3])) {
                        out[0] = in[0]; out[1] = in[1]; out[2] = in[2]; out[3] = 255;
                        if (in[3] < 128) {
                            const uint32_t c = uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
                            if (votes == 0)
                                dot = c;
                            votes = c == dot ? votes + 1 : votes - 1;
                        }
                    } else {
                        std::memset(out, 0, 4);
                    }
                }
            }
        }
        const vgif::Rgba colour{uint8_t(dot >> 16), uint8_t(dot >> 8), uint8_t(dot), 255};
        return enc.addFrame(number, std::move(rgba), pts, votes ? colour : vgif::Rgba{});
    } catch (const std::bad_alloc &) {
        return GIFSKI_OUT_OF_MEMORY;
    }
}

} // namespace

extern "C" {

gifski *gifski_new(const GifskiSettings *settings)
{
    if (!settings || settings->width < 1 || settings->width > 65535 || settings->height < 1
        || settings->height > 65535)
        return nullptr;
    try {
        return new gifski(*settings);
    } catch (const std::bad_alloc &) {
        return nullptr;
    } catch (const std::system_error &) {
        return nullptr;
    }
}

GifskiError gifski_set_file_output(gifski *handle, const char *destination)
{
    if (!handle || !destination)
        return GIFSKI_NULL_ARG;
    try {
        return handle->encoder.setOutput(destination);
    } catch (const std::bad_alloc &) {
        return GIFSKI_OUT_OF_MEMORY;
    }
}

GifskiError gifski_add_frame_rgba_stride(gifski *handle, uint32_t frame_number, uint32_t width,
                                         uint32_t height, uint32_t bytes_per_row,
                                         const unsigned char *pixels,
                                         double presentation_timestamp)
{
    return addFrame(handle, frame_number, width, height, bytes_per_row, pixels,
                    presentation_timestamp, 4);
}

GifskiError gifski_add_frame_rgb(gifski *handle, uint32_t frame_number, uint32_t width,
                                 uint32_t bytes_per_row, uint32_t height,
                                 const unsigned char *pixels, double presentation_timestamp)
{
    return addFrame(handle, frame_number, width, height, bytes_per_row, pixels,
                    presentation_timestamp, 3);
}

GifskiError gifski_set_end_timestamp(gifski *handle, double end_timestamp)
{
    if (!handle)
        return GIFSKI_NULL_ARG;
    return handle->encoder.setEndTime(end_timestamp);
}

uint32_t gifski_frames_written(gifski *handle)
{
    return handle ? handle->encoder.framesWritten() : 0;
}

GifskiError gifski_keep_written(gifski *handle)
{
    if (!handle)
        return GIFSKI_NULL_ARG;
    return handle->encoder.keepWritten();
}

GifskiError gifski_finish(gifski *handle)
{
    if (!handle)
        return GIFSKI_NULL_ARG;
    GifskiError e;
    try {
        e = handle->encoder.finish();
    } catch (const std::bad_alloc &) {
        e = GIFSKI_OUT_OF_MEMORY;
    }
    delete handle;
    return e;
}

void gifski_abandon(gifski *handle)
{
    delete handle;
}

} // extern "C"
