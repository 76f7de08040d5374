// The encoder library on its own: its C interface, the fidelity of what it writes, its memory
// bound and what a failure leaves behind.
#include "encoder/Encoder.h"
#include "encoder/GifWriter.h"
#include "encoder/LossyLzw.h"
#include "encoder/gifski.h"

#include "GifReadBack.h"

#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <random>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

GifskiSettings settings(int w, int h, int quality = 90, int repeat = 0)
{
    GifskiSettings s;
    s.width = uint32_t(w);
    s.height = uint32_t(h);
    s.quality = uint8_t(quality);
    s.fast = false;
    s.repeat = int16_t(repeat);
    return s;
}

// Frames are RGBA8888 images; their times are number * step seconds.
GifskiError encode(const QString &path, const QVector<QImage> &frames, QVector<int> order = {},
                   double step = 0.1, int quality = 90, double end = -1)
{
    if (order.isEmpty())
        for (int i = 0; i < frames.size(); ++i)
            order.push_back(i);
    const GifskiSettings s = settings(frames.first().width(), frames.first().height(), quality);
    gifski *g = gifski_new(&s);
    if (!g)
        return GIFSKI_NULL_ARG;
    GifskiError e = gifski_set_file_output(g, path.toUtf8().constData());
    for (int i : order) {
        if (e != GIFSKI_OK)
            break;
        const QImage &f = frames[i];
        e = gifski_add_frame_rgba_stride(g, uint32_t(i), uint32_t(f.width()), uint32_t(f.height()),
                                         uint32_t(f.bytesPerLine()), f.constBits(), i * step);
    }
    if (e == GIFSKI_OK && end >= 0)
        e = gifski_set_end_timestamp(g, end);
    if (e != GIFSKI_OK) {
        gifski_abandon(g);
        return e;
    }
    return gifski_finish(g);
}

QImage gradient(int w, int h, int shift = 0)
{
    QImage f(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f.setPixel(x, y, qRgba(std::min(255, x * 255 / w + shift), std::min(255, y * 255 / h + shift),
                                   std::min(255, 90 + shift), 255));
    return f;
}

void square(QImage &f, int x0, int y0, int size, QRgb colour)
{
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x)
            if (f.rect().contains(x, y))
                f.setPixel(x, y, colour);
}

// A picture like a photo's, of thousands of colours.
QImage thousandsOfColours(int w = 160, int h = 96)
{
    QImage f(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f.setPixel(x, y, qRgba(40 + x, 30 + (x * y) % 97 + y, 60 + (x + 3 * y) % 150, 255));
    return f;
}

using Scene = std::function<QVector<QImage>()>;

QVector<QImage> movingSquare()
{
    QVector<QImage> frames;
    for (int i = 0; i < 12; ++i) {
        QImage f = gradient(64, 48);
        square(f, 2 + i * 4, 10 + (i % 3) * 5, 12, qRgba(250, 240, 10, 255));
        frames.push_back(f);
    }
    return frames;
}

// Every frame one step brighter: comparing with the previous input instead of the screen would
// let the error grow with every frame.
QVector<QImage> slowFade()
{
    QVector<QImage> frames;
    for (int i = 0; i < 40; ++i)
        frames.push_back(gradient(64, 48, i));
    return frames;
}

// A sprite on a transparent background, and a frame that is transparent all over.
QVector<QImage> sprite()
{
    QVector<QImage> frames;
    for (int i = 0; i < 10; ++i) {
        QImage f(64, 48, QImage::Format_RGBA8888);
        f.fill(Qt::transparent);
        if (i != 5) {
            square(f, 4 + i * 5, 8 + i * 2, 14, qRgba(20, 200, 60, 255));
            square(f, 8 + i * 5, 12 + i * 2, 5, qRgba(200, 20, 60, 90));  // below half alpha
        }
        frames.push_back(f);
    }
    return frames;
}

// Sensor noise everywhere, as in a video.
QVector<QImage> noisy()
{
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> noise(-3, 3);
    QVector<QImage> frames;
    for (int i = 0; i < 10; ++i) {
        QImage f = gradient(64, 48);
        for (int y = 0; y < 48; ++y) {
            uchar *row = f.scanLine(y);
            for (int x = 0; x < 64 * 4; ++x)
                if (x % 4 != 3)
                    row[x] = uchar(std::clamp(row[x] + noise(rng), 0, 255));
        }
        square(f, 40 - i * 3, 20, 10, qRgba(10, 10, 240, 255));
        frames.push_back(f);
    }
    return frames;
}

// The decoded picture shown at each input frame's time.
QVector<QImage> shownAtInputTimes(const ReadBack &r, int inputs, double step)
{
    QVector<QImage> shown;
    int j = 0, start = 0;
    for (int i = 0; i < inputs && !r.frames.isEmpty(); ++i) {
        const int t = qRound(i * step * 1000);
        while (j + 1 < r.frames.size() && start + r.delaysMs[j] <= t) {
            start += r.delaysMs[j];
            ++j;
        }
        shown.push_back(r.frames[j]);
    }
    return shown;
}

struct Error
{
    double mean = 0;
    int alphaMismatches = 0;
};

Error compareFrames(const QImage &input, const QImage &decoded)
{
    Error e;
    long long sum = 0, count = 0;
    for (int y = 0; y < input.height(); ++y)
        for (int x = 0; x < input.width(); ++x) {
            const QRgb a = input.pixel(x, y), b = decoded.pixel(x, y);
            // A pixel of partial alpha may come out either way (it is dithered).
            const bool partial = qAlpha(a) != 0 && qAlpha(a) != 255, opaqueOut = qAlpha(b) == 255;
            if ((!partial && (qAlpha(a) == 255) != opaqueOut) || (qAlpha(b) != 0 && qAlpha(b) != 255))
                ++e.alphaMismatches;
            if (qAlpha(a) && opaqueOut) {
                sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                count += 3;
            }
        }
    e.mean = count ? double(sum) / count : 0;
    return e;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The two frames of a clip that once gave an invalid file: almost every pixel changes between
// them, so the second frame needs a full palette and a transparent entry besides.
QVector<QImage> twoFrameClip()
{
    QVector<QImage> frames;
    for (const char *name : {"frame1.png", "frame2.png"})
        frames.push_back(QImage(QStringLiteral(VG_TEST_DATA "/") + name)
                             .convertToFormat(QImage::Format_RGBA8888));
    return frames;
}

// Frames as the encoder itself takes them: alpha 0 or 255, transparent pixels zeroed.
std::vector<uint8_t> canonical(const QImage &image)
{
    const QImage f = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<uint8_t> px(size_t(f.width()) * f.height() * 4);
    for (int y = 0; y < f.height(); ++y) {
        const uchar *in = f.constScanLine(y);
        uint8_t *out = px.data() + size_t(y) * f.width() * 4;
        for (int x = 0; x < f.width() * 4; x += 4) {
            const bool opaque = in[x + 3] >= 128;
            for (int c = 0; c < 3; ++c)
                out[x + c] = opaque ? in[x + c] : 0;
            out[x + 3] = opaque ? 255 : 0;
        }
    }
    return px;
}

// Encodes on exactly `threads` workers, frames in number order, times number * step.
GifskiError encodeOnThreads(const QString &path, const QVector<QImage> &frames, int quality,
                            int threads, double step = 0.1)
{
    vgif::Encoder encoder(settings(frames.first().width(), frames.first().height(), quality), threads);
    GifskiError e = encoder.setOutput(path.toStdString());
    for (int i = 0; i < frames.size() && e == GIFSKI_OK; ++i)
        e = encoder.addFrame(uint32_t(i), canonical(frames[i]), i * step);
    return e == GIFSKI_OK ? encoder.finish() : e;
}

// What both an independent reader and giflib say of a written file; empty when it is sound.
QString invalidity(const QString &path, int frames)
{
    const GiflibRead g = readWithGiflib(path);
    if (!g.problem.isEmpty())
        return "giflib: " + g.problem;
    if (g.frames.size() != frames)
        return QStringLiteral("giflib reads %1 frames of %2").arg(g.frames.size()).arg(frames);
    const GifsicleInfo info = readWithGifsicle(path);
    if (!QStandardPaths::findExecutable("gifsicle").isEmpty()) {
        if (!info.ok || !info.errors.isEmpty())
            return QStringLiteral("gifsicle rejects the file: ") + info.errors;
        if (info.frames != frames)
            return QStringLiteral("gifsicle reads %1 frames of %2").arg(info.frames).arg(frames);
    }
    return {};
}

} // namespace

class TestGifski : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void settingsRecord();
    void apiErrors();
    void rgbWithPaddedRows();
    void fidelity_data();
    void fidelity();
    void outOfOrderGivesSameFile();
    void unchangedFramesCostNothing();
    void smallChangesOnFlatFieldsAreDrawn();
    void codecNoiseStaysOut_data();
    void codecNoiseStaysOut();
    void lossyRewrite_data();
    void lossyRewrite();
    void lossyRewriteTakesTheLongestString();
    void gradientsShowNoBands_data();
    void gradientsShowNoBands();
    void missingNumbersAreLeftOut();
    void keepWrittenEndsTheFileThere();
    void lastFrameKeepsItsDuration_data();
    void lastFrameKeepsItsDuration();
    void memoryStaysBounded_data();
    void memoryStaysBounded();
    void failuresLeaveExistingFile_data();
    void failuresLeaveExistingFile();
    void newFilePermissions();
    void replacedFiles_data();
    void replacedFiles();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void nameTooLongFailsBeforeEncoding();
    void fullPaletteWithTransparencyStaysValid_data();
    void fullPaletteWithTransparencyStaysValid();
    void sameInputGivesSameBytes_data();
    void sameInputGivesSameBytes();
    void workersFollowAffinity();
    void darkPicturesKeepTheirShades();
    void firstFrameKeepsAccentColours();
    void flatArtKeepsItsColours_data();
    void flatArtKeepsItsColours();
    void softShadowKeepsItsCoverage_data();
    void softShadowKeepsItsCoverage();
    void shadowDotsKeepTheirColour_data();
    void shadowDotsKeepTheirColour();
    void sceneCutIsDrawnAsAFirstFrame_data();
    void sceneCutIsDrawnAsAFirstFrame();
    void faintWallpaperKeepsItsShadesAtQuality90();
    void panKeepsFewStalePixelsAtQuality50();
    void flatArtIsExactFromQuality90_data();
    void flatArtIsExactFromQuality90();
    void typingOverAPhotoIsExactAtQuality100();
    void darkShiftsAreDrawnAtQuality100();
    void stillPixelsSettleAtQuality100();
    void wallpaperDrawsNearerFromQuality90_data();
    void wallpaperDrawsNearerFromQuality90();
    void insetOverAWallpaperGetsTheTable();
    void grainyRepeatsDrawNearerAtQuality100();
    void fewPixelsGetASmallTable();
    void longCodeStreamsDecodeExactly_data();
    void longCodeStreamsDecodeExactly();
    void freshTableMidFrameDecodesExactly_data();
    void freshTableMidFrameDecodesExactly();

private:
    QScopedPointer<QTemporaryDir> dir;
};

