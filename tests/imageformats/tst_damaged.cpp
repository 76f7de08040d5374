// Damaged and hostile files for every reader. Built with AddressSanitizer and UBSan over the
// readers' own sources: each file must end in false or a partial result, quickly, with no crash
// and no huge allocation (the sanitizer caps single allocations, see CMakeLists.txt).

#include "ReaderHandlers.h"
#include "TestBuilders.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace testbuild;

namespace {

// A file that cannot be opened comes back as an empty array. damaged() refuses empty data, so a
// missing fixture fails its row instead of passing as a file the reader rejected.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Works on its own copy, so one good file can serve many rows. An index outside the data changes
// nothing.
QByteArray withByte(QByteArray data, qsizetype at, char value)
{
    if (at >= 0 && at < data.size())
        data[at] = value;
    return data;
}

// Replaces the first match only, and returns the data as it was when there is none. The pattern
// therefore has to match the builder's bytes exactly; the rows below pass whole chunks.
QByteArray replaced(QByteArray data, const QByteArray &from, const QByteArray &to)
{
    const qsizetype at = data.indexOf(from);
    if (at >= 0)
        data.replace(at, from.size(), to);
    return data;
}

// A small valid animation of three frames.
QByteArray goodApng()
{
    QList<ApngFrame> frames;
    for (int i = 0; i < 3; ++i) {
        ApngFrame f;
        f.image = filled(8, 6, qRgb(60 * i, 100, 200));
        // The last frame covers only part of the canvas: 4x3 at (2, 2) ends at column 6 and row 5,
        // inside 8x6.
        if (i == 2) {
            f.image = filled(4, 3, qRgb(1, 2, 3));
            f.x = 2;
            f.y = 2;
        }
        frames << f;
    }
    // The frame count of 3 and the 0 given here end up in the acTL chunk. Rows below search for
    // that chunk as be32(3) + be32(0), so changing either means changing those patterns too.
    return apng(QSize(8, 6), frames, 0);
}

// The same chunk layout with one fcTL replaced by the given body (sequence number included).
QByteArray apngWithFcTL(const QByteArray &body)
{
    QByteArray data = goodApng();
    // The first frame's fcTL stands before IDAT, so searching from IDAT finds the second frame's.
    // Stepping back 4 bytes reaches the chunk's length field.
    const qsizetype at = data.indexOf("fcTL", data.indexOf("IDAT")) - 4;
    // A chunk is its body plus 12 bytes (length, type and CRC, 4 each), and an fcTL body has 26.
    // Skipping 38 bytes drops the old chunk exactly.
    return data.left(at) + chunk("fcTL", body) + data.mid(at + 12 + 26);
}

// Builds the 26 bytes of an fcTL body: sequence number, four 32-bit geometry fields, a delay of
// 1/10 s as two 16-bit numbers, then the two ops. The sequence number is 1 because the first
// frame's fcTL takes 0.
QByteArray fcTLBody(quint32 w, quint32 h, quint32 x, quint32 y, quint8 dispose = 0, quint8 blend = 0)
{
    return be32(1) + be32(w) + be32(h) + be32(x) + be32(y) + be16(1) + be16(10) + char(dispose) + char(blend);
}

} // namespace

// Each row of damaged_data() names a reader, its bytes and the most frames it may yield; damaged()
// runs the row twice, at full size and scaled. The fixtures are made once in initTestCase(), which
// Qt Test calls before it asks for the rows.
class tst_Damaged : public QObject
{
    Q_OBJECT

private:
    // Holds the generated fixtures and is deleted along with the test object.
    QTemporaryDir dir;
    QString heic;

private slots:
    void initTestCase();
    void damaged_data();
    void damaged();
};

