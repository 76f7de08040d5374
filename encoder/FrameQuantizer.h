#pragma once

#include "encoder/gifski.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vgif {

struct Rgba
{
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Rect
{
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    Rect united(const Rect &o) const;
};

// The bounding box of points added one by one.
struct Bounds
{
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    void add(int x, int y) { addRow(y, x, x); }
    void addRow(int y, int xa, int xb)
    {
        x0 = std::min(x0, xa); x1 = std::max(x1, xb);
        y0 = std::min(y0, y); y1 = std::max(y1, y);
    }
    Rect rect() const { return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1}; }
};

// One RGBA pixel as a word, for comparing pixels whole.
inline uint32_t loadPixel(const uint8_t *p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// One frame after palette quantization, before it is compared with what is on screen.
struct QuantizedFrame
{
    Rect rect;                     // canvas area covered by `indices`
    std::vector<uint8_t> indices;  // rect.w * rect.h palette indices
    std::vector<Rgba> palette;     // up to 256 entries
    int transparent = 0;           // index that shows what is already on screen
    bool needsClear = false;       // pixels turn transparent that were opaque before
    Rect clearBox;                 // bounds of those pixels
    // At the top quality, where the whole frame is quantized: per index, whether the input
    // changed there since the frame before. Empty: every drawn pixel changed.
    std::vector<uint8_t> fresh;
    // Filled by the encoder: per index, how far off a pixel on screen may stay for the texture
    // of the input around it, 255 for that or more. Empty: not measured.
    std::vector<uint8_t> hides;
    // Filled by the encoder where its lossy rewrite needs it: per index, the largest step in any
    // channel to a neighbour of the input, at least 1.
    std::vector<uint8_t> steps;
    // The palette holds every colour of the input exactly, or (with `fresh`) every colour that
    // changed.
    bool exact = false;
    bool tableChecked = false;     // adoptTable has been tried on it
    int moved = 1000;              // per mille of the picture that moved since the frame before
                                   // (all of it in a fade)
    bool fading = false;           // the whole picture shifted, lighter or darker
    // A camera standing still (under 1 % moved): grain and compression noise change every pixel
    // a little, the picture itself hardly.
    bool still() const { return moved < 10; }

    std::vector<uint8_t> serialize() const;
    bool deserialize(const uint8_t *data, size_t size);
};

struct QuantizerOptions
{
    int quality = 90;  // 1..100
    bool fast = false;
    // One of the first frames after the first from quality 90, while the still parts of the
    // picture are drawn nearer (see Encoder::runWrite).
    bool settling = false;
    // A colour the table keeps exactly, if its alpha is not 0: that of the frame's dots of
    // partial alpha (a soft shadow, see gifski_add_frame_rgba_stride). A coarse table drew a
    // sticker's black shadow in the dark ink of its outline, which composited over grey scored
    // nearer than the black dots of higher qualities: quality 90 came out larger and lower than
    // 70 or 80. With the shadow's colour kept, at 320 to 640 wide: 70 and 80 0.3-1.4 % larger
    // for an SSIM 0.0004-0.0008 lower, 50 within 0.4 %, 90 and 100 the same bytes, and each
    // quality larger and nearer than the one below.
    Rgba exactColour;
};

// A video codec's noise on a still picture: a change of up to this many levels in each channel.
constexpr int codecNoise = 2;
// Pixels further off the frame before than this in some channel moved; nearer, it is grain.
constexpr int grainLevels = 24;

// Input frames are width * height RGBA with alpha either 0 or 255, and the colour of transparent
// pixels set to zero, so that two pixels compare equal exactly when they look the same.
//
// Builds the palette and the dithered indices of `current`. With a `previous` frame, pixels that
// are exactly unchanged are left out (they map to the transparent index and cost no palette
// entries), unless transparency appears: then the screen gets cleared and all is redrawn.
GifskiError quantizeFrame(const uint8_t *current, const uint8_t *previous, int width, int height,
                          const QuantizerOptions &options, QuantizedFrame &out);

// Moves `frame` over to `table` (whose entry `tableTransparent` shows through) when that costs
// little more error against `current` (the whole input frame, `width` pixels wide) than the
// frame's own colours, for `quality`: a frame in the colours of the screen's table needs no
// table of its own. False, and `frame` unchanged, otherwise.
// With `exactly`, only when every colour in use is in the table as it is.
bool adoptTable(QuantizedFrame &frame, const uint8_t *current, int width,
                const std::vector<Rgba> &table, int tableTransparent, int quality, bool exactly = false);

// Gives back the blocks kept from the quantizing of frames for the frames after them.
void releaseQuantizerBlocks();

} // namespace vgif
