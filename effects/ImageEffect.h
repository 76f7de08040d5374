#pragma once

// The effects library's entry point: one of fourteen numbered effects on a caller's 8-bit BGR
// buffer (three bytes a pixel, rows stride bytes apart), written into a second buffer.
//
//   0 copy (srcHeight * srcStride bytes as they stand)   7 vintage (repeatable noise)
//   1 red curve and vignette                              8 oil painting (param: brush size >= 1)
//   2 glow                                                9 pencil sketch
//   3 darkening curve                                    10 black and white with clarity
//   4 vivid                                              11 comic strip
//   5 clarity with denoising                             12 black and white with detail
//   6 frosted glass (param: size >= 0)                   13 colour split
//
// Any other id does nothing. Argument errors raise cv::Exception before anything is written:
// the destination must have the source's width and height, strides at least three bytes a
// pixel, and for effect 0 a stride no smaller than the source's. Source and destination may be
// the same buffer.

#include <cstdint>

struct ImageEffect
{
    uint32_t effectId = 0;
    int32_t param = 0;
};

void applyImageEffect(const ImageEffect *effect, const unsigned char *src, int srcWidth,
                      int srcHeight, int srcStride, unsigned char *dst, int dstWidth,
                      int dstHeight, int dstStride);
