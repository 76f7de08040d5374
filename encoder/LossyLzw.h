#pragma once

#include "encoder/FrameQuantizer.h"
#include "encoder/LzwCodeTable.h"

#include <algorithm>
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
    // given): without tolerance, another index that shows exactly this colour may take its place.
    Rgba shown;
};

// Rewrites `indices` (`count` pixels in the order GIF's LZW reads them) so that they compress
// into fewer codes: from each pixel on, the longest string found in the code table whose
// colours are within each pixel's tolerance of what it should show is taken, and the pixels
// take the string's colours. Half the error of a pixel is passed on to the next one of the
// string, so that a string does not drift off the picture's own colours. A pixel that may not
// move may still take an index showing exactly what its own shows (the transparent index over
// the same colour, or a second entry of it): the picture stays the same. The code table is
// built as GIF's LZW builds it with `bits` as the minimum code size; `keep` is the transparent
// index.
// `targetOf(j)` gives the PixelTarget of pixel j; it is asked at most once a pixel, and only
// where a string could go on with another index than the pixel's own. `changed(j)` is told of
// each pixel given another index, and `settled(j)` now and then that the pixels before j are
// final. Other indices than the pixels' own are tried in the last `lastCodes` codes of their
// own string (see below).
template <typename TargetOf, typename Changed, typename Settled>
void lossyRewrite(uint8_t *indices, size_t count, int bits, const Rgba *palette, int paletteSize,
                  int keep, TargetOf targetOf, Changed changed, Settled settled, size_t lastCodes = 3)
{
    if (count < 2)
        return;
    // The code table for exact lookups, and each code's children in a list for the search of
    // near ones.
    constexpr int maxCode = 4095;
    const int firstFree = (1 << bits) + 2;
    LzwCodeTable table;
    std::vector<int16_t> firstChild(maxCode + 1, -1), sibling(maxCode + 1, -1);
    // The same list of only the children that have children of their own, in the same order
    // (the newest first). A search skips every child whose strings are no longer than the
    // longest found, and most children are leaves: where the leaves are all skipped, this list
    // is walked instead, for the same strings. Measured on real clips: the rewrite 6-9 % faster.
    std::vector<int16_t> firstInner(maxCode + 1, -1), nextInner(maxCode + 1, -1);
    std::vector<uint8_t> symbol(maxCode + 1, 0);
    // Per code: the code it goes on from, and the length of the longest string among those that
    // go on from it (itself included), which bounds what a search there finds.
    std::vector<int16_t> parent(maxCode + 1, -1);
    std::vector<uint16_t> deepest(maxCode + 1, 1);
    int next = firstFree;

    // The targets of the pixels ahead, asked once each: a string is at most as long as the
    // table has codes, so a ring of twice that holds every pixel a search can reach.
    constexpr size_t ring = 8192;
    std::vector<PixelTarget> targets(ring);
    std::vector<size_t> targetAt(ring, SIZE_MAX);
    auto target = [&](size_t j) -> const PixelTarget & {
        const size_t slot = j & (ring - 1);
        if (targetAt[slot] != j) {
            targets[slot] = targetOf(j);
            targetAt[slot] = j;
        }
        return targets[slot];
    };

    // The opaque entries by colour, each colour's chained from its first: for the indices that
    // show exactly a colour.
    constexpr size_t colourSlots = 1024;
    std::vector<uint32_t> colourKey(colourSlots, 0);
    std::vector<int16_t> colourFirst(colourSlots, -1), sameNext(size_t(std::max(paletteSize, 1)), -1);
    auto keyOf = [](const Rgba &c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; };
    auto slotOfColour = [&](uint32_t key) {
        size_t slot = (key * 2654435761u >> 22) & (colourSlots - 1);
        while (colourFirst[slot] >= 0 && colourKey[slot] != key)
            slot = (slot + 1) & (colourSlots - 1);
        return slot;
    };
    for (int i = paletteSize - 1; i >= 0; --i) {
        if (i == keep || !palette[i].a)
            continue;
        const size_t slot = slotOfColour(keyOf(palette[i]));
        colourKey[slot] = keyOf(palette[i]);
        sameNext[size_t(i)] = colourFirst[slot];
        colourFirst[slot] = int16_t(i);
    }

    // The search for the longest string from a pixel on: depth first through the children of
    // each code, the one that goes on with the pixel's own index first, never into codes whose
    // strings are all no longer than the longest found. A step of the path in hand:
    struct Step
    {
        int code;
        int child;     // the next child to try; -2: the own index is still to be tried
        int ownChild;  // the code that goes on with the pixel's own index, or -1
        int carry[3];  // the error carried on to the next pixel
        bool inner;    // `child` walks the children with children
    };
    // A string is at most one code longer than the table has codes.
    std::vector<Step> path(maxCode + 2);
    // How many other indices than the pixels' own a search may take: enough for the strings of
    // real pictures, bounded for a table of many near colours.
    constexpr int budget = 256;
    // Other indices are tried only in the last codes of the pixels' own string: the first codes
    // of a long string have the most children, and a string that leaves it there seldom gets
    // further. Measured on live action at quality 90: trying them in the last three codes, 0.4-
    // 0.7 % larger files than trying them everywhere, the whole encode a fifth to a third faster.

    size_t j = 0, settledTo = 0;
    while (j < count) {
        if (j >= settledTo + 1024) {
            settled(j);
            settledTo = j;
        }
        // The pixels' own string first, as far as the table has it (no error is carried along it).
        size_t own = 1;  // its length
        path[0].code = indices[j];
        for (; j + own < count; ++own) {
            const size_t slot = table.slotOf(path[own - 1].code, indices[j + own]);
            if (!table.holds(slot))
                break;
            path[own].code = table.codeAt(slot);
        }
        size_t bestLength = own;
        int bestCode = path[own - 1].code;
        // Then the other children of its last codes, and on from them.
        const size_t first = own > lastCodes ? own - lastCodes : 0;  // the step of the first
        for (size_t i = first; i < own; ++i) {
            // The children of step i are strings of i + 2 pixels: the leaves among them are no
            // longer than the longest found where that is as long.
            const bool inner = own >= i + 2;
            const int code = path[i].code;
            path[i] = Step{code, inner ? firstInner[code] : firstChild[code],
                           i + 1 < own ? path[i + 1].code : -1, {0, 0, 0}, inner};
        }
        size_t depth = own;  // of the path in hand
        int tried = 0;
        while (depth > first) {
            Step &top = path[depth - 1];
            const size_t at = j + depth;  // the pixel a child of `top` covers
            int c = -1, carry[3] = {0, 0, 0};
            if (at < count && top.child == -2) {
                const size_t slot = table.slotOf(top.code, indices[at]);
                top.ownChild = table.holds(slot) ? table.codeAt(slot) : -1;
                top.inner = bestLength >= depth + 1;  // as above
                top.child = top.inner ? firstInner[top.code] : firstChild[top.code];
                if (top.ownChild >= 0 && deepest[top.ownChild] > bestLength)
                    c = top.ownChild;
            }
            // The child in hand and the pixel's target stay in registers while the list is
            // walked: this loop is most of the rewrite's time.
            int child = top.child;
            const int16_t *following = top.inner ? nextInner.data() : sibling.data();
            const PixelTarget *t = nullptr;
            while (at < count && c < 0 && child >= 0 && tried < budget) {
                const int candidate = child;
                child = following[candidate];
                if (candidate == top.ownChild || deepest[candidate] <= bestLength)
                    continue;
                if (!t)
                    t = &target(at);
                if (!t->wanted.a || (t->tolerance <= 0 && !t->shown.a)) {
                    child = -1;  // only the own index goes on here
                    break;
                }
                if (t->tolerance <= 0) {
                    // Only an index that shows exactly the pixel's colour: looked up, the one
                    // with the longest strings taken.
                    child = -1;
                    auto offer = [&](int s) {
                        const size_t slot = table.slotOf(top.code, s);
                        const int code = table.holds(slot) ? table.codeAt(slot) : -1;
                        if (s != indices[at] && code >= 0 && deepest[code] > bestLength
                            && (c < 0 || deepest[code] > deepest[c]))
                            c = code;
                    };
                    for (int s = colourFirst[slotOfColour(keyOf(t->shown))]; s >= 0; s = sameNext[size_t(s)])
                        offer(s);
                    if (t->under.a && keyOf(t->under) == keyOf(t->shown))
                        offer(keep);
                    break;
                }
                const int s = symbol[candidate];
                const Rgba shown = s == keep ? t->under : s < paletteSize ? palette[s] : Rgba{};
                if (!shown.a)
                    continue;
                const int e[3] = {t->wanted.r + top.carry[0] - shown.r, t->wanted.g + top.carry[1] - shown.g,
                                  t->wanted.b + top.carry[2] - shown.b};
                if (std::abs(e[0]) <= t->tolerance && std::abs(e[1]) <= t->tolerance
                    && std::abs(e[2]) <= t->tolerance) {
                    c = candidate;
                    for (int i = 0; i < 3; ++i)
                        carry[i] = e[i] / 2;
                }
            }
            top.child = child;
            if (c >= 0 && c != top.ownChild)
                ++tried;
            if (c < 0) {
                --depth;
                continue;
            }
            path[depth++] = Step{c, -2, -1, {carry[0], carry[1], carry[2]}, false};
            if (depth > bestLength) {
                bestLength = depth;
                bestCode = c;
            }
        }
        // The pixels of a string longer than their own take its indices, read back from its code.
        for (int c = bestCode, i = bestLength > own ? int(bestLength) - 1 : 0; i > 0; c = parent[c], --i) {
            if (indices[j + size_t(i)] != symbol[c]) {
                indices[j + size_t(i)] = symbol[c];
                changed(j + size_t(i));
            }
        }
        // The compressor writes the string's code and adds it followed by the next pixel.
        j += bestLength;
        if (j >= count)
            break;
        const int k = indices[j];
        table.add(table.slotOf(bestCode, k), bestCode, k, next);
        symbol[next] = uint8_t(k);
        parent[next] = int16_t(bestCode);
        const uint16_t length = uint16_t(bestLength + 1);  // of the string added
        deepest[next] = length;
        for (int a = bestCode; a >= 0 && deepest[a] < length; a = parent[a])
            deepest[a] = length;
        if (firstChild[bestCode] < 0 && bestCode >= firstFree) {
            // Its first child: it joins its parent's children with children, in their order.
            int16_t *link = &firstInner[parent[bestCode]];
            while (*link > bestCode)
                link = &nextInner[*link];
            nextInner[bestCode] = *link;
            *link = int16_t(bestCode);
        }
        sibling[next] = firstChild[bestCode];
        firstChild[bestCode] = int16_t(next);
        if (++next > maxCode) {
            table.clear();
            std::fill(firstChild.begin(), firstChild.end(), int16_t(-1));
            std::fill(firstInner.begin(), firstInner.end(), int16_t(-1));
            std::fill(deepest.begin(), deepest.begin() + firstFree, uint16_t(1));
            next = firstFree;
        }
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
