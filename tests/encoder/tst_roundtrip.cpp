// Random sequences through the encoder and back through giflib: whatever the frames, the file is
// valid, keeps its timing and shows every input frame within the quantizer's error.
#include "encoder/gifski.h"

#include "GifReadBack.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// A frame as the caller hands it over: RGBA rows, any alpha.
struct Picture
{
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    uint8_t *at(int x, int y) { return &px[(size_t(y) * w + x) * 4]; }
    const uint8_t *at(int x, int y) const { return &px[(size_t(y) * w + x) * 4]; }
};

class Generator
{
public:
    explicit Generator(uint32_t seed) : rng(seed) {}
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }

    // Fills `r` of `p` with one of the contents video, screens and stickers are made of.
    void paint(Picture &p, int x0, int y0, int x1, int y1)
    {
        const int kind = range(0, 4);
        const int base[3] = {range(0, 255), range(0, 255), range(0, 255)};
        const int fx = range(-6, 6), fy = range(-6, 6), noise = range(0, 40);
        std::vector<std::array<uint8_t, 3>> few(size_t(range(1, 6)));
        for (auto &c : few)
            c = {uint8_t(range(0, 255)), uint8_t(range(0, 255)), uint8_t(range(0, 255))};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint8_t *o = p.at(x, y);
                for (int c = 0; c < 3; ++c) {
                    int v = base[c];
                    switch (kind) {
                    case 0: break;                                              // flat
                    case 1: v += fx * x + fy * y * (c + 1); break;              // gradient
                    case 2: v += range(-noise, noise); break;                   // noise
                    case 3: v = few[size_t((x / 3 + y / 5) % int(few.size()))][size_t(c)]; break;
                    default: v = range(0, 255); break;                          // all colours
                    }
                    o[c] = uint8_t(std::clamp(v, 0, 255));
                }
                o[3] = 255;
            }
    }

    void alpha(Picture &p, int x0, int y0, int x1, int y1)
    {
        const int a = chance(0.5) ? 0 : range(0, 255);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                p.at(x, y)[3] = uint8_t(a);
    }

    void box(const Picture &p, int &x0, int &y0, int &x1, int &y1)
    {
        x0 = range(0, p.w - 1);
        y0 = range(0, p.h - 1);
        x1 = range(x0 + 1, p.w);
        y1 = range(y0 + 1, p.h);
    }

    Picture first(int w, int h)
    {
        Picture p{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
        paint(p, 0, 0, w, h);
        const int parts = range(0, 3);
        for (int i = 0; i < parts; ++i) {
            int x0, y0, x1, y1;
            box(p, x0, y0, x1, y1);
            paint(p, x0, y0, x1, y1);
        }
        if (chance(0.3)) {
            int x0, y0, x1, y1;
            box(p, x0, y0, x1, y1);
            alpha(p, x0, y0, x1, y1);
        }
        return p;
    }

    Picture next(const Picture &before)
    {
        Picture p = before;
        int x0, y0, x1, y1;
        switch (range(0, 6)) {
        case 0: break;  // a duplicate
        case 1: {       // one pixel or a few
            const int n = range(1, 4);
            for (int i = 0; i < n; ++i) {
                uint8_t *o = p.at(range(0, p.w - 1), range(0, p.h - 1));
                for (int c = 0; c < 3; ++c)
                    o[c] = uint8_t(range(0, 255));
                if (chance(0.2))
                    o[3] = uint8_t(255 - o[3]);
            }
            break;
        }
        case 2: box(p, x0, y0, x1, y1); paint(p, x0, y0, x1, y1); break;
        case 3: box(p, x0, y0, x1, y1); alpha(p, x0, y0, x1, y1); break;
        case 4: {       // a fade: every pixel a little brighter or darker
            const int step = range(-6, 6);
            for (size_t i = 0; i < p.px.size(); ++i)
                if (i % 4 != 3)
                    p.px[i] = uint8_t(std::clamp(p.px[i] + step, 0, 255));
            break;
        }
        case 5: {       // all changes but a pixel or two: a full palette and transparency
            p = first(p.w, p.h);
            const int n = range(1, 2);
            for (int i = 0; i < n; ++i) {
                const int x = range(0, p.w - 1), y = range(0, p.h - 1);
                std::memcpy(p.at(x, y), before.at(x, y), 4);
            }
            break;
        }
        default: p = first(p.w, p.h); break;  // a cut
        }
        return p;
    }

private:
    std::mt19937 rng;
};

GifskiError encode(const QString &path, const std::vector<Picture> &frames,
                   const std::vector<double> &times, int quality)
{
    GifskiSettings s{};
    s.width = uint32_t(frames.front().w);
    s.height = uint32_t(frames.front().h);
    s.quality = uint8_t(quality);
    s.repeat = 0;
    gifski *g = gifski_new(&s);
    if (!g)
        return GIFSKI_NULL_ARG;
    GifskiError e = gifski_set_file_output(g, path.toUtf8().constData());
    for (size_t i = 0; i < frames.size() && e == GIFSKI_OK; ++i)
        e = gifski_add_frame_rgba_stride(g, uint32_t(i), s.width, s.height, s.width * 4,
                                         frames[i].px.data(), times[i]);
    if (e != GIFSKI_OK) {
        gifski_abandon(g);
        return e;
    }
    return gifski_finish(g);
}

// The mean colour error of `shown` against `input` over the pixels drawn in both, and the pixels
// whose transparency differs: a pixel of partial alpha may be either (it is dithered).
struct Difference
{
    double mean = 0;
    int alphaWrong = 0;
};

