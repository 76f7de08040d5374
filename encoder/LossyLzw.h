#pragma once

#include "encoder/FrameQuantizer.h"
#include "encoder/LzwCodeTable.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vgif {

// What one pixel of a frame's image should show, for choosing its index freely.
struct PixelTarget
{
    Rgba wanted;        // the input's colour; alpha 0: the pixel keeps the index it has
    Rgba under;         // what the transparent index shows there (alpha 0: nothing)
    int tolerance = 0;  // how far, in levels in each channel, its colour may be off
    // What the pixel shows with its own index, where that is to stay as it is (alpha 0: not
    // given): another index that shows exactly this colour may take its place at any tolerance.
    Rgba shown;
};

// Rewrites `indices` (`count` pixels in the order GIF's LZW reads them) so that they compress
// into fewer codes: where a string the code table already holds differs from the pixels ahead
// only in colours within each pixel's tolerance of what it should show, they take the string's
// colours. Half the error of a pixel is passed on to the next one of the string, so that a
// string does not drift off the picture's own colours. A string that goes on with an index
// showing exactly what the pixel's own shows (the transparent index over the same colour, or a
// second entry of it) is taken first, whatever the tolerance: the picture stays the same. The
// code table is built as GIF's LZW builds it with `bits` as the minimum code size; `keep` is
// the transparent index.
// `targetOf(j)` gives the PixelTarget of pixel j; it is asked only where no string goes on with
// the pixel's own index. `changed(j)` is told of each pixel given another index, and
// `settled(j)` now and then that the pixels before j are final.
template <typename TargetOf, typename Changed, typename Settled>
void lossyRewrite(uint8_t *indices, size_t count, int bits, const Rgba *palette, int paletteSize,
                  int keep, TargetOf targetOf, Changed changed, Settled settled)
{
    if (count < 2)
        return;
    // The code table for exact lookups, and each code's children in a list for the search of
    // near ones.
    constexpr int maxCode = 4095;
    const int firstFree = (1 << bits) + 2;
    LzwCodeTable table;
    std::vector<int16_t> firstChild(maxCode + 1, -1), sibling(maxCode + 1, -1);
    std::vector<uint8_t> symbol(maxCode + 1, 0);
    int next = firstFree;

    int prefix = indices[0];
    int carry[3] = {0, 0, 0};
    for (size_t j = 1; j < count; ++j) {
        if ((j & 1023) == 0)
            settled(j);
        const int k = indices[j];
        const size_t slot = table.slotOf(prefix, k);
        if (table.holds(slot)) {
            prefix = table.codeAt(slot);
            carry[0] = carry[1] = carry[2] = 0;
            continue;
        }
        // No string goes on with this pixel's own index: look for one that goes on with a
        // colour near enough to what the pixel should show.
        int best = -1;
        if (firstChild[prefix] >= 0) {
            const PixelTarget t = targetOf(j);
            int bestCost = INT_MAX, bestError[3] = {0, 0, 0};
            bool same = false;
            for (int c = t.wanted.a && (t.tolerance > 0 || t.shown.a) ? firstChild[prefix] : -1; c >= 0;
                 c = sibling[c]) {
                const int s = symbol[c];
                const Rgba shown = s == keep ? t.under : s < paletteSize ? palette[s] : Rgba{};
                if (!shown.a)
                    continue;
                if (t.shown.a && shown.r == t.shown.r && shown.g == t.shown.g && shown.b == t.shown.b) {
                    best = c;
                    same = true;
                    break;
                }
                if (t.tolerance <= 0)
                    continue;
                const int e[3] = {t.wanted.r + carry[0] - shown.r, t.wanted.g + carry[1] - shown.g,
                                  t.wanted.b + carry[2] - shown.b};
                if (std::abs(e[0]) > t.tolerance || std::abs(e[1]) > t.tolerance || std::abs(e[2]) > t.tolerance)
                    continue;
                const int cost = std::abs(e[0]) + std::abs(e[1]) + std::abs(e[2]);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = c;
                    for (int i = 0; i < 3; ++i)
                        bestError[i] = e[i];
                }
            }
            if (best >= 0) {
                indices[j] = symbol[best];
                changed(j);
                prefix = best;
                for (int i = 0; i < 3; ++i)
                    carry[i] = same ? 0 : bestError[i] / 2;
                continue;
            }
        }
        // The string ends: the compressor writes its code and adds it followed by this pixel.
        table.add(slot, prefix, k, next);
        symbol[next] = uint8_t(k);
        sibling[next] = firstChild[prefix];
        firstChild[prefix] = int16_t(next);
        if (++next > maxCode) {
            table.clear();
            std::fill(firstChild.begin(), firstChild.end(), int16_t(-1));
            next = firstFree;
        }
        prefix = k;
        carry[0] = carry[1] = carry[2] = 0;
    }
}

// The same over a table of targets, one a pixel.
inline void lossyRewrite(uint8_t *indices, size_t count, int bits, const Rgba *palette,
                         int paletteSize, int keep, const PixelTarget *targets)
{
    lossyRewrite(indices, count, bits, palette, paletteSize, keep,
                 [targets](size_t j) { return targets[j]; }, [](size_t) {}, [](size_t) {});
}

} // namespace vgif
