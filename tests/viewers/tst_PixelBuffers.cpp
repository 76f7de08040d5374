/*
 * Checks the memory handling of the two pixel buffer classes: row padding, refused sizes, deep
 * copies, moves and clones. Buffers come from the static create functions and are held in a
 * unique_ptr to the base class, so the tests also exercise destruction through the base. Known
 * byte patterns are written before a copy and compared afterwards, which shows whether two buffers
 * hold the same contents and whether they share a block.
 */
#include "viewers/IQBGRAData.h"
#include "viewers/IQBGRData.h"

#include <QtTest>

#include <climits>
#include <cstring>
#include <memory>

namespace {

// Byte i becomes seed + 7 * i modulo 256. As 7 is odd, the values repeat only after 256 bytes, so
// shifted data is noticed. The padding at the row ends is filled too, which samePixels needs
// because it compares whole blocks.
void fillPattern(IQBGRData &data, unsigned char seed)
{
    for (unsigned long long i = 0; i < data.byteCount(); ++i)
        data.pixels[i] = static_cast<unsigned char>(seed + i * 7);
}

// The sizes are compared first, so memcmp never runs past the shorter block. An empty buffer may
// have a null pointer, which memcmp must not get even for a length of zero.
bool samePixels(const IQBGRData &a, const IQBGRData &b)
{
    return a.width == b.width && a.height == b.height && a.bytesPerLine == b.bytesPerLine
        && a.byteCount() == b.byteCount()
        && (a.byteCount() == 0 || std::memcmp(a.pixels, b.pixels, a.byteCount()) == 0);
}

} // namespace

// Runs under AddressSanitizer: a double free, an overrun or a read of unset bytes in a copy ends
// the run, and allocations above 1 GiB fail instead of being made.
class TestPixelBuffers : public QObject
{
    Q_OBJECT

private slots:
    // Rows are padded to a multiple of 4 bytes. Five BGR pixels take 15 bytes and become 16, while
    // four take 12 and need no padding. BGRA pixels are 4 bytes each, so their rows always fit.
    void rowLengths_data()
    {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bytesPerLine");
        QTest::newRow("bgr 1 x 1") << false << 1 << 1 << 4;
        QTest::newRow("bgr 3 x 2") << false << 3 << 2 << 12;
        QTest::newRow("bgr 4 x 3") << false << 4 << 3 << 12;
        QTest::newRow("bgr 5 x 1") << false << 5 << 1 << 16;
        QTest::newRow("bgra 3 x 2") << true << 3 << 2 << 12;
    }

