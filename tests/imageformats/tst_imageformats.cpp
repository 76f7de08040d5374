/*
 * Checks the GIF, APNG, HEIF and camera RAW readers against other decoders, hand-built byte
 * streams and damaged files. initTestCase() has a Python script fill one temporary directory with
 * fixtures; later tests open them by name and some add files of their own. A slot ending in
 * _data() supplies the rows that the slot of the same name fetches. Small animations are built in
 * memory and read through a QBuffer, which points at the bytes, so these must outlive the reader.
 * Reads that might exhaust memory or crash run under membound::runBounded() and report through an
 * exit code. Order matters in one place: heicCanReadLoop() opens multi.heic, which
 * heicMultiImagePrimaryFirst() writes.
 */
#include "tests/common/GifsicleInfo.h"
#include "tests/common/MemoryBounds.h"
#include "imageformats/ImportPlugins.h"

#include "imageformats/ImageLimits.h"
#include "imageformats/apng/ApngImageHandler.h"
#include "imageformats/apng/ApngLayout.h"
#include "imageformats/apng/ApngReader.h"
#include "imageformats/gif/IQGifHandler.h"
#include "imageformats/heif/QHeifHandler.h"
#include "imageformats/raw/RawIOHandler.h"
#include "media/ImageAllocationLimit.h"
#include "TestBuilders.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMovie>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <libheif/heif.h>

using namespace testbuild;

namespace {

// Lives at namespace scope because a Qt message handler is a plain function pointer and cannot
// capture a local list. A test clears it before installing recordDebug(), otherwise lines of an
// earlier row would count against it.
QStringList debugLines;

// Keeps debug messages only. Messages of other types are dropped while this handler is installed,
// so the window in which it is active should stay short.
void recordDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        debugLines << message;
}

// The fixture's embedded preview is red on one half and blue on the other (left and right, or
// top and bottom once turned); its raw data decodes to a soft gradient.
bool showsPreview(const QImage &image)
{
    // The wide thresholds let lossy JPEG data and scaling shift the colours, while a mid grey such
    // as (128, 128, 128) satisfies neither test.
    const auto red = [](QRgb c) { return qRed(c) > 180 && qBlue(c) < 80; };
    const auto blue = [](QRgb c) { return qBlue(c) > 180 && qRed(c) < 80; };
    const int w = image.width(), h = image.height();
    // A null image is 0 x 0 and leaves here too, before pixel() is asked for coordinates outside
    // the picture.
    if (w < 4 || h < 4)
        return false;
    // Samples the middle of each half rather than an edge. A 16 x 12 picture is probed at (4, 6)
    // and (12, 6); its turned form of 12 x 16 at (6, 4) and (6, 12).
    return (red(image.pixel(w / 4, h / 2)) && blue(image.pixel(3 * w / 4, h / 2)))
        || (red(image.pixel(w / 2, h / 4)) && blue(image.pixel(w / 2, 3 * h / 4)));
}

// The absolute path comes first, so another python3 that stands earlier on PATH is used only where
// the system one does not exist. The fixture script needs an interpreter that has Pillow.
QString python()
{
    return QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

// Runs a tool to its end and returns true only for a normal exit with code 0. A program that
// cannot be started and one still running after 60 seconds both take the early return, where
// nothing is printed and output stays untouched.
bool run(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    // With both channels merged, what the tool wrote to its error channel appears in the warning
    // below.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        return false;
    }
    const QByteArray out = p.readAll();
    if (output)
        *output = out;
    // The exit code means something only after a normal exit, so the status is tested along with
    // it.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qWarning().noquote() << program << args.join(' ') << "failed:" << out;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// QImage's comparison takes the pixel format into account, so frames from different readers are
// brought to one format first. An RGB32 frame gets alpha 255 in every pixel.
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Every frame of a GIF as our reader gives it, read as the probe does: on a QFile.
QList<QImage> ourGifFrames(const QString &path, IQGifHandler *handler, QFile *file)
{
    // The handler keeps using the file after this function returns, for further reads or for the
    // frame count, so the caller owns both objects and must keep the file alive as long as the
    // handler is used.
    file->setFileName(path);
    file->open(QIODevice::ReadOnly);
    handler->setDevice(file);
    QList<QImage> frames;
    QImage image;
    // The bound of 100 ends the loop for a reader that never reports the end. The reference loop
    // in gifMatchesQtReader() has the same bound, so the two counts stay comparable.
    while (frames.size() < 100 && handler->read(&image))
        frames << argb(image);
    return frames;
}

// Compares channel by channel: each of alpha, red, green and blue may differ by up to tolerance.
// Sizes must be equal. The first pixel that fails is printed with its position and ends the
// comparison.
bool nearlyEqual(const QImage &a, const QImage &b, int tolerance)
{
    if (a.size() != b.size())
        return false;
    const QImage x = argb(a), y = argb(b);
    for (int row = 0; row < x.height(); ++row) {
        // Both images are ARGB32 by now, so each scan line is a plain array of QRgb values.
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // Where both pixels are fully transparent their colour is invisible, and decoders may
            // leave different values there: 0x00FF0000 and 0x00000000 count as equal.
            if (qAlpha(p[col]) == 0 && qAlpha(q[col]) == 0)
                continue;
            if (qAbs(qAlpha(p[col]) - qAlpha(q[col])) > tolerance || qAbs(qRed(p[col]) - qRed(q[col])) > tolerance
                || qAbs(qGreen(p[col]) - qGreen(q[col])) > tolerance
                || qAbs(qBlue(p[col]) - qBlue(q[col])) > tolerance) {
                qWarning() << "pixel" << col << row << Qt::hex << p[col] << q[col];
                return false;
            }
        }
    }
    return true;
}

// Our GIF reader on a GIF held in memory.
class GifOnBuffer : public IQGifHandler
{
public:
    // The QBuffer is attached to the member, not to the argument, so a caller may pass a
    // temporary. The device is open and set when the constructor ends, and the object can be read
    // at once.
    explicit GifOnBuffer(const QByteArray &bytes) : data(bytes)
    {
        buffer.setBuffer(&data);
        buffer.open(QIODevice::ReadOnly);
        setDevice(&buffer);
    }

    // Declared before the buffer because members are destroyed in reverse order: the QBuffer goes
    // first, while the bytes it points at still exist.
    QByteArray data;
    QBuffer buffer;
};

// Finds a statically linked plug-in by its exact class name. The result is null when no such
// plug-in is registered or when it is not an image plug-in, so callers verify it before use. The
// instance belongs to Qt's plug-in registration and must not be deleted.
QImageIOPlugin *staticPlugin(const char *className)
{
    // className() returns a C string; comparing it with a QByteArray compares the text instead of
    // two addresses.
    for (QObject *instance : QPluginLoader::staticInstances())
        if (instance->metaObject()->className() == QByteArray(className))
            return qobject_cast<QImageIOPlugin *>(instance);
    return nullptr;
}

// An empty format leaves the choice to QImageReader, which goes by file suffix and content. A
// failed read comes back as a null image.
QImage readImage(const QString &path, const QByteArray &format = QByteArray())
{
    QImageReader reader(path, format);
    return reader.read();
}

} // namespace

class tst_ImageFormats : public QObject
{
    Q_OBJECT

private:
    // Removed together with the test object, so each run starts from an empty directory and must
    // create its fixtures again.
    QTemporaryDir dir;
    QString file(const QString &name) const { return dir.filePath(name); }
    // Replaces a file of the same name. A short write counts as failure, and the QFile closes on
    // return, so the bytes are on disk before a test opens the file again.
    bool writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(file(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // Returns the path of the encoded file, or an empty string when saving the PNG or running
    // heif-enc fails; callers check for the empty string.
    QString makeHeic(const QString &name, const QImage &image, const QStringList &extra = {});

private slots:
    void initTestCase();
    void supportedFormats();

    void gifMatchesQtReader_data();
    void gifMatchesQtReader();
    void gifDelayAndLoop_data();
    void gifDelayAndLoop();
    void gifScreenSizes();
    void gifInterlacedRows_data();
    void gifInterlacedRows();
    void gifFirstFrameFill();
    void gifShortBlocksReadNoStaleFields();
    void gifLongBlocks();
    void gifProbeRejectsOtherFiles();
    void gifTruncatedGivesPartialFrame();
    void gifFramesThatDrawNothingCostNoCopy();
    void gifWorkFollowsTheData_data();
    void gifWorkFollowsTheData();

    void apngMatchesPillow_data();
    void apngMatchesPillow();
    void apngDelays();
    void apngPlainPng();
    void apngHiddenDefaultAndFirstDispose();
    void apngControlBeforeAnimationControl();
    void plainPngLeftToQt();
    void apngKeptFramesAndRewind();
    void apngInterlacedPlainPng();
    void apngThroughQMovie();
    void apngMalformedAnimations_data();
    void apngMalformedAnimations();
    void apngDetectedAfterPalette();

    void heicSingleWithAlpha();
    void heicMultiImagePrimaryFirst();
    void heicProbe_data();
    void heicProbe();
    void heicWriteReadBack();
    void heicCanReadLoop();

    void rawPreviewAndOrientation_data();
    void rawPreviewAndOrientation();
    void rawPortraitPreviewSizeTest();
    void rawFallbacks();
    void rawCapabilities();
    void rawOnePicturePerFile();
    void rawStrippedRefused();
    void rawHeaderlessFile();
    void rawDeclaredBeyondItsData();
    void ordinaryTiffStillLoads_data();
    void ordinaryTiffStillLoads();

    void hostileFilesRefusedWithinBounds_data();
    void hostileFilesRefusedWithinBounds();
};

// Qt Test runs this first and runs no test when it fails, so the slots below may rely on the
// script having succeeded.
void tst_ImageFormats::initTestCase()
{
    QVERIFY(dir.isValid());
    // FIXTURE_SCRIPT must expand to a string literal holding the script's path. The script gets
    // the target directory as its only argument.
    QVERIFY2(run(python(), {QStringLiteral(FIXTURE_SCRIPT), dir.path()}),
             "the fixture script needs python3-pil");
}

// Goes through a PNG because that is lossless and keeps alpha: the only loss is the encoder's at
// quality 90. Callers therefore compare colours with a margin.
QString tst_ImageFormats::makeHeic(const QString &name, const QImage &image, const QStringList &extra)
{
    // The suffix is appended, not replaced: alpha.heic is made from alpha.heic.png, so the two
    // never share a name.
    const QString png = file(name + ".png");
    if (!image.save(png))
        return QString();
    const QString out = file(name);
    if (!run("heif-enc", QStringList(extra) << "-q" << "90" << png << "-o" << out))
        return QString();
    return out;
}

void tst_ImageFormats::supportedFormats()
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    // Only presence is tested, so formats beyond this list do no harm, and a missing one is named
    // in the failure message.
    const QList<QByteArray> wanted{"heic", "heif", "heics", "heifs", "apng", "raw", "crw", "cr2", "cr3",
                                   "arw", "sr2", "srf", "orf", "nef", "nrw", "dng", "rw2", "pef", "mrw",
                                   "raf", "x3f"};
    for (const QByteArray &f : wanted)
        QVERIFY2(formats.contains(f), f.constData());

    // Each plug-in is registered once, by the import header.
    QStringList classes;
    for (QObject *instance : QPluginLoader::staticInstances())
        classes << QString::fromLatin1(instance->metaObject()->className());
    // A count of 0 means the plug-in was not linked in or not imported, 2 that it was registered
    // twice.
    for (const char *name : {"QHeifPlugin", "QRawPlugin", "QApngPlugin"})
        QCOMPARE(classes.count(QLatin1String(name)), 1);
}

// ---- GIF ------------------------------------------------------------------------------------

void tst_ImageFormats::gifMatchesQtReader_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("gifsicle"); // options of a gifsicle pass, empty for none

