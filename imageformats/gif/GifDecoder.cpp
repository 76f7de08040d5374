/*
 * Decodes GIF bytes fed in pieces of any size. decode() hands each byte to processByte(), whose
 * state says what the byte belongs to; m_hold and m_count gather multi-byte fields, so a field may
 * be split between calls. imageDescriptor() prepares the canvas and resets the code reader, then
 * handleCode() expands each LZW code into colour indexes for writePixel(), and nextRow() picks the
 * row. What a frame leaves behind is undone by disposePrevious() just before the next frame's
 * settings replace its own. A region and a uniform colour record which pixels may need repainting.
 */
#include "imageformats/gif/GifDecoder.h"

#include <QRect>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int StackSize = 8192;
constexpr int TableSize = 4096;
// Stored in m_bitCount once the end code has been read: SubBlockData then only counts bytes until
// the sub-blocks end, and the next image descriptor sets the count back to 0.
constexpr int EndSentinel = -32768;
constexpr quint64 MaxPixels = 268435456; // 16384 x 16384
constexpr QRgb TransparentWhite = 0x00FFFFFF;
constexpr int MaxRegionRects = 256;

inline int le16(uchar a, uchar b) { return a + 256 * b; }

QRgb *makeTable(int count)
{
    // The extra entry at index count backs the check in colour(), which lets an index equal to the
    // table size through: with 4 colours, index 4 reads TransparentWhite and 5 never reaches the
    // table. Entries the file does not supply stay 0.
    QRgb *table = new QRgb[count + 1]();
    table[count] = TransparentWhite;
    return table;
}

} // namespace

GifDecoder::GifDecoder(Allocator allocator)
    : m_allocate(std::move(allocator))
{
}

GifDecoder::~GifDecoder()
{
    delete[] m_globalTable;
    delete[] m_localTable;
    delete[] m_tables;
}

QRgb GifDecoder::colour(int index) const
{
    index = uchar(index);
    if (index > m_countInForce)
        return TransparentWhite;
    QRgb c = 0;
    if (m_localFlag)
        c = m_localTable ? m_localTable[index] : 0;
    else
        c = m_globalTable ? m_globalTable[index] : 0;
    if (index == m_transparent)
        c &= 0x00FFFFFF;
    return c;
}

bool GifDecoder::fail()
{
    m_state = Failed;
    m_stop = true;
    return false;
}

void GifDecoder::refreshBits(QImage *image)
{
    // The pixels are taken for writing only when something is drawn: taking them detaches an
    // image still shared with a frame handed out, a copy of the whole screen that a read which
    // finds only the end of the file does not need.
    m_target = image;
    m_bits = nullptr;
    m_bytesPerLine = image->bytesPerLine();
    m_imageWidth = image->width();
    m_imageHeight = image->height();
}

bool GifDecoder::ensureBits()
{
    // bits() detaches a shared image, so it is called at the first write after refreshBits() and
    // the pointer is kept. A null image, as in a dry run, gives false and the callers then skip
    // drawing.
    if (!m_bits && m_target && !m_target->isNull())
        m_bits = m_target->bits();
    return m_bits != nullptr;
}

const uchar *GifDecoder::peekBits() const
{
    if (m_bits)
        return m_bits;
    return m_target && !m_target->isNull() ? m_target->constBits() : nullptr;
}

int GifDecoder::decode(QImage *image, const uchar *buffer, int length, int *nextDelay, int *loopCount)
{
    if (!m_tables)
        m_tables = new quint16[StackSize + 2 * TableSize]();
    if (m_state == Failed)
        return -1;
    refreshBits(image);

    m_stop = false;
    for (int i = 0; i < length; ++i) {
        if (!processByte(buffer[i], image, nextDelay, loopCount))
            return -1;
        // Bytes after the stop stay with the caller: when the seventh of ten bytes ends a frame, 7
        // is returned and the other three must be passed in again.
        if (m_stop)
            return i + 1;
    }
    return length;
}

