/*
 * Checks GIF writing from opening the encoder to decoding the finished file. An encoder is opened
 * with a size and path, takes frames with a number, background and time in seconds, and completes
 * the file in finish. Placement is checked on composeFrame, where pixels are still exact; colours
 * read back from a file are compared with a tolerance. Tests that write files share one temporary
 * directory, so each needs its own file names. Qt reads most results, and gifsicle adds checks of
 * delays and looping where it is available.
 */
#include "media/AnimationEncoder.h"
#include "media/GIFEncoder.h"

#include "GifReadBack.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The default format has no alpha channel, so a test that needs see-through pixels must pass
// another format.
QImage solid(int w, int h, QColor c, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(c);
    return image;
}

// Compares alpha as well as the colours, so an opaque expected colour also proves that the decoded
// pixel is not transparent. The tolerance is inclusive and leaves room for the change of colours
// in a GIF palette.
bool near(QColor a, QColor b, int tolerance = 6)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

class TestGifEncoder : public QObject
{
    Q_OBJECT
private slots:
    void factory();
    void closedEncoderRefuses();
    void letterboxOpaque();
    void letterboxTransparent();
    void alphaFrameOnOpaqueBackground();
    void exactAndScaledUpFrames();
    void overlayIsStretched();
    void readBack_data();
    void readBack();
    void delaysDoNotDrift();
    void reverseSubmissionGivesSameFile();
    void unwritableFolder();

private:
    // Deleted with its contents when the test object goes. The encoders are local to their tests,
    // so they are gone by then.
    QTemporaryDir dir;
};

void TestGifEncoder::factory()
{
    std::unique_ptr<AnimationEncoder> gif(createEncoder(0));
    QVERIFY(dynamic_cast<GIFEncoder *>(gif.get()) != nullptr);
    // Only type 0 is expected to give an encoder here; the numbers on either side of it must give
    // null, which callers have to check for.
    QVERIFY(createEncoder(1) == nullptr);
    QVERIFY(createEncoder(-1) == nullptr);
}

void TestGifEncoder::closedEncoderRefuses()
{
    GIFEncoder encoder;
    const QImage frame = solid(8, 8, Qt::red);
    // addFrame returns 1 for an accepted frame, 0 for a refused one and -1 when there is no open
    // encoder or no image. finish returns 0 on success and -1 when nothing is open.
    QCOMPARE(encoder.addFrame(0, frame, Qt::black, 0), -1);
    QCOMPARE(encoder.finish(), -1);

    const QString path = dir.filePath("closed.gif");
    QCOMPARE(encoder.open(8, 8, 90, 0, path), 0);
    // A null image must not use up its number: the next call adds frame 0 and succeeds.
    QCOMPARE(encoder.addFrame(0, QImage(), Qt::black, 0), -1);
    QCOMPARE(encoder.addFrame(0, frame, Qt::black, 0), 1);
    QCOMPARE(encoder.addFrame(0, frame, Qt::black, 0), 0);  // the number is taken
    QCOMPARE(encoder.finish(), 0);
    // finish closes the encoder even when it succeeds, so later frames and a second finish get -1,
    // and the file already written stays.
    QCOMPARE(encoder.addFrame(1, frame, Qt::black, 0.1), -1);
    QCOMPARE(encoder.finish(), -1);
    QVERIFY(QFile::exists(path));

    // A failed set-up leaves no handle behind that would accept frames.
    GIFEncoder bad;
    QVERIFY(bad.open(0, 10, 90, 0, dir.filePath("bad.gif")) != 0);
    QCOMPARE(bad.addFrame(0, frame, Qt::black, 0), -1);
    QCOMPARE(bad.finish(), -1);
}

