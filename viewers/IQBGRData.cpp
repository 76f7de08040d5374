/*
 * Manages the pixel block of a 24-bit picture and keeps the pointer and the geometry in step. New
 * blocks come from allocate(), which frees the old one first, and release() returns the object to
 * the empty state with all sizes zero. Copying goes through copyFrom(), moving hands the block
 * over, and create() and clone() turn a failure into nullptr.
 */
#include "viewers/IQBGRData.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

IQBGRData::IQBGRData(const IQBGRData &other)
{
    copyFrom(other);
}

// The old block is released first because copyFrom() frees nothing when the source is empty. If
// the new block cannot be had, the target ends up empty.
IQBGRData &IQBGRData::operator=(const IQBGRData &other)
{
    if (this != &other) {
        release();
        copyFrom(other);
    }
    return *this;
}

// The source is left empty, so its destructor frees nothing and the block has one owner.
IQBGRData::IQBGRData(IQBGRData &&other) noexcept
    : pixels(std::exchange(other.pixels, nullptr)),
      width(std::exchange(other.width, 0)),
      height(std::exchange(other.height, 0)),
      bytesPerLine(std::exchange(other.bytesPerLine, 0))
{
}

IQBGRData &IQBGRData::operator=(IQBGRData &&other) noexcept
{
    if (this != &other) {
        release();
        pixels = std::exchange(other.pixels, nullptr);
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        bytesPerLine = std::exchange(other.bytesPerLine, 0);
    }
    return *this;
}

IQBGRData::~IQBGRData()
{
    release();
}

// A width of 5 needs 15 bytes of pixels; (120 + 31) / 32 is 4, so the row takes 16 bytes, one of
// them padding.
int IQBGRData::bgrBytesPerLine(int width)
{
    if (width <= 0)
        return -1;
    // 4 x floor((24 x width + 31) / 32), computed in 64 bits.
    const long long bytes = 4LL * ((24LL * width + 31) / 32);
    return bytes > INT_MAX ? -1 : int(bytes);
}

unsigned long long IQBGRData::byteCount() const
{
    if (!pixels || height <= 0 || bytesPerLine <= 0)
        return 0;
    return static_cast<unsigned long long>(height) * static_cast<unsigned long long>(bytesPerLine);
}

bool IQBGRData::allocate(int w, int h, int bpl)
{
    release();
    if (w <= 0 || h <= 0 || bpl <= 0)
        return false;
    // Two positive ints multiplied in 64 bits cannot overflow, so the limits below test the true
    // size.
    const unsigned long long total = static_cast<unsigned long long>(h) * static_cast<unsigned long long>(bpl);
    if (total > static_cast<unsigned long long>(PTRDIFF_MAX) || total > SIZE_MAX)
        return false;
    // malloc leaves the bytes unset; the caller has to fill every row before reading it.
    auto *block = static_cast<unsigned char *>(std::malloc(static_cast<size_t>(total)));
    if (!block)
        return false;
    pixels = block;
    width = w;
    height = h;
    bytesPerLine = bpl;
    return true;
}

void IQBGRData::release()
{
    std::free(pixels);
    pixels = nullptr;
    width = 0;
    height = 0;
    bytesPerLine = 0;
}

bool IQBGRData::copyFrom(const IQBGRData &other)
{
    if (!other.pixels) {
        // Nothing to copy: keep the geometry only when the source holds no block either.
        width = other.width;
        height = other.height;
        bytesPerLine = other.bytesPerLine;
        return true;
    }
    if (!allocate(other.width, other.height, other.bytesPerLine))
        return false;
    std::memcpy(pixels, other.pixels, static_cast<size_t>(byteCount()));
    return true;
}

IQBGRData *IQBGRData::create(int width, int height)
{
    const int bpl = bgrBytesPerLine(width);
    if (bpl < 0 || height <= 0)
        return nullptr;
    auto *data = new IQBGRData;
    if (!data->allocate(width, height, bpl)) {
        delete data;
        return nullptr;
    }
    return data;
}

IQBGRData *IQBGRData::clone() const
{
    auto *copy = new IQBGRData;
    if (!copy->copyFrom(*this)) {
        delete copy;
        return nullptr;
    }
    return copy;
}