bool GifDecoder::processByte(uchar byte, QImage *image, int *nextDelay, int *loopCount)
{
    switch (m_state) {
    case Header:
        m_hold[m_count++] = byte;
        if (m_count == 6) {
            // Anything but a GIF signature is not a GIF: stop before reading garbage as a screen.
            if (std::memcmp(m_hold, "GIF87a", 6) != 0 && std::memcmp(m_hold, "GIF89a", 6) != 0)
                return fail();
            m_state = LogicalScreen;
            m_count = 0;
        }
        break;
    case LogicalScreen:
        m_hold[m_count++] = byte;
        if (m_count == 7) {
            m_screenWidth = le16(m_hold[0], m_hold[1]);
            m_screenHeight = le16(m_hold[2], m_hold[3]);
            m_globalFlag = m_hold[4] & 0x80;
            m_globalCount = 2 << (m_hold[4] & 7);
            m_background = m_globalFlag ? m_hold[5] : -1;
            m_transparent = -1;
            m_countInForce = m_globalCount;
            m_count = 0;
            if (m_globalFlag) {
                delete[] m_globalTable;
                m_globalTable = makeTable(m_globalCount);
                m_coloursRead = 0;
                m_state = GlobalColorTable;
            } else {
                m_state = Introducer;
            }
        }
        break;
    case GlobalColorTable:
    case LocalColorTable:
        m_hold[m_count++] = byte;
        if (m_count == 3) {
            const QRgb c = 0xFF000000u | (QRgb(m_hold[0]) << 16) | (QRgb(m_hold[1]) << 8) | m_hold[2];
            if (m_state == GlobalColorTable) {
                if (m_coloursRead < m_globalCount)
                    m_globalTable[m_coloursRead] = c;
            } else if (m_coloursRead < m_localCount) {
                m_localTable[m_coloursRead] = c;
            }
            ++m_coloursRead;
            m_count = 0;
            if (m_coloursRead >= m_countInForce) {
                if (m_state == LocalColorTable) {
                    m_state = LzwMinimumCodeSize;
                } else {
                    m_state = Introducer;
                }
            }
        }
        break;
    case Introducer:
        // The introducer stays in m_hold[0], which is why imageDescriptor() finds its fields from
        // index 1 on and is called at a count of 10, for nine bytes of descriptor.
        std::memset(m_hold, 0, sizeof m_hold);
        m_hold[0] = byte;
        m_count = 1;
        if (byte == 0x2C) {
            m_state = ImageDescriptor;
        } else if (byte == 0x21) {
            m_state = ExtensionLabel;
        } else if (byte == 0x3B) {
            m_state = Trailer;
        } else {
            return fail();
        }
        break;
    case ImageDescriptor:
        m_hold[m_count++] = byte;
        if (m_count == 10 && !imageDescriptor(image))
            return false;
        break;
    case LzwMinimumCodeSize:
        if (byte > 12)
            return fail();
        // A minimum of 8 gives 9-bit codes, clear code 256, end code 257 and 258 as the first free
        // entry; the width grows once entry 511 has been filled.
        m_lzwMinimum = byte;
        m_codeSize = byte + 1;
        m_clearCode = 1 << byte;
        m_endCode = m_clearCode + 1;
        m_limit = 2 * m_clearCode;
        m_nextFree = m_clearCode + 2;
        for (int i = 0; i < m_clearCode && i < TableSize; ++i) {
            m_tables[StackSize + i] = 0;
            m_tables[StackSize + TableSize + i] = quint16(i);
        }
        m_count = 0;
        m_state = SubBlockSize;
        break;
    case SubBlockSize:
        m_subBlockLength = byte;
        m_count = 0;
        // A zero length ends the image. m_stop makes decode() return right here, so the caller can
        // take the frame before bytes of the next one alter the canvas.
        if (byte > 0) {
            m_state = SubBlockData;
        } else {
            m_state = Introducer;
            m_stop = true;
            frameDone = true;
        }
        break;
    case SubBlockData:
        ++m_count;
        // Codes are packed from the low bit up and may cross sub-blocks, so the bit buffer is kept
        // between them. At 9 bits a code, the first byte yields nothing; the second makes 16 bits,
        // which give one code and leave 7.
        if (m_bitCount != EndSentinel) {
            if (m_bitCount < 0 || m_bitCount > 31)
                return fail();
            if (m_bitCount < 32)
                m_bitBuffer |= quint32(byte) << m_bitCount;
            m_bitCount += 8;
            while (m_bitCount >= m_codeSize && m_state == SubBlockData) {
                const int code = int(m_bitBuffer & ((1u << m_codeSize) - 1));
                m_bitBuffer >>= m_codeSize;
                m_bitCount -= m_codeSize;
                if (!handleCode(code))
                    return false;
            }
        }
        // Set from the first data byte on, so that a caller at the end of its input can still take
        // a frame whose data is cut short.
        framePartial = true;
        if (m_count >= m_subBlockLength) {
            m_count = 0;
            m_state = SubBlockSize;
        }
        break;
    case ExtensionLabel:
        std::memset(m_hold, 0, sizeof m_hold);
        m_count = 0;
        if (byte == 0xF9)
            m_state = GraphicControl;
        else if (byte == 0xFF)
            m_state = ApplicationExtension;
        else
            m_state = SkipSubBlockSize;
        break;
    case GraphicControl:
        if (m_count < 5)
            m_hold[m_count] = byte;
        ++m_count;
        if (m_count >= m_hold[0] + 1) {
            // The previous frame must be undone while m_disposal and m_transparent still describe
            // it. The call also sets m_disposed, which keeps imageDescriptor() from applying the
            // new frame's disposal before that frame is drawn.
            disposePrevious();
            m_disposal = (m_hold[1] >> 2) & 7;
            if (m_disposal > 3)
                m_disposal = NoDisposal;
            // Fields beyond a short block's length are not in the file: use them only when read.
            const int delay = m_count > 3 ? le16(m_hold[2], m_hold[3]) : 1;
            *nextDelay = delay < 2 ? 100 : delay * 10;
            m_transparent = (m_count >= 5 && (m_hold[1] & 1)) ? m_hold[4] : -1;
            m_count = 0;
            m_state = SkipSubBlockSize;
        }
        break;
    case ApplicationExtension:
        if (m_count < 11)
            m_hold[m_count] = byte;
        ++m_count;
        if (m_count >= m_hold[0] + 1) {
            const bool netscape = m_count >= 9 && std::memcmp(m_hold + 1, "NETSCAPE", 8) == 0;
            m_state = netscape ? LoopSubBlockSize : SkipSubBlockSize;
            m_count = 0;
        }
        break;
    case LoopSubBlockSize:
        m_subBlockLength = byte;
        m_count = 0;
        std::memset(m_hold, 0, sizeof m_hold);
        m_state = byte > 0 ? LoopSubBlock : Introducer;
        break;
    case LoopSubBlock:
        if (m_count < 3)
            m_hold[m_count] = byte;
        ++m_count;
        if (m_count >= m_subBlockLength) {
            if (m_count >= 3)
                *loopCount = le16(m_hold[1], m_hold[2]);
            m_count = 0;
            m_state = SkipSubBlockSize;
        }
        break;
    case SkipSubBlockSize:
        m_subBlockLength = byte;
        m_count = 0;
        m_state = byte > 0 ? SkipSubBlock : Introducer;
        break;
    case SkipSubBlock:
        ++m_count;
        if (m_count >= m_subBlockLength) {
            m_count = 0;
            m_state = SkipSubBlockSize;
        }
        break;
    case Trailer:
        m_stop = true;
        break;
    case Failed:
        return false;
    }
    return true;
}