void TestGifEncoder::letterboxOpaque()
{
    const QString path = dir.filePath("opaque.gif");
    GIFEncoder encoder;
    QCOMPARE(encoder.open(480, 270, 90, 0, path), 0);
    // The square is scaled by 270 / 640 to 270 by 270 and centred: (480 - 270) / 2 = 105, so it
    // fills columns 105 to 374. The checks below sit on both sides of each edge.
    const QImage frame = solid(640, 640, QColor(220, 30, 30));
    const QImage picture = encoder.composeFrame(frame, QColor(20, 40, 200), QImage::Format_RGB888);
    QCOMPARE(picture.size(), QSize(480, 270));
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    QCOMPARE(picture.pixelColor(104, 135), QColor(20, 40, 200));
    QCOMPARE(picture.pixelColor(105, 0), QColor(220, 30, 30));
    QCOMPARE(picture.pixelColor(374, 269), QColor(220, 30, 30));
    QCOMPARE(picture.pixelColor(375, 135), QColor(20, 40, 200));

    QCOMPARE(encoder.addFrame(0, frame, QColor(20, 40, 200), 0), 1);
    QCOMPARE(encoder.finish(), 0);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 1);
    const QImage &out = r.frames[0];
    QCOMPARE(out.size(), QSize(480, 270));
    QVERIFY(near(out.pixelColor(50, 135), QColor(20, 40, 200)));
    QVERIFY(near(out.pixelColor(240, 135), QColor(220, 30, 30)));
    QVERIFY(near(out.pixelColor(430, 10), QColor(20, 40, 200)));
    // The opaque path has no transparency anywhere.
    for (int y = 0; y < out.height(); y += 7)
        for (int x = 0; x < out.width(); x += 7)
            QCOMPARE(qAlpha(out.pixel(x, y)), 255);
}

void TestGifEncoder::letterboxTransparent()
{
    const QString path = dir.filePath("transparent.gif");
    GIFEncoder encoder;
    QCOMPARE(encoder.open(480, 270, 90, 0, path), 0);
    const QImage frame = solid(640, 640, QColor(220, 30, 30));
    // The format has to carry alpha for the bands to stay transparent; RGB888, used for the opaque
    // case, could not hold it.
    const QImage picture = encoder.composeFrame(frame, QColor(Qt::transparent), QImage::Format_RGBA8888);
    QCOMPARE(qAlpha(picture.pixel(104, 135)), 0);
    QCOMPARE(qAlpha(picture.pixel(105, 135)), 255);
    QCOMPARE(encoder.addFrame(0, frame, QColor(Qt::transparent), 0), 1);
    QCOMPARE(encoder.finish(), 0);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 1);
    // Columns 10 and 470 lie in the left and right bands, so transparency must survive in the file
    // on both sides of the picture.
    QCOMPARE(qAlpha(r.frames[0].pixel(10, 135)), 0);
    QCOMPARE(qAlpha(r.frames[0].pixel(470, 135)), 0);
    QVERIFY(near(r.frames[0].pixelColor(240, 135), QColor(220, 30, 30)));
}

void TestGifEncoder::alphaFrameOnOpaqueBackground()
{
    const QString path = dir.filePath("alpha-on-opaque.gif");
    GIFEncoder encoder;
    QCOMPARE(encoder.open(40, 40, 90, 0, path), 0);
    // Only the left half is cleared, so a single frame shows both cases: background where the
    // frame is transparent, and the frame's own green elsewhere.
    QImage frame = solid(40, 40, QColor(0, 200, 0), QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x)
            frame.setPixel(x, y, qRgba(0, 0, 0, 0));
    QCOMPARE(encoder.addFrame(0, frame, QColor(250, 250, 0), 0), 1);
    QCOMPARE(encoder.finish(), 0);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 1);
    // The cleared pixels are black with alpha 0. Yellow here means they were blended onto the
    // background, not written as black or left transparent.
    QVERIFY(near(r.frames[0].pixelColor(5, 20), QColor(250, 250, 0)));
    QVERIFY(near(r.frames[0].pixelColor(35, 20), QColor(0, 200, 0)));
}