void TestGifski::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestGifski::settingsRecord()
{
    QCOMPARE(sizeof(GifskiSettings), size_t(12));
    QCOMPARE(offsetof(GifskiSettings, quality), size_t(8));
    QCOMPARE(offsetof(GifskiSettings, fast), size_t(9));
    QCOMPARE(offsetof(GifskiSettings, repeat), size_t(10));
}

void TestGifski::apiErrors()
{
    QVERIFY(gifski_new(nullptr) == nullptr);
    GifskiSettings s = settings(0, 10);
    QVERIFY(gifski_new(&s) == nullptr);
    s = settings(70000, 10);
    QVERIFY(gifski_new(&s) == nullptr);
    QCOMPARE(gifski_set_file_output(nullptr, "x.gif"), GIFSKI_NULL_ARG);
    QCOMPARE(gifski_finish(nullptr), GIFSKI_NULL_ARG);
    gifski_abandon(nullptr);

    s = settings(4, 4);
    const QByteArray px(4 * 4 * 4, char(200));
    const auto *pixels = reinterpret_cast<const unsigned char *>(px.constData());
    gifski *g = gifski_new(&s);
    QVERIFY(g);
    QCOMPARE(gifski_add_frame_rgba_stride(g, 0, 4, 4, 16, pixels, 0), GIFSKI_INVALID_STATE);
    const QString path = dir->filePath("api.gif");
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), GIFSKI_OK);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), GIFSKI_INVALID_STATE);
    QCOMPARE(gifski_add_frame_rgba_stride(g, 0, 4, 4, 16, nullptr, 0), GIFSKI_NULL_ARG);
    QCOMPARE(gifski_add_frame_rgba_stride(g, 0, 5, 4, 20, pixels, 0), GIFSKI_INVALID_INPUT);
    QCOMPARE(gifski_add_frame_rgba_stride(g, 0, 4, 4, 12, pixels, 0), GIFSKI_INVALID_INPUT);
    QCOMPARE(gifski_add_frame_rgba_stride(g, 0, 4, 4, 16, pixels, std::nan("")), GIFSKI_INVALID_INPUT);
    QCOMPARE(gifski_add_frame_rgba_stride(g, 0, 4, 4, 16, pixels, 0), GIFSKI_OK);
    QCOMPARE(gifski_add_frame_rgba_stride(g, 0, 4, 4, 16, pixels, 0), GIFSKI_DUPLICATE_FRAME);
    const QByteArray other(4 * 4 * 3, char(20));
    const auto *rgb = reinterpret_cast<const unsigned char *>(other.constData());
    QCOMPARE(gifski_add_frame_rgb(g, 1, 4, 11, 4, rgb, 0.1), GIFSKI_INVALID_INPUT);
    QCOMPARE(gifski_add_frame_rgb(g, 1, 4, 12, 4, rgb, 0.1), GIFSKI_OK);
    QCOMPARE(gifski_finish(g), GIFSKI_OK);
    QCOMPARE(readWithQt(path).frames.size(), 2);

    // Finishing without frames, or without an output, writes nothing and says so.
    g = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(g, dir->filePath("none.gif").toUtf8().constData()), GIFSKI_OK);
    QCOMPARE(gifski_finish(g), GIFSKI_NO_FRAMES);
    QVERIFY(!QFile::exists(dir->filePath("none.gif")));
    g = gifski_new(&s);
    QCOMPARE(gifski_finish(g), GIFSKI_INVALID_STATE);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"api.gif"});
}

void TestGifski::rgbWithPaddedRows()
{
    // 5 pixels of 3 bytes in rows of 16 bytes; the padding must not show.
    const int w = 5, h = 3, stride = 16;
    QByteArray px(stride * h, char(0x77));
    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            px[y * stride + x * 3] = char(qRed(colours[y]));
            px[y * stride + x * 3 + 1] = char(qGreen(colours[y]));
            px[y * stride + x * 3 + 2] = char(qBlue(colours[y]));
        }
    const GifskiSettings s = settings(w, h);
    gifski *g = gifski_new(&s);
    const QString path = dir->filePath("rgb.gif");
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), GIFSKI_OK);
    QCOMPARE(gifski_add_frame_rgb(g, 0, w, stride, h,
                                  reinterpret_cast<const unsigned char *>(px.constData()), 0),
             GIFSKI_OK);
    QCOMPARE(gifski_finish(g), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            QCOMPARE(r.frames[0].pixel(x, y), colours[y]);
}

void TestGifski::fidelity_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::newRow("moving square") << Scene(movingSquare);
    QTest::newRow("slow fade") << Scene(slowFade);
    QTest::newRow("sprite with transparency") << Scene(sprite);
    QTest::newRow("noise") << Scene(noisy);
}

