// The numbered effects through applyImageEffect: strided caller buffers with guard bytes around
// the destination, in-place use, and what each effect is known to do.

#include "EffectsTestSupport.h"

#include "effects/ImageEffect.h"
#include "effects/ImageEffects.h"
#include "effects/tools/iqcvutils.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <vector>

using namespace effects_test;

namespace {

// Calls applyImageEffect with ids 0 to 13 and with ids beyond them, and compares what lands in the
// destination with a packed run, with the tool called directly or with a reference built here.
// GuardedBuffer supplies padded destinations for the memory checks, while applyPacked gives the
// other tests a whole result in one call. Each test builds its own pictures and the test object
// keeps no state, so the order of the slots does not matter. Qt Test finds the slots through the
// meta-object, which is why the moc output is included at the end.
constexpr uchar kGuard = 0xA5;
constexpr size_t kGuardBytes = 64;

// A destination buffer inside a larger allocation: guard bytes before and after it and in the
// padding at the end of every row.
struct GuardedBuffer
{
    // The allocation starts out as guard bytes throughout, pixels included. For 53 x 37 pixels and
    // a stride of 166 it holds 64 + 6142 + 64 = 6270 bytes. rowBytes must be at least w * 3, or
    // the rows would overlap.
    GuardedBuffer(int w, int h, int rowBytes)
        : width(w), height(h), stride(rowBytes),
          bytes(kGuardBytes * 2 + size_t(h) * size_t(rowBytes), kGuard)
    {
    }

    uchar *data() { return bytes.data() + kGuardBytes; }
    // A header over the same bytes, not a copy: it must not outlive the buffer.
    cv::Mat pixels() { return cv::Mat(height, width, CV_8UC3, data(), size_t(stride)); }

    // The number of changed guard bytes; the first touchedPrefix bytes of the destination
    // (row padding included) may be written.
    int changedGuards(size_t touchedPrefix = 0) const
    {
        int changed = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            const bool before = i < kGuardBytes;
            // Wraps around to a huge value for the leading guard bytes, so each use below is gated
            // by !before.
            const size_t offset = i - kGuardBytes;
            const bool after = !before && offset >= size_t(height) * size_t(stride);
            // With width 53 and stride 166, offsets 159 to 165 of each row count as padding.
            const bool padding = !before && !after && int(offset % size_t(stride)) >= width * 3;
            const bool copied = !before && offset < touchedPrefix;
            if ((before || after || padding) && !copied && bytes[i] != kGuard)
                ++changed;
        }
        return changed;
    }

    int width, height, stride;
    std::vector<uchar> bytes;
};

cv::Mat applyPacked(uint32_t id, int param, const cv::Mat &src, uchar fill = 0)
{
    // The fill shows through wherever an effect writes nothing, so callers vary it to find pixels
    // left alone.
    cv::Mat dst(src.size(), CV_8UC3, cv::Scalar::all(fill));
    ImageEffect effect{id, param};
    applyImageEffect(&effect, src.data, src.cols, src.rows, int(src.step), dst.data, dst.cols,
                     dst.rows, int(dst.step));
    return dst;
}

bool channelsEqual(const cv::Mat &m)
{
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.cols; ++x) {
            const cv::Vec3b p = m.at<cv::Vec3b>(y, x);
            if (p[0] != p[1] || p[1] != p[2])
                return false;
        }
    return true;
}

} // namespace

// A slot named with _data fills the table for its namesake, which then runs once per row. A
// failing QCOMPARE or QVERIFY returns from the function it stands in, so later checks in that run
// are skipped.
class TestEffects : public QObject
{
    Q_OBJECT

private slots:
    void stridedBuffers_data();
    void stridedBuffers();
    void copyKeepsBytesAsTheyStand();
    void unknownIdsWriteNothing();
    void numberingMatchesTheTools();
    void colourSplitShift_data();
    void colourSplitShift();
    void vignette();
    void frostedGlassAndVintageRepeat();
    void monochromeEffects();
};