    // Most rows start from the same few sources and let gifsicle rewrite them, so that one
    // animation is tried with different disposal methods, row orders and frame rectangles.
    QTest::newRow("global and local tables") << "anim.gif" << QStringList();
    QTest::newRow("interlaced") << "anim.gif" << QStringList{"--interlace"};
    QTest::newRow("optimized subframes") << "anim.gif" << QStringList{"-O3"};
    QTest::newRow("restore previous") << "anim.gif" << QStringList{"-O2", "--disposal=previous"};
    QTest::newRow("restore background") << "anim.gif" << QStringList{"-O2", "--disposal=background"};
    QTest::newRow("no loop extension") << "forever.gif" << QStringList{"--no-loopcount"};
    QTest::newRow("loop forever") << "forever.gif" << QStringList();
    QTest::newRow("transparent frames") << "transparent.gif" << QStringList();
    QTest::newRow("transparent optimized") << "transparent.gif" << QStringList{"-O3"};
    QTest::newRow("frame inside a larger screen")
        << "still.gif" << QStringList{"--logical-screen", "30x20", "--position", "5,4"};
    QTest::newRow("single still") << "still.gif" << QStringList();
    // The frames are moved off the corner here. Saving or restoring an area without adding the
    // frame's offset would touch the wrong pixels and differ from the reference.
    QTest::newRow("restore previous inside a larger screen")
        << "anim.gif" << QStringList{"-O2", "--disposal=previous", "--logical-screen", "70x50", "--position", "9,7"};
    QTest::newRow("restore background, transparent, inside a larger screen")
        << "transparent.gif" << QStringList{"--disposal=background", "--logical-screen", "60x50", "--position", "7,9"};
}

// Decodes one file twice, with QImageReader's GIF reader and with IQGifHandler, and demands
// identical pixels in every frame. It then opens the file afresh and compares frame count, loop
// count and delay with what gifsicle reports.
void tst_ImageFormats::gifMatchesQtReader()
{
    QFETCH(QString, source);
    QFETCH(QStringList, gifsicle);

    QString path = file(source);
    if (!gifsicle.isEmpty()) {
        // The name comes from the row's tag, so rows with the same source do not overwrite each
        // other: "optimized subframes" becomes optimized_subframes.gif. Row tags must stay unique
        // and usable in a file name.
        path = file(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".gif");
        QVERIFY(run("gifsicle", QStringList(gifsicle) << file(source) << "-o" << path));
    }

    QList<QImage> expected;
    QImageReader qt(path, "gif");
    QImage image;
    while (expected.size() < 100 && qt.read(&image))
        expected << argb(image);
    // Without this check two empty lists would compare equal and the row would pass with nothing
    // decoded.
    QVERIFY(!expected.isEmpty());

    IQGifHandler handler;
    QFile f;
    const QList<QImage> frames = ourGifFrames(path, &handler, &f);
    // The equal count also keeps expected[i] within range in the loop below, since a failing
    // QCOMPARE leaves the slot.
    QCOMPARE(frames.size(), expected.size());
    for (int i = 0; i < frames.size(); ++i)
        QVERIFY2(frames[i] == expected[i], qPrintable(QString("frame %1 differs").arg(i)));

    // A second handler on a second file, because the first one has been read to its end. One frame
    // is read before the questions, as the delay belongs to the frame read last.
    IQGifHandler probe;
    QFile g(path);
    QVERIFY(g.open(QIODevice::ReadOnly));
    probe.setDevice(&g);
    QImage first;
    QVERIFY(probe.read(&first));
    const GifsicleInfo info = readWithGifsicle(path);
    QVERIFY(info.ok);
    // Only one frame has been read so far, yet the count must cover the whole file.
    QCOMPARE(probe.imageCount(), info.frames);
    QCOMPARE(probe.loopCount(), qMax(info.loop, 0)); // no repeat extension also reads as 0
    // The reader shows delays below 2 centiseconds as 100 ms.
    const int firstCs = info.delaysCs.value(0);
    // With an empty list value(0) yields 0 and 100 ms is expected as well. A first delay of 1
    // centisecond also expects 100 ms, while 5 centiseconds expect 50.
    QCOMPARE(probe.nextImageDelay(), firstCs < 2 ? 100 : firstCs * 10);
    QCOMPARE(probe.currentImageNumber(), 0);
}

void tst_ImageFormats::gifDelayAndLoop_data()
{
    QTest::addColumn<int>("delay"); // -1: no graphic control extension
    QTest::addColumn<int>("loop");  // -1: no NETSCAPE extension
    QTest::addColumn<int>("expectedDelay");
    QTest::addColumn<int>("expectedLoop");

    QTest::newRow("no extensions") << -1 << -1 << 100 << 0;
    QTest::newRow("delay 0") << 0 << 0 << 100 << 0;
    // This row and the next stand on either side of the limit: 1 centisecond is shown as 100 ms, 2
    // centiseconds as 20 ms.
    QTest::newRow("delay 1") << 1 << -1 << 100 << 0;
    QTest::newRow("delay 2") << 2 << 3 << 20 << 3;
    QTest::newRow("delay 5, loop 3") << 5 << 3 << 50 << 3;
}

void tst_ImageFormats::gifDelayAndLoop()
{
    QFETCH(int, delay);
    QFETCH(int, loop);
    QFETCH(int, expectedDelay);
    QFETCH(int, expectedLoop);

    Gif gif(2, 2, {qRgb(255, 0, 0), qRgb(0, 0, 255)});
    if (loop >= 0)
        gif.loop(loop);
    if (delay >= 0)
        gif.control(0, delay);
    // The length is passed because the data begins with a zero byte, at which a plain C string
    // would end. The indices run row by row, 0 1 then 1 0, so pixel (1, 0) takes index 1, which is
    // blue.
    gif.image(0, 0, 2, 2, QByteArray("\x00\x01\x01\x00", 4));
    gif.trailer();
    GifOnBuffer handler(gif.data);
    // Before the first read the delay is the default of 100 ms whatever the file holds, so the
    // real value is checked only after read().
    QCOMPARE(handler.nextImageDelay(), 100);
    QImage image;
    QVERIFY(handler.read(&image));
    QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 255));
    QCOMPARE(handler.nextImageDelay(), expectedDelay);
    QCOMPARE(handler.loopCount(), expectedLoop);
    QCOMPARE(handler.imageCount(), 1);
    QVERIFY(!handler.read(&image)); // after the trailer
}

void tst_ImageFormats::gifScreenSizes()
{
    // A screen far wider than its only frame: decoded at screen size, scanned at frame size.
    Gif wide(4000, 300, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
    wide.image(0, 0, 300, 300, QByteArray(300 * 300, '\x01'));
    wide.trailer();
    GifOnBuffer handler(wide.data);
    // The two sizes differ by design: the Size option gives 300 x 300 here, the picture itself is
    // 4000 x 300. A caller must not take the option as the size that read() will deliver for such
    // a file.
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(300, 300));
    QImage image;
    QVERIFY(handler.read(&image));
    QCOMPARE(image.size(), QSize(4000, 300));
    // The last pixel of the frame, which shows that all 90,000 indices were drawn and not just the
    // first rows.
    QCOMPARE(image.pixel(299, 299), qRgb(255, 255, 255));

    // A screen of width 0 takes the first frame's left + width.
    Gif zero(0, 5, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Left 2 plus width 3 gives the screen width of 5. The height of 5 is the screen's own, and 15
    // indices fill the 3 x 5 frame.
    zero.image(2, 0, 3, 5, QByteArray(15, '\x01'));
    zero.trailer();
    GifOnBuffer handler2(zero.data);
    QCOMPARE(handler2.option(QImageIOHandler::Size).toSize(), QSize(5, 5));
    QVERIFY(handler2.read(&image));
    QCOMPARE(image.size(), QSize(5, 5));

    // An empty device: no size, no frames.
    QByteArray nothing;
    GifOnBuffer handler3(nothing);
    // The test is on the QVariant: an empty device yields no value at all, not an empty QSize.
    QVERIFY(!handler3.option(QImageIOHandler::Size).isValid());
    QCOMPARE(handler3.imageCount(), 0);
    QVERIFY(!handler3.read(&image));
}

void tst_ImageFormats::gifInterlacedRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("landing"); // image row of each data row

    // An interlaced GIF sends rows 0, 8, 16..., then 4, 12..., then 2, 6..., then the odd rows.
    // With 3 rows the second pass would start at row 4, outside the picture, so it is skipped and
    // the order is 0, 2, 1.
    QTest::newRow("3 rows") << 3 << QList<int>{0, 2, 1};
    QTest::newRow("4 rows") << 4 << QList<int>{0, 2, 1, 3};
    // The smallest height here at which the first pass holds two rows, 0 and 8. The passes are 0
    // 8, then 4, then 2 6, then 1 3 5 7.
    QTest::newRow("9 rows") << 9 << QList<int>{0, 8, 4, 2, 6, 1, 3, 5, 7};
}

