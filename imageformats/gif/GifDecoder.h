#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QtGlobal>

#include <climits>
#include <functional>

// Incremental GIF decoder: a byte-driven state machine that can stop anywhere in the input and
// resume with the next bytes. It stops by itself after each complete frame; every frame is drawn
// onto the previous one in the target image.
class GifDecoder
{
public:
    enum GifState {
        Header,
        LogicalScreen,
        GlobalColorTable,
        LocalColorTable,
        Introducer,
        ImageDescriptor,
        LzwMinimumCodeSize,
        SubBlockSize,
        SubBlockData,
        ExtensionLabel,
        GraphicControl,
        ApplicationExtension,
        LoopSubBlockSize,
        LoopSubBlock,
        SkipSubBlockSize,
        SkipSubBlock,
        Trailer,
        Failed
    };

    enum GifDisposal { NoDisposal, DoNotDispose, RestoreBackground, RestorePrevious };

    // Allocates a zero-filled first-frame image within the reader's allocation limit; false when
    // it cannot. Called with no image, it only answers whether it could.
    using Allocator = std::function<bool(QSize, QImage::Format, QImage *)>;

    explicit GifDecoder(Allocator allocator = Allocator());

    // A decoder that draws nothing: it walks the stream exactly as a drawing one does, failing where
    // that one fails, without any picture (used to count the frames a file really gives).
    void setDryRun(bool dry) { m_dryRun = dry; }
    ~GifDecoder();
    GifDecoder(const GifDecoder &) = delete;
    GifDecoder &operator=(const GifDecoder &) = delete;

    // Consumes bytes into the target image; returns the number used, or -1 on failure.
    int decode(QImage *image, const uchar *buffer, int length, int *nextDelay, int *loopCount);

    bool frameDone = false;   // a whole frame has been decoded and not yet taken
    bool framePartial = false; // at least one data sub-block of the current frame was decoded

    GifState state() const { return m_state; }

private:
    QRgb colour(int index) const;
    bool processByte(uchar byte, QImage *image, int *nextDelay, int *loopCount);
    bool imageDescriptor(QImage *image);
    bool handleCode(int code);
    bool push(quint16 value);
    void writePixel(int v);
    void nextRow();
    void copyRowDown(int rows);
    void disposePrevious();
    QRect frameArea() const;
    void markDrawn();
    void boundUnclean();
    void fillRect(const QRect &rect, QRgb colour);
    void fillBackground(const QRect &rect, QRgb colour);
    void refreshBits(QImage *image);
    bool ensureBits();
    const uchar *peekBits() const;
    bool fail();

    Allocator m_allocate;

    QRgb *m_globalTable = nullptr;
    QRgb *m_localTable = nullptr;
    QImage m_backingStore;
    // What the screen holds, kept so that work follows what frames draw: every pixel outside
    // m_unclean has the colour m_uniform (a new screen is all zero). The frame being drawn marks
    // its pixels in the m_drawn bounds; the backing store holds the pixels of m_saved, the rest of
    // m_savedArea having had the colour m_savedUniform.
    QRegion m_unclean;
    QRgb m_uniform = 0;
    int m_drawnLeft = INT_MAX, m_drawnTop = INT_MAX, m_drawnRight = -1, m_drawnBottom = -1;
    QRegion m_saved;
    QRect m_savedArea;
    QRgb m_savedUniform = 0;
    uchar m_hold[16] = {};
    int m_count = 0;
    int m_coloursRead = 0;
    int m_subBlockLength = 0;
    GifState m_state = Header;
    int m_globalCount = 0;
    int m_localCount = 0;
    int m_countInForce = 0;
    int m_lzwMinimum = 0;
    bool m_localFlag = false;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    int m_width = 0, m_height = 0, m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    int m_disposal = NoDisposal;
    bool m_disposed = false;
    int m_transparent = -1;
    bool m_globalFlag = false;
    int m_background = -1;
    int m_pass = 0;
    quint32 m_bitBuffer = 0;
    int m_bitCount = 0;
    int m_codeSize = 0, m_clearCode = 0, m_endCode = 0, m_limit = 0, m_nextFree = 0;
    int m_firstCode = 0, m_oldCode = 0, m_incoming = 0;
    quint16 *m_tables = nullptr; // stack (8192), prefix (4096), suffix (4096)
    int m_stackTop = 0;
    bool m_needFirst = true;
    int m_x = 0, m_y = 0;
    int m_frameIndex = -1;
    bool m_outOfBounds = false;
    bool m_stop = false;
    bool m_dryRun = false;
    // For a decoder that draws nothing: which table entries have only earlier entries as prefixes,
    // and the first index of each such string.
    bool m_ordered[4096] = {};
    quint16 m_root[4096] = {};

    // The target image, and its pixels for writing once something is drawn (ensureBits); both
    // are taken again at every decode call and whenever the image is (re)allocated.
    QImage *m_target = nullptr;
    uchar *m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
};