bool GifDecoder::imageDescriptor(QImage *image)
{
    const int left = le16(m_hold[1], m_hold[2]);
    const int top = le16(m_hold[3], m_hold[4]);
    const int width = le16(m_hold[5], m_hold[6]);
    const int height = le16(m_hold[7], m_hold[8]);
    const uchar flags = m_hold[9];

    if (m_screenWidth == 0)
        m_screenWidth = left + width;
    if (m_screenHeight == 0)
        m_screenHeight = top + height;

    if (image->isNull()) {
        if (quint64(m_screenWidth) * quint64(m_screenHeight) >= MaxPixels)
            return fail();
        const QImage::Format format = m_transparent >= 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        const QSize size(m_screenWidth, m_screenHeight);
        if (m_dryRun) {
            if (size.isEmpty() || (m_allocate && !m_allocate(size, format, nullptr)))
                return fail();
        } else if (m_allocate) {
            // The allocator hands out zeroed memory, paged in only where a frame draws.
            if (!m_allocate(size, format, image))
                return fail();
        } else {
            *image = QImage(size, format);
            if (!image->isNull())
                image->fill(0);
        }
    }
    if (image->isNull() && !m_dryRun)
        return fail();
    // The image may have just been made: draw into its own pixels, not the old (null) ones.
    refreshBits(image);

    // This has to precede the new geometry and local flag, since frameArea() and colour() read
    // those of the frame being undone. Clearing m_disposed then leaves this frame to be undone
    // later.
    disposePrevious();
    m_disposed = false;

    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    // Right and bottom are inclusive and cut to the screen: left 10 and width 20 on a screen 25
    // wide give 24.
    m_right = qMax(0, qMin(left + width, m_screenWidth) - 1);
    m_bottom = qMax(0, qMin(top + height, m_screenHeight) - 1);
    m_localFlag = flags & 0x80;
    m_pass = (flags & 0x40) ? 1 : 0;
    if (m_localFlag) {
        m_localCount = 2 << (flags & 7);
        delete[] m_localTable;
        m_localTable = makeTable(m_localCount);
        m_countInForce = m_localCount;
    } else {
        m_countInForce = m_globalCount;
    }

    ++m_frameIndex;
    if (m_frameIndex == 0
        && (left != 0 || top != 0 || width < m_screenWidth || height < m_screenHeight)) {
        // The new screen is all zero bytes already: filling it with zero would page in all of it.
        const QRgb fill = m_transparent >= 0 ? colour(m_transparent) : m_background >= 0 ? colour(m_background) : 0;
        if (fill != 0)
            fillBackground(QRect(0, 0, m_imageWidth, m_imageHeight), fill);
    }

    if (m_disposal == RestorePrevious && !m_dryRun) {
        const QRect area = frameArea();
        if (!area.isEmpty()) {
            const int w = area.width();
            const int h = area.height();
            // The store only grows, each direction by itself: holding 100 x 50, it becomes 100 x
            // 80 for a frame of 60 x 80. Its old pixels need no copy, as the area is saved afresh
            // below.
            if (m_backingStore.width() < w || m_backingStore.height() < h) {
                const int bw = qMax(w, m_backingStore.width());
                const int bh = qMax(h, m_backingStore.height());
                if (quint64(bw) * quint64(bh) >= MaxPixels)
                    return fail();
                QImage store;
                if (m_allocate) {
                    if (!m_allocate(QSize(bw, bh), QImage::Format_RGB32, &store))
                        return fail();
                } else {
                    store = QImage(bw, bh, QImage::Format_RGB32);
                    store.fill(0);
                }
                if (store.isNull())
                    return fail();
                m_backingStore = store;
            }
            // Only what frames have drawn is kept: the rest of the area is the uniform colour.
            markDrawn();
            // The region is complete only after markDrawn() has moved the last frame's bounds into
            // it; without that, pixels just drawn would later come back as m_savedUniform.
            m_saved = m_unclean & area;
            m_savedArea = area;
            m_savedUniform = m_uniform;
            const uchar *bits = peekBits();
            for (const QRect &rect : m_saved) {
                for (int y = rect.top(); bits && y <= rect.bottom(); ++y)
                    std::memcpy(m_backingStore.scanLine(y - area.top()) + (rect.left() - area.left()) * 4,
                                bits + y * m_bytesPerLine + rect.left() * 4, size_t(rect.width()) * 4);
            }
        }
    }

    m_count = 0;
    if (m_localFlag) {
        m_coloursRead = 0;
        m_state = LocalColorTable;
    } else {
        m_state = LzwMinimumCodeSize;
    }
    m_x = left;
    m_y = top;
    m_bitBuffer = 0;
    m_bitCount = 0;
    m_stackTop = 0;
    m_firstCode = 0;
    m_oldCode = 0;
    m_needFirst = true;
    m_outOfBounds = left >= m_screenWidth || top >= m_screenHeight;
    return true;
}