void tst_ImageFormats::gifInterlacedRows()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, landing);
    QList<QRgb> palette;
    QByteArray indices;
    for (int i = 0; i < rows; ++i) {
        // Every data row gets a colour of its own, so the colour found in an image row tells which
        // data row landed there. Row 1 is (20, 235, 7). More than 12 rows would push 20 * i past
        // the channel's range.
        palette << qRgb(20 * i, 255 - 20 * i, 7 * i);
        indices += QByteArray(2, char(i));
    }
    Gif gif(2, rows, palette);
    // The last argument marks the frame as interlaced, while the indices stay in stream order.
    // With 9 rows data row 1 must therefore show up in image row 8.
    gif.image(0, 0, 2, rows, indices, {}, true);
    gif.trailer();
    GifOnBuffer handler(gif.data);
    QImage image;
    QVERIFY(handler.read(&image));
    for (int i = 0; i < rows; ++i)
        QCOMPARE(image.pixel(1, landing[i]), palette[i]);
}

void tst_ImageFormats::gifFirstFrameFill()
{
    const QList<QRgb> palette{qRgb(10, 20, 30), qRgb(200, 100, 50)};
    // With a transparent index: the rest of the screen takes that colour with alpha 0.
    Gif t(6, 4, palette);
    t.control(0, 10, 0);
    // The frame covers columns 2 and 3 of rows 1 and 2, so pixel (0, 0) lies outside it and shows
    // only the fill.
    t.image(2, 1, 2, 2, QByteArray(4, '\x01'));
    t.trailer();
    GifOnBuffer h1(t.data);
    QImage image;
    QVERIFY(h1.read(&image));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // The colour is that of palette entry 0, the transparent index, and not zero. A caller that
    // drops alpha would see this colour.
    QCOMPARE(image.pixel(0, 0), qRgba(10, 20, 30, 0));
    QCOMPARE(image.pixel(2, 1), qRgb(200, 100, 50));

    // Without transparency and without a global table the rest stays zero.
    Gif n(6, 4);
    n.image(2, 1, 2, 2, QByteArray(4, '\x01'), palette);
    n.trailer();
    GifOnBuffer h2(n.data);
    QVERIFY(h2.read(&image));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // The mask removes the top byte, whose value an RGB32 picture does not define, and leaves only
    // the colour to compare.
    QCOMPARE(image.pixel(0, 0) & 0xFFFFFF, 0u);
    QCOMPARE(image.pixel(3, 2), qRgb(200, 100, 50));

    // Transparent pixels of a later frame leave the previous frame's pixels in place.
    Gif later(2, 1, palette);
    // Disposal 1 leaves the frame on the screen. Here index 0 is transparent, so the first frame
    // draws pixel 0 and leaves pixel 1 transparent.
    later.control(1, 10, 0);
    later.image(0, 0, 2, 1, QByteArray("\x01\x00", 2));
    // The same indices with the other one transparent: now pixel 0 is skipped and pixel 1 is
    // drawn, the reverse of the first frame.
    later.control(1, 10, 1);
    later.image(0, 0, 2, 1, QByteArray("\x01\x00", 2));
    later.trailer();
    GifOnBuffer h3(later.data);
    QVERIFY(h3.read(&image));
    QCOMPARE(qAlpha(image.pixel(1, 0)), 0); // written transparent on the first frame
    QVERIFY(h3.read(&image));
    QCOMPARE(image.pixel(0, 0), qRgb(200, 100, 50)); // index 1 is transparent now: kept
    // Index 0 is an ordinary colour in this frame and is drawn. The OR sets alpha to 255, so the
    // check covers the colour alone.
    QCOMPARE(image.pixel(1, 0) | 0xFF000000, qRgb(10, 20, 30));
}

void tst_ImageFormats::gifShortBlocksReadNoStaleFields()
{
    // The second control block is cut short after its flags: its delay and transparent index are
    // not in the file, so the first block's values must not come back.
    const QList<QRgb> palette{qRgb(0, 0, 0), qRgb(0, 255, 0)};
    Gif gif(2, 1, palette);
    // The values that must not leak into the second frame: a delay of 5 centiseconds and
    // transparent index 1.
    gif.control(0, 5, 1);
    gif.image(0, 0, 2, 1, QByteArray("\x00\x00", 2));
    // The last argument limits the block to one byte, so neither the 7 nor the index 1 passed here
    // reaches the file.
    gif.control(0, 7, 1, 1); // flags only; the transparency bit is set
    gif.image(0, 0, 2, 1, QByteArray("\x01\x01", 2));
    gif.trailer();
    GifOnBuffer handler(gif.data);
    QImage image;
    QVERIFY(handler.read(&image));
    QCOMPARE(handler.nextImageDelay(), 50);
    QVERIFY(handler.read(&image));
    // 50 would be the first block's delay carried over, and 70 the one that was cut off. Without a
    // delay field the default of 100 ms applies.
    QCOMPARE(handler.nextImageDelay(), 100);
    // The first frame painted both pixels black. If index 1 were still taken as transparent, this
    // frame would draw nothing and the pixel would remain black.
    QCOMPARE(image.pixel(0, 0) | 0xFF000000, qRgb(0, 255, 0));
}

void tst_ImageFormats::gifLongBlocks()
{
    // Extension blocks longer than their fields: the rest is passed over, the frame still reads.
    const QList<QRgb> palette{qRgb(0, 0, 0), qRgb(0, 0, 255)};
    Gif gif(2, 1, palette);
    // 0x21 0xFF opens an application extension and 0x1E announces 30 bytes: the 11 of the name and
    // 19 of filler. A reader that assumes a block of 11 would take filler for the next block's
    // length.
    gif.data += "\x21\xFF\x1E";
    gif.data += QByteArray("NETSCAPE2.0") + QByteArray(30 - 11, '\x77');
    // A sub-block of 5 bytes where the loop count needs 3: the id 1, the count 4 as 04 00, then
    // two bytes to pass over. The closing zero ends the extension, and the explicit length keeps
    // the zeros inside the string.
    gif.data += QByteArray("\x05\x01\x04\x00\x66\x66\x00", 7);
    // The control block is 200 bytes long. Its delay of 7 centiseconds must still be read as 70
    // ms, and the frame after it must be found.
    gif.control(0, 7, -1, 200);
    gif.image(0, 0, 2, 1, QByteArray("\x01\x00", 2));
    gif.trailer();
    GifOnBuffer handler(gif.data);
    QImage image;
    QVERIFY(handler.read(&image));
    QCOMPARE(handler.nextImageDelay(), 70);
    QCOMPARE(handler.loopCount(), 4);
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 0));
}

void tst_ImageFormats::gifProbeRejectsOtherFiles()
{
    // A file that merely has a GIF's name is refused, as the probe expects.
    QVERIFY(writeFile("fake.gif", QByteArray("GIF88a") + QByteArray(40, '\x11')));
    // The first file differs in a single character from each valid signature, GIF87a and GIF89a.
    // This second one is a complete PNG, which a reader going by the name would accept.
    QVERIFY(QFile::copy(file("plain.png"), file("png_named.gif")));
    for (const QString &name : {QStringLiteral("fake.gif"), QStringLiteral("png_named.gif")}) {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        IQGifHandler handler;
        handler.setDevice(&f);
        // canRead() and read() must agree, so a caller that skips the first question gets a
        // failure as well.
        QVERIFY(!handler.canRead());
        QImage image;
        QVERIFY(!handler.read(&image));
        // A failed read leaves the caller's image null instead of half built, so code that tests
        // only the image also notices the failure.
        QVERIFY(image.isNull());
        QCOMPARE(handler.imageCount(), 0);
    }
    // A file that cannot be opened: the read fails.
    QFile missing(file("missing.gif"));
    // The failing open is the case under test, so its result is dropped and the closed device goes
    // to the handler.
    missing.open(QIODevice::ReadOnly);
    IQGifHandler handler;
    handler.setDevice(&missing);
    QImage image;
    QVERIFY(!handler.read(&image));
}