void TestEffects::stridedBuffers_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("param");
    const char *names[] = {"copy", "red curve and vignette", "glow", "darkening curve", "vivid",
                           "clarity with denoising", "frosted glass", "vintage", "oil painting",
                           "pencil sketch", "mono clarity", "comic strip", "mono detail",
                           "colour split"};
    // The bound has to match the number of names. Ids 6 and 8 are given a parameter because their
    // result depends on it; frosted glass at 0, for one, would merely copy the picture.
    for (uint id = 0; id < 14; ++id)
        QTest::newRow(names[id]) << id << (id == 6 ? 5 : id == 8 ? 3 : 0);
}

void TestEffects::stridedBuffers()
{
    QFETCH(uint, id);
    QFETCH(int, param);
    const int width = 53, height = 37;
    const cv::Mat packedSrc = testPicture(width, height);

    // The same picture in a source with padded rows (padding bytes are noise).
    const int srcStride = width * 3 + 11;
    std::vector<uchar> srcBytes(size_t(height) * srcStride);
    // A fixed seed keeps the noise the same on each run; the upper bound 256 is exclusive.
    cv::RNG(3).fill(cv::Mat(1, int(srcBytes.size()), CV_8U, srcBytes.data()), cv::RNG::UNIFORM, 0, 256);
    cv::Mat src(height, width, CV_8UC3, srcBytes.data(), size_t(srcStride));
    // Size and type already match, so copyTo writes through the header into srcBytes and leaves
    // the 11 noise bytes of each row standing.
    packedSrc.copyTo(src);

    // The copy gets a destination stride of 175 against the source's 170. It ignores that
    // difference: the 37 * 170 = 6290 source bytes land as one block, and the rest of the 6475
    // destination bytes must keep the guard value.
    const int dstStride = id == 0 ? srcStride + 5 : width * 3 + 7;
    GuardedBuffer dst(width, height, dstStride);
    ImageEffect effect{id, param};
    applyImageEffect(&effect, src.data, width, height, srcStride, dst.data(), width, height, dstStride);

    // The copy ends here because its rows do not line up with the destination stride, so the pixel
    // comparisons below would not apply.
    if (id == 0) {
        // The source's rows are copied byte for byte, padding included.
        QCOMPARE(std::memcmp(dst.data(), srcBytes.data(), srcBytes.size()), 0);
        QCOMPARE(dst.changedGuards(srcBytes.size()), 0);
        return;
    }
    QCOMPARE(dst.changedGuards(), 0);
    // Same result as on packed buffers, whatever the destination held before.
    const cv::Mat packed = applyPacked(id, param, packedSrc, 0);
    QCOMPARE(maxDifference(dst.pixels(), packed), 0.0);

    // In place: source and destination the same strided buffer.
    std::vector<uchar> inPlace = srcBytes;
    // An effect that reads neighbours would pick up its own output here unless it works from a
    // copy of the source. The loop further down then checks that the row padding still holds the
    // original noise.
    applyImageEffect(&effect, inPlace.data(), width, height, srcStride, inPlace.data(), width,
                     height, srcStride);
    const cv::Mat inPlacePixels(height, width, CV_8UC3, inPlace.data(), size_t(srcStride));
    QCOMPARE(maxDifference(inPlacePixels, packed), 0.0);
    for (int y = 0; y < height; ++y)
        QCOMPARE(std::memcmp(inPlace.data() + y * srcStride + width * 3,
                             srcBytes.data() + y * srcStride + width * 3, 11), 0);
}

void TestEffects::copyKeepsBytesAsTheyStand()
{
    // Five pixels take 15 of the 20 bytes in a row, so comparing the whole vectors covers the
    // padding too. None of the 80 source bytes equals the 9 in the destination, so a byte that was
    // not copied cannot pass unnoticed.
    std::vector<uchar> src(4 * 20), dst(4 * 20, 9);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uchar(i * 7);
    ImageEffect copy{0, 0};
    applyImageEffect(&copy, src.data(), 5, 4, 20, dst.data(), 5, 4, 20);
    QVERIFY(src == dst);
}