bool GifDecoder::push(quint16 value)
{
    if (m_stackTop >= StackSize)
        return fail();
    m_tables[m_stackTop++] = value;
    return true;
}

bool GifDecoder::handleCode(int code)
{
    quint16 *prefix = m_tables + StackSize;
    quint16 *suffix = prefix + TableSize;

    if (code == m_clearCode) {
        // Right after an image starts the sizes are already the initial ones. Later, the clear
        // code drops the entries by moving m_nextFree back, and the old table contents simply get
        // overwritten.
        if (!m_needFirst) {
            m_codeSize = m_lzwMinimum + 1;
            m_limit = 2 * m_clearCode;
            m_nextFree = m_clearCode + 2;
        }
        m_needFirst = true;
        return true;
    }
    if (code == m_endCode) {
        m_bitCount = EndSentinel;
        return true;
    }
    // The first code after a clear has no predecessor, so it is written as it stands and adds no
    // entry.
    if (m_needFirst) {
        m_firstCode = m_oldCode = code;
        writePixel(code);
        m_needFirst = false;
        return true;
    }

    m_incoming = code;
    // A code not yet in the table stands for the previous string plus that string's first index.
    // With clear code 4, the codes 4, 1, 6 show it: 6 is the next free entry, so 1 is pushed, the
    // walk goes on from the old code 1, and the output is 1, 1, 1.
    if (code >= m_nextFree) {
        if (!push(quint16(m_firstCode)))
            return false;
        code = m_oldCode;
    }
    if (m_dryRun && code >= m_clearCode + 2 && code < m_nextFree && code < TableSize && m_ordered[code]) {
        // A string whose every prefix came before it decodes without fault: its first index is
        // known without walking it.
        m_firstCode = m_root[code];
        code = -1;
    }
    // Walks from the last index to the first, so the stack holds the string reversed. A link back
    // to itself or a full stack ends in failure, which bounds the walk through a damaged table.
    while (code >= m_clearCode + 2) {
        if (code >= m_nextFree || code >= TableSize)
            return fail();
        if (!push(suffix[code]))
            return false;
        if (code == prefix[code])
            return fail();
        if (m_stackTop >= StackSize)
            return fail();
        code = prefix[code];
    }
    if (code >= TableSize || (code < 0 && !m_dryRun))
        return fail();
    if (code >= 0) {
        m_firstCode = suffix[code];
        if (!push(quint16(m_firstCode)))
            return false;
    }
    // Adds the previous string plus this one's first index. Once the table has 4096 entries
    // nothing is added and the code width stays until a clear code.
    if (m_nextFree < TableSize) {
        if (m_dryRun) {
            const int p = m_oldCode;
            const bool literal = p >= 0 && p < m_clearCode;
            // An entry is ordered when its prefix is a literal or an earlier ordered entry. It
            // then takes over that prefix's first index, so a dry run needs no walk for it.
            m_ordered[m_nextFree] = literal || (p >= m_clearCode + 2 && p < m_nextFree && m_ordered[p]);
            m_root[m_nextFree] = quint16(literal ? suffix[p] : m_ordered[m_nextFree] ? m_root[p] : 0);
        }
        prefix[m_nextFree] = quint16(m_oldCode);
        suffix[m_nextFree] = quint16(m_firstCode);
        ++m_nextFree;
        if (m_nextFree >= m_limit && m_limit < TableSize) {
            m_limit *= 2;
            ++m_codeSize;
        }
    }
    m_oldCode = m_incoming;
    if (m_dryRun) {
        m_stackTop = 0; // where pixels land changes nothing else in the stream
        return true;
    }
    while (m_stackTop > 0)
        writePixel(m_tables[--m_stackTop]);
    return true;
}