void TestGifski::fidelity()
{
    QFETCH(Scene, scene);
    const QVector<QImage> frames = scene();
    const QString path = dir->filePath("fidelity.gif");
    QCOMPARE(encode(path, frames), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    const QVector<QImage> shown = shownAtInputTimes(r, frames.size(), 0.1);
    QCOMPARE(shown.size(), frames.size());
    // Every frame shows its own transparency exactly, and the colour error of later frames stays
    // near that of the first one (a 64x48 gradient has more colours than a palette holds).
    const double first = compareFrames(frames[0], shown[0]).mean;
    QVERIFY(first < 3.5);
    for (int i = 0; i < frames.size(); ++i) {
        const Error e = compareFrames(frames[i], shown[i]);
        const QByteArray where = QByteArray::number(i) + ": mean " + QByteArray::number(e.mean);
        QVERIFY2(e.alphaMismatches == 0, where.constData());
        QVERIFY2(e.mean <= first + 1.0, where.constData());
    }
}

void TestGifski::outOfOrderGivesSameFile()
{
    const QVector<QImage> frames = sprite();
    QVector<int> shuffled;
    for (int i = 0; i < frames.size(); ++i)
        shuffled.push_back(i);
    std::mt19937 rng(11);
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    QVector<int> reversed(shuffled);
    std::sort(reversed.begin(), reversed.end(), std::greater<int>());
    const QString a = dir->filePath("a.gif"), b = dir->filePath("b.gif"), c = dir->filePath("c.gif");
    QCOMPARE(encode(a, frames), GIFSKI_OK);
    QCOMPARE(encode(b, frames, shuffled), GIFSKI_OK);
    QCOMPARE(encode(c, frames, reversed), GIFSKI_OK);
    QCOMPARE(fileBytes(b), fileBytes(a));
    QCOMPARE(fileBytes(c), fileBytes(a));
}

void TestGifski::unchangedFramesCostNothing()
{
    // Three identical frames become one frame that lasts as long as the three.
    QVector<QImage> frames = {gradient(64, 48), gradient(64, 48), gradient(64, 48), gradient(64, 48)};
    square(frames[3], 10, 10, 8, qRgba(255, 0, 0, 255));
    const QString path = dir->filePath("static.gif");
    QCOMPARE(encode(path, frames), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 2);
    QCOMPARE(r.delaysMs, (QVector<int>{300, 100}));
    const GifsicleInfo info = readWithGifsicle(path);
    if (!info.ok)
        QSKIP("gifsicle is not installed");
    QCOMPARE(info.frames, 2);
}

void TestGifski::smallChangesOnFlatFieldsAreDrawn()
{
    // Noise-sized changes may stay out of the file in texture, but a flat field that shifts by a
    // few levels (a fade) must show the new colour, not stale pixels from the frame before.
    QVector<QImage> frames;
    for (int level : {200, 203, 206}) {
        QImage f(32, 24, QImage::Format_RGBA8888);
        f.fill(qRgba(level, 10, level, 255));
        frames.push_back(f);
    }
    const QString path = dir->filePath("flat.gif");
    QCOMPARE(encode(path, frames), GIFSKI_OK);
    const QVector<QImage> shown = shownAtInputTimes(readWithQt(path), frames.size(), 0.1);
    QCOMPARE(shown.size(), frames.size());
    for (int i = 0; i < frames.size(); ++i)
        QVERIFY2(compareFrames(frames[i], shown[i]).mean < 0.5, QByteArray::number(i).constData());
}

void TestGifski::codecNoiseStaysOut_data()
{
    QTest::addColumn<bool>("flat");
    QTest::addColumn<int>("quality");
    QTest::newRow("dithered gradient") << false << 90;
    QTest::newRow("flat dark colours, 90") << true << 90;
    QTest::newRow("flat dark colours, 100") << true << 100;
}

void TestGifski::codecNoiseStaysOut()
{
    // A video codec's noise moves a few pixels by a level or two from frame to frame: so few
    // that they fit a table of their own, but drawing them exactly would only draw the noise.
    // Over a gradient of more shades than a table holds (shown dithered), and over dark flat
    // colours that a table holds exactly, those frames draw nothing; a real change is drawn.
    QFETCH(bool, flat);
    QFETCH(int, quality);
    QImage picture(96, 64, QImage::Format_RGBA8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            picture.setPixel(x, y, flat ? qRgba(20 + x / 16 * 6, 24 + y / 16 * 5, 40, 255)
                                        : qRgba(60 + x * 5 / 4, 60 + y * 2, 120 + (x + y) / 4, 255));
    QVector<QImage> frames(4, picture);
    std::mt19937 rng(5);
    for (int i = 1; i < frames.size(); ++i)
        for (int n = 0; n < 40; ++n) {
            const int x = int(rng() % 96), y = int(rng() % 64), step = 1 + int(rng() % 2);
            const QColor c = frames[i].pixelColor(x, y);
            frames[i].setPixelColor(x, y, QColor(std::min(255, c.red() + step), c.green(),
                                                 std::max(0, c.blue() - step)));
        }
    square(frames[3], 40, 20, 8, qRgba(255, 0, 0, 255));
    const QString path = dir->filePath("codec-noise.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, quality), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.delaysMs, (QVector<int>{300, 100}));
    QCOMPARE(QColor(r.frames.last().pixel(44, 24)).red(), 255);
}

void TestGifski::lossyRewrite_data()
{
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("screen");  // the transparent index shows a picture near the input
    // The screen shows exactly what each pixel shows, half of them through the transparent index,
    // and the pixels say so.
    QTest::addColumn<bool>("same");
    QTest::addColumn<double>("shrink");  // the compressed size after over before, at most
    QTest::newRow("none") << 0 << false << false << 1.0;
    QTest::newRow("none over the same picture") << 0 << false << true << 0.9;
    QTest::newRow("4") << 4 << false << false << 0.95;
    QTest::newRow("12") << 12 << false << false << 0.8;
    QTest::newRow("12 over a screen") << 12 << true << false << 0.8;
}

void TestGifski::lossyRewrite()
{
    // Grainy gradient mapped to a table of 64 shades: the rewrite must shorten the LZW stream,
    // move no pixel further than its tolerance (half again with the error carried along a
    // string), leave pixels without tolerance or without input alone, and use "unchanged" only
    // where the screen shows something. A pixel without tolerance may take another index only
    // where that shows exactly its colour.
    QFETCH(int, tolerance);
    QFETCH(bool, screen);
    QFETCH(bool, same);
    QFETCH(double, shrink);
    const int w = 160, h = 96;
    std::mt19937 rng(11);
    std::normal_distribution<double> grain(0, 3);
    std::vector<vgif::Rgba> palette;
    for (int i = 0; i < 64; ++i)
        palette.push_back(vgif::Rgba{uint8_t(i * 4), uint8_t(i * 4), uint8_t(i * 4), 255});
    const int keep = int(palette.size());
    palette.push_back(vgif::Rgba{});
    std::vector<vgif::PixelTarget> targets(size_t(w) * h);
    std::vector<uint8_t> indices(targets.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            vgif::PixelTarget &t = targets[size_t(y) * w + x];
            const size_t i = size_t(y) * w + x;
            if (x < 8) {  // a band of transparent input
                indices[i] = uint8_t(keep);
                continue;
            }
            const int v = std::clamp(int(std::lround(x * 250.0 / w + grain(rng))), 0, 252);
            t.wanted = vgif::Rgba{uint8_t(v), uint8_t(v), uint8_t(v), 255};
            t.tolerance = y < 8 ? 0 : tolerance;  // and rows without any
            if (screen)
                t.under = vgif::Rgba{uint8_t(v / 2 * 2), uint8_t(v / 2 * 2), uint8_t(v / 2 * 2), 255};
            indices[i] = uint8_t((v + 2) / 4);
            if (same) {
                // Half the pixels at random show the screen, which holds their colour.
                t.under = t.shown = palette[indices[i]];
                if (rng() % 2)
                    indices[i] = uint8_t(keep);
            }
        }
    auto bytes = [&](const std::vector<uint8_t> &idx) {
        std::vector<uint8_t> out;
        const GifskiError e = vgif::GifWriter::encodeFrame(w, h, vgif::Rect{0, 0, w, h}, idx.data(),
                                                                 palette, keep, 1, 10, nullptr, 0, out);
        return e == GIFSKI_OK ? out.size() : size_t(0);
    };
    std::vector<uint8_t> rewritten = indices;
    vgif::lossyRewrite(rewritten.data(), rewritten.size(), 7, palette.data(), int(palette.size()), keep,
                       targets.data());
    QVERIFY(bytes(indices) > 0);
    QVERIFY2(bytes(rewritten) <= bytes(indices) * shrink,
             qPrintable(QString("%1 -> %2").arg(bytes(indices)).arg(bytes(rewritten))));
    for (size_t i = 0; i < targets.size(); ++i) {
        const vgif::PixelTarget &t = targets[i];
        if (rewritten[i] == indices[i])
            continue;
        const vgif::Rgba shown = rewritten[i] == keep ? t.under : palette[rewritten[i]];
        QVERIFY(shown.a);
        if (same) {
            QVERIFY2(shown.r == t.shown.r && shown.g == t.shown.g && shown.b == t.shown.b,
                     qPrintable(QString("pixel %1 changed").arg(i)));
            continue;
        }
        QVERIFY2(t.wanted.a && t.tolerance > 0, qPrintable(QString("pixel %1 moved").arg(i)));
        QVERIFY2(std::abs(shown.r - t.wanted.r) <= t.tolerance * 3 / 2,
                 qPrintable(QString("pixel %1: %2 for %3").arg(i).arg(shown.r).arg(t.wanted.r)));
    }
}

void TestGifski::lossyRewriteTakesTheLongestString()
{
    // The table learns "dark, 106, light" and "dark, 100". A pixel wanting 102 between a dark
    // and a light one has its own index, 100, and a string that goes on with it, but none that
    // goes on to the light pixel after it: the string of 106, within 4 levels, covers all three.
    const std::vector<vgif::Rgba> palette = {{0, 0, 0, 255},       {100, 100, 100, 255}, {106, 106, 106, 255},
                                             {200, 200, 200, 255}, {250, 250, 250, 255}, {}};
    const int keep = 5;
    std::vector<uint8_t> indices = {0, 2, 3, 0, 2, 3, 0, 2, 3, 0, 1, 3, 4, 0, 1, 3};
    std::vector<vgif::PixelTarget> targets(indices.size());  // what is learnt stays as it is
    const size_t middle = indices.size() - 2;
    for (size_t i = middle - 1; i < indices.size(); ++i) {
        const uint8_t v = i == middle ? 102 : palette[indices[i]].r;
        targets[i].wanted = vgif::Rgba{v, v, v, 255};
        targets[i].tolerance = 4;
    }
    std::vector<uint8_t> rewritten = indices;
    vgif::lossyRewrite(rewritten.data(), rewritten.size(), 3, palette.data(), int(palette.size()), keep,
                       targets.data());
    indices[middle] = 2;
    QCOMPARE(rewritten, indices);
}

void TestGifski::gradientsShowNoBands_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("side");    // beside the gradient: 0 nothing, 1 a dark flat panel with
                                      // text lines (and the gradient dark), 2 grain
    QTest::addColumn<bool>("later");  // shown in the second frame, after a darker first one
    QTest::addColumn<double>("limit");
    // Measured: about 0.65 with half-strength diffusion, 1.6 when the steps show; beside the
    // panel under 0.01, and 0.68 when its few hundred shades were merged as if it were flat art;
    // beside grain in a later frame 1.08 at 70 and 0.34 at 90, 2.0 and 0.59 undiffused.
    QTest::newRow("90") << 90 << 0 << false << 1.0;
    QTest::newRow("100") << 100 << 0 << false << 1.0;
    QTest::newRow("dark beside a panel 90") << 90 << 1 << false << 0.33;
    QTest::newRow("dark beside a panel 100") << 100 << 1 << false << 0.33;
    QTest::newRow("later beside grain 70") << 70 << 2 << true << 1.4;
    QTest::newRow("later beside grain 90") << 90 << 2 << true << 0.45;
}

void TestGifski::gradientsShowNoBands()
{
    // A gradient with far more colours than a palette holds: without error diffusion the picture
    // falls into flat steps, which shows as an error of the local average (what the eye sees),
    // not only of single pixels. So does a dark wallpaper behind a terminal, though most of the
    // frame is flat, and a gradient beside grain in a frame after the first.
    QFETCH(int, quality);
    QFETCH(int, side);
    QFETCH(bool, later);
    QFETCH(double, limit);
    const bool panel = side == 1;
    const int w = 512, h = 128, sideWidth = side ? 320 : 0;
    QImage f(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f.setPixel(x, y, panel ? QColor::fromHsvF(0.7 + 0.15 * x / w, 0.7, 0.08 + 0.22 * (x + y) / (w + h)).rgba()
                                   : QColor::fromHsvF(x / double(w) * 0.8, 0.6, 0.35 + 0.6 * y / h).rgba());
    std::mt19937 random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < sideWidth; ++x) {
            const int grain = 110 + int(random() % 7);
            f.setPixel(x, y, panel ? (y % 12 < 2 && x % 7 < 5 ? qRgba(200, 200, 200, 255) : qRgba(24, 24, 28, 255))
                                   : qRgba(grain, grain - 10, grain - 20, 255));
        }
    QVector<QImage> frames{f};
    if (later) {
        QImage darker = f;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 4; ++x)
                if (x % 4 != 3)
                    darker.scanLine(y)[x] = uchar(darker.scanLine(y)[x] * 7 / 8);
        frames.prepend(darker);
    }
    const QString path = dir->filePath("gradient.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, quality), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), frames.size());
    const QImage out = r.frames.last().convertToFormat(QImage::Format_RGBA8888);
    const int box = 8;
    double sum = 0;
    int count = 0;
    for (int by = 0; by + box <= h; by += box / 2)
        for (int bx = sideWidth; bx + box <= w; bx += box / 2)
            for (int c = 0; c < 3; ++c) {
                double a = 0, b = 0;
                for (int y = by; y < by + box; ++y)
                    for (int x = bx; x < bx + box; ++x) {
                        a += f.constScanLine(y)[x * 4 + c];
                        b += out.constScanLine(y)[x * 4 + c];
                    }
                sum += std::abs(a - b) / (box * box);
                ++count;
            }
    const double localError = sum / count;
    QVERIFY2(localError < limit, QByteArray::number(localError).constData());
}

void TestGifski::missingNumbersAreLeftOut()
{
    const QVector<QImage> frames = movingSquare();
    const QString path = dir->filePath("gaps.gif");
    QCOMPARE(encode(path, frames, {0, 1, 3, 4}), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 4);
    QCOMPARE(r.delaysMs, (QVector<int>{100, 200, 100, 100}));
    QVERIFY(compareFrames(frames[3], r.frames[2]).mean < 3.5);
}

// A cancelled export keeps what was written: frames after the gap at 3 can never be written
// before the cut, so the file ends after frame 2, which lasts until the next frame added (4).
void TestGifski::keepWrittenEndsTheFileThere()
{
    const QVector<QImage> frames = movingSquare();
    const QString path = dir->filePath("cut.gif");
    const GifskiSettings s = settings(64, 48);
    gifski *g = gifski_new(&s);
    QVERIFY(g);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), GIFSKI_OK);
    auto add = [&](int i) {
        const QImage &f = frames[i];
        return gifski_add_frame_rgba_stride(g, uint32_t(i), 64, 48, uint32_t(f.bytesPerLine()), f.constBits(), i * 0.1);
    };
    for (int i : {0, 1, 2, 4, 5})
        QCOMPARE(add(i), GIFSKI_OK);
    QTRY_COMPARE(gifski_frames_written(g), 3u);
    QCOMPARE(gifski_keep_written(g), GIFSKI_OK);
    QCOMPARE(add(3), GIFSKI_INVALID_STATE);
    QCOMPARE(gifski_frames_written(g), 3u);
    QCOMPARE(gifski_finish(g), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 3);
    QCOMPARE(r.delaysMs, (QVector<int>{100, 100, 200}));
    QVERIFY(compareFrames(frames[2], r.frames[2]).mean < 3.5);
}