void tst_ImageFormats::gifTruncatedGivesPartialFrame()
{
    QByteArray bytes;
    {
        QFile f(file("anim.gif"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    // Cut inside the first frame's data: that frame comes back partly, then nothing.
    const qsizetype firstData = bytes.indexOf(char(0x2C)) + 10 + 1;
    // The first 0x2C byte is taken as the start of the image descriptor. That is 10 bytes long and
    // one code-size byte follows, so 20 bytes further the cut lies in the compressed data. This
    // holds only while the fixture has no earlier 0x2C byte and its first frame has no local
    // colour table.
    QByteArray cut = bytes.left(firstData + 20);
    GifOnBuffer handler(cut);
    QImage image;
    QVERIFY(handler.read(&image));
    // A partial frame still has the full size; only its content is incomplete.
    QCOMPARE(image.size(), QSize(40, 30));
    // The reader must not hand out the same partial frame again, or a loop on read() would never
    // end.
    QVERIFY(!handler.read(&image));
}

// ---- APNG -----------------------------------------------------------------------------------

// A small first frame on a large screen, then frames that draw nothing (outside the screen, or
// only the end of the file): the reader hands each out without a copy of the whole screen, even
// while the caller keeps every frame it got.
void tst_ImageFormats::gifFramesThatDrawNothingCostNoCopy()
{
    const QList<QRgb> palette{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    Gif gif(2048, 2048, palette);
    gif.image(0, 0, 1, 1, QByteArray(1, '\x01'));
    // These 40 frames start at (3000, 3000), beyond the 2048 x 2048 screen, so not one of their
    // pixels is visible.
    for (int i = 0; i < 40; ++i)
        gif.image(3000, 3000, 1, 1, QByteArray(1, '\x01'));
    gif.trailer();
    GifOnBuffer handler(gif.data);
    const qint64 before = membound::residentMb();
    // The peak is reset after the input has been built, so neither earlier tests nor the building
    // of the GIF count towards it.
    QVERIFY(membound::resetPeak());
    QList<QImage> frames;
    QImage image;
    while (frames.size() < 50 && handler.read(&image))
        frames << image;
    // One visible frame and 40 empty ones. The loop's bound of 50 lies above that, so surplus
    // frames would be noticed too.
    QCOMPARE(frames.size(), 41);
    QCOMPARE(frames.last().size(), QSize(2048, 2048));
    QCOMPARE(frames.last().pixel(0, 0), qRgb(255, 255, 255));
    // One screen of 2048 x 2048 pixels at 4 bytes takes 16 MB. 41 separate copies would need 656
    // MB, so growth below 100 MB shows that the kept frames share their pixels.
    const qint64 grown = membound::peakMb() - before;
    QVERIFY2(grown < 100, qPrintable(QString("%1 MB more at the peak").arg(grown)));
}

void tst_ImageFormats::gifWorkFollowsTheData_data()
{
    QTest::addColumn<int>("disposal");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("no disposal") << 0 << false;
    QTest::newRow("restore background") << 2 << false;
    QTest::newRow("restore background, transparent") << 2 << true;
    QTest::newRow("restore previous") << 3 << false;
}

void tst_ImageFormats::gifWorkFollowsTheData()
{
    // 300 frames that each declare the whole 6000 x 6000 screen and draw one pixel: disposing of
    // them, and reading them into the same picture, must cost what they draw, not the screen.
    QFETCH(int, disposal);
    QFETCH(bool, transparent);
    const int side = 6000;
    Gif gif(side, side, {qRgb(0, 0, 0), qRgb(255, 0, 0)});
    for (int i = 0; i < 300; ++i) {
        gif.control(disposal, 5, transparent ? 0 : -1);
        // The sum is 1 + (i % 2) * 5: even frames carry 1 index and odd frames 6, where the
        // declared frame would need 36,000,000. The two lengths let the check below tell a frame
        // from its predecessor.
        gif.image(0, 0, side, side, QByteArray(1 + i % 2 * 5, '\x01'));
    }
    gif.trailer();
    // Guards the premise of the test: the input stays below 10,000 bytes, while one decoded screen
    // takes 6000 * 6000 * 4 = 144,000,000.
    QVERIFY(gif.data.size() < 10000);
    const membound::Outcome outcome = membound::runBounded(
        [&]() {
            // QImageReader's limit holds for a whole process. It is set inside the bounded call,
            // next to the read that needs it.
            QImageReader::setAllocationLimit(kImageAllocationLimitMB);
            GifOnBuffer handler(gif.data);
            QImage image;
            int frames = 0;
            while (handler.read(&image)) {
                // Each frame shows its own red run on row 0 and, once disposed of, nothing of the
                // one before it.
                const bool longRun = frames % 2 || (disposal == 0 && frames > 0);
                // Odd frames paint pixels 0 to 5, so pixel 3 is red. Even frames paint pixel 0
                // only; there pixel 3 is red just when disposal 0 has left an earlier long run in
                // place, which cannot be so on frame 0.
                if (image.pixel(0, 0) != qRgb(255, 0, 0) || (image.pixel(3, 0) == qRgb(255, 0, 0)) != longRun)
                    return 2;
                // The far corner has no data in any frame. Red there would mean that a short frame
                // was filled up with its last colour.
                if (image.pixel(side - 1, side - 1) == qRgb(255, 0, 0))
                    return 3;
                ++frames;
            }
            // The read that finds the end leaves the last frame with the caller.
            if (image.isNull() || image.pixel(3, 0) != qRgb(255, 0, 0))
                return 4;
            // The exit code names the failure: 1 for a wrong frame count, 2 for a wrong run on row
            // 0, 3 for colour in the far corner and 4 for a last picture that was lost.
            return frames == 300 ? 0 : 1;
        },
        2048, 20000);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.exitCode, 0);
    // Touching the whole screen once per frame would move 300 * 144 MB, about 43 GB. The time
    // bound catches such work even when the pixels come out right.
    QVERIFY2(outcome.ms < 4000, qPrintable(QString("%1 ms").arg(outcome.ms)));
}

void tst_ImageFormats::apngMatchesPillow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blend over, no dispose") << "plain_over.apng";
    QTest::newRow("dispose background") << "background.apng";
    QTest::newRow("dispose previous") << "previous.apng";
    QTest::newRow("mixed operations") << "mixed.apng";
    QTest::newRow("hidden default image") << "hidden.apng";
}

// The reference comes from dumps next to the fixture: name.json holds size, frame count, loop
// count and durations, and name.N.rgba the raw pixels of frame N, such as mixed.apng.0.rgba.
void tst_ImageFormats::apngMatchesPillow()
{
    QFETCH(QString, name);
    QFile jsonFile(file(name + ".json"));
    QVERIFY(jsonFile.open(QIODevice::ReadOnly));
    const QJsonObject info = QJsonDocument::fromJson(jsonFile.readAll()).object();
    const QSize size(info["width"].toInt(), info["height"].toInt());
    const int pillowFrames = info["frames"].toInt();
    const int pillowLoop = info["loop"].toInt();
    const QJsonArray durations = info["durations"].toArray();
    // Pillow lists a hidden default image as its frame 0; it is not part of the animation.
    const int skip = name == "hidden.apng" ? 1 : 0;

    QImageReader reader(file(name));
    QCOMPARE(reader.format(), QByteArray("apng"));
    QCOMPARE(reader.imageCount(), pillowFrames - skip);
    // An APNG play count of 0 means endless, which Qt expresses as -1. Other counts are passed on
    // unchanged.
    QCOMPARE(reader.loopCount(), pillowLoop == 0 ? -1 : pillowLoop);
    QCOMPARE(reader.size(), size);
    // The counter keeps Pillow's numbering, so durations and dump names match. For hidden.apng it
    // starts at 1 while the reader delivers its own first frame.
    for (int i = skip; i < pillowFrames; ++i) {
        QImage image;
        QVERIFY2(reader.read(&image), qPrintable(QString("frame %1").arg(i)));
        QCOMPARE(reader.nextImageDelay(), durations[i].toInt());
        QFile raw(file(QString("%1.%2.rgba").arg(name).arg(i)));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        // This QImage only wraps the bytes and does not copy them, so they have to live until the
        // comparison is done. The dump must hold width * height * 4 bytes; no stride is needed, as
        // rows of 4-byte pixels have no padding.
        const QImage expected(reinterpret_cast<const uchar *>(bytes.constData()), size.width(), size.height(),
                              QImage::Format_RGBA8888);
        // A tolerance of 1 allows for different rounding when partly transparent pixels are
        // blended.
        QVERIFY2(nearlyEqual(image, expected, 1), qPrintable(QString("frame %1 differs").arg(i)));
    }
    QImage image;
    QVERIFY(!reader.read(&image));
}

void tst_ImageFormats::apngDelays()
{
    struct Case { quint16 num, den; int ms; };
    // Each case is numerator, denominator and expected milliseconds. 1/3 s rounds down to 333 and
    // 2/3 s up to 667, which tells rounding from truncation. A denominator of 0 counts as 100, so
    // 5/0 gives 50 ms.
    const QList<Case> cases{{1, 100, 10}, {1, 3, 333}, {2, 3, 667}, {5, 0, 50}};
    QList<ApngFrame> frames;
    for (const Case &c : cases) {
        ApngFrame f;
        f.image = filled(3, 2, qRgb(c.num * 40, 0, 0));
        f.delayNum = c.num;
        f.delayDen = c.den;
        frames << f;
    }
    QByteArray data = apng(QSize(3, 2), frames, 3);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "apng");
    QCOMPARE(reader.loopCount(), 3);
    for (const Case &c : cases) {
        QImage image;
        QVERIFY(reader.read(&image));
        QCOMPARE(reader.nextImageDelay(), c.ms);
    }
}

void tst_ImageFormats::apngMalformedAnimations_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("frames");    // what imageCount() says and read() delivers
    QTest::addColumn<QRgb>("firstColour");

    const QSize size(8, 6);
    const QRgb defaultColour = qRgb(250, 250, 0);
    QList<ApngFrame> frames;
    for (int i = 0; i < 3; ++i) {
        ApngFrame f;
        f.image = filled(8, 6, i == 0 ? defaultColour : qRgb(0, 80 * i, 200));
        frames << f;
    }
    const QByteArray actl = chunk("acTL", be32(3) + be32(0));
    const QByteArray head = signature() + ihdr(8, 6);
    const QByteArray idat = chunk("IDAT", pixelData(frames[0].image));
    const QByteArray iend = chunk("IEND", QByteArray());
    // Builds one later frame with freely chosen sequence numbers for its fcTL and its fdAT chunk,
    // so that a row can break the numbering without touching the pixels.
    auto frameChunks = [&](int i, quint32 fcSeq, quint32 dataSeq) {
        return fcTL(fcSeq, frames[i]) + chunk("fdAT", be32(dataSeq) + pixelData(frames[i].image));
    };
    // One counter runs through fcTL and fdAT together: 0 for the first frame, 1 and 2 for the
    // second, 3 and 4 for the third. IDAT has no number. The rows below each depart from this
    // sequence in one respect.
    const QByteArray good = head + actl + fcTL(0, frames[0]) + idat + frameChunks(1, 1, 2) + frameChunks(2, 3, 4) + iend;

    // Shows that the builders produce a file that plays. Without it the other rows could fall back
    // to one frame for a reason of their own.
    QTest::newRow("valid (control)") << good << 3 << defaultColour;
    QTest::newRow("frame chunks but no acTL")
        << head + fcTL(0, frames[0]) + idat + frameChunks(1, 1, 2) + iend << 1 << defaultColour;
    QTest::newRow("acTL after the image data")
        << head + fcTL(0, frames[0]) + idat + actl + frameChunks(1, 1, 2) + frameChunks(2, 3, 4) + iend << 1
        << defaultColour;
    QByteArray zero = good;
    // The whole chunk is exchanged for a newly built one, so the frame count is what the reader
    // has to object to.
    zero.replace(actl, chunk("acTL", be32(0) + be32(0)));
    QTest::newRow("acTL of 0 frames") << zero << 1 << defaultColour;
    QByteArray huge = good;
    // 0x80000000 is one more than the largest integer PNG allows, and it turns negative when
    // stored in a signed 32-bit variable.
    huge.replace(actl, chunk("acTL", be32(0x80000000u) + be32(0)));
    QTest::newRow("acTL of 2^31 frames") << huge << 1 << defaultColour;
    QTest::newRow("second acTL")
        << head + actl + actl + fcTL(0, frames[0]) + idat + frameChunks(1, 1, 2) + frameChunks(2, 3, 4) + iend << 1
        << defaultColour;
    // The third frame uses 4 and 5 where 3 and 4 are due. One gap invalidates the animation as a
    // whole, so the intact second frame is not shown either.
    QTest::newRow("sequence number missing")
        << head + actl + fcTL(0, frames[0]) + idat + frameChunks(1, 1, 2) + frameChunks(2, 4, 5) + iend << 1
        << defaultColour;
    QTest::newRow("sequence number repeated")
        << head + actl + fcTL(0, frames[0]) + idat + frameChunks(1, 1, 2) + frameChunks(2, 2, 3) + iend << 1
        << defaultColour;
    QTest::newRow("sequence out of order")
        << head + actl + fcTL(0, frames[0]) + idat + frameChunks(1, 2, 1) + frameChunks(2, 3, 4) + iend << 1
        << defaultColour;
    // Four frames are announced and three are present. Unlike the damaged frames further down, a
    // wrong count leaves only the default image.
    QTest::newRow("fewer frames than announced")
        << head + chunk("acTL", be32(4) + be32(0)) + fcTL(0, frames[0]) + idat + frameChunks(1, 1, 2)
            + frameChunks(2, 3, 4) + iend
        << 1 << defaultColour;
    QTest::newRow("more frames than announced")
        << head + chunk("acTL", be32(2) + be32(0)) + fcTL(0, frames[0]) + idat + frameChunks(1, 1, 2)
            + frameChunks(2, 3, 4) + iend
        << 1 << defaultColour;
    // A hidden default image is the picture shown when the animation is invalid.
    QTest::newRow("hidden default, broken sequence")
        << head + chunk("acTL", be32(2) + be32(0)) + idat + frameChunks(1, 0, 1) + frameChunks(2, 5, 6) + iend << 1
        << defaultColour;
    // Damaged frame data drops that frame and the ones after it; the frames before it play.
    QByteArray badData = good;
    const qsizetype lastFdat = badData.lastIndexOf("fdAT");
    // Offset 10 from the type passes 4 type bytes, 4 sequence bytes and 2 bytes of the zlib
    // stream, so the change hits compressed data and leaves the chunk layout intact. XOR with a
    // nonzero value always changes the byte.
    badData[lastFdat + 10] = char(badData[lastFdat + 10] ^ 0x55);
    QTest::newRow("damaged last frame") << badData << 2 << defaultColour;
    // The cut leaves 4 bytes of the last frame's pixel data. The position was found in badData,
    // which has the same length and layout as good.
    QTest::newRow("cut inside the last frame") << good.left(lastFdat + 12) << 2 << defaultColour;
}