void GifDecoder::writePixel(int v)
{
    // The first frame writes its transparent pixels too, with alpha 0; later frames leave what
    // lies beneath. The position below moves on even when nothing is written.
    if (!m_outOfBounds && m_y >= 0 && m_y < m_imageHeight && m_x >= 0 && m_x < m_imageWidth
        && (m_frameIndex == 0 || uchar(v) != m_transparent) && ensureBits()) {
        reinterpret_cast<QRgb *>(m_bits + m_y * m_bytesPerLine)[m_x] = colour(v);
        m_drawnLeft = qMin(m_drawnLeft, m_x);
        m_drawnRight = qMax(m_drawnRight, m_x);
        m_drawnTop = qMin(m_drawnTop, m_y);
        m_drawnBottom = qMax(m_drawnBottom, m_y);
    }
    ++m_x;
    // With a frame at left 90, 20 wide, on a screen of 100, reaching x 100 turns writing off; at
    // 110 the position returns to 90 and writing is on again.
    if (m_x == m_screenWidth)
        m_outOfBounds = true;
    if (m_x == m_left + m_width) {
        m_x = m_left;
        m_outOfBounds = m_left >= m_screenWidth || m_y >= m_screenHeight;
        nextRow();
    }
}

void GifDecoder::copyRowDown(int rows)
{
    // An interlaced row is repeated into the rows that later passes will fill. With a transparent
    // index this is left out: later transparent pixels write nothing, so the copies would remain
    // visible.
    if (m_transparent >= 0 || m_y < 0 || m_y >= m_imageHeight)
        return;
    const int l = qMax(0, m_left);
    const int r = qMin(m_right, m_imageWidth - 1);
    if (r < l || !ensureBits())
        return;
    const uchar *src = m_bits + m_y * m_bytesPerLine + l * 4;
    int i = 1;
    for (; i <= rows && m_y + i < m_imageHeight; ++i)
        std::memcpy(m_bits + (m_y + i) * m_bytesPerLine + l * 4, src, size_t(r - l + 1) * 4);
    if (i > 1) {
        m_drawnLeft = qMin(m_drawnLeft, l);
        m_drawnRight = qMax(m_drawnRight, r);
        m_drawnTop = qMin(m_drawnTop, m_y);
        m_drawnBottom = qMax(m_drawnBottom, m_y + i - 1);
    }
}