void TestGifski::lastFrameKeepsItsDuration_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("end");
    QTest::addColumn<QVector<int>>("delaysMs");
    // Frames at 0, 0.1, 0.2, ... seconds.
    QTest::newRow("no end time: as long as the one before") << 3 << -1.0 << QVector<int>{100, 100, 100};
    QTest::newRow("end time after the last frame") << 3 << 1.7 << QVector<int>{100, 100, 1500};
    QTest::newRow("end time not after the last frame") << 3 << 0.2 << QVector<int>{100, 100, 100};
    QTest::newRow("one frame with an end time") << 1 << 1.5 << QVector<int>{1500};
}

void TestGifski::lastFrameKeepsItsDuration()
{
    QFETCH(int, count);
    QFETCH(double, end);
    QFETCH(QVector<int>, delaysMs);
    const QVector<QImage> frames = movingSquare().mid(0, count);
    const QString path = dir->filePath("end.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, 90, end), GIFSKI_OK);
    QCOMPARE(readWithQt(path).delaysMs, delaysMs);
}

void TestGifski::memoryStaysBounded_data()
{
    // At 100 a parked frame carries which of its pixels changed, too, and whether it faded
    // (the whole picture a level or more lighter each frame), which decides its rewrite.
    // Repeated frames (a video of fewer frames a second than the clip) hold nothing once the
    // frame after them is quantized: while frame 0 is missing, nothing has to be parked.
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("fade");
    QTest::addColumn<bool>("repeated");
    QTest::newRow("90") << 90 << 1 << false;
    QTest::newRow("100") << 100 << 1 << false;
    QTest::newRow("100, fading") << 100 << 4 << false;
    QTest::newRow("90, repeated frames") << 90 << 1 << true;
}

void TestGifski::memoryStaysBounded()
{
    QFETCH(int, quality);
    QFETCH(int, fade);
    QFETCH(bool, repeated);
    const int w = 48, h = 32, n = 40;
    auto frameAt = [&](int i) {
        if (repeated)
            i = std::min(i, 1);
        std::vector<uint8_t> px(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t *p = &px[(size_t(y) * w + x) * 4];
                const bool box = x >= i && x < i + 8 && y >= 8 && y < 16;
                p[0] = box ? 250 : uint8_t(x * 5);
                p[1] = box ? 30 : uint8_t(y * 7);
                p[2] = uint8_t(60 + i * fade);
                p[3] = 255;
            }
        return px;
    };
    auto run = [&](bool reverse, const QString &path, size_t &peak, size_t &spilled) {
        vgif::Encoder encoder(settings(w, h, quality), 2);
        if (encoder.setOutput(path.toStdString()) != GIFSKI_OK)
            return false;
        for (int k = 0; k < n; ++k) {
            const int i = reverse ? n - 1 - k : k;
            if (encoder.addFrame(uint32_t(i), frameAt(i), i * 0.04) != GIFSKI_OK)
                return false;
        }
        peak = encoder.peakHeld();
        spilled = encoder.spilledFrames();
        // Held frames: those the producer may get ahead by, plus what the workers reload.
        if (peak > encoder.memoryLimit() + 4)
            return false;
        return encoder.finish() == GIFSKI_OK;
    };
    size_t peak = 0, spilled = 0;
    const QString forward = dir->filePath("forward.gif"), backward = dir->filePath("backward.gif");
    QVERIFY(run(false, forward, peak, spilled));
    QCOMPARE(spilled, size_t(0));
    QVERIFY(run(true, backward, peak, spilled));
    // Frame 0 came last: everything else had to wait somewhere, but repeats hold nothing.
    QCOMPARE(spilled > 0, !repeated);

    // Parked frames come back whole: the file is the same.
    QCOMPARE(fileBytes(backward), fileBytes(forward));
    QCOMPARE(readWithQt(backward).frames.size(), repeated ? 2 : n);
}

void TestGifski::failuresLeaveExistingFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("never finished") << "abandon";
    QTest::newRow("no frames") << "empty";
    QTest::newRow("disk full") << "full";
}

void TestGifski::failuresLeaveExistingFile()
{
    QFETCH(QString, how);
    const QString path = dir->filePath("existing.gif");
    const QByteArray old("GIF89a previous export, not to be lost");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const int w = 200, h = 150;
    const GifskiSettings s = settings(w, h, 100);
    gifski *g = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), GIFSKI_OK);
    std::mt19937 rng(5);
    auto addNoise = [&](uint32_t number) {
        QByteArray px(w * h * 4, 0);
        for (int i = 0; i < px.size(); ++i)
            px[i] = (i % 4 == 3) ? char(255) : char(rng() & 0xff);
        return gifski_add_frame_rgba_stride(g, number, w, h, w * 4,
                                            reinterpret_cast<const unsigned char *>(px.constData()),
                                            number * 0.1);
    };
    if (how == "abandon") {
        QCOMPARE(addNoise(0), GIFSKI_OK);
        QCOMPARE(addNoise(1), GIFSKI_OK);
        gifski_abandon(g);
    } else if (how == "empty") {
        QCOMPARE(gifski_finish(g), GIFSKI_NO_FRAMES);
    } else {
        // A file size limit makes writes fail the way a full disk does.
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit small = saved;
        small.rlim_cur = 20000;
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        GifskiError e = GIFSKI_OK;
        for (uint32_t i = 0; i < 4 && e == GIFSKI_OK; ++i)
            e = addNoise(i);
        const GifskiError finished = gifski_finish(g);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(e != GIFSKI_OK || finished != GIFSKI_OK);
        if (e == GIFSKI_OK)
            QCOMPARE(finished, GIFSKI_NO_SPACE);
    }
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"existing.gif"});
}

void TestGifski::newFilePermissions()
{
    const mode_t mask = umask(022);
    const QString path = dir->filePath("mode.gif");
    QCOMPARE(encode(path, movingSquare()), GIFSKI_OK);
    umask(mask);
    struct stat st;
    QCOMPARE(stat(path.toLocal8Bit().constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0644);
}

void TestGifski::replacedFiles_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("symbolic link: its target is written") << "symlink";
    QTest::newRow("link to a link in another folder") << "chain";
    QTest::newRow("mode 0600 kept") << "mode";
    QTest::newRow("240-byte name") << "long";
}