void TestGifEncoder::exactAndScaledUpFrames()
{
    GIFEncoder encoder;
    QCOMPARE(encoder.open(48, 27, 90, 0, dir.filePath("unused.gif")), 0);
    // Neighbouring pixels alternate between black and white, so any smoothing or a shift by one
    // pixel would change the image. A frame of the output size must come through untouched.
    QImage checker(48, 27, QImage::Format_RGB32);
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 48; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage same = encoder.composeFrame(checker, Qt::red, QImage::Format_RGB32);
    QCOMPARE(same, checker);

    // 16 by 9 grows by exactly 3 to 48 by 27. Green in both corners means the frame reaches the
    // edges and no red background is left there.
    const QImage small = solid(16, 9, Qt::green);
    const QImage up = encoder.composeFrame(small, Qt::red, QImage::Format_RGB32);
    QCOMPARE(up.pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(up.pixelColor(47, 26), QColor(Qt::green));
}

void TestGifEncoder::overlayIsStretched()
{
    GIFEncoder encoder;
    QCOMPARE(encoder.open(480, 270, 90, 0, dir.filePath("unused2.gif")), 0);
    // The overlay is square but must cover the whole 480 by 270 output, ignoring its own
    // proportions. Its five opaque columns out of ten then cover columns 0 to 239.
    QImage overlay(10, 10, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x)
            overlay.setPixel(x, y, qRgba(0, 0, 255, 255));
    encoder.setOverlay(overlay);
    const QImage picture = encoder.composeFrame(solid(640, 640, Qt::red), Qt::black, QImage::Format_RGB888);
    QCOMPARE(picture.pixelColor(5, 5), QColor(Qt::blue));      // over the band
    QCOMPARE(picture.pixelColor(200, 200), QColor(Qt::blue));  // over the frame
    // Past column 239 the overlay is transparent, so the frame shows up to column 374 and the
    // background band after it.
    QCOMPARE(picture.pixelColor(300, 200), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(470, 200), QColor(Qt::black));
}

void TestGifEncoder::readBack_data()
{
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("gifsicleLoop"); // -2 none, 0 forever, n repeats
    QTest::addColumn<int>("qtLoop");
    // The same setting reads differently in each tool: endless looping is 0 for the encoder and
    // gifsicle but -1 for Qt, while a single play is -1, -2 and 0.
    QTest::newRow("forever") << 0 << 0 << -1;
    QTest::newRow("three times") << 3 << 3 << 3;
    QTest::newRow("once") << -1 << -2 << 0;
}

void TestGifEncoder::readBack()
{
    QFETCH(int, repeat);
    QFETCH(int, gifsicleLoop);
    QFETCH(int, qtLoop);
    const QString path = dir.filePath(QString("readback%1.gif").arg(repeat));
    const QVector<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    // A frame lasts until the start of the next one, so uneven times give uneven delays: 0.25 -
    // 0.1 is 15 centiseconds and 0.52 - 0.5 is 2.
    const QVector<double> times = {0, 0.1, 0.25, 0.5, 0.52};
    GIFEncoder encoder;
    QCOMPARE(encoder.open(64, 32, 80, repeat, path), 0);
    for (int i = 0; i < colours.size(); ++i)
        QCOMPARE(encoder.addFrame(unsigned(i), solid(64, 32, colours[i]), Qt::black, times[i]), 1);
    QCOMPARE(encoder.finish(), 0);

    const QVector<int> expectedCs = {10, 15, 25, 2, 2};  // the last keeps the previous delay
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.size, QSize(64, 32));
    QCOMPARE(r.frames.size(), colours.size());
    QCOMPARE(r.loopCount, qtLoop);
    for (int i = 0; i < colours.size(); ++i) {
        // Each frame has a single colour, so a tighter tolerance than the default is enough. The
        // message gives the number of the frame that failed.
        QVERIFY2(near(r.frames[i].pixelColor(30, 15), colours[i], 2), qPrintable(QString::number(i)));
        QCOMPARE(r.delaysMs[i], expectedCs[i] * 10);
    }

    // QSKIP leaves the test at once, so this part comes last and the checks made through Qt still
    // count without gifsicle.
    const GifsicleInfo info = readWithGifsicle(path);
    if (!info.ok)
        QSKIP("gifsicle is not installed");
    QCOMPARE(info.frames, colours.size());
    QCOMPARE(info.screen, QSize(64, 32));
    QCOMPARE(info.loop, gifsicleLoop);
    QCOMPARE(info.delaysCs, expectedCs);
}

