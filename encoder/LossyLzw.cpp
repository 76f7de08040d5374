#include "encoder/LossyLzw.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace vgif {

void lossyRewrite(uint8_t *indices, size_t count, int bits, const Rgba *palette, int paletteSize,
                  int keep, const PixelTarget *targets)
{
    if (count < 2)
        return;
    // The code table as the compressor builds it: a hash of (prefix, symbol) for exact lookups,
    // and each code's children in a list for the search of near ones.
    constexpr int maxCode = 4095;
    constexpr size_t slots = 1 << 14;
    const int firstFree = (1 << bits) + 2;
    std::vector<int32_t> keys(slots, -1), values(slots);
    std::vector<int16_t> firstChild(maxCode + 1, -1), sibling(maxCode + 1, -1);
    std::vector<uint8_t> symbol(maxCode + 1, 0);
    int next = firstFree;
    auto slotOf = [&keys](int32_t key) {
        size_t slot = (uint32_t(key) * 2654435761u >> 18) & (slots - 1);
        while (keys[slot] >= 0 && keys[slot] != key)
            slot = (slot + 1) & (slots - 1);
        return slot;
    };
    // The colour symbol `k` shows at pixel `j`, or false when it may not stand there.
    auto colourOf = [&](size_t j, int k, Rgba &c) {
        if (k == keep)
            c = targets[j].under;
        else if (k < paletteSize)
            c = palette[k];
        else
            return false;
        return c.a != 0;
    };

    int prefix = indices[0];
    int carry[3] = {0, 0, 0};
    for (size_t j = 1; j < count; ++j) {
        const int k = indices[j];
        const int32_t key = (prefix << 8) | k;
        const size_t slot = slotOf(key);
        if (keys[slot] == key) {
            prefix = values[slot];
            carry[0] = carry[1] = carry[2] = 0;
            continue;
        }
        // No string goes on with this pixel's own index: look for one that goes on with a
        // colour near enough to what the pixel should show.
        const Rgba &want = targets[j].wanted;
        const int t = targets[j].tolerance;
        int best = -1, bestCost = INT_MAX, bestError[3] = {0, 0, 0};
        if (want.a && t > 0) {
            for (int c = firstChild[prefix]; c >= 0; c = sibling[c]) {
                Rgba shown;
                if (!colourOf(j, symbol[c], shown))
                    continue;
                const int e[3] = {want.r + carry[0] - shown.r, want.g + carry[1] - shown.g,
                                  want.b + carry[2] - shown.b};
                if (std::abs(e[0]) > t || std::abs(e[1]) > t || std::abs(e[2]) > t)
                    continue;
                const int cost = std::abs(e[0]) + std::abs(e[1]) + std::abs(e[2]);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = c;
                    for (int i = 0; i < 3; ++i)
                        bestError[i] = e[i];
                }
            }
        }
        if (best >= 0) {
            indices[j] = symbol[best];
            prefix = best;
            for (int i = 0; i < 3; ++i)
                carry[i] = bestError[i] / 2;
            continue;
        }
        // The string ends: the compressor writes its code and adds it followed by this pixel.
        keys[slot] = key;
        values[slot] = next;
        symbol[next] = uint8_t(k);
        sibling[next] = firstChild[prefix];
        firstChild[prefix] = int16_t(next);
        if (++next > maxCode) {
            std::fill(keys.begin(), keys.end(), -1);
            std::fill(firstChild.begin(), firstChild.end(), int16_t(-1));
            next = firstFree;
        }
        prefix = k;
        carry[0] = carry[1] = carry[2] = 0;
    }
}

} // namespace vgif