void TestGifski::replacedFiles()
{
    QFETCH(QString, how);
    const QByteArray old("GIF89a an earlier export");
    QString target = dir->filePath(how == "long" ? QString(236, QLatin1Char('n')) + ".gif" : "target.gif");
    if (how == "chain") {
        QVERIFY(QDir(dir->path()).mkpath("elsewhere"));
        target = dir->filePath("elsewhere/target.gif");
    }
    {
        QFile f(target);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
        f.write(old);
    }
    const QByteArray targetPath = QFile::encodeName(target);
    QString output = target;
    if (how == "symlink") {
        output = dir->filePath("link.gif");
        QVERIFY(symlink("target.gif", QFile::encodeName(output).constData()) == 0);
    } else if (how == "chain") {
        QVERIFY(symlink("elsewhere/target.gif", QFile::encodeName(dir->filePath("middle.gif")).constData()) == 0);
        output = dir->filePath("link.gif");
        QVERIFY(symlink("middle.gif", QFile::encodeName(output).constData()) == 0);
    } else if (how == "mode") {
        QVERIFY(chmod(targetPath.constData(), 0600) == 0);
    }

    QCOMPARE(encode(output, movingSquare()), GIFSKI_OK);
    QVERIFY(fileBytes(target) != old);
    QCOMPARE(readWithQt(target).frames.size(), movingSquare().size());
    struct stat st;
    if (how == "symlink" || how == "chain") {
        QCOMPARE(lstat(QFile::encodeName(output).constData(), &st), 0);
        QVERIFY(S_ISLNK(st.st_mode));
    }
    QCOMPARE(stat(targetPath.constData(), &st), 0);
    if (how == "mode")
        QCOMPARE(int(st.st_mode & 0777), 0600);
    // Nothing is left beside the file.
    const QStringList hidden = QDir(QFileInfo(target).path()).entryList({".*part"}, QDir::Files | QDir::Hidden);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(' ')));
}

void TestGifski::linksInSharedFolders_data()
{
    // A link "party.gif" to a file of this user's, made in a folder "shared" of the given mode.
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("othersLink");   // the link belongs to uid 65534, not to this user
    QTest::addColumn<bool>("othersFolder"); // ... and so does the folder
    QTest::addColumn<bool>("throughOwnLink"); // reached through a link of the user's own
    QTest::addColumn<bool>("followed");
    QTest::newRow("own link, sticky folder") << 01777 << false << false << false << true;
    QTest::newRow("another's link, sticky folder") << 01777 << true << false << false << false;
    QTest::newRow("another's link reached through an own link")
        << 01777 << true << false << true << false;
    QTest::newRow("another's link in that user's sticky folder")
        << 01777 << true << true << false << true;
    QTest::newRow("another's link, folder not sticky") << 0777 << true << false << false << true;
}

void TestGifski::linksInSharedFolders()
{
    QFETCH(int, folderMode);
    QFETCH(bool, othersLink);
    QFETCH(bool, othersFolder);
    QFETCH(bool, throughOwnLink);
    QFETCH(bool, followed);
    if (othersLink && geteuid() != 0)
        QSKIP("making a link of another user needs the super-user");
    const uid_t other = 65534;
    const QByteArray old("GIF89a what the user had");
    const QString mine = dir->filePath("mine.gif");
    {
        QFile f(mine);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const QString shared = dir->filePath("shared");
    QVERIFY(QDir(dir->path()).mkdir("shared"));
    QCOMPARE(chmod(QFile::encodeName(shared).constData(), mode_t(folderMode)), 0);
    if (othersFolder)
        QCOMPARE(chown(QFile::encodeName(shared).constData(), other, gid_t(-1)), 0);
    const QByteArray link = QFile::encodeName(shared + "/party.gif");
    QCOMPARE(symlink(QFile::encodeName(mine).constData(), link.constData()), 0);
    if (othersLink)
        QCOMPARE(lchown(link.constData(), other, gid_t(-1)), 0);
    QString output = shared + "/party.gif";
    if (throughOwnLink) {
        output = dir->filePath("alias.gif");
        QCOMPARE(symlink(link.constData(), QFile::encodeName(output).constData()), 0);
    }

    const GifskiError e = encode(output, movingSquare());
    struct stat st;
    QCOMPARE(lstat(link.constData(), &st), 0);
    QVERIFY(S_ISLNK(st.st_mode)); // the link itself is never replaced
    if (followed) {
        QCOMPARE(e, GIFSKI_OK);
        QCOMPARE(readWithQt(mine).frames.size(), movingSquare().size());
    } else {
        QCOMPARE(e, GIFSKI_FOREIGN_LINK);
        QCOMPARE(fileBytes(mine), old);
    }
    for (const QString &folder : {dir->path(), shared}) {
        const QStringList parts = QDir(folder).entryList({".*part"}, QDir::Files | QDir::Hidden);
        QVERIFY2(parts.isEmpty(), qPrintable(parts.join(' ')));
    }
}

void TestGifski::nameTooLongFailsBeforeEncoding()
{
    const QString path = dir->filePath(QString(260, QLatin1Char('x')) + ".gif");
    const GifskiSettings s = settings(16, 16);
    gifski *g = gifski_new(&s);
    QVERIFY(g);
    QCOMPARE(gifski_set_file_output(g, QFile::encodeName(path).constData()), GIFSKI_INVALID_INPUT);
    gifski_abandon(g);
}

void TestGifski::fullPaletteWithTransparencyStaysValid_data()
{
    QTest::addColumn<int>("quality");
    for (int q = 50; q <= 100; q += 10)
        QTest::newRow(QByteArray::number(q).constData()) << q;
}

void TestGifski::fullPaletteWithTransparencyStaysValid()
{
    QFETCH(int, quality);
    const QVector<QImage> frames = twoFrameClip();
    QCOMPARE(frames.size(), 2);
    QVERIFY(!frames[0].isNull() && !frames[1].isNull());
    const QString path = dir->filePath("two.gif");
    QCOMPARE(encode(path, frames, {}, 1.0 / 24, quality), GIFSKI_OK);
    const QString problem = invalidity(path, 2);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The second frame is drawn over the first, not lost: it comes back near its input.
    const GiflibRead r = readWithGiflib(path);
    for (int i = 0; i < 2; ++i) {
        const double mean = compareFrames(frames[i], r.frames[i]).mean;
        QVERIFY2(mean < 6, qPrintable(QStringLiteral("frame %1: mean %2").arg(i).arg(mean)));
    }
}

void TestGifski::sameInputGivesSameBytes_data()
{
    QTest::addColumn<bool>("moving");
    QTest::addColumn<int>("quality");
    QTest::newRow("two frames, 70") << false << 70;
    // Grain everywhere and a box moving down: each frame is compared with rows of the screen
    // that the lossy rewrite of the frame before is still settling, on many workers in two
    // halves side by side.
    QTest::newRow("moving, 50") << true << 50;
    QTest::newRow("moving, 90") << true << 90;
}

void TestGifski::sameInputGivesSameBytes()
{
    QFETCH(bool, moving);
    QFETCH(int, quality);
    // Once, the same frames gave another file on every run; nor may the number of workers matter.
    QVector<QImage> clip = moving ? QVector<QImage>() : twoFrameClip();
    for (int i = 0; moving && i < 16; ++i) {
        QImage f(320, 240, QImage::Format_RGBA8888);
        uint32_t seed = 977u * uint32_t(i + 1);
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int grain = int(seed >> 29) - 4;
                const bool box = x >= 60 && x < 140 && y >= i * 12 && y < i * 12 + 40;
                f.setPixel(x, y, qRgb(box ? 230 : std::clamp(x + grain, 0, 255),
                                      box ? 40 + i * 8 : std::clamp(y + 50 + grain, 0, 255),
                                      std::clamp((x + y) / 2 + grain, 0, 255)));
            }
        clip.push_back(f);
    }
    const QString one = dir->filePath("one.gif"), many = dir->filePath("many.gif");
    QCOMPARE(encodeOnThreads(one, clip, quality, 1), GIFSKI_OK);
    QCOMPARE(encodeOnThreads(many, clip, quality, 6), GIFSKI_OK);
    const QByteArray bytes = fileBytes(one);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(fileBytes(many) == bytes);
    // And through the C interface, on its own choice of workers.
    const QString api = dir->filePath("api.gif"), api2 = dir->filePath("api2.gif");
    QCOMPARE(encode(api, clip, {}, 0.1, quality), GIFSKI_OK);
    QCOMPARE(encode(api2, clip, {}, 0.1, quality), GIFSKI_OK);
    QVERIFY(fileBytes(api) == bytes);
    QVERIFY(fileBytes(api2) == bytes);
}

void TestGifski::workersFollowAffinity()
{
    // Under `taskset -c 0` one worker, however many CPUs the machine has.
    cpu_set_t saved;
    QCOMPARE(sched_getaffinity(0, sizeof saved, &saved), 0);
    const int allowed = CPU_COUNT(&saved);
    QVERIFY(vgif::Encoder::usableCpus() <= allowed);
    int first = 0;
    while (!CPU_ISSET(first, &saved))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    const int cpus = vgif::Encoder::usableCpus();
    sched_setaffinity(0, sizeof saved, &saved);
    QCOMPARE(cpus, 1);
}

void TestGifski::darkPicturesKeepTheirShades()
{
    // A dark gradient spans only some 40 levels: held to the error allowed for a bright picture,
    // it fell into a few flat shades (a mean error of 2.5 levels); its own contrast decides now.
    const int w = 256, h = 64;
    QImage f(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f.setPixel(x, y, qRgba(x * 40 / w, x * 30 / w + y / 8, 10 + x * 50 / w, 255));
    const QString path = dir->filePath("dark.gif");
    QCOMPARE(encode(path, {f}, {}, 0.1, 70), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 1);
    const double mean = compareFrames(f, r.frames.first()).mean;
    QVERIFY2(mean < 1.0, QByteArray::number(mean).constData());
}

void TestGifski::flatArtKeepsItsColours_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("furthest");  // the largest error of a blend, in levels of all channels
    QTest::newRow("90") << 90 << 24;
    QTest::newRow("100") << 100 << 12;
}