void TestEffects::unknownIdsWriteNothing()
{
    const cv::Mat src = testPicture(16, 16);
    // 14 is the first number after the last effect, and 0xffffffff would turn into -1 if the id
    // were handled as a signed int.
    for (uint32_t id : {14u, 15u, 1000u, 0xffffffffu}) {
        const cv::Mat out = applyPacked(id, 0, src, 77);
        // countNonZero takes a single channel, hence the reshape; the mask marks each byte that is
        // no longer 77.
        QCOMPARE(cv::countNonZero(out.reshape(1) != 77), 0);
    }
}

void TestEffects::numberingMatchesTheTools()
{
    const cv::Mat src = testPicture(40, 30);
    // Reused from tool to tool, so a pixel that a tool left unwritten would still hold the
    // previous tool's result.
    cv::Mat expected(src.size(), CV_8UC3);
    glowEffect(src, expected, 1, 10);
    QCOMPARE(maxDifference(applyPacked(2, 0, src), expected), 0.0);
    squareCurve(src, expected);
    QCOMPARE(maxDifference(applyPacked(3, 0, src), expected), 0.0);
    comicStrip(src, expected);
    QCOMPARE(maxDifference(applyPacked(11, 0, src), expected), 0.0);
    frostedGlass(src, expected, 4);
    QCOMPARE(maxDifference(applyPacked(6, 4, src), expected), 0.0);
    oilPaintingEffect(src, expected, 2);
    QCOMPARE(maxDifference(applyPacked(8, 2, src), expected), 0.0);

    // Vivid on a grey picture: grey pixels come through the saturation step, so the result does
    // not depend on what the destination held.
    const cv::Mat grey(20, 20, CV_8UC3, cv::Scalar::all(100));
    QCOMPARE(maxDifference(applyPacked(4, 0, grey, 0), applyPacked(4, 0, grey, 255)), 0.0);
}

void TestEffects::colourSplitShift_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("shift");
    // The widths sit on both sides of each step: 999 and 1000 for the change from 25 to 55, 3000
    // and 3001 for the change from 55 to 100.
    QTest::newRow("999") << 999 << 25;
    QTest::newRow("1000") << 1000 << 55;
    QTest::newRow("3000") << 3000 << 55;
    QTest::newRow("3001") << 3001 << 100;
}

void TestEffects::colourSplitShift()
{
    QFETCH(int, width);
    QFETCH(int, shift);
    const cv::Mat white(2, width, CV_8UC3, cv::Scalar::all(255));
    const cv::Mat out = applyPacked(13, 0, white);
    // On white, a shifted plane shows as a band where its channel is 0. Width 999 with shift 25
    // lacks blue up to column 24, is white from 25 to 973 and lacks red from column 974.
    QCOMPARE(out.at<cv::Vec3b>(1, shift - 1), cv::Vec3b(0, 255, 255));
    QCOMPARE(out.at<cv::Vec3b>(1, shift), cv::Vec3b(255, 255, 255));
    QCOMPARE(out.at<cv::Vec3b>(1, width - shift - 1), cv::Vec3b(255, 255, 255));
    QCOMPARE(out.at<cv::Vec3b>(1, width - shift), cv::Vec3b(255, 255, 0));
}