void tst_ImageFormats::apngMalformedAnimations()
{
    QFETCH(QByteArray, data);
    QFETCH(int, frames);
    QFETCH(QRgb, firstColour);
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ApngImageHandler handler;
    handler.setDevice(&buffer);
    QVERIFY(handler.canRead());
    // An animation reduced to its default image reports itself as "png", so the format follows
    // what is delivered and not which chunks are in the file.
    QCOMPARE(handler.format(), QByteArray(frames > 1 ? "apng" : "png"));
    int read = 0;
    QImage first;
    while (handler.canRead() && read < 10) {
        QImage image;
        // canRead() must not promise a frame that read() cannot deliver. With the damaged last
        // frame it has to turn false after 2 frames; a failing third read would end the test here.
        QVERIFY2(handler.read(&image), qPrintable(QString("frame %1").arg(read)));
        if (read == 0)
            first = image;
        ++read;
    }
    QCOMPARE(read, frames);
    // Asked after the loop, when the reader has met any damaged frame, so that the count agrees
    // with the frames it handed out.
    QCOMPARE(handler.imageCount(), frames);
    QCOMPARE(first.size(), QSize(8, 6));
    QCOMPARE(first.pixel(3, 3), firstColour);
}

void tst_ImageFormats::apngDetectedAfterPalette()
{
    // A suggested palette of 256 entries stands before the animation control chunk.
    QList<ApngFrame> frames;
    for (int i = 0; i < 2; ++i) {
        ApngFrame f;
        f.image = filled(4, 4, qRgb(40 * i, 10, 10));
        frames << f;
    }
    QByteArray data = apng(QSize(4, 4), frames, 0);
    // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13, CRC 4. The
    // palette therefore lands directly after IHDR. 768 bytes are 256 entries of 3.
    data.insert(8 + 25, chunk("PLTE", QByteArray(768, '\x20')));
    // The inserted chunk moves acTL back by 768 + 12 = 780 bytes, so a probe that looks only at
    // the first bytes would miss it.
    QVERIFY(data.indexOf("acTL") > 120);
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(ApngLayout::announcesAnimation(&buffer));
    // The probe has to leave the position alone, because QImageReader offers the same device to
    // other plug-ins afterwards.
    QCOMPARE(buffer.pos(), 0);
    ApngImageHandler handler;
    handler.setDevice(&buffer);
    QCOMPARE(handler.imageCount(), 2);
    // A plain picture announces nothing.
    QByteArray plain = png(filled(4, 4, qRgb(1, 2, 3)));
    QBuffer plainBuffer(&plain);
    QVERIFY(plainBuffer.open(QIODevice::ReadOnly));
    QVERIFY(!ApngLayout::announcesAnimation(&plainBuffer));
}

void tst_ImageFormats::apngPlainPng()
{
    QFile f(file("plain.png"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    ApngImageHandler handler;
    handler.setDevice(&f);
    QVERIFY(handler.canRead());
    QCOMPARE(handler.format(), QByteArray("png"));
    QCOMPARE(handler.imageCount(), 1);
    QCOMPARE(handler.loopCount(), 0);
    QCOMPARE(handler.option(QImageIOHandler::Animation).toBool(), false);
    QImage image;
    QVERIFY(handler.read(&image));
    QCOMPARE(handler.nextImageDelay(), 0);
    QCOMPARE(image.pixel(5, 5), qRgb(20, 30, 40));
    // A still picture is not counted as an animation frame, so the number stays -1 even after it
    // was read.
    QCOMPARE(handler.currentImageNumber(), -1);
    QVERIFY(!handler.read(&image));

    // Probing finds the plug-in for animations only: a plain PNG, and "png" itself, stay Qt's.
    QImageIOPlugin *plugin = staticPlugin("QApngPlugin");
    QVERIFY(plugin);
    // The handler above has consumed the file; the plug-in probe looks from the current position
    // and needs the start.
    f.seek(0);
    QCOMPARE(plugin->capabilities(&f, QByteArray()), QImageIOPlugin::Capabilities());
    QCOMPARE(f.pos(), 0);
    QFile animation(file("mixed.apng"));
    QVERIFY(animation.open(QIODevice::ReadOnly));
    QCOMPARE(plugin->capabilities(&animation, QByteArray()), QImageIOPlugin::CanRead);
    QCOMPARE(animation.pos(), 0);
    // The handler itself can decode a plain PNG, as shown above, but the plug-in must not claim
    // the name, or it would compete with Qt's reader for every PNG.
    QCOMPARE(plugin->capabilities(&f, "png"), QImageIOPlugin::Capabilities());
    // Without a device the format name alone decides.
    QCOMPARE(plugin->capabilities(nullptr, "apng"), QImageIOPlugin::CanRead);
    QFile gif(file("anim.gif"));
    QVERIFY(gif.open(QIODevice::ReadOnly));
    QCOMPARE(plugin->capabilities(&gif, QByteArray()), QImageIOPlugin::Capabilities());
}

void tst_ImageFormats::apngControlBeforeAnimationControl()
{
    // IHDR fcTL acTL IDAT fcTL fdAT IEND: the default image's fcTL may come before the acTL, and
    // the default image (red) is then the first frame, before the green one.
    ApngFrame red;
    red.image = filled(4, 3, qRgb(255, 0, 0));
    ApngFrame green;
    green.image = filled(4, 3, qRgb(0, 255, 0));
    // The sequence numbers 0, 1 and 2 run in file order. acTL carries none, so its place after the
    // first fcTL does not disturb the count.
    QByteArray data = signature() + ihdr(4, 3) + fcTL(0, red) + chunk("acTL", be32(2) + be32(0))
        + chunk("IDAT", pixelData(red.image)) + fcTL(1, green)
        + chunk("fdAT", be32(2) + pixelData(green.image)) + chunk("IEND", QByteArray());
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer, "apng");
    QCOMPARE(reader.imageCount(), 2);
    QImage image;
    QVERIFY(reader.read(&image));
    QCOMPARE(image.pixel(1, 1), qRgb(255, 0, 0));
    QVERIFY(reader.canRead());
    QVERIFY(reader.read(&image));
    QCOMPARE(image.pixel(1, 1), qRgb(0, 255, 0));
    QVERIFY(!reader.canRead());
    QVERIFY(!reader.read(&image));
}

void tst_ImageFormats::plainPngLeftToQt()
{
    // A plain PNG is read by Qt's own reader, which takes one that lacks only its end chunk's CRC.
    QByteArray data = png(filled(5, 4, qRgb(10, 20, 30)));
    // The last 4 bytes of a PNG are the CRC of IEND, so all pixel data is still there.
    data.chop(4);
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // No format is given, so the plug-ins are asked to recognise the content. The APNG plug-in has
    // to decline for Qt's reader to get the file.
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(5, 4));
    QCOMPARE(image.pixel(2, 2), qRgb(10, 20, 30));
}

void tst_ImageFormats::apngHiddenDefaultAndFirstDispose()
{
    // Hidden default image (green) and a first frame that disposes PREVIOUS over blend OVER: the
    // first frame is composed with SOURCE and disposed as BACKGROUND.
    ApngFrame first;
    first.image = filled(4, 4, qRgba(255, 0, 0, 128));
    // In fcTL a blend of 1 is OVER and a dispose of 2 is PREVIOUS. Nothing precedes the first
    // frame, so there is no picture to blend onto and none to restore.
    first.blend = 1;
    first.dispose = 2;
    ApngFrame second;
    second.image = filled(2, 2, qRgb(0, 0, 255));
    // The second frame covers (1, 1) to (2, 2) only. Pixel (0, 0) is outside it and shows just
    // what disposing of the first frame left behind.
    second.x = 1;
    second.y = 1;
    second.blend = 1;
    QByteArray data = apng(QSize(4, 4), {first, second}, 0, filled(4, 4, qRgb(0, 255, 0)));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "apng");
    QCOMPARE(reader.imageCount(), 2);
    QCOMPARE(reader.loopCount(), -1);
    QImage image;
    QVERIFY(reader.read(&image));
    QCOMPARE(image.pixel(0, 0), qRgba(255, 0, 0, 128)); // SOURCE: not blended onto anything
    QVERIFY(reader.read(&image));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);            // the first frame was cleared
    QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 255));
    QVERIFY(!reader.read(&image));
    QCOMPARE(reader.currentImageNumber(), -1);
}

