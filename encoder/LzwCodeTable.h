#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vgif {

// The strings of GIF's LZW as a hash from (prefix code, symbol) to the code of the string that
// goes on with the symbol. Each slot holds the key in its top 20 bits and the code in the low
// 12, so that a lookup reads one word.
class LzwCodeTable
{
public:
    LzwCodeTable() : table(slots, empty) {}

    // The slot of `prefix` followed by `symbol`: where its code is, or where it would be added.
    size_t slotOf(int prefix, int symbol) const
    {
        const uint32_t key = keyOf(prefix, symbol);
        size_t slot = (key * 2654435761u >> 18) & (slots - 1);
        while (table[slot] != empty && table[slot] >> 12 != key)
            slot = (slot + 1) & (slots - 1);
        return slot;
    }
    bool holds(size_t slot) const { return table[slot] != empty; }
    int codeAt(size_t slot) const { return int(table[slot] & 0xfff); }
    void add(size_t slot, int prefix, int symbol, int code)
    {
        table[slot] = keyOf(prefix, symbol) << 12 | uint32_t(code);
    }
    void clear() { std::fill(table.begin(), table.end(), empty); }

private:
    static constexpr size_t slots = 1 << 14;  // well above 4096 codes: short probes
    static constexpr uint32_t empty = ~0u;
    static uint32_t keyOf(int prefix, int symbol) { return uint32_t(prefix << 8 | symbol); }
    std::vector<uint32_t> table;
};

} // namespace vgif