void TestGifski::flatArtKeepsItsColours()
{
    // Flat art on transparency: three flat colours and, where they meet, 400 blends of one pixel
    // each (more colours than a table holds). The flat colours come back exact, the blends near
    // their own, the background stays transparent.
    QFETCH(int, quality);
    QFETCH(int, furthest);
    const QRgb flat[3] = {qRgba(250, 200, 40, 255), qRgba(230, 70, 90, 255), qRgba(30, 30, 40, 255)};
    QImage f(120, 90, QImage::Format_RGBA8888);
    f.fill(Qt::transparent);
    for (int k = 0; k < 3; ++k)
        square(f, 10 + k * 34, 10, 30, flat[k]);
    for (int i = 0; i < 400; ++i) {
        const int t = i % 200, k = i / 200;  // a blend between flat colours k and k + 1
        const auto mix = [&](int a, int b) { return (a * (200 - t) + b * t) / 200; };
        f.setPixel(8 + i % 100, 50 + (i / 100) * 6,
                   qRgba(mix(qRed(flat[k]), qRed(flat[k + 1])), mix(qGreen(flat[k]), qGreen(flat[k + 1])),
                         mix(qBlue(flat[k]), qBlue(flat[k + 1])), 255));
    }
    const QString path = dir->filePath("flat.gif");
    QCOMPARE(encode(path, {f}, {}, 0.1, quality), GIFSKI_OK);
    const QString problem = invalidity(path, 1);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const GiflibRead r = readWithGiflib(path);
    QVERIFY(!r.frames.isEmpty());
    const QImage &shown = r.frames.first();
    int worst = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            const QRgb in = f.pixel(x, y), out = shown.pixel(x, y);
            QCOMPARE(qAlpha(out), qAlpha(in));
            if (!qAlpha(in))
                continue;
            const int off = qAbs(qRed(in) - qRed(out)) + qAbs(qGreen(in) - qGreen(out))
                          + qAbs(qBlue(in) - qBlue(out));
            if (in == flat[0] || in == flat[1] || in == flat[2])
                QVERIFY2(off == 0, qPrintable(QString("%1 at %2,%3").arg(QColor(out).name()).arg(x).arg(y)));
            worst = std::max(worst, off);
        }
    QVERIFY2(worst <= furthest, qPrintable(QString::number(worst)));
}

void TestGifski::softShadowKeepsItsCoverage_data()
{
    QTest::addColumn<int>("alpha");
    QTest::newRow("faint") << 30;
    QTest::newRow("drop shadow") << 69;
    QTest::newRow("just below half") << 120;
}

void TestGifski::softShadowKeepsItsCoverage()
{
    // A shadow of partial alpha over transparency: a cut at half alpha lost it; it comes back as
    // dots of its own colour covering its share of the area, the same dots in every frame.
    QFETCH(int, alpha);
    QImage f(64, 64, QImage::Format_RGBA8888);
    f.fill(QColor(10, 10, 20, alpha));
    const QString path = dir->filePath("shadow.gif");
    QCOMPARE(encode(path, {f, f}, {}, 0.1, 90), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 1);  // the second frame draws nothing new
    int drawn = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb p = r.frames[0].pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            QCOMPARE(qAlpha(p), 255);
            QVERIFY(qAbs(qRed(p) - 10) + qAbs(qGreen(p) - 10) + qAbs(qBlue(p) - 20) <= 6);
            ++drawn;
        }
    const double coverage = drawn / (64.0 * 64.0);
    QVERIFY2(std::abs(coverage - alpha / 255.0) < 0.03, QByteArray::number(coverage).constData());
}

void TestGifski::shadowDotsKeepTheirColour_data()
{
    QTest::addColumn<int>("quality");
    QTest::newRow("50") << 50;
    QTest::newRow("70") << 70;
    QTest::newRow("80") << 80;
}

void TestGifski::shadowDotsKeepTheirColour()
{
    // A bouncing sticker, outlined in a dark ink, over its black drop shadow: a coarse table
    // drew the shadow's dots in the ink, which composited over grey scored nearer than the black
    // dots of higher qualities, and quality 90 scored lower than 70.
    QFETCH(int, quality);
    const int w = 320, h = 180;
    const QColor ink(30, 30, 40), yellow(250, 200, 40);
    const QColor stars[2] = {QColor(230, 70, 90), QColor(60, 170, 230)};
    QVector<QImage> frames;
    for (int i = 0; i < 12; ++i) {
        QImage f(w, h, QImage::Format_RGBA8888);
        f.fill(Qt::transparent);
        const double t = i / 12.0, rise = std::abs(std::sin(t * 3.0)), r = h * 0.25;
        // The shadow: alpha 69 at its middle, less as the sticker rises, none at its rim.
        const double spread = r * (1.3 - 0.4 * rise), darkest = 69 * (1 - 0.5 * rise);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double u = (x - w / 2.0 - r * 0.3) / spread;
                const double v = (y - h * 0.6 - r * 1.05) / (spread * 0.3);
                const double d = std::sqrt(u * u + v * v);
                if (d < 1)
                    f.setPixel(x, y, qRgba(0, 0, 0, int(darkest * (1 - d))));
            }
        QPainter p(&f);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(w / 2.0, h * 0.6 - rise * h * 0.15);
        p.setPen(QPen(ink, std::max(2.0, r / 12)));
        p.setBrush(yellow);
        p.drawEllipse(centre, r, r);
        p.setBrush(ink);
        p.drawEllipse(centre + QPointF(-r / 3, -r / 5), r / 10, r / 8);
        p.drawEllipse(centre + QPointF(r / 3, -r / 5), r / 10, r / 8);
        for (int k = 0; k < 5; ++k) {
            const double a = t * 1.5 + k * 2 * M_PI / 5;
            p.setBrush(stars[k % 2]);
            const QPointF star(std::cos(a) * r * 1.6, std::sin(a) * r * 0.9);
            p.drawEllipse(centre + star, r / 6, r / 6);
        }
        p.end();
        frames.push_back(f);
    }
    const QString path = dir->filePath("sticker.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, quality), GIFSKI_OK);
    const QVector<QImage> shown = shownAtInputTimes(readWithQt(path), frames.size(), 0.1);
    QCOMPARE(shown.size(), frames.size());
    int dots = 0, worst = 0;
    for (int i = 0; i < frames.size(); ++i)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb in = frames[i].pixel(x, y), out = shown[i].pixel(x, y);
                if (qAlpha(in) >= 128 || qAlpha(out) == 0 || qRed(in) + qGreen(in) + qBlue(in) > 0)
                    continue;
                worst = std::max(worst, qRed(out) + qGreen(out) + qBlue(out));
                ++dots;
            }
    QVERIFY(dots > 100);
    QVERIFY2(worst <= 6, qPrintable(QString::number(worst)));
}

void TestGifski::sceneCutIsDrawnAsAFirstFrame_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<double>("limit");
    QTest::newRow("50") << 50 << 1.08;
    QTest::newRow("70") << 70 << 1.02;
}

void TestGifski::sceneCutIsDrawnAsAFirstFrame()
{
    // A cut from a gradient to a photo redraws everything, and what it draws stays while the new
    // scene holds still: it is drawn about as near as the same photo shown first. Quantized with
    // the coarser targets of a later frame, it was 5 % further off at quality 70 and half as far
    // again at 50.
    QFETCH(int, quality);
    QFETCH(double, limit);
    const int w = 320, h = 192;
    QImage photo(w, h, QImage::Format_RGBA8888);
    std::mt19937 random(5);
    std::normal_distribution<double> grain(0, 1.5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = x / double(w), v = y / double(h);
            auto level = [&](double base) { return std::clamp(int(base + grain(random)), 0, 255); };
            photo.setPixel(x, y, qRgba(level(120 + 90 * std::sin(6 * u + 2 * v)),
                                       level(110 + 80 * std::cos(5 * v - 3 * u * v)),
                                       level(100 + 70 * std::sin(4 * u * v + 9 * v)), 255));
        }
    auto error = [&](const QVector<QImage> &frames) {
        const QString path = dir->filePath("cut.gif");
        if (encode(path, frames, {}, 0.1, quality) != GIFSKI_OK)
            return -1.0;
        const QVector<QImage> shown = shownAtInputTimes(readWithQt(path), frames.size(), 0.1);
        return shown.size() == frames.size() ? compareFrames(photo, shown.last()).mean : -1.0;
    };
    const double alone = error({photo}), cut = error({gradient(w, h), photo});
    QVERIFY(alone >= 0 && cut >= 0);
    QVERIFY2(cut <= alone * limit,
             qPrintable(QString("%1 after the cut, %2 alone").arg(cut).arg(alone)));
}

void TestGifski::faintWallpaperKeepsItsShadesAtQuality90()
{
    // A light wallpaper of a few hundred faint shades in blocks (no gradient) behind a terminal.
    // Quality 90 merged the shades as if they were the rare blends of flat art: the picture lost
    // its texture, on a real wallpaper of such shades to an SSIM below quality 70's. Kept, it is
    // drawn within a fifth of a level a channel (it was 0.4).
    const int w = 320, h = 180;
    QImage f(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = x / 12, j = y / 10;
            f.setPixel(x, y, qRgba(144 + (i * 7 + j * 3) % 13, 146 + (i * 5 + j * 11) % 13,
                                   151 + (i * 3 + j * 7) % 11, 255));
        }
    square(f, 40, 30, 120, qRgba(30, 30, 34, 255));
    for (int y = 40; y < 140; y += 10)
        for (int x = 48; x < 150; ++x)
            if (x % 6 < 4) {
                f.setPixel(x, y, qRgba(200, 200, 200, 255));
                f.setPixel(x, y + 1, qRgba(115, 115, 117, 255));
            }
    const QString path = dir->filePath("faint.gif");
    QCOMPARE(encode(path, {f}, {}, 0.1, 90), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 1);
    const double off = compareFrames(f, r.frames.first()).mean;
    QVERIFY2(off <= 0.2, qPrintable(QString::number(off)));
}