void GifDecoder::nextRow()
{
    if (m_outOfBounds)
        return;
    // Pass 0 goes row by row; passes 1 to 4 start at offsets 0, 4, 2 and 1. A frame 10 rows high
    // is drawn as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    switch (m_pass) {
    case 0:
        ++m_y;
        break;
    case 1:
        copyRowDown(qMin(7, m_bottom - m_y));
        m_y += 8;
        if (m_y > m_bottom) {
            m_pass = 2;
            m_y = m_top + 4;
            // Low frames skip passes that hold no row: with 3 rows, row 4 does not exist and pass
            // 3 begins at row 2; with 2 rows, the rest is drawn plainly from row 1.
            if (m_y > m_bottom) {
                m_pass = 3;
                m_y = m_top + 2;
                if (m_y > m_bottom) {
                    m_pass = 0;
                    m_y = m_top + 1;
                }
            }
        }
        break;
    case 2:
        copyRowDown(qMin(3, m_bottom - m_y));
        m_y += 8;
        if (m_y > m_bottom) {
            m_pass = 3;
            m_y = m_top + 2;
        }
        break;
    case 3:
        copyRowDown(qMin(1, m_bottom - m_y));
        m_y += 4;
        if (m_y > m_bottom) {
            m_pass = 4;
            m_y = m_top + 1;
        }
        break;
    case 4:
        m_y += 2;
        break;
    }
    if (m_y >= m_screenHeight)
        m_outOfBounds = true;
}

QRect GifDecoder::frameArea() const
{
    const int l = qMin(m_screenWidth - 1, m_left);
    const int r = qMin(m_screenWidth - 1, m_right);
    const int t = qMin(m_screenHeight - 1, m_top);
    const int b = qMin(m_screenHeight - 1, m_bottom);
    // In a dry run the image is null, so the intersection is empty and disposal has nothing to
    // paint.
    return QRect(QPoint(l, t), QPoint(r, b)) & QRect(0, 0, m_imageWidth, m_imageHeight);
}