void tst_ImageFormats::apngKeptFramesAndRewind()
{
    QList<ApngFrame> frames;
    for (int i = 0; i < 12; ++i) {
        ApngFrame f;
        // Each frame has one colour of its own, so a single pixel tells which frame came back:
        // frame 3 is (60, 195, 0).
        f.image = filled(16, 16, qRgb(20 * i, 255 - 20 * i, 0));
        frames << f;
    }
    QByteArray data = apng(QSize(16, 16), frames, 0);

    // Within the budget the first frame is kept: a jump back returns it without decoding.
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        ApngImageHandler handler;
        handler.setDevice(&buffer);
        QImage image;
        for (int i = 0; i < 12; ++i)
            QVERIFY(handler.read(&image));
        QVERIFY(!handler.read(&image));
        QCOMPARE(handler.currentImageNumber(), -1);
        const qint64 end = buffer.pos();
        QVERIFY(handler.jumpToImage(0));
        QVERIFY(handler.read(&image));
        QCOMPARE(image.pixel(0, 0), qRgb(0, 255, 0));
        // The unmoved device position is the evidence that the frame came from memory; decoding it
        // again would have meant reading the file.
        QCOMPARE(buffer.pos(), end);
    }
    // With a budget of two frames older ones are dropped and decoded again when asked for.
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        ApngImageHandler handler;
        handler.setDevice(&buffer);
        // 2 * 16 * 16 * 4 = 2048 bytes, room for two of the twelve frames of 1024 bytes.
        handler.reader()->setFrameBudget(2 * 16 * 16 * 4);
        QImage image;
        for (int i = 0; i < 12; ++i) {
            QVERIFY(handler.read(&image));
            QCOMPARE(image.pixel(3, 3), qRgb(20 * i, 255 - 20 * i, 0));
        }
        // After twelve reads frame 3 is long gone from a budget of two. Since a frame builds on
        // those before it, getting it back means decoding up to it again.
        QVERIFY(handler.jumpToImage(3));
        QVERIFY(handler.read(&image));
        QCOMPARE(image.pixel(3, 3), qRgb(60, 195, 0));
    }
    // The device rewound by its user: a fresh decode from the start, not the spent one.
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        ApngImageHandler handler;
        handler.setDevice(&buffer);
        QImage image;
        QVERIFY(handler.read(&image));
        QVERIFY(handler.read(&image));
        buffer.seek(0);
        QVERIFY(handler.jumpToImage(0));
        QVERIFY(handler.read(&image));
        QCOMPARE(image.pixel(0, 0), qRgb(0, 255, 0));
        // The second read shows that decoding really goes on from the start, with frame 1 next,
        // and that frame 0 was not merely served from memory.
        QVERIFY(handler.read(&image));
        QCOMPARE(image.pixel(0, 0), qRgb(20, 235, 0));
    }
}

void tst_ImageFormats::apngInterlacedPlainPng()
{
    QFile f(file("interlaced.png"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Naming the format sends this plain PNG to our reader, which would decline it if it were only
    // probed.
    QImageReader reader(&f, "apng");
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(50, 40));
    // In Adam7 order row 39, being odd, arrives with the last pass and (0, 0) with the first, so
    // the two pixels cover both ends of the interlacing.
    QCOMPARE(image.pixel(49, 39), qRgb(10, 200, 30));
    QCOMPARE(image.pixel(0, 0), qRgb(10, 200, 30));
}

void tst_ImageFormats::apngThroughQMovie()
{
    // mixed.apng plays twice: the second pass shows the same five frames again.
    QMovie movie(file("mixed.apng"));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.format(), QByteArray("apng"));
    QCOMPARE(movie.frameCount(), 5);
    QCOMPARE(movie.loopCount(), 2);
    QList<QImage> shown;
    connect(&movie, &QMovie::frameChanged, this, [&] { shown << argb(movie.currentImage()); });
    // The spy is connected before the movie starts, so the signal cannot be missed.
    QSignalSpy finished(&movie, &QMovie::finished);
    // Four times the normal speed, to keep both passes well within the 5 seconds allowed below.
    movie.setSpeed(400);
    movie.start();
    QVERIFY(finished.wait(5000));
    // Two passes of five frames. The check also keeps shown[i + 5] within range.
    QVERIFY2(shown.size() >= 10, qPrintable(QString::number(shown.size())));
    for (int i = 0; i < 5; ++i)
        QVERIFY(shown[i] == shown[i + 5]);
    // A movie stuck on one picture would pass the comparison above; two different neighbours rule
    // that out.
    QVERIFY(shown[0] != shown[1]);
}

// ---- HEIF -----------------------------------------------------------------------------------

void tst_ImageFormats::heicSingleWithAlpha()
{
    QImage source(32, 24, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    // The left half, columns 0 to 15, becomes opaque red and the right half stays transparent, so
    // one picture checks both ends of the alpha range.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 16; ++x)
            source.setPixel(x, y, qRgb(200, 40, 40));
    const QString path = makeHeic("alpha.heic", source);
    QVERIFY(!path.isEmpty());

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("heic"));
    QCOMPARE(reader.size(), QSize(32, 24));
    QCOMPARE(reader.imageCount(), 1);
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(32, 24));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(4, 4)), 255);
    // HEVC is lossy for the alpha plane as well, so nearly transparent is accepted.
    QVERIFY(qAlpha(image.pixel(28, 20)) < 10);
    QVERIFY(qAbs(qRed(image.pixel(4, 4)) - 200) < 20);

    // One picture: a second read fails; a jump back to it gives the same picture again.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QHeifHandler handler;
    handler.setDevice(&f);
    QImage a, b;
    QVERIFY(handler.read(&a));
    QVERIFY(!handler.read(&b));
    // An index past the end is refused, and the valid jump after it must still work.
    QVERIFY(!handler.jumpToImage(1));
    QVERIFY(handler.jumpToImage(0));
    QVERIFY(handler.read(&b));
    // Equality can be exact despite lossy coding, since the same file is decoded both times.
    QCOMPARE(a, b);
}

void tst_ImageFormats::heicMultiImagePrimaryFirst()
{
    // Two images, the second one primary: written through libheif directly.
    heif_context *ctx = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    // Needs a libheif that has an HEVC encoder; without one the test fails here.
    QVERIFY(heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &encoder).code == heif_error_Ok);
    heif_encoder_set_lossy_quality(encoder, 90);
    const QList<QPair<QSize, QRgb>> pictures{{QSize(16, 16), qRgb(220, 0, 0)}, {QSize(24, 20), qRgb(0, 0, 220)}};
    heif_image_handle *last = nullptr;
    for (const auto &p : pictures) {
        heif_image *img = nullptr;
        heif_image_create(p.first.width(), p.first.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &img);
        heif_image_add_plane(img, heif_channel_interleaved, p.first.width(), p.first.height(), 8);
        int stride = 0;
        // Rows in a libheif plane may be longer than width * 3 bytes, so pixels are addressed
        // through the stride it returns.
        uint8_t *plane = heif_image_get_plane(img, heif_channel_interleaved, &stride);
        for (int y = 0; y < p.first.height(); ++y)
            for (int x = 0; x < p.first.width(); ++x) {
                plane[y * stride + 3 * x] = uint8_t(qRed(p.second));
                plane[y * stride + 3 * x + 1] = uint8_t(qGreen(p.second));
                plane[y * stride + 3 * x + 2] = uint8_t(qBlue(p.second));
            }
        // The handle of the previous picture is given back before the encoder call overwrites the
        // pointer. After the loop last belongs to the second picture, which is then made primary.
        if (last)
            heif_image_handle_release(last);
        QVERIFY(heif_context_encode_image(ctx, img, encoder, nullptr, &last).code == heif_error_Ok);
        heif_image_release(img);
    }
    heif_context_set_primary_image(ctx, last);
    heif_image_handle_release(last);
    heif_encoder_release(encoder);
    const QString path = file("multi.heic");
    QVERIFY(heif_context_write_to_file(ctx, path.toLocal8Bit().constData()).code == heif_error_Ok);
    heif_context_free(ctx);

    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), 2);
    QCOMPARE(reader.size(), QSize(24, 20));
    QImage image = reader.read();
    QCOMPARE(image.size(), QSize(24, 20)); // the primary image first
    QVERIFY(qBlue(image.pixel(5, 5)) > 180);
    image = reader.read();                 // then the others, so sequential readers see them
    QCOMPARE(image.size(), QSize(16, 16));
    QVERIFY(qRed(image.pixel(5, 5)) > 180);
    QVERIFY(!reader.canRead());
    QVERIFY(reader.read().isNull());

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QHeifHandler handler;
    handler.setDevice(&f);
    QVERIFY(!handler.jumpToNextImage()); // no context yet
    QCOMPARE(handler.currentImageNumber(), -1);
    QVERIFY(!handler.jumpToImage(2));
    // The primary picture counts as index 0, so index 1 is the one written first, 16 x 16 and red.
    QVERIFY(handler.jumpToImage(1));
    QVERIFY(handler.read(&image));
    QCOMPARE(image.size(), QSize(16, 16));
}

void tst_ImageFormats::heicCanReadLoop()
{
    // A loop driven by canRead() sees every image once and then stops, even when the count and
    // the size were asked first; the format stays known.
    const QString single = makeHeic("loop_single", filled(12, 10, qRgb(0, 200, 0)), {});
    QVERIFY(!single.isEmpty());
    // multi.heic comes from heicMultiImagePrimaryFirst(), so this test cannot be run on its own.
    // The other file has no suffix, and its format can only be found from its content.
    for (const auto &[path, count] : {std::pair{file("multi.heic"), 2}, std::pair{single, 1}}) {
        QImageReader reader(path);
        QCOMPARE(reader.imageCount(), count);
        QVERIFY(reader.size().isValid());
        QVERIFY(reader.format().startsWith("hei"));
        int read = 0;
        while (reader.canRead() && read < 10) {
            QVERIFY(!reader.read().isNull());
            ++read;
        }
        // The loop's bound of 10 is well above both counts, so a reader that never stops fails
        // here and does not hang.
        QCOMPARE(read, count);
        // Past the last image a read fails with the reader's usual error.
        QVERIFY(reader.read().isNull());
        QCOMPARE(reader.error(), QImageReader::InvalidDataError);
    }
}