void TestEffects::vignette()
{
    // The effect against its plain form with OpenCV: curve on red, a three-channel double mask,
    // blur, multiply, convert.
    const cv::Mat src = testPicture(97, 64);
    cv::Mat curve(1, 256, CV_8U);
    // The table runs from 2 to 254, so the cast to uchar never wraps. Dividing by 256 is exact in
    // float, which keeps rounding differences out of a comparison that allows none.
    for (int i = 0; i < 256; ++i)
        curve.at<uchar>(i) = uchar(std::nearbyint(256.0 / (1.0 + std::exp(-(double(float(i) / 256.0f) - 0.5) / 0.1))));
    std::vector<cv::Mat> planes;
    cv::split(src, planes);
    cv::LUT(planes[2], curve, planes[2]);
    cv::Mat curved, shaded, reference;
    cv::merge(planes, curved);
    // The mask has three channels because cv::multiply needs both operands to have the same shape.
    // Its values stay between 0.3 and 1, so shading never brightens a pixel.
    cv::Mat mask(src.size(), CV_64FC3, cv::Scalar::all(0.3));
    cv::circle(mask, cv::Point(48, 32), 32, cv::Scalar::all(1.0), -1, cv::LINE_8, 0);
    // cv::Size takes width first: the window is 32 wide and 97 high, larger than the picture's 64
    // rows. Swapping the two would change the reference.
    cv::blur(mask, mask, cv::Size(32, 97));
    curved.convertTo(shaded, CV_64FC3);
    cv::multiply(shaded, mask, shaded, 1.0);
    shaded.convertTo(reference, CV_8UC3);
    QCOMPARE(maxDifference(applyPacked(1, 0, src), reference), 0.0);
    QCOMPARE(int(curve.at<uchar>(0)), 2);
    QCOMPARE(int(curve.at<uchar>(255)), 254);

    const cv::Mat flat(90, 120, CV_8UC3, cv::Scalar(200, 200, 200));
    const cv::Mat out = applyPacked(1, 0, flat);
    // The curve: 256 / (1 + e^-((200/256 - 0.5) / 0.1)) = 241.
    const cv::Vec3b centre = out.at<cv::Vec3b>(45, 60), corner = out.at<cv::Vec3b>(0, 0);
    // Blue skips the curve, so 200 is its ceiling, while red is lifted to 241 before shading. The
    // corners lie outside the circle and should come near 0.3 of those values, about 60 and 72;
    // the tolerance of 10 leaves room for light blurred outwards.
    QVERIFY(centre[0] > 150 && centre[0] <= 200);
    QVERIFY(centre[2] > centre[0] && centre[2] <= 241);
    QVERIFY2(std::abs(corner[0] - 0.3 * 200) <= 10, qPrintable(QString::number(corner[0])));
    QVERIFY(std::abs(corner[2] - 0.3 * 241) <= 10);

    // Pictures narrower than three pixels get a kernel of one pixel.
    for (int w : {1, 2})
        QCOMPARE(applyPacked(1, 0, cv::Mat(5, w, CV_8UC3, cv::Scalar::all(90))).cols, w);
}

void TestEffects::frostedGlassAndVintageRepeat()
{
    const cv::Mat src = testPicture(48, 32);
    for (int param : {0, 1})
        QCOMPARE(maxDifference(applyPacked(6, param, src), src), 0.0);
    // Two separate calls must agree, so the random displacement may not carry state over from one
    // call to the next.
    QCOMPARE(maxDifference(applyPacked(6, 7, src), applyPacked(6, 7, src)), 0.0);

    const cv::Mat vintage = applyPacked(7, 0, src);
    QCOMPARE(maxDifference(vintage, applyPacked(7, 0, src)), 0.0);
    cv::Mat seeded(src.size(), CV_8UC3), other(src.size(), CV_8UC3);
    // A default-constructed cv::RNG starts from a fixed state. The effect must match that one, and
    // the differently seeded generator proves that the noise really depends on the generator
    // passed in.
    cv::RNG fresh, elsewhere(12345);
    vintageEffect(src, seeded, fresh);
    vintageEffect(src, other, elsewhere);
    QCOMPARE(maxDifference(vintage, seeded), 0.0);
    QVERIFY(maxDifference(vintage, other) > 0.0);
}

void TestEffects::monochromeEffects()
{
    // These checks ask for equal channels and nothing more; the grey values themselves are not
    // compared.
    const cv::Mat src = testPicture(40, 32);
    QVERIFY(channelsEqual(applyPacked(10, 0, src)));
    QVERIFY(channelsEqual(applyPacked(12, 0, src)));
    QVERIFY(channelsEqual(applyPacked(9, 0, src)));
}

int runEffectTests(int argc, char **argv)
{
    // qExec returns nonzero when a test fails, and that result is handed on to the caller.
    TestEffects t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_effects.moc"