void GifDecoder::boundUnclean()
{
    // Many small frames in many places would make every step on the region slow: past a few
    // hundred pieces it is taken as a whole, which only means filling more than needed.
    if (m_unclean.rectCount() > MaxRegionRects)
        m_unclean = m_unclean.boundingRect();
}

void GifDecoder::markDrawn()
{
    // The bounds may take in pixels the frame skipped. That is allowed, since m_unclean means a
    // pixel may differ, not that it does. They are then reset to an empty range for the next
    // frame.
    if (m_drawnLeft <= m_drawnRight && m_drawnTop <= m_drawnBottom) {
        m_unclean += QRect(QPoint(m_drawnLeft, m_drawnTop), QPoint(m_drawnRight, m_drawnBottom));
        boundUnclean();
    }
    m_drawnLeft = m_drawnTop = INT_MAX;
    m_drawnRight = m_drawnBottom = -1;
}

void GifDecoder::fillRect(const QRect &rect, QRgb c)
{
    const QRect area = rect & QRect(0, 0, m_imageWidth, m_imageHeight);
    if (area.isEmpty() || !ensureBits())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(m_bits + y * m_bytesPerLine);
        std::fill(line + area.left(), line + area.right() + 1, c);
    }
}

// Fills only where the screen may not hold that colour yet, so that a frame declaring a large
// area costs what was drawn in it, not its size, for as many frames as it is disposed of.
void GifDecoder::fillBackground(const QRect &rect, QRgb c)
{
    const QRect screen(0, 0, m_imageWidth, m_imageHeight);
    const QRect area = rect & screen;
    if (area.isEmpty())
        return;
    markDrawn();
    // Outside m_unclean the pixels already have this colour, so just the overlap is painted and
    // then leaves the region.
    if (c == m_uniform) {
        for (const QRect &r : m_unclean & area)
            fillRect(r, c);
        m_unclean -= area;
        boundUnclean();
        return;
    }
    fillRect(area, c);
    // Half the screen is enough: 100 x 50 of 100 x 100 gives 10000 >= 10000. The area then holds
    // the new uniform colour and everything outside it counts as unclean.
    if (qint64(area.width()) * area.height() * 2 >= qint64(screen.width()) * screen.height()) {
        // Most of the screen has that colour now: it becomes the uniform one.
        m_uniform = c;
        m_unclean = QRegion(screen).subtracted(QRegion(area));
    } else {
        m_unclean += area;
    }
    boundUnclean();
}

void GifDecoder::disposePrevious()
{
    if (m_disposed)
        return;
    const QRect area = frameArea();
    if (m_disposal == RestoreBackground) {
        QRgb c;
        // Transparency comes first, then the background index; with neither, the screen's top left
        // pixel gives the colour, read without detaching the image.
        if (m_transparent >= 0)
            c = TransparentWhite;
        else if (m_background >= 0)
            c = colour(m_background);
        else
            c = peekBits() ? *reinterpret_cast<const QRgb *>(peekBits()) : 0;
        fillBackground(area, c);
    } else if (m_disposal == RestorePrevious && m_frameIndex >= 0 && !m_backingStore.isNull()) {
        // Back to the area as it was saved: what was drawn then from the store, what was the
        // uniform colour then, where frames have drawn since, in that colour.
        markDrawn();
        const QRegion saved = m_saved & area;
        for (const QRect &rect : (m_unclean & area).subtracted(saved))
            fillRect(rect, m_savedUniform);
        for (const QRect &rect : saved) {
            if (!ensureBits())
                break;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                std::memcpy(m_bits + y * m_bytesPerLine + rect.left() * 4,
                            m_backingStore.constScanLine(y - m_savedArea.top()) + (rect.left() - m_savedArea.left()) * 4,
                            size_t(rect.width()) * 4);
        }
        // If the uniform colour is still the one in force at the save, just the restored pieces
        // can differ from it; otherwise the whole area is marked.
        if (m_savedUniform == m_uniform)
            m_unclean = m_unclean.subtracted(QRegion(area)).united(saved);
        else
            m_unclean += area;
        boundUnclean();
    }
    // Reset so that a next frame without a graphic control block is not undone by this frame's
    // method.
    m_disposal = NoDisposal;
    m_disposed = true;
}
