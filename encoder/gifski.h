/* Animated GIF encoder: per-frame palettes, inter-frame transparency, parallel quantization.
 *
 * Usage: gifski_new, gifski_set_file_output, any number of gifski_add_frame_* calls (from one
 * thread; frames may arrive in any order and are written by their number), then gifski_finish,
 * which blocks until the file is complete and always releases the handle. A handle that is not
 * going to be finished is released with gifski_abandon, which writes nothing.
 *
 * The output goes to a temporary file beside the destination and replaces the destination only
 * when gifski_finish succeeds; on any failure an existing destination is left untouched. */
#ifndef VG_GIFSKI_H
#define VG_GIFSKI_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct gifski gifski;

/* Passed by pointer to gifski_new; 12 bytes. */
typedef struct GifskiSettings {
    uint32_t width;   /* output width in pixels, 1..65535 */
    uint32_t height;  /* output height in pixels, 1..65535 */
    uint8_t quality;  /* 1..100; drives palette quality, dithering and inter-frame tolerance */
    bool fast;        /* trade quality for speed */
    int16_t repeat;   /* negative: play once; 0: loop forever; n > 0: repeat n times */
} GifskiSettings;

typedef enum GifskiError {
    GIFSKI_OK = 0,
    GIFSKI_NULL_ARG,          /* a required pointer was null */
    GIFSKI_INVALID_STATE,     /* call out of order (no output set, output set twice, ...) */
    GIFSKI_INVALID_INPUT,     /* bad size, stride, frame number or time */
    GIFSKI_DUPLICATE_FRAME,   /* a frame with this number was already added */
    GIFSKI_NO_FRAMES,         /* finished without any frame */
    GIFSKI_QUANT,             /* the palette quantizer failed */
    GIFSKI_GIF,               /* the GIF writer failed */
    GIFSKI_IO,                /* reading or writing a file failed */
    GIFSKI_NO_SPACE,          /* the disk or quota is full */
    GIFSKI_PERMISSION_DENIED, /* the destination folder or file cannot be written */
    GIFSKI_NOT_FOUND,         /* the destination folder does not exist */
    GIFSKI_OUT_OF_MEMORY,
    GIFSKI_ABORTED,           /* an earlier failure stopped the encode */
    GIFSKI_FOREIGN_LINK       /* the destination is another user's link in a shared folder */
} GifskiError;

/* Returns null for null settings or a size outside 1..65535. */
gifski *gifski_new(const GifskiSettings *settings);

/* Chooses the file to write (UTF-8 path). Fails at once when its folder cannot be written, and
 * when it is a link that another user made in a shared folder such as /tmp. */
GifskiError gifski_set_file_output(gifski *handle, const char *destination);

/* Adds a frame of settings->width x settings->height RGBA pixels, rows bytes_per_row apart.
 * presentation_timestamp is the time in seconds at which the frame is shown. May block while
 * the encoder is too far behind, to keep memory bounded. */
GifskiError gifski_add_frame_rgba_stride(gifski *handle, uint32_t frame_number, uint32_t width,
                                         uint32_t height, uint32_t bytes_per_row,
                                         const unsigned char *pixels,
                                         double presentation_timestamp);

/* The same for RGB pixels; note that the row stride comes before the height. */
GifskiError gifski_add_frame_rgb(gifski *handle, uint32_t frame_number, uint32_t width,
                                 uint32_t bytes_per_row, uint32_t height,
                                 const unsigned char *pixels, double presentation_timestamp);

/* The time in seconds at which the last frame stops being shown, so that it keeps a duration of
 * its own. Without it, or when it is not after the last frame's time, the last frame lasts as
 * long as the one before it. May be called at any time before gifski_finish. */
GifskiError gifski_set_end_timestamp(gifski *handle, double end_timestamp);

/* How many frames the writer has taken into the file so far (they go in number order). */
uint32_t gifski_frames_written(gifski *handle);

/* Leaves out every frame not written yet: later frames are refused, and gifski_finish ends the
 * file after the frames written (and the one being written), without encoding the others. The
 * last of them lasts until the next frame's time when that frame was added. */
GifskiError gifski_keep_written(gifski *handle);

/* Writes every added frame in number order, moves the file into place and releases the handle
 * (also on failure). Frame numbers that were never added are left out. */
GifskiError gifski_finish(gifski *handle);

/* Releases a handle without writing anything; any temporary file is removed. */
void gifski_abandon(gifski *handle);

#ifdef __cplusplus
}
#endif

#endif