    void rowLengths()
    {
        QFETCH(bool, alpha);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bytesPerLine);
        std::unique_ptr<IQBGRData> data(alpha ? IQBGRAData::create(width, height) : IQBGRData::create(width, height));
        QVERIFY(data);
        QCOMPARE(data->width, width);
        QCOMPARE(data->height, height);
        QCOMPARE(data->bytesPerLine, bytesPerLine);
        // The cast comes before the multiplication, so the product is formed in 64 bits.
        QCOMPARE(data->byteCount(), static_cast<unsigned long long>(bytesPerLine) * height);
        // Every byte of the block is writable.
        std::memset(data->pixels, 0xab, data->byteCount());
    }

    void refusedSizes_data()
    {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("bgr zero width") << false << 0 << 5;
        QTest::newRow("bgr zero height") << false << 5 << 0;
        QTest::newRow("bgr negative") << false << -3 << 5;
        QTest::newRow("bgr row longer than an int") << false << INT_MAX << 1;
        // INT_MAX / 3 + 2 is 715827884, and three times that is 2147483652, 5 more than an int
        // holds.
        QTest::newRow("bgr row just over an int") << false << INT_MAX / 3 + 2 << 1;
        // 90000 bytes per row times 30000 rows is 2.7 GB. The size is valid by itself, so this row
        // and the 40000 x 40000 one need the allocation limit the test runs with.
        QTest::newRow("bgr block larger than the allocator gives") << false << 30000 << 30000;
        // The row of 1.8 billion bytes still fits an int; only the product with the height, about
        // 3.9e18, is out of reach.
        QTest::newRow("bgr rows times lines overflow") << false << 600000000 << INT_MAX;
        // One pixel more than fits: 536870912 * 4 is exactly INT_MAX + 1.
        QTest::newRow("bgra row longer than an int") << true << INT_MAX / 4 + 1 << 1;
        QTest::newRow("bgra block larger than the allocator gives") << true << 40000 << 40000;
        QTest::newRow("bgra negative height") << true << 4 << -1;
    }

    void refusedSizes()
    {
        QFETCH(bool, alpha);
        QFETCH(int, width);
        QFETCH(int, height);
        std::unique_ptr<IQBGRData> data(alpha ? IQBGRAData::create(width, height) : IQBGRData::create(width, height));
        // A refusal is a null pointer, not an exception or an empty buffer.
        QVERIFY(!data);
    }

    void copiesAreDeep()
    {
        std::unique_ptr<IQBGRData> original(IQBGRData::create(7, 5));
        QVERIFY(original);
        fillPattern(*original, 3);

        IQBGRData copy(*original);
        QVERIFY(copy.pixels != original->pixels);
        QVERIFY(samePixels(copy, *original));

        // Assignment is tried on a target without a block and on one whose 16 byte block has to
        // give way to 120 bytes.
        IQBGRData assigned;
        assigned = *original;
        std::unique_ptr<IQBGRData> other(IQBGRData::create(2, 2));
        *other = *original; // replaces a block of another size
        QVERIFY(samePixels(assigned, *original));
        QVERIFY(samePixels(*other, *original));

        // Overwrites the source: had the copy shared its block, byte 1 would no longer be 3 + 7 =
        // 10.
        fillPattern(*original, 99);
        QVERIFY(!samePixels(copy, *original));
        QCOMPARE(copy.pixels[1], static_cast<unsigned char>(3 + 7));

        // The reference hides the self-assignment from compiler warnings. An assignment that freed
        // its old block before reading the source would lose the pixels here.
        IQBGRData &self = copy;
        copy = self;
        QCOMPARE(copy.pixels[1], static_cast<unsigned char>(3 + 7));

        IQBGRData moved(std::move(copy));
        // The source must give up its pointer, or both destructors would free the same block.
        QVERIFY(!copy.pixels);
        QCOMPARE(moved.pixels[1], static_cast<unsigned char>(3 + 7));
        IQBGRData empty;
        moved = empty; // an empty buffer leaves nothing behind
        QVERIFY(!moved.pixels);
        QCOMPARE(moved.byteCount(), 0ULL);

        IQBGRAData alphaCopy;
        std::unique_ptr<IQBGRAData> alpha(IQBGRAData::create(3, 3));
        fillPattern(*alpha, 1);
        alphaCopy = *alpha;
        QVERIFY(samePixels(alphaCopy, *alpha));
    }

    // clone has to keep the dynamic type when called through the base, so the alpha buffer must
    // not come back as a plain one. The caller owns the result.
    void clonesCopyTheirPixels()
    {
        std::unique_ptr<IQBGRData> bgr(IQBGRData::create(9, 4));
        fillPattern(*bgr, 11);
        std::unique_ptr<IQBGRData> bgrClone(bgr->clone());
        QVERIFY(bgrClone);
        QVERIFY(samePixels(*bgrClone, *bgr));
        QVERIFY(!dynamic_cast<IQBGRAData *>(bgrClone.get()));

        std::unique_ptr<IQBGRData> bgra(IQBGRAData::create(9, 4));
        fillPattern(*bgra, 5);
        std::unique_ptr<IQBGRData> bgraClone(bgra->clone()); // through the base
        QVERIFY(dynamic_cast<IQBGRAData *>(bgraClone.get()));
        QVERIFY(samePixels(*bgraClone, *bgra));
        QCOMPARE(bgraClone->bytesPerLine, 36);

        IQBGRData empty;
        std::unique_ptr<IQBGRData> emptyClone(empty.clone());
        // Unlike create, which gives null for an empty size, cloning an empty buffer gives an
        // object without pixels.
        QVERIFY(emptyClone);
        QVERIFY(!emptyClone->pixels);
    }
};

// Brings its own main without an application object, since the buffers need neither an event loop
// nor a GUI.
QTEST_APPLESS_MAIN(TestPixelBuffers)
#include "tst_PixelBuffers.moc"