void tst_ImageFormats::heicProbe_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("expected");
    // A box starts with its length as 4 bytes, here 24, followed by the type and, for ftyp, the
    // main brand. The zeros make the explicit length necessary.
    const QByteArray box("\x00\x00\x00\x18", 4);
    QTest::newRow("mif1") << box + "ftypmif1" << int(QHeifHandler::Heif);
    QTest::newRow("msf1") << box + "ftypmsf1" << int(QHeifHandler::HeifSequence);
    QTest::newRow("heic") << box + "ftypheic" << int(QHeifHandler::Heic);
    QTest::newRow("heix") << box + "ftypheix" << int(QHeifHandler::Heic);
    QTest::newRow("hevc") << box + "ftyphevc" << int(QHeifHandler::HeicSequence);
    QTest::newRow("hevx") << box + "ftyphevx" << int(QHeifHandler::HeicSequence);
    // AVIF shares the container format but holds AV1 pictures, so the brand is all that tells it
    // apart.
    QTest::newRow("avif") << box + "ftypavif" << int(QHeifHandler::NotHeif);
    QTest::newRow("ftyp elsewhere") << QByteArray("\x00\x00\x00\x00\x00ftypheic", 13) << int(QHeifHandler::NotHeif);
    // 11 bytes: the length, "ftyp" and three letters of a brand, one short of the 12 needed. The
    // literal is split because the f would otherwise be read as another hex digit of \x18.
    QTest::newRow("too short") << QByteArray("\x00\x00\x00\x18" "ftyphei", 11) << int(QHeifHandler::NotHeif);
}

void tst_ImageFormats::heicProbe()
{
    QFETCH(QByteArray, head);
    QFETCH(int, expected);
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(int(QHeifHandler::probeHeifFormat(&buffer)), expected);
    // Probing must not consume the device, since the reading that follows starts from the same
    // position.
    QCOMPARE(buffer.pos(), 0);
}

void tst_ImageFormats::heicWriteReadBack()
{
    // The writer finds libheif's HEVC encoder on this system: what it writes reads back.
    QImage source(40, 30, QImage::Format_RGB32);
    source.fill(qRgb(30, 160, 90));
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            source.setPixel(x, y, qRgb(220, 30, 200));
    const QString path = file("written.heic");
    QImageWriter writer(path, "heic");
    writer.setQuality(90);
    QVERIFY2(writer.write(source), qPrintable(writer.errorString()));
    const QImage back = readImage(path);
    QCOMPARE(back.size(), QSize(40, 30));
    // Two points in each half, all well away from the border at column 20, where lossy coding
    // mixes the colours.
    for (const QPoint &p : {QPoint(5, 5), QPoint(10, 25), QPoint(30, 5), QPoint(35, 25)}) {
        const QRgb want = source.pixel(p), got = back.pixel(p);
        // The halves differ by 190 in red, 130 in green and 110 in blue, so a margin of 25 allows
        // for coding loss but not for swapped halves or channels.
        QVERIFY2(qAbs(qRed(want) - qRed(got)) < 25 && qAbs(qGreen(want) - qGreen(got)) < 25
                     && qAbs(qBlue(want) - qBlue(got)) < 25,
                 qPrintable(QString("%1,%2: %3").arg(p.x()).arg(p.y()).arg(got, 8, 16)));
    }

    // Capabilities: a writable device without HEIF data can only be written.
    QByteArray bytes("not a heif file at all");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    QImageIOPlugin *plugin = staticPlugin("QHeifPlugin");
    QVERIFY(plugin);
    QCOMPARE(plugin->capabilities(&buffer, QByteArray()), QImageIOPlugin::CanWrite);
    // Without a device there is no content to look at, so the name alone grants both directions.
    QCOMPARE(plugin->capabilities(nullptr, "heif"), QImageIOPlugin::CanRead | QImageIOPlugin::CanWrite);
    QCOMPARE(plugin->capabilities(nullptr, "png"), QImageIOPlugin::Capabilities());
}

// ---- RAW ------------------------------------------------------------------------------------

void tst_ImageFormats::rawPreviewAndOrientation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("portrait");
    QTest::newRow("bitmap preview, orientation 1") << "bitmap_o1.dng" << false;
    // Orientation 6 means the picture has to be turned a quarter clockwise for display, so the
    // stored 64 x 48 is shown as 48 x 64.
    QTest::newRow("bitmap preview, orientation 6") << "bitmap_o6.dng" << true;
    QTest::newRow("jpeg preview, orientation 1") << "jpeg_o1.dng" << false;
    QTest::newRow("jpeg preview, orientation 6") << "jpeg_o6.dng" << true;
}

void tst_ImageFormats::rawPreviewAndOrientation()
{
    QFETCH(QString, name);
    QFETCH(bool, portrait);
    const QSize full = portrait ? QSize(48, 64) : QSize(64, 48);
    const QSize small = portrait ? QSize(12, 16) : QSize(16, 12);

    QImageReader sizes(file(name));
    QCOMPARE(sizes.format(), QByteArray("raw"));
    // The size is given as displayed, already turned, before anything is decoded.
    QCOMPARE(sizes.size(), full);

    // Smaller than the preview: the preview, turned as the camera was held, scaled exactly.
    debugLines.clear();
    auto previous = qInstallMessageHandler(recordDebug);
    QImageReader reader(file(name));
    reader.setScaledSize(small);
    const QImage preview = reader.read();
    QImageReader whole(file(name));
    const QImage decoded = whole.read();
    // Put back before the first check: a failing check returns from the slot at once and would
    // leave recordDebug() installed for the tests after it.
    qInstallMessageHandler(previous);
    // The smaller size comes from the preview, the whole size from the raw data; neither read
    // prints anything.
    QVERIFY(showsPreview(preview));
    QVERIFY(!showsPreview(decoded));
    QCOMPARE(debugLines, QStringList());

    QCOMPARE(preview.size(), small);
    // The preview's left half is red, its right half blue; turned clockwise red is on top.
    const QRgb red = portrait ? preview.pixel(small.width() / 2, 1) : preview.pixel(1, small.height() / 2);
    // The samples lie one pixel inside opposite edges. Landscape 16 x 12 uses (1, 6) for red and
    // (14, 6) for blue, portrait 12 x 16 uses (6, 1) and (6, 14).
    const QRgb blue = portrait ? preview.pixel(small.width() / 2, small.height() - 2)
                               : preview.pixel(small.width() - 2, small.height() / 2);
    QVERIFY2(qRed(red) > 180 && qBlue(red) < 80, qPrintable(QString::number(red, 16)));
    QVERIFY2(qBlue(blue) > 180 && qRed(blue) < 80, qPrintable(QString::number(blue, 16)));

    QCOMPARE(decoded.size(), full);
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x)
            QCOMPARE(qAlpha(decoded.pixel(x, y)), 255);
}

void tst_ImageFormats::rawPortraitPreviewSizeTest()
{
    // The preview of the portrait file is 24 x 32 as shown; 24 x 40 is not smaller than it, so the
    // raw data is decoded (comparing with the stored 32 x 24 would wrongly take the preview).
    debugLines.clear();
    auto previous = qInstallMessageHandler(recordDebug);
    QImageReader reader(file("bitmap_o6.dng"));
    reader.setScaledSize(QSize(24, 40));
    const QImage image = reader.read();
    QImageReader smaller(file("bitmap_o6.dng"));
    // This size shares the preview's width of 24 and is one row shorter, so the preview serves:
    // one equal side does not rule it out.
    smaller.setScaledSize(QSize(24, 31));
    const QImage fromPreview = smaller.read();
    qInstallMessageHandler(previous);
    QVERIFY(!showsPreview(image));
    QVERIFY(showsPreview(fromPreview));
    QCOMPARE(debugLines, QStringList());
    // The result has exactly the size asked for, although 24 x 40 does not keep the picture's
    // proportions.
    QCOMPARE(image.size(), QSize(24, 40));
    QCOMPARE(fromPreview.size(), QSize(24, 31));
}

void tst_ImageFormats::rawFallbacks()
{
    // A preview that cannot be decoded falls back to the raw data.
    for (const char *name : {"badpreview.dng", "badbitmap.dng"}) {
        QImageReader reader(file(name));
        reader.setScaledSize(QSize(8, 6));
        const QImage image = reader.read();
        // Only the size is compared, as the point is that a picture comes back at all.
        QCOMPARE(image.size(), QSize(8, 6));
    }
    // Raw data declared far beyond the allocation limit is refused before LibRaw unpacks it;
    // its small preview still reads.
    QImageReader huge(file("huge.dng"));
    // The size is still reported, so a caller can learn how large the picture is even though
    // read() refuses its 3,600,000,000 pixels.
    QCOMPARE(huge.size(), QSize(60000, 60000));
    QVERIFY(huge.read().isNull());
    QImageReader hugePreview(file("huge.dng"));
    hugePreview.setScaledSize(QSize(16, 12));
    QCOMPARE(hugePreview.read().size(), QSize(16, 12));

    // An empty scaled size gives the default size, not a null picture.
    QFile f(file("jpeg_o1.dng"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&f);
    // QSize(0, 0) counts as valid in Qt but is empty, so a test with isValid() alone would not
    // catch it.
    handler.setOption(QImageIOHandler::ScaledSize, QSize(0, 0));
    QImage image;
    QVERIFY(handler.read(&image));
    QCOMPARE(image.size(), QSize(64, 48));
    QCOMPARE(handler.option(QImageIOHandler::ImageFormat).toInt(), int(QImage::Format_RGB32));
}

void tst_ImageFormats::rawOnePicturePerFile()
{
    QFile f(file("bitmap_o1.dng"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&f);
    QVERIFY(handler.canRead());
    QImage image;
    QVERIFY(handler.read(&image));
    // A file holds one picture for this handler, so canRead() turns false as soon as it has been
    // delivered.
    QVERIFY(!handler.canRead());
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!handler.read(&image)); // at once: nothing is decoded again
    QVERIFY(timer.elapsed() < 1000);

    // The same rule seen through QImageReader, whose users loop on canRead(). The bound of 5 ends
    // the loop if the rule is broken.
    QImageReader reader(file("bitmap_o1.dng"));
    int read = 0;
    while (reader.canRead() && read < 5) {
        QVERIFY(!reader.read().isNull());
        ++read;
    }
    QCOMPARE(read, 1);
}

void tst_ImageFormats::rawStrippedRefused()
{
    // The raw data is gone: the file's full picture is refused, its preview still reads.
    QImageReader reader(file("stripped.dng"));
    // The size comes from metadata that is still present, so a valid size does not promise a
    // readable picture.
    QCOMPARE(reader.size(), QSize(64, 48));
    QVERIFY(reader.read().isNull());
    QImageReader preview(file("stripped.dng"));
    preview.setScaledSize(QSize(16, 12));
    QCOMPARE(preview.read().size(), QSize(16, 12));
}

void tst_ImageFormats::rawDeclaredBeyondItsData()
{
    // Compressed raw data declared at 8000 x 6000 in a file of a few kilobytes: refused at once,
    // not decoded into a large picture of noise.
    QImageReader reader(file("compressed_huge.dng"));
    QCOMPARE(reader.size(), QSize(8000, 6000));
    QElapsedTimer clock;
    // Started after the size query, so opening the file and reading its metadata are not timed,
    // only the refusal.
    clock.start();
    QVERIFY(reader.read().isNull());
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
}

void tst_ImageFormats::rawHeaderlessFile()
{
    // A camera that writes bare sensor data, known to the library by the file's size alone (a
    // Kodak C330: 2,247,168 bytes of 8-bit samples): its data starts at offset 0 and is whole.
    QByteArray data(2247168, 0);
    // One row has 1232 samples, and 2,247,168 / 1232 gives 1824 rows. Values grow to the right and
    // downwards and wrap past 255; sample 1240 is column 8 of row 1 and gets 40 + 1 + 0 = 41. The
    // pixels are not compared later, only the size.
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(40 + (i % 1232) / 8 + (i / 1232) / 6);
    const QString whole = file("c330.raw");
    QFile out(whole);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(data), data.size());
    // Closing writes out what QFile still buffers. The reader opens the file by name and
    // recognises it by its size, so every byte has to be there.
    out.close();
    QImageReader reader(whole);
    QCOMPARE(reader.size(), QSize(1216, 912));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(1216, 912));

    // One byte less is no longer a file of that camera.
    const QString cut = file("c330-cut.raw");
    QFile shorter(cut);
    QVERIFY(shorter.open(QIODevice::WriteOnly));
    QCOMPARE(shorter.write(data.left(data.size() - 1)), data.size() - 1);
    shorter.close();
    // Such a file has no header to go by, so once the size no longer matches nothing identifies
    // it.
    QVERIFY(QImageReader(cut).read().isNull());
}

