#pragma once

#include "encoder/FrameQuantizer.h"

#include <cstddef>
#include <cstdint>

namespace vgif {

// What one pixel of a frame's image should show, for choosing its index freely.
struct PixelTarget
{
    Rgba wanted;        // the input's colour; alpha 0: the pixel keeps the index it has
    Rgba under;         // what the transparent index shows there (alpha 0: nothing)
    int tolerance = 0;  // how far, in levels in each channel, its colour may be off
};

// Rewrites `indices` (`count` pixels in the order GIF's LZW reads them) so that they compress
// into fewer codes: where a string the code table already holds differs from the pixels ahead
// only in colours within each pixel's tolerance of what it should show, they take the string's
// colours. Half the error of a pixel is passed on to the next one of the string, so that a
// string does not drift off the picture's own colours. The code table is built as GIF's LZW
// builds it with `bits` as the minimum code size; `keep` is the transparent index.
void lossyRewrite(uint8_t *indices, size_t count, int bits, const Rgba *palette, int paletteSize,
                  int keep, const PixelTarget *targets);

} // namespace vgif
