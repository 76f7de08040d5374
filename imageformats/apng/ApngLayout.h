#pragma once

#include <QtGlobal>

class QIODevice;

// What the chunks of a PNG file say about its animation, read from the bytes alone (no pixel is
// decoded). An animation that breaks the animated-PNG rules is no animation: such a file is shown
// as the plain picture its IHDR and IDAT chunks make, as a viewer without animation support would.
class ApngLayout
{
public:
    // The file is a valid animation: one acTL before the image data, fcTL and fdAT chunks in
    // sequence, as many frames as the acTL announces, each frame with data of its own.
    bool animated = false;
    // Frames that can be shown: the announced count, or fewer when the data of a frame is damaged
    // or cut off (the frames before it stay). 1 for a plain picture.
    quint32 frames = 1;

    // Walks every chunk of the device from the start; the device's position is restored.
    static ApngLayout scan(QIODevice *device);

    // Whether an acTL chunk comes before the first IDAT: the quick test of a file's kind. Reads
    // chunk headers only, up to the first IDAT and a bounded number of chunks.
    static bool announcesAnimation(QIODevice *device);
};
