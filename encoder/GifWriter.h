#pragma once

#include "encoder/FrameQuantizer.h"

#include <string>
#include <vector>

struct GifFileType;

namespace vgif {

// Writes the GIF stream into a temporary file beside the destination and moves it into place
// on commit. Whatever happens before commit, the destination is not touched. A destination that
// is a symbolic link has its target replaced, and a replaced file keeps its permissions.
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

    // The screen's own colour table, used by frames that have none, and the index of its
    // background (the transparent entry); set before the first append.
    void setScreenTable(const std::vector<Rgba> &table, int background)
    {
        screenTable = table;
        screenBackground = background;
    }

    // Compresses one frame into its GIF blocks (control extension, descriptor, colour table,
    // image data); `indices` cover `rect`, `transparent` is the index that shows through. The
    // frame's table holds only the colours in use; with a `screenTable` (whose entry
    // `screenTransparent` shows through) that holds them all, the frame goes without a table
    // of its own when that is smaller. From pixel `restart` on (0: none) the codes start a fresh
    // table, where the frame was rewritten in two parts.
    // Touches no writer state, so frames can be compressed on several threads at once.
    static GifskiError encodeFrame(int width, int height, const Rect &rect, const uint8_t *indices,
                                   const std::vector<Rgba> &palette, int transparent, int disposal,
                                   int delayCs, const std::vector<Rgba> *screenTable,
                                   int screenTransparent, std::vector<uint8_t> &out,
                                   size_t restart = 0);
    // LZW's minimum code size for a table of `entries` colours: the bits of the largest index,
    // at least 2.
    static int codeSizeFor(int entries);
    // Appends a frame made by encodeFrame.
    GifskiError append(const std::vector<uint8_t> &frame);

    // An unnamed read-write scratch file on the destination's disk (the system's temporary
    // folder may live in memory), or -1; the caller closes it.
    int openScratch() const;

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
    bool keepMode = false;   // the destination exists: its permissions go to the new file
    unsigned existingMode = 0;
    std::string destination, tempPath, folder, baseName;
    GifFileType *gif = nullptr;
    std::vector<uint8_t> buffer;
    std::vector<Rgba> screenTable;
    int screenBackground = 0;
    GifskiError ioError = GIFSKI_OK;
};

GifskiError errorFromErrno(int error);

} // namespace vgif