void TestGifski::panKeepsFewStalePixelsAtQuality50()
{
    // A camera pans over grass: each frame most of the picture moves by a few pixels. Below
    // quality 70, pixels on screen that stay because they are near enough the new input smear
    // what moves, frame after frame: 59 % of the pixels that changed were left as they were,
    // where about half may be.
    const int w = 160, h = 96, count = 10;
    QImage grass(w + 4 * count, h, QImage::Format_RGBA8888);
    std::mt19937 random(9);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < grass.width(); ++x) {
            const int g = int(random() % 48);
            grass.setPixel(x, y,
                           qRgba(60 + g / 2 + (x + y) % 7, 110 + g + y / 4, 40 + g / 3, 255));
        }
    QVector<QImage> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(grass.copy(4 * i, 0, w, h));
    const QString path = dir->filePath("pan.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, 50), GIFSKI_OK);
    const QVector<QImage> shown = shownAtInputTimes(readWithQt(path), count, 0.1);
    QCOMPARE(shown.size(), count);
    long long left = 0, moved = 0;
    for (int i = 1; i < count; ++i)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (frames[i].pixel(x, y) != frames[i - 1].pixel(x, y)) {
                    ++moved;
                    left += shown[i].pixel(x, y) == shown[i - 1].pixel(x, y);
                }
    QVERIFY2(left * 100 <= moved * 52,
             qPrintable(QStringLiteral("%1 of %2 left").arg(left).arg(moved)));
}

void TestGifski::flatArtIsExactFromQuality90_data()
{
    QTest::addColumn<int>("quality");
    QTest::newRow("90") << 90;
    QTest::newRow("100") << 100;
}