void tst_ImageFormats::rawCapabilities()
{
    QImageIOPlugin *plugin = staticPlugin("QRawPlugin");
    QVERIFY(plugin);
    // Names are matched in lower case only, so a caller has to convert a suffix before asking.
    QCOMPARE(plugin->capabilities(nullptr, "CR2"), QImageIOPlugin::Capabilities());
    QCOMPARE(plugin->capabilities(nullptr, "cr2"), QImageIOPlugin::CanRead);
    QCOMPARE(plugin->capabilities(nullptr, "tif"), QImageIOPlugin::CanRead);
    // With neither a name nor a device there is nothing to judge by, and no capability is claimed.
    QCOMPARE(plugin->capabilities(nullptr, QByteArray()), QImageIOPlugin::Capabilities());
    QFile dng(file("bitmap_o1.dng"));
    QVERIFY(dng.open(QIODevice::ReadOnly));
    QCOMPARE(plugin->capabilities(&dng, QByteArray()), QImageIOPlugin::CanRead);
    QFile png(file("plain.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    QCOMPARE(plugin->capabilities(&png, QByteArray()), QImageIOPlugin::Capabilities());
    // As with the other probes, the device must be left where it was for the next plug-in.
    QCOMPARE(png.pos(), 0);

    RawIOHandler handler;
    handler.setDevice(&dng);
    QVERIFY(handler.canRead());
    QCOMPARE(handler.format(), QByteArray("raw"));
}

void tst_ImageFormats::ordinaryTiffStillLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("by suffix .tif") << "plain.tif" << QByteArray();
    QTest::newRow("by suffix .tiff") << "plain.tiff" << QByteArray();
    QTest::newRow("format tif") << "plain.tif" << QByteArray("tif");
    QTest::newRow("format tiff") << "plain.tiff" << QByteArray("tiff");
}

void tst_ImageFormats::ordinaryTiffStillLoads()
{
    // Qt's TIFF plug-in and ours both claim "tif" and "tiff": ordinary TIFFs must still load.
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QImageReader reader(file(name), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(21, 17));
    QCOMPARE(image.pixel(2, 2), qRgb(255, 0, 0));
    // The bottom right pixel of the 21 x 17 picture, so the last row and column were decoded too.
    QCOMPARE(image.pixel(20, 16), qRgb(0, 0, 0));

    // Qt's TIFF reader is the one that wins "tif": a DNG under a .tif name reads as a TIFF, its
    // first directory (the 32 x 24 preview), not as camera RAW.
    QVERIFY(QFile::exists(file("camera.tif")) || QFile::copy(file("bitmap_o1.dng"), file("camera.tif")));
    // Every row needs this copy, but QFile::copy() does not overwrite, so the first row to run
    // makes the file and the others reuse it.
    QCOMPARE(readImage(file("camera.tif"), format).size(), QSize(32, 24));

    // TIFF data under no name at all.
    QFile f(file(name));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // A buffer has no file name, so neither suffix nor format can help and the content decides.
    QImageReader anonymous(&buffer);
    QCOMPARE(anonymous.read().pixel(2, 2), qRgb(255, 0, 0));
}

// Selects the route a row takes: a handler used directly, the RAW plug-in's content probe, a plain
// QImageReader, or a reader passed to readWithinBudget(). The data column holds it as an int,
// hence the casts.
enum HostileRead { OurGifReader, OurRawReader, RawContentProbe, ReaderByName, ReaderWithinBudget };

void tst_ImageFormats::hostileFilesRefusedWithinBounds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("readable");

    const QString data = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/data/");
    const QString gif = data + "gif-runaway-memory.gif";
    const QString dng = data + "raw-probe-crash.dng";
    // The same bytes under a suffix that says nothing about RAW, so that only the content can lead
    // a reader to them.
    const QString renamed = file("raw-probe-crash.bin");
    QVERIFY(QFile::exists(renamed) || QFile::copy(dng, renamed));
    // 22000 x 22000 are 484,000,000 pixels, 484 MB even at one byte each. The file is generated
    // when first needed.
    const QString grey = file("grey-22000.png");
    QVERIFY(QFile::exists(grey) || run(python(), {QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/grey_png.py"), grey, "22000", "22000"}));

    QTest::newRow("GIF on a huge screen: our reader") << gif << int(OurGifReader) << false;
    QTest::newRow("GIF on a huge screen: within budget") << gif << int(ReaderWithinBudget) << false;
    QTest::newRow("DNG that crashes the library: RAW handler") << dng << int(OurRawReader) << false;
    QTest::newRow("DNG that crashes the library: by name") << dng << int(ReaderByName) << false;
    QTest::newRow("DNG that crashes the library: by content") << renamed << int(ReaderByName) << false;
    QTest::newRow("DNG that crashes the library: plug-in probe") << dng << int(RawContentProbe) << false;
    QTest::newRow("22000 x 22000 grey PNG: within budget") << grey << int(ReaderWithinBudget) << false;
    // The control rows expect success. If the bounded call itself refused everything, the rows
    // above would pass for the wrong reason and these would fail.
    QTest::newRow("control: small PNG within budget") << file("plain.png") << int(ReaderWithinBudget) << true;
    QTest::newRow("control: DNG through the RAW handler") << file("bitmap_o1.dng") << int(OurRawReader) << true;
    QTest::newRow("control: DNG by content") << file("bitmap_o1.dng") << int(RawContentProbe) << true;
}

void tst_ImageFormats::hostileFilesRefusedWithinBounds()
{
    // Each read runs in a child process under the program's allocation limit: a crash, a hang or
    // a runaway allocation shows up as a failure here instead of ending the test.
    QFETCH(QString, path);
    QFETCH(int, how);
    QFETCH(bool, readable);
    // The result becomes the exit code: 0 for refused and 1 for readable. 2 means that a probe
    // disagreed with the read or moved the device, 3 that the file did not open; no row expects
    // these, so they always fail.
    const auto read = [path, how]() -> int {
        QImageReader::setAllocationLimit(kImageAllocationLimitMB);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return 3;
        bool ok = false;
        if (how == OurGifReader || how == OurRawReader) {
            std::unique_ptr<QImageIOHandler> handler;
            if (how == OurGifReader)
                handler = std::make_unique<IQGifHandler>();
            else
                handler = std::make_unique<RawIOHandler>();
            handler->setDevice(&f);
            const bool probed = handler->canRead();
            // The read has to start at the beginning wherever canRead() left the device.
            f.seek(0);
            QImage image;
            // Reads until the handler stops, so trouble in a later frame is met too. A handler
            // that reports success with a null picture also ends the loop, and does not count as
            // readable.
            while (handler->read(&image) && !image.isNull())
                ok = true;
            // For RAW the answer of canRead() must match what read() then does. The GIF handler is
            // not held to this here.
            if (how == OurRawReader && probed != ok)
                return 2;
        } else if (how == RawContentProbe) {
            QImageIOPlugin *plugin = staticPlugin("QRawPlugin");
            ok = plugin && plugin->capabilities(&f, QByteArray()) == QImageIOPlugin::CanRead;
            // Checked whatever the probe answered: a refusal must leave the position at the start
            // just as an acceptance does.
            if (f.pos() != 0)
                return 2;
        } else {
            QImageReader reader(path);
            ok = !(how == ReaderWithinBudget ? readWithinBudget(reader) : reader.read()).isNull();
        }
        return ok ? 1 : 0;
    };
    // Taken before the bounded call, so that what the test program already holds is not charged to
    // the read.
    const qint64 before = membound::residentMb();
    const membound::Outcome outcome = membound::runBounded(read, 1536, 20000);
    QVERIFY2(outcome.finished, "the read did not end in time");
    // Tested before the exit code, which says nothing about the file if the child crashed.
    QVERIFY2(!outcome.crashed, "the read crashed");
    QCOMPARE(outcome.exitCode, readable ? 1 : 0);
    // The bound is on growth over the starting size, and it applies to refused and readable files
    // alike.
    QVERIFY2(outcome.peakMb - before < 300, qPrintable(QString("%1 MB").arg(outcome.peakMb - before)));
    QVERIFY2(outcome.ms < 10000, qPrintable(QString("%1 ms").arg(outcome.ms)));
}

// Supplies main() with the application object that the image plug-ins and QMovie's timers need.
// The moc include after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_ImageFormats)
#include "tst_imageformats.moc"
