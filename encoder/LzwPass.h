#pragma once

#include "encoder/LzwCodeTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vgif {

// GIF's LZW compression into codes packed as bytes; `bits` is the minimum code size. A full code
// table is cleared at once, or, with `keepFull`, kept for as long as the codes written with it
// cost no more bits per pixel than those written while it filled (a picture whose statistics
// stay the same keeps its long strings).
class LzwPass
{
public:
    LzwPass(int minimumBits, bool keep, size_t count)
        : bits(minimumBits), clear(1 << minimumBits), keepFull(keep), codeBits(minimumBits + 1)
    {
        packed.reserve(count / 2 + 16);
        reset();
        clearedAt = written;
    }

    void start(int k) { prefix = k; }
    // The string in hand written, and a fresh table from `k` on. A reader adds an entry for each
    // code it reads, and widens its codes by their count before it reads the clear code: so the
    // entry that would have followed is counted here too.
    void restart(int k)
    {
        emit(prefix);
        if (next <= maxCode && ++next > (1 << codeBits) && codeBits < 12)
            ++codeBits;
        reset();
        prefix = k;
    }

    void feed(int k)
    {
        const size_t slot = table.slotOf(prefix, k);
        ++sinceClear;
        ++window;
        if (table.holds(slot)) {
            prefix = table.codeAt(slot);
            return;
        }
        const uint64_t before = written;
        emit(prefix);
        windowBits += written - before;
        if (!full) {
            table.add(slot, prefix, k, next++);
            if (next > (1 << codeBits) && codeBits < 12)
                ++codeBits;
            if (next > maxCode) {
                filledOnce = true;
                if (!keepFull) {
                    reset();
                } else {
                    full = true;
                    fillCost = double(written - clearedAt) / double(sinceClear);
                    windowBits = 0;
                    window = 0;
                }
            }
        } else if (window >= 4096) {
            if (double(windowBits) / double(window) > fillCost) {
                reset();
                full = false;
                clearedAt = written;
                sinceClear = 0;
            }
            windowBits = 0;
            window = 0;
        }
        prefix = k;
    }

    // The last string and the end code, after which size() is that of the codes in bytes.
    void end(bool any)
    {
        if (any)
            emit(prefix);
        emit(clear + 1);
        if (filled > 0)
            packed.push_back(uint8_t(accumulator & 0xff));
        filled = 0;
    }

    // The image data (minimum code size, sub-blocks and their terminator) appended to `out`.
    void appendTo(std::vector<uint8_t> &out) const
    {
        out.push_back(uint8_t(bits));
        for (size_t done = 0; done < packed.size();) {
            const size_t n = std::min<size_t>(255, packed.size() - done);
            out.push_back(uint8_t(n));
            out.insert(out.end(), packed.begin() + long(done), packed.begin() + long(done + n));
            done += n;
        }
        out.push_back(0);
    }

    bool tableFilled() const { return filledOnce; }
    size_t size() const { return packed.size(); }

private:
    static constexpr int maxCode = 4095;

    void emit(int code)
    {
        accumulator |= uint32_t(code) << filled;
        filled += codeBits;
        written += uint64_t(codeBits);
        while (filled >= 8) {
            packed.push_back(uint8_t(accumulator & 0xff));
            accumulator >>= 8;
            filled -= 8;
        }
    }
    void reset()
    {
        emit(clear);
        table.clear();
        next = clear + 2;
        codeBits = bits + 1;
    }

    const int bits, clear;
    const bool keepFull;
    LzwCodeTable table;
    std::vector<uint8_t> packed;  // the codes, cut into sub-blocks at the end
    uint32_t accumulator = 0;
    int filled = 0, codeBits, next = 0, prefix = 0;
    uint64_t written = 0;  // bits so far
    bool filledOnce = false, full = false;
    double fillCost = 0;  // bits per pixel while the table filled
    uint64_t clearedAt = 0, windowBits = 0;
    size_t sinceClear = 1, window = 0;
};

} // namespace vgif