void TestGifski::flatArtIsExactFromQuality90()
{
    // Drawn art of some 200 colours a frame (flat fills and the blends of their outlines) whose
    // lines boil by a level or two from frame to frame: quality 90 once merged rare blends and
    // left blends a level off on screen, a file larger than quality 70's and worse than 100's.
    // From 90 on it is kept exact.
    QFETCH(int, quality);
    QVector<QImage> frames;
    for (int i = 0; i < 4; ++i) {
        QImage f(96, 64, QImage::Format_RGBA8888);
        f.fill(qRgba(255, 251, 238, 255));
        for (int k = 0; k < 200; ++k)
            f.setPixel(k % 96, 8 + (k / 96) * 20 + (k % 3), qRgba(34 + k, 34 + (k + i) % 3, 200 - k / 2, 255));
        square(f, 10 + i * 6, 30, 16, qRgba(238, 68, 68, 255));
        frames.push_back(f);
    }
    const QString path = dir->filePath("art.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, quality), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    const QVector<QImage> shown = shownAtInputTimes(r, frames.size(), 0.1);
    QCOMPARE(shown.size(), frames.size());
    for (int i = 0; i < frames.size(); ++i)
        QCOMPARE(shown[i].convertToFormat(QImage::Format_RGBA8888), frames[i]);
}

void TestGifski::typingOverAPhotoIsExactAtQuality100()
{
    // Text typed over a picture of thousands of colours: the changed pixels are some forty rare
    // colours, which quality 100 draws as they are rather than through a palette of the whole
    // frame, which merged them with their neighbours.
    QImage f = thousandsOfColours();
    QVector<QImage> frames{f};
    for (int i = 1; i < 4; ++i) {
        for (int x = 8 + (i - 1) * 40; x < 8 + i * 40; ++x)
            for (int y = 40; y < 52; ++y)
                if ((x + y) % 3)
                    f.setPixel(x, y, qRgba(150 + x % 50 * 2, 90 + x % 23 * 7, 20 + x % 17 * 12, 255));
        frames.push_back(f);
    }
    const QString path = dir->filePath("typing.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, 100), GIFSKI_OK);
    const QVector<QImage> shown = shownAtInputTimes(readWithQt(path), frames.size(), 0.1);
    QCOMPARE(shown.size(), frames.size());
    const QImage last = shown.last().convertToFormat(QImage::Format_RGBA8888);
    for (int y = 40; y < 52; ++y)
        for (int x = 8; x < 128; ++x)
            if ((x + y) % 3)
                QCOMPARE(last.pixel(x, y), frames.last().pixel(x, y));
}

void TestGifski::darkShiftsAreDrawnAtQuality100()
{
    // A dark wallpaper of a few hundred shades, recorded through a video codec: from one frame
    // to the next the codec brightens a patch of it by a level. At quality 100 the patch must
    // show its new shade (in the dark a level is a visible change), not the one on screen
    // before, which lay within the margin.
    const int w = 320, h = 192;
    const QRect patch(100, 60, 96, 60);
    QImage f(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f.setPixel(x, y, patch.contains(x, y)
                                 ? qRgba(14 + (x * 7 + y * 3) % 20, 16 + (x * 5 + y * 11) % 17, 28, 255)
                                 : qRgba(14 + (x + y) % 10, 16 + (x * 3 + y) % 10, 28, 255));
    QImage g = f;
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const QRgb c = f.pixel(x, y);
            g.setPixel(x, y, qRgba(qRed(c) + 1, qGreen(c) + 1, qBlue(c) + 1, 255));
        }
    // Beside it a line of light text appears, in colours no table before had.
    for (int x = 20; x < 300; x += 2)
        g.setPixel(x, 10, qRgba(150 + x % 100, 200, 120 + x % 80, 255));
    const QString path = dir->filePath("darkshift.gif");
    QCOMPARE(encode(path, {f, g}, {}, 0.1, 100), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 2);
    const QImage last = r.frames.last().convertToFormat(QImage::Format_RGBA8888);
    const double off = compareFrames(g.copy(patch), last.copy(patch)).mean;
    QVERIFY2(off < 0.5, QByteArray::number(off).constData());
}

void TestGifski::stillPixelsSettleAtQuality100()
{
    // A picture of thousands of colours stands still while a corner of it plays in colours of
    // its own. Each frame's table differs, and an unchanged pixel is redrawn where the new one
    // is closer, but not for ever: once the picture has stood for a while, a frame draws only
    // in the corner.
    const QImage still = thousandsOfColours();
    const int count = 40;
    const QRect corner(0, 0, 48, 32);
    QVector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage f = still;
        for (int y = 0; y < corner.height(); ++y)
            for (int x = 0; x < corner.width(); ++x)
                f.setPixel(x, y, qRgba((x * 7 + i * 13) % 256, (y * 11 + i * 29) % 256, (x * y + i * 7) % 256, 255));
        frames.push_back(f);
    }
    const QString path = dir->filePath("settle.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, 100), GIFSKI_OK);
    const GiflibRead read = readWithGiflib(path);
    QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
    QCOMPARE(read.areas.size(), count);
    for (int i = 20; i < count; ++i) {
        const QRect drawn = read.areas.at(i);
        QVERIFY2(corner.contains(drawn), qPrintable(QStringLiteral("frame %1 draws %2,%3 %4x%5")
                                                        .arg(i).arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
    }
    // And the picture stays as close to the input as the first frame came.
    const QVector<QImage> shown = shownAtInputTimes(readWithQt(path), count, 0.1);
    QCOMPARE(shown.size(), count);
    const double first = compareFrames(frames[0], shown[0]).mean;
    for (int i = 1; i < count; ++i) {
        const double off = compareFrames(frames[i], shown[i]).mean;
        QVERIFY2(off <= first + 0.25, qPrintable(QStringLiteral("frame %1: mean %2 against %3").arg(i).arg(off).arg(first)));
    }
}

// A smooth wallpaper of far more shades than a table holds, under a video codec's noise (a
// level on a hundred pixels each frame), with frame `i`'s line of dark text typed into its
// top left corner.
QImage noisyWallpaper(int w, int h, int i, std::mt19937 &rng)
{
    QImage f = gradient(w, h);
    for (int n = 0; n < 100; ++n) {
        const int x = int(rng() % unsigned(w)), y = int(rng() % unsigned(h));
        const QRgb c = f.pixel(x, y);
        f.setPixel(x, y, qRgba(std::min(255, qRed(c) + 1), qGreen(c), std::max(0, qBlue(c) - 1), 255));
    }
    for (int x = 4; x < 4 + i * 6; ++x)
        if (x % 6 < 4)
            square(f, x, 4, 2, qRgba(20, 20, 30, 255));
    return f;
}

void TestGifski::wallpaperDrawsNearerFromQuality90_data()
{
    QTest::addColumn<int>("quality");
    QTest::newRow("90") << 90;
    QTest::newRow("100") << 100;
}

void TestGifski::wallpaperDrawsNearerFromQuality90()
{
    // Text typed over such a wallpaper changes few colours, which a table of their own would
    // hold exactly; but the wallpaper must not stay as the first frame's one table drew it:
    // from quality 90 the first frames draw it nearer.
    QFETCH(int, quality);
    const int w = 160, h = 96, count = 8;
    std::mt19937 rng(3);
    QVector<QImage> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(noisyWallpaper(w, h, i, rng));
    const QString path = dir->filePath("wallpaper.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, quality), GIFSKI_OK);
    const QVector<QImage> shown = shownAtInputTimes(readWithQt(path), count, 0.1);
    QCOMPARE(shown.size(), count);
    const QRect wallpaper(0, 16, w, h - 16);
    const double first = compareFrames(frames[0].copy(wallpaper), shown[0].copy(wallpaper)).mean;
    const double last = compareFrames(frames.last().copy(wallpaper), shown.last().copy(wallpaper)).mean;
    QVERIFY2(last < first * 0.8, qPrintable(QStringLiteral("mean %1 against %2 at first").arg(last).arg(first)));
    // The text stays exact.
    for (int x = 4; x < 4 + (count - 1) * 6; ++x)
        if (x % 6 < 4)
            QCOMPARE(shown.last().pixel(x, 4), qRgba(20, 20, 30, 255));
}

void TestGifski::grainyRepeatsDrawNearerAtQuality100()
{
    // A grainy picture shown for several frames (a clip of fewer frames a second than the GIF):
    // one table draws its grain far off, and at quality 100 the repeats draw it nearer.
    const int w = 96, h = 96, count = 6;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> grain(-6, 6);
    QImage picture(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int g = grain(rng);
            picture.setPixel(x, y, qRgb(40 + x + g, 60 + y + g, 160 - x / 2 + g));
        }
    const QVector<QImage> frames(count, picture);
    const QString path = dir->filePath("repeats.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, 100), GIFSKI_OK);
    const QVector<QImage> shown = shownAtInputTimes(readWithQt(path), count, 0.1);
    QCOMPARE(shown.size(), count);
    const double first = compareFrames(picture, shown[0]).mean;
    const double last = compareFrames(picture, shown.last()).mean;
    QVERIFY2(last < first * 0.9, qPrintable(QStringLiteral("mean %1 against %2 at first").arg(last).arg(first)));
}

void TestGifski::fewPixelsGetASmallTable()
{
    // A small grainy picture plays over a wallpaper (a webcam's corner in a recorded desktop).
    // Once the wallpaper has settled, the frames at quality 100 draw a few hundred pixels, over
    // most of a table fitted to the whole frame, which would weigh more than the pixels' codes:
    // its rarest entries go to their nearest neighbours, as far as the grain hides, and the
    // table halves.
    const int w = 160, h = 96, count = 12;
    const QRect inset(110, 50, 16, 16);
    std::mt19937 rng(6);
    std::uniform_int_distribution<int> grain(-10, 10);
    QVector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage f = noisyWallpaper(w, h, 0, rng);
        for (int y = inset.top(); y <= inset.bottom(); ++y)
            for (int x = inset.left(); x <= inset.right(); ++x)
                f.setPixel(x, y, qRgba(170 + grain(rng), 120 + grain(rng), 90 + grain(rng), 255));
        frames.push_back(f);
    }
    const QString path = dir->filePath("few.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, 100), GIFSKI_OK);
    const GiflibRead read = readWithGiflib(path);
    QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
    QCOMPARE(read.frames.size(), count);
    int halved = 0;
    for (int i = count / 2; i < count; ++i) {
        halved += read.tableSizes[i] <= 128;
        const double off = compareFrames(frames[i].copy(inset), read.frames[i].copy(inset)).mean;
        QVERIFY2(off < 3, qPrintable(QStringLiteral("frame %1: mean %2").arg(i).arg(off)));
    }
    QVERIFY2(halved >= count / 4, qPrintable(QStringLiteral("%1 of the last %2 tables halved").arg(halved).arg(count / 2)));
}

void TestGifski::insetOverAWallpaperGetsTheTable()
{
    // A small picture of colours of its own plays over the wallpaper (a webcam in a screen
    // recording). Once the wallpaper has settled, the frames' tables are fitted to what moves:
    // the inset comes out within a few levels, not in the wallpaper's colours.
    const int w = 160, h = 96, count = 8;
    const QRect inset(100, 40, 40, 32);
    std::mt19937 rng(4);
    QVector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage f = noisyWallpaper(w, h, 0, rng);
        for (int y = inset.top(); y <= inset.bottom(); ++y)
            for (int x = inset.left(); x <= inset.right(); ++x)
                f.setPixel(x, y, qRgba(150 + (x * 3 + i * 4) % 90, 90 + (y * 2 + x + i * 3) % 70, 50 + (y * 3 + i) % 60, 255));
        frames.push_back(f);
    }
    const QString path = dir->filePath("inset.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, 100), GIFSKI_OK);
    const QVector<QImage> shown = shownAtInputTimes(readWithQt(path), count, 0.1);
    QCOMPARE(shown.size(), count);
    for (int i = count - 3; i < count; ++i) {
        const double off = compareFrames(frames[i].copy(inset), shown[i].copy(inset)).mean;
        QVERIFY2(off < 3.5, qPrintable(QStringLiteral("frame %1: mean %2").arg(i).arg(off)));
    }
}

void TestGifski::firstFrameKeepsAccentColours()
{
    // A screen-like picture: light greys of many shades (stepping between neighbours like a
    // camera's grain, which gets a coarser first table), dark lines of text and a small orange
    // logo. Only a corner changes afterwards, so the logo is never drawn again: if the first
    // frame's palette loses it to the greys, it stays grey for the whole clip (given the
    // colours of quality 50, the logo came back as #bfa2a4).
    const int w = 320, h = 180;
    QImage f(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f.setPixel(x, y, qRgba(150 + x % 41 + y % 17, 152 + y % 31 + x % 13,
                                   160 + (x + y) % 23 + x % 11, 255));
    for (int line = 0; line < 12; ++line)
        for (int x = 30; x < 300; ++x)
            if (x % 7 != 0)
                square(f, x, 20 + line * 12, 2, qRgba(30 + x % 20, 30 + x % 20, 40, 255));
    const QRgb orange = qRgba(245, 130, 20, 255);
    square(f, 8, 8, 4, orange);
    QImage g = f;
    square(g, 300, 166, 8, qRgba(30, 30, 40, 255));
    const QString path = dir->filePath("accent.gif");
    QCOMPARE(encode(path, {f, g}, {}, 0.1, 50), GIFSKI_OK);
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), 2);
    for (const QImage &shown : r.frames) {
        const QRgb c = shown.pixel(9, 9);
        const int off = qAbs(qRed(c) - qRed(orange)) + qAbs(qGreen(c) - qGreen(orange))
                      + qAbs(qBlue(c) - qBlue(orange));
        QVERIFY2(off < 30, qPrintable(QColor(c).name()));
    }
}

void TestGifski::longCodeStreamsDecodeExactly_data()
{
    // Frames of few colours are kept exactly, so what comes back must be the very input. Large
    // ones fill the compressor's code table many times over, and whether the full table is kept
    // or cleared depends on how alike the picture stays; those of noise are rewritten in two
    // halves, the lower one's codes starting a fresh table.
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("halfFlat");
    QTest::newRow("4 colours of noise") << 4 << false;
    QTest::newRow("200 colours of noise") << 200 << false;
    QTest::newRow("noise above a flat half") << 60 << true;
}

void TestGifski::longCodeStreamsDecodeExactly()
{
    QFETCH(int, colours);
    QFETCH(bool, halfFlat);
    std::mt19937 rng{uint32_t(colours)};
    std::uniform_int_distribution<int> pick(0, colours - 1);
    QVector<QImage> frames;
    for (int i = 0; i < 3; ++i) {
        QImage f(320, 240, QImage::Format_RGBA8888);
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                const int c = halfFlat && y >= 120 ? (x / 50) % colours : pick(rng);
                f.setPixel(x, y, qRgba(c * 37 % 256, c * 11 % 256, 255 - c, 255));
            }
        frames.push_back(f);
    }
    const QString path = dir->filePath("codes.gif");
    QCOMPARE(encode(path, frames, {}, 0.1, 100), GIFSKI_OK);
    const GiflibRead g = readWithGiflib(path);
    QVERIFY2(g.problem.isEmpty(), qPrintable(g.problem));
    const ReadBack r = readWithQt(path);
    QCOMPARE(r.frames.size(), frames.size());
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(g.frames[i].convertToFormat(QImage::Format_RGBA8888), frames[i]);
        QCOMPARE(r.frames[i].convertToFormat(QImage::Format_RGBA8888), frames[i]);
    }
}

void TestGifski::freshTableMidFrameDecodesExactly_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("16 colours, the codes widening") << 16 << 64 << 64;
    QTest::newRow("256 colours, the table filling") << 256 << 96 << 64;
}

void TestGifski::freshTableMidFrameDecodesExactly()
{
    // A fresh code table may start at any pixel: also where the codes are about to widen (a
    // reader widens them for the entry it adds on the code before the clear), and just after
    // the full table was cleared.
    QFETCH(int, colours);
    QFETCH(int, w);
    QFETCH(int, h);
    std::vector<vgif::Rgba> palette;
    for (int i = 0; i < colours; ++i)
        palette.push_back(vgif::Rgba{uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 255});
    std::mt19937 rng(5);
    std::vector<uint8_t> indices(size_t(w) * h);
    QImage expected(w, h, QImage::Format_ARGB32);
    for (size_t i = 0; i < indices.size(); ++i) {
        indices[i] = uint8_t(rng() % uint32_t(colours));
        const vgif::Rgba c = palette[indices[i]];
        expected.setPixel(int(i % size_t(w)), int(i / size_t(w)),
                          indices[i] == colours - 1 ? 0 : qRgb(c.r, c.g, c.b));
    }
    for (size_t restart = 1; restart < indices.size(); ++restart) {
        std::vector<uint8_t> frame;
        QCOMPARE(vgif::GifWriter::encodeFrame(w, h, vgif::Rect{0, 0, w, h}, indices.data(), palette,
                                              colours - 1, 1, 10, nullptr, 0, frame, restart),
                 GIFSKI_OK);
        QByteArray file("GIF89a");
        file.append(char(w)).append('\0').append(char(h)).append('\0').append(3, '\0');
        file.append(reinterpret_cast<const char *>(frame.data()), int(frame.size())).append(';');
        const GiflibRead g = readWithGiflib(file);
        const QString where = QString("fresh table at pixel %1: ").arg(restart);
        QVERIFY2(g.problem.isEmpty(), qPrintable(where + g.problem));
        QVERIFY2(g.frames.size() == 1 && g.frames[0] == expected, qPrintable(where + "other pixels"));
    }
}

int runGifskiTests(int argc, char **argv)
{
    TestGifski t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_gifski.moc"