void tst_Damaged::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                               : QStringLiteral("python3");
    // execute() gives a negative number when the program cannot start or crashes, so comparing
    // with 0 also catches a missing tool. A failure here stops the rows from running at all.
    QCOMPARE(QProcess::execute(python, {QStringLiteral(FIXTURE_SCRIPT), dir.path()}), 0);
    QImage picture(24, 16, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 10, 10, 180));
    QVERIFY(picture.save(dir.filePath("source.png")));
    heic = dir.filePath("good.heic");
    QCOMPARE(QProcess::execute("heif-enc", {"-q", "50", dir.filePath("source.png"), "-o", heic}), 0);
    // Keep every picture within a small allocation limit, as an application may set it.
    QImageReader::setAllocationLimit(64);
}

void tst_Damaged::damaged_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("maxFrames"); // how many reads may succeed at most

    // -- GIF
    const QList<QRgb> palette{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    Gif good(4, 3, palette);
    good.control(0, 5);
    good.image(0, 0, 4, 3, QByteArray(12, '\x01'));
    good.image(1, 1, 2, 2, QByteArray(4, '\x00'));
    good.trailer();
    QTest::newRow("gif: valid (control)") << int(GifReader) << good.data << 2;
    // A GIF signature and screen descriptor take 6 + 7 = 13 bytes, so these cuts fall inside each
    // of them, exactly behind them, and further on. One frame at most may survive.
    for (int cut : {3, 10, 13, 20, 30, 40})
        QTest::addRow("gif: cut at %d", cut) << int(GifReader) << good.data.left(cut) << 1;
    // The largest size that 16-bit fields can hold: at 4 bytes a pixel it would need about 17 GB,
    // while the file supplies 64 pixels.
    Gif huge(65535, 65535, palette);
    huge.image(0, 0, 65535, 65535, QByteArray(64, '\x01'));
    QTest::newRow("gif: 65535 x 65535 screen") << int(GifReader) << huge.data << 0;
    // 16384 x 16384 at 4 bytes a pixel is exactly 1 GiB, far above the 64 MB limit set in
    // initTestCase().
    Gif limit(16384, 16384, palette);
    limit.image(0, 0, 2, 2, QByteArray(4, '\x01'));
    QTest::newRow("gif: 16384 x 16384 screen") << int(GifReader) << limit.data << 0;
    Gif zero(0, 0, palette);
    zero.image(0, 0, 0, 0, QByteArray(4, '\x01'));
    zero.trailer();
    QTest::newRow("gif: zero-size screen and frame") << int(GifReader) << zero.data << 0;
    // The first frame has no area yet carries 40 pixels; the second starts at (9, 9), wholly off
    // the 4x4 screen. Neither may write outside the canvas.
    Gif empty(4, 4, palette);
    empty.image(2, 2, 0, 0, QByteArray(40, '\x01'));
    empty.image(9, 9, 3, 3, QByteArray(9, '\x01'));
    empty.trailer();
    QTest::newRow("gif: zero-size and outside frames") << int(GifReader) << empty.data << 2;
    QByteArray badCodeSize = good.data;
    // 0x2C opens an image descriptor of 10 bytes, so the byte 10 further on is the LZW minimum
    // code size. GIF codes end at 12 bits, and a minimum of 13 would already start with 14.
    badCodeSize[badCodeSize.indexOf(char(0x2C)) + 10] = 13;
    QTest::newRow("gif: LZW minimum 13") << int(GifReader) << badCodeSize << 0;
    Gif beyond(4, 3, palette);
    // The explicit length is needed because the bytes contain NULs, at which a plain literal would
    // end. They describe a 4x3 frame at (0, 0) with a minimum code size of 8.
    beyond.data += QByteArray("\x2C\0\0\0\0\x04\0\x03\0\0\x08", 11);
    // With a minimum size of 8, 256 clears the table, 257 ends the data and 258 is the first free
    // entry. Straight after the clear, 300 therefore names an entry that does not exist, though it
    // fits in 9 bits.
    beyond.subBlocks(Gif::packCodes({256, 300, 400, 500, 1, 1}, 9));
    beyond.trailer();
    QTest::newRow("gif: codes beyond the table") << int(GifReader) << beyond.data << 1;
    Gif chain(64, 64, palette);
    // A minimum code size of 2 makes 4 the clear code, 5 the end code and 6 the first free entry,
    // with codes starting at 3 bits. The values below follow from this.
    chain.data += QByteArray("\x2C\0\0\0\0\x40\0\x40\0\0\x02", 11);
    {
        // Codes that grow the table to its end and then refer to themselves.
        QList<int> codes{4};
        // From i = 3 on, each code is one below the running counter in the packing loop: 9 is
        // written while next is 10. At i = 4000 the values fall back to 6.
        for (int i = 0; i < 5000; ++i)
            codes << (i < 3 ? 1 : 6 + i % 4000);
        QByteArray bytes;
        quint32 buffer = 0;
        int bits = 0;
        int size = 3, next = 6;
        for (int code : codes) {
            // GIF packs codes from the lowest bit up: a new code goes above the bits still
            // waiting, and whole bytes leave from the bottom.
            buffer |= quint32(code & ((1 << size) - 1)) << bits;
            bits += size;
            while (bits >= 8) {
                bytes += char(buffer & 0xFF);
                buffer >>= 8;
                bits -= 8;
            }
            // The counter advances on every code, the clear code included, so the width goes from
            // 3 to 4 bits after the second code (next reaches 8). It stops at 12 bits and 4096
            // entries.
            if (next < 4096 && ++next == (1 << size) && size < 12)
                ++size;
        }
        chain.subBlocks(bytes);
    }
    QTest::newRow("gif: long and self-referencing codes") << int(GifReader) << chain.data << 1;
    QTest::newRow("gif: bad introducer") << int(GifReader) << withByte(good.data, good.data.size() - 1, 'x') << 2;
    QTest::newRow("gif: not a GIF") << int(GifReader) << QByteArray("GIF00a") + QByteArray(100, '\x2C') << 0;
    Gif shortBlocks(2, 2, palette);
    // A graphic control block of length 0, then an application block with a 2-byte name instead of
    // 11. The 14th byte is the literal's own closing NUL, which ends the sub-blocks.
    shortBlocks.data += QByteArray("\x21\xF9\x00\x00\x21\xFF\x02NE\x03\x01\x00\x00", 14);
    // The loop block holds 1 byte where 3 are usual, so the loop count itself is absent.
    shortBlocks.data += QByteArray("\x21\xFF\x0BNETSCAPE2.0\x01\x01\x00", 17);
    shortBlocks.image(0, 0, 2, 2, QByteArray(4, '\x01'));
    shortBlocks.trailer();
    QTest::newRow("gif: short extension blocks") << int(GifReader) << shortBlocks.data << 1;
    // Found by fuzzing (tests/common/data/README.md): two 1x1 frames on an 8193 x 20993 screen.
    QTest::newRow("gif: fuzzed, huge screen for 1x1 frames")
        << int(GifReader) << readFile(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/data/gif-runaway-memory.gif")) << 0;
    {
        // Codes beyond the table in the second of three frames: the frames before it are all.
        Gif broken(4, 3, palette);
        broken.image(0, 0, 4, 3, QByteArray(12, '\x01'));
        broken.data += QByteArray("\x2C\0\0\0\0\x04\0\x03\0\0\x08", 11);
        // After the clear, code 1 is a valid pixel and 300 is not, so decoding breaks off with the
        // frame already begun.
        broken.subBlocks(Gif::packCodes({256, 1, 300, 400, 500}, 9));
        broken.image(0, 0, 4, 3, QByteArray(12, '\x00'));
        broken.trailer();
        QTest::newRow("gif: bad codes in the second frame") << int(GifReader) << broken.data << 2;
        // A screen of 11390 x 12595 (143 megapixels) for a 1x1 frame: beyond the picture budget.
        Gif large(11390, 12595, palette);
        large.image(0, 0, 1, 1, QByteArray(1, '\x01'));
        large.trailer();
        QTest::newRow("gif: 143-megapixel screen") << int(GifReader) << large.data << 0;
        QTest::newRow("gif: signature damaged") << int(GifReader) << withByte(good.data, 3, 'X') << 0;
    }
    // 0x21 introduces an extension, so a reader that went on past the trailer would find 300000
    // bytes that look like more blocks.
    QTest::newRow("gif: trailing garbage") << int(GifReader) << good.data + QByteArray(300000, '\x21') << 2;

    // -- APNG
    const QByteArray apngData = goodApng();
    QTest::newRow("apng: valid (control)") << int(ApngReaderKind) << apngData << 3;
    // The signature ends at 8 and IHDR, 25 bytes long, at 33, so these two cuts fall on chunk
    // borders.
    for (int cut : {8, 20, 33, 60, 90, 120, 160})
        QTest::addRow("apng: cut at %d", cut) << int(ApngReaderKind) << apngData.left(cut) << 3;
    QTest::newRow("apng: IHDR 100000 x 100000")
        << int(ApngReaderKind) << replaced(apngData, ihdr(8, 6), ihdr(100000, 100000)) << 0;
    QTest::newRow("apng: IHDR above the allocation limit")
        << int(ApngReaderKind) << replaced(apngData, ihdr(8, 6), ihdr(16000, 16000)) << 0;
    QTest::newRow("apng: IHDR zero width") << int(ApngReaderKind) << replaced(apngData, ihdr(8, 6), ihdr(0, 6)) << 0;
    {
        QByteArray wrap = apngData;
        const qsizetype at = wrap.indexOf("fdAT") - 4;
        // Adding the 12 bytes of chunk overhead to 0xFFFFFFF8 in 32 bits gives 4, which would pass
        // a careless bounds check.
        wrap.replace(at, 4, be32(0xFFFFFFF8));
        QTest::newRow("apng: chunk length that wraps") << int(ApngReaderKind) << wrap << 2;
        QByteArray big = apngData;
        // Unlike the one above, this length is legal in PNG, which allows up to 2^31 - 1; only the
        // file is too short for it.
        big.replace(at, 4, be32(0x7FFFFFF0));
        QTest::newRow("apng: chunk length of 2 GiB") << int(ApngReaderKind) << big << 2;
        QByteArray crc = apngData;
        // Type and sequence number take 8 bytes, so this hits the third byte of the compressed
        // data. The stored CRC is left alone and no longer matches.
        crc[crc.indexOf("fdAT") + 10] ^= 0x55;
        QTest::newRow("apng: damaged fdAT") << int(ApngReaderKind) << crc << 2;
        QByteArray idat = apngData;
        idat[idat.indexOf("IDAT") + 8] ^= 0x55;
        QTest::newRow("apng: damaged IDAT") << int(ApngReaderKind) << idat << 0;
    }
    // One column too far: 1 + 8 = 9 on a canvas 8 wide. Only the first frame, ahead of the bad
    // fcTL, may be given.
    QTest::newRow("apng: frame outside the canvas") << int(ApngReaderKind) << apngWithFcTL(fcTLBody(8, 6, 1, 0)) << 1;
    // Read as a signed number the offset is -16, and -16 + 8 lies below the canvas width, so a
    // signed comparison alone would accept it.
    QTest::newRow("apng: frame offset that wraps")
        << int(ApngReaderKind) << apngWithFcTL(fcTLBody(8, 6, 0xFFFFFFF0u, 0)) << 1;
    QTest::newRow("apng: zero-size frame") << int(ApngReaderKind) << apngWithFcTL(fcTLBody(0, 0, 0, 0)) << 1;
    QTest::newRow("apng: bad dispose op") << int(ApngReaderKind) << apngWithFcTL(fcTLBody(8, 6, 0, 0, 7, 0)) << 1;
    QTest::newRow("apng: frame larger than its data") << int(ApngReaderKind) << apngWithFcTL(fcTLBody(8, 6, 0, 0)) << 3;
    QTest::newRow("apng: no frames declared (the still picture)")
        << int(ApngReaderKind) << replaced(apngData, chunk("acTL", be32(3) + be32(0)), chunk("acTL", be32(0) + be32(0))) << 1;
    // The count has to come from the frames present: damaged() compares imageCount() with the
    // number of frames read.
    QTest::newRow("apng: a billion frames declared")
        << int(ApngReaderKind) << replaced(apngData, chunk("acTL", be32(3) + be32(0)), chunk("acTL", be32(1000000000) + be32(0)))
        << 3;
    {
        QByteArray noFcTL = apngData;
        const qsizetype at = noFcTL.indexOf("fcTL", noFcTL.indexOf("IDAT")) - 4;
        noFcTL.remove(at, 12 + 26);
        QTest::newRow("apng: fdAT without fcTL") << int(ApngReaderKind) << noFcTL << 1;
    }
    {
        // The default image's fcTL before the acTL is as valid as after it.
        QByteArray early = apngData;
        const QByteArray actl = chunk("acTL", be32(3) + be32(0));
        early.remove(early.indexOf(actl), actl.size());
        early.insert(early.indexOf("IDAT") - 4, actl);
        QTest::newRow("apng: fcTL before acTL") << int(ApngReaderKind) << early << 3;
        // IEND has no body, so its whole chunk is the last 12 bytes.
        QTest::newRow("apng: cut after its last whole frame") << int(ApngReaderKind) << apngData.chopped(12) << 3;
        QByteArray badHeader = apngData;
        badHeader.replace(badHeader.size() - 12, 4, be32(0xAB000000));
        QTest::newRow("apng: no chunk after its last frame") << int(ApngReaderKind) << badHeader << 3;
        QByteArray noCrc = apngData;
        noCrc.chop(4);
        QTest::newRow("apng: no CRC on IEND") << int(ApngReaderKind) << noCrc << 3;
    }
    QTest::newRow("apng: palette image without a palette")
        << int(ApngReaderKind) << (signature() + ihdr(4, 4, 8, 3) + chunk("IDAT", pixelData(filled(4, 4, 0xFF000000)))
                         + chunk("IEND", QByteArray()))
        << 0;
    QTest::newRow("apng: 16-bit grey with alpha")
        << int(ApngReaderKind) << (signature() + ihdr(4, 4, 16, 4) + chunk("IDAT", pixelData(filled(4, 4, 0xFF000000)))
                         + chunk("IEND", QByteArray()))
        << 1;
    QTest::newRow("apng: chunks before IHDR") << int(ApngReaderKind) << (signature() + chunk("IEND", QByteArray())) << 0;
    QTest::newRow("apng: not a PNG") << int(ApngReaderKind) << QByteArray("\x89PNX\r\n\x1a\n") + apngData.mid(8) << 0;

    // -- HEIF
    const QByteArray heifData = readFile(heic);
    QTest::newRow("heif: valid (control)") << int(HeifReader) << heifData << 1;
    // The encoder decides the file's size, so the later cuts are taken relative to it.
    for (int cut : {12, 100, 300, int(heifData.size() / 2), int(heifData.size() - 10)})
        QTest::addRow("heif: cut at %d", cut) << int(HeifReader) << heifData.left(cut) << 1;
    {
        QByteArray noise = heifData;
        for (qsizetype i = 40; i < noise.size(); i += 7)
            noise[i] = char(noise[i] ^ 0x5A);
        QTest::newRow("heif: scrambled boxes") << int(HeifReader) << noise << 1;
        // The image's declared size made huge, in every "ispe" box.
        QByteArray ispe = heifData;
        // Behind the type come 4 bytes of version and flags, then width and height, hence the
        // offset of 8.
        for (qsizetype at = ispe.indexOf("ispe"); at >= 0; at = ispe.indexOf("ispe", at + 4))
            ispe.replace(at + 8, 8, be32(60000) + be32(60000));
        QTest::newRow("heif: 60000 x 60000 declared") << int(HeifReader) << ispe << 0;
        // The literal is split after \x10 because the f of "ftyp" would otherwise be read as
        // another hex digit. The box's size of 16 is the whole file.
        QTest::newRow("heif: ftyp only")
            << int(HeifReader) << QByteArray("\x00\x00\x00\x10" "ftypheic\x00\x00\x00\x00", 16) << 0;
    }

    // -- RAW
    const QByteArray dng = readFile(dir.filePath("bitmap_o1.dng"));
    QTest::newRow("raw: valid (control)") << int(RawReader) << dng << 1;
    // Only the small preview can be read: the scaled pass gets it, the full decode is refused.
    QTest::newRow("raw: 60000 x 60000 declared") << int(RawReader) << readFile(dir.filePath("huge.dng")) << 1;
    QTest::newRow("raw: truncated") << int(RawReader) << readFile(dir.filePath("truncated.dng")) << 1;
    QTest::newRow("raw: short bitmap preview") << int(RawReader) << readFile(dir.filePath("badbitmap.dng")) << 1;
    // The header puts the first directory at offset 8, which is where the file ends.
    QTest::newRow("raw: tiff header only") << int(RawReader) << QByteArray("II*\0\x08\0\0\0", 8) << 0;
    // Found by fuzzing: the library crashes in its TIFF directory parser on it.
    QTest::newRow("raw: fuzzed, crashes the library")
        << int(RawReader) << readFile(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/data/raw-probe-crash.dng")) << 0;
    QTest::newRow("raw: garbage") << int(RawReader) << QByteArray(5000, '\x42') << 0;
    {
        QByteArray scrambled = dng;
        // Starts behind the 8-byte TIFF header, so the file is still recognisable and the damage
        // reaches the directory parsing.
        for (qsizetype i = 8; i < scrambled.size(); i += 13)
            scrambled[i] = char(scrambled[i] ^ 0xA5);
        QTest::newRow("raw: scrambled") << int(RawReader) << scrambled << 1;
    }
}

// Follows the order a caller would use: probe, queries, then reads until one fails. maxFrames is
// an upper bound only, so a damaged file that yields fewer frames passes.
void tst_Damaged::damaged()
{
    QFETCH(int, reader);
    QFETCH(QByteArray, data);
    QFETCH(int, maxFrames);
    QVERIFY(!data.isEmpty());

    QElapsedTimer timer;
    timer.start();
    for (const bool scaled : {false, true}) {
        // Declared before the handler, so it outlives the handler that reads from it. Each pass
        // starts with a fresh pair, and no state carries over.
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        std::unique_ptr<QImageIOHandler> handler = makeHandler(Reader(reader));
        handler->setDevice(&buffer);
        // The target size has to be set before the first read. Readers without the option simply
        // repeat the full-size pass.
        if (scaled && handler->supportsOption(QImageIOHandler::ScaledSize))
            handler->setOption(QImageIOHandler::ScaledSize, QSize(6, 4));
        const bool readable = handler->canRead();
        QCOMPARE(buffer.pos(), 0); // a look, not a read
        // Asked before any read, so the count cannot lean on frames already decoded. The next two
        // results are unused: the calls only have to survive the data.
        const int count = handler->imageCount();
        handler->loopCount();
        handler->option(QImageIOHandler::Size);
        // Well above the largest bound in the table, 3, so a reader that never stops ends the loop
        // and then fails the bound.
        const int attempts = 20;
        int frames = 0;
        for (int i = 0; i < attempts; ++i) {
            QImage image;
            const bool ok = handler->read(&image);
            if (!ok)
                break;
            QVERIFY2(!image.isNull(), "a successful read gave no picture");
            ++frames;
            handler->nextImageDelay();
        }
        QVERIFY2(frames <= maxFrames, qPrintable(QString("%1 frames").arg(frames)));
        // The animated readers count the frames they give, and have nothing after the last.
        if (readable && frames > 0 && (reader == GifReader || reader == ApngReaderKind)) {
            QCOMPARE(count, frames);
            QVERIFY(!handler->canRead());
        }
    }
    // One limit for both passes together. It is checked only once they return, so it reports slow
    // reads but does not interrupt a hang.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString("%1 ms").arg(timer.elapsed())));
}

QTEST_MAIN(tst_Damaged)
#include "tst_damaged.moc"