Difference difference(const Picture &input, const QImage &shown)
{
    Difference d;
    long long sum = 0, count = 0;
    for (int y = 0; y < input.h; ++y)
        for (int x = 0; x < input.w; ++x) {
            const uint8_t *p = input.at(x, y);
            const QRgb s = shown.pixel(x, y);
            const bool shownOpaque = qAlpha(s) == 255;
            if ((p[3] == 0 || p[3] == 255) && (p[3] == 255) != shownOpaque) {
                ++d.alphaWrong;
                continue;
            }
            if (p[3] && shownOpaque) {
                sum += std::abs(p[0] - qRed(s)) + std::abs(p[1] - qGreen(s)) + std::abs(p[2] - qBlue(s));
                count += 3;
            }
        }
    d.mean = count ? double(sum) / count : 0;
    return d;
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void randomSequences();
};

void TestRoundTrip::randomSequences()
{
    // A fixed seed keeps a failure reproducible; VG_ROUNDTRIP_SEED tries others.
    const uint32_t seed = qEnvironmentVariableIsSet("VG_ROUNDTRIP_SEED")
                        ? uint32_t(qEnvironmentVariableIntValue("VG_ROUNDTRIP_SEED")) : 20261216u;
    qInfo("round trip seed %u", seed);
    Generator gen(seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QElapsedTimer clock;
    clock.start();
    const int sequences = 40;
    int n = 0;
    for (; n < sequences; ++n) {
        // Sanitizer builds are many times slower: stop in time rather than run into the limit.
        if (n >= 8 && clock.elapsed() > 25000)
            break;
        const int quality = n < 11 ? 50 + n * 5 : gen.range(1, 100);
        const int w = gen.range(1, 4) == 1 ? gen.range(1, 8) : gen.range(8, 120);
        const int h = gen.range(1, 4) == 1 ? gen.range(1, 8) : gen.range(8, 90);
        const int count = gen.range(1, 9);
        const double step = std::vector<double>{0.01, 1.0 / 24, 0.05, 0.1, 0.5}[size_t(gen.range(0, 4))];
        std::vector<Picture> frames{gen.first(w, h)};
        std::vector<double> times{0};
        while (int(frames.size()) < count) {
            frames.push_back(gen.next(frames.back()));
            times.push_back(times.back() + step * gen.range(1, 3));
        }
        const QString path = dir.filePath(QStringLiteral("seq%1.gif").arg(n));
        const QByteArray what = QStringLiteral("sequence %1: %2x%3, %4 frames, quality %5")
                                    .arg(n).arg(w).arg(h).arg(count).arg(quality).toUtf8();
        QVERIFY2(encode(path, frames, times, quality) == GIFSKI_OK, what.constData());

        const GiflibRead r = readWithGiflib(path);
        QVERIFY2(r.problem.isEmpty(), (what + ": " + r.problem.toUtf8()).constData());
        QVERIFY2(!r.frames.isEmpty() && r.frames.size() <= count, what.constData());
        QCOMPARE(r.screen, QSize(w, h));
        const GifsicleInfo info = readWithGifsicle(path);
        if (info.ok || !QStandardPaths::findExecutable("gifsicle").isEmpty()) {
            QVERIFY2(info.ok && info.errors.isEmpty(), (what + ": " + info.errors.toUtf8()).constData());
            QCOMPARE(info.frames, int(r.frames.size()));
        }

        // Each input frame is on screen from its own time; the last lasts as long as the one
        // before it. Merged frames add their times up.
        std::vector<long long> cs;
        for (double t : times)
            cs.push_back(std::llround(t * 100));
        long long total = 0, start = 0;
        for (int d : r.delaysCs)
            total += d;
        const long long expected = cs.back() - cs.front() + (count > 1 ? cs[count - 1] - cs[count - 2] : 0);
        QVERIFY2(total == expected, (what + " total delay " + QByteArray::number(total)).constData());

        // The threshold below which a changed pixel may stay as it was, in levels.
        const double tolerance = quality >= 100 ? 0 : (16 + (100 - quality) * 3.2) / 8;
        int shownIndex = 0;
        for (int i = 0; i < count; ++i) {
            const long long t = cs[size_t(i)] - cs.front();
            while (shownIndex + 1 < r.frames.size() && start + r.delaysCs[shownIndex] <= t) {
                start += r.delaysCs[shownIndex];
                ++shownIndex;
            }
            // Against the same picture encoded on its own: the inter-frame reuse may add at
            // most its tolerance on top of the palette's own error.
            const QString alone = dir.filePath(QStringLiteral("alone%1.gif").arg(n));
            QVERIFY(encode(alone, {frames[size_t(i)]}, {0.0}, quality) == GIFSKI_OK);
            const GiflibRead single = readWithGiflib(alone);
            QVERIFY(single.problem.isEmpty() && single.frames.size() == 1);
            const double own = difference(frames[size_t(i)], single.frames.front()).mean;
            const Difference d = difference(frames[size_t(i)], r.frames[shownIndex]);
            const QByteArray where = what + ", frame " + QByteArray::number(i) + ": error "
                                   + QByteArray::number(d.mean) + " alone " + QByteArray::number(own);
            QVERIFY2(d.alphaWrong == 0, (where + ", transparency wrong at "
                                         + QByteArray::number(d.alphaWrong)).constData());
            QVERIFY2(d.mean <= own * 1.25 + tolerance * 0.5 + 1.0, where.constData());
        }
    }
    qInfo("%d sequences in %lld ms", n, static_cast<long long>(clock.elapsed()));
}

int runRoundTripTests(int argc, char **argv)
{
    TestRoundTrip t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_roundtrip.moc"
