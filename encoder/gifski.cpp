#include "encoder/gifski.h"

// Interface placeholder; the encoder follows.
gifski *gifski_new(const GifskiSettings *) { return nullptr; }
GifskiError gifski_set_file_output(gifski *, const char *) { return GIFSKI_NULL_ARG; }
GifskiError gifski_add_frame_rgba_stride(gifski *, uint32_t, uint32_t, uint32_t, uint32_t,
                                         const unsigned char *, double) { return GIFSKI_NULL_ARG; }
GifskiError gifski_add_frame_rgb(gifski *, uint32_t, uint32_t, uint32_t, uint32_t,
                                 const unsigned char *, double) { return GIFSKI_NULL_ARG; }
GifskiError gifski_finish(gifski *) { return GIFSKI_NULL_ARG; }
void gifski_abandon(gifski *) {}