void TestGifEncoder::delaysDoNotDrift()
{
    // 30 frames per second do not divide into centiseconds: 3, 3, 4, 3, 3, 4, ...
    const QString path = dir.filePath("drift.gif");
    GIFEncoder encoder;
    QCOMPARE(encoder.open(16, 16, 70, 0, path), 0);
    // 31 frames have 30 gaps of a thirtieth of a second, which must add up to exactly 100
    // centiseconds. Rounding each gap to 3 on its own would reach only 90.
    const int n = 31;
    for (int i = 0; i < n; ++i)
        encoder.addFrame(unsigned(i), solid(16, 16, QColor::fromHsv(i * 11, 255, 255)), Qt::black, i / 30.0);
    QCOMPARE(encoder.finish(), 0);
    const GifsicleInfo info = readWithGifsicle(path);
    if (!info.ok)
        QSKIP("gifsicle is not installed");
    QCOMPARE(info.delaysCs.size(), n);
    int total = 0;
    for (int i = 0; i + 1 < n; ++i) {
        QVERIFY(info.delaysCs[i] == 3 || info.delaysCs[i] == 4);
        total += info.delaysCs[i];
        // Checks the running total against the rounded start time of the next frame. The first
        // totals are 3, 7 and 10, so the rounding error never builds up from one frame to the
        // next.
        QCOMPARE(total, qRound((i + 1) * 100 / 30.0));
    }
    // No later frame tells how long the last one lasts, so it repeats the delay before it.
    QCOMPARE(info.delaysCs[n - 1], info.delaysCs[n - 2]);
}

void TestGifEncoder::reverseSubmissionGivesSameFile()
{
    QVector<QImage> frames;
    for (int i = 0; i < 8; ++i) {
        QImage f(40, 30, QImage::Format_RGB32);
        QPainter p(&f);
        p.fillRect(f.rect(), QColor(30, 60, 90));
        p.fillRect(i * 4, 8, 10, 10, QColor(250, 200, 0));
        p.end();
        frames.push_back(f);
    }
    auto encode = [&](const QString &path, bool reverse) {
        GIFEncoder encoder;
        if (encoder.open(40, 30, 90, 0, path) != 0)
            return false;
        for (int k = 0; k < frames.size(); ++k) {
            // The number and time stay with their image, and only the order of the calls changes:
            // in reverse, the first call adds frame 7 at 0.35 seconds. The encoder must order
            // frames by number, not by arrival.
            const int i = reverse ? int(frames.size()) - 1 - k : k;
            if (encoder.addFrame(unsigned(i), frames[i], Qt::black, i * 0.05) != 1)
                return false;
        }
        return encoder.finish() == 0;
    };
    const QString forward = dir.filePath("forward.gif"), backward = dir.filePath("backward.gif");
    QVERIFY(encode(forward, false));
    QVERIFY(encode(backward, true));
    QFile a(forward), b(backward);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Comparing whole files also covers delays and palettes, which a comparison of decoded pixels
    // could miss. It relies on equal input giving equal bytes.
    QCOMPARE(b.readAll(), a.readAll());
    const ReadBack r = readWithQt(backward);
    QCOMPARE(r.frames.size(), frames.size());
    for (int i = 0; i < frames.size(); ++i)
        QVERIFY(near(r.frames[i].pixelColor(i * 4 + 5, 12), QColor(250, 200, 0)));
}

void TestGifEncoder::unwritableFolder()
{
    GIFEncoder encoder;
    const QString path = dir.filePath("missing-folder/out.gif");
    QVERIFY(encoder.open(16, 16, 90, 0, path) != 0);
    // A failed path differs from the zero width tested earlier: addFrame gives 0 here, not -1.
    // Callers should therefore treat any result other than 1 as a frame not added.
    QCOMPARE(encoder.addFrame(0, solid(16, 16, Qt::red), Qt::black, 0), 0);
    QVERIFY(encoder.finish() != 0);
    QVERIFY(!QFileInfo::exists(path));

    GIFEncoder system;
    // On Linux, /proc is a kernel file system where ordinary files cannot be created, so this
    // fails even when the tests run as root.
    QVERIFY(system.open(16, 16, 90, 0, "/proc/vandrel-test.gif") != 0);
    GIFEncoder empty;
    QVERIFY(empty.open(16, 16, 90, 0, QString()) != 0);
}

int runGifEncoderTests(int argc, char **argv)
{
    TestGifEncoder t;
    // QTest::qExec returns the number of failed tests, or a nonzero value for other trouble, which
    // the callers add to their exit code.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_gifencoder.moc"
