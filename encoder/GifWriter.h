#pragma once

#include "encoder/FrameQuantizer.h"

#include <string>
#include <vector>

struct GifFileType;

namespace vgif {

// Writes the GIF stream into a temporary file beside the destination and moves it into place
// on commit. Whatever happens before commit, the destination is not touched.
class GifWriter
{
public:
    GifWriter(int width, int height, int repeat);
    ~GifWriter();
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    // Creates the temporary file; fails when the destination's folder cannot be written.
    GifskiError open(const std::string &destination);
    bool isOpen() const { return fd >= 0; }

    // Appends one frame: `indices` cover `rect`, `transparent` is the index that shows through.
    GifskiError writeFrame(const Rect &rect, const uint8_t *indices, const std::vector<Rgba> &palette,
                           int transparent, int disposal, int delayCs);

    // Ends the stream, syncs it and renames it over the destination.
    GifskiError commit();
    // Drops the temporary file.
    void discard();

private:
    static int output(GifFileType *gif, const unsigned char *data, int size);
    GifskiError startStream();
    GifskiError flush();

    int width, height, repeat;
    int fd = -1;
    bool anonymous = false;  // O_TMPFILE: nothing is visible in the folder until commit
    std::string destination, tempPath, folder, baseName;
    GifFileType *gif = nullptr;
    std::vector<uint8_t> buffer;
    GifskiError ioError = GIFSKI_OK;
};

GifskiError errorFromErrno(int error);

} // namespace vgif
