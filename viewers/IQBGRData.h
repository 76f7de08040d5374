#pragma once

// A 24-bit picture in memory: rows top to bottom, 3 bytes per pixel (blue, green, red), each row
// padded to a multiple of 4 bytes. The pixels come from the C allocator.
//
// create() and clone() return nullptr when the size is not positive, does not fit the int fields
// or cannot be allocated. Copies are deep: each buffer owns and releases its own pixels.
class IQBGRData
{
public:
    IQBGRData() = default;
    IQBGRData(const IQBGRData &other);
    IQBGRData &operator=(const IQBGRData &other);
    IQBGRData(IQBGRData &&other) noexcept;
    IQBGRData &operator=(IQBGRData &&other) noexcept;
    virtual ~IQBGRData();
    virtual IQBGRData *clone() const;

    static IQBGRData *create(int width, int height);

    // Row length in bytes of a BGR row of the given width, or -1 when it does not fit an int.
    static int bgrBytesPerLine(int width);
    // height x bytesPerLine, or 0 when the buffer holds nothing.
    unsigned long long byteCount() const;

    unsigned char *pixels = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;

protected:
    // Allocates height x bytesPerLine bytes and stores the geometry; false (and nothing held)
    // when the sizes are not positive or the block cannot be had.
    bool allocate(int width, int height, int bytesPerLine);
    void release();
    bool copyFrom(const IQBGRData &other);
};
