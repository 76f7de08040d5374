// The colour, tone, filter and geometry tools against OpenCV's own operations on the same input
// and against values worked by hand.

#include "EffectsTestSupport.h"

#include "effects/tools/iqcvutils.h"

#include <QTest>

#include <cmath>
#include <functional>

using namespace effects_test;

namespace {

// Checks the image tools one by one, against numbers worked by hand, against equivalent chains of
// OpenCV calls and against properties such as bounds and repeatability. Tools with extra arguments
// are wrapped in lambdas of type Tool, so that run can call each of them the same way on a fresh
// black destination. Two data-driven tests use an index to pick a case, which ties the order of
// their tables to the switch or array they select from. Tests that draw random numbers fix the
// seed or compare two calls, and no state passes between slots.
cv::Mat pixel(uchar b, uchar g, uchar r)
{
    return cv::Mat(1, 1, CV_8UC3, cv::Scalar(b, g, r));
}

// Takes row before column, as cv::Mat::at does. It returns the pixel by value, so it can be used
// on the temporary that run returns.
cv::Vec3b at(const cv::Mat &m, int y = 0, int x = 0)
{
    return m.at<cv::Vec3b>(y, x);
}

// Every byte value 0..255 once in each channel (16 x 16 pixels).
cv::Mat allValues()
{
    cv::Mat m(16, 16, CV_8UC3);
    // Value v sits at row v / 16, column v % 16, for instance 200 at row 12, column 8; toneCurves
    // relies on this to look values up.
    for (int i = 0; i < 256; ++i)
        m.at<cv::Vec3b>(i / 16, i % 16) = cv::Vec3b(uchar(i), uchar(i), uchar(i));
    return m;
}

using Tool = std::function<void(const cv::Mat &, cv::Mat &)>;

cv::Mat run(const Tool &tool, const cv::Mat &src)
{
    // Starting from black makes pixels that a tool leaves unwritten come out the same each time.
    cv::Mat dst(src.size(), CV_8UC3, cv::Scalar::all(0));
    tool(src, dst);
    return dst;
}

} // namespace

// Qt Test runs each slot on its own; those ending in _data fill the table for the slot of the same
// name, which is then called once per row.
class TestTools : public QObject
{
    Q_OBJECT

private slots:
    void handWorkedValues();
    void againstOpenCV_data();
    void againstOpenCV();
    void inPlaceMatchesSeparateBuffers_data();
    void inPlaceMatchesSeparateBuffers();
    void toneCurves();
    void fastPowError();
    void equalisation();
    void noiseIsRepeatableAndBounded();
    void frostedGlassAndMosaic();
    void separableGaussian();
    void cropAndRoundedRect();
};

void TestTools::handWorkedValues()
{
    // out is left empty on purpose: squareCurve has to allocate it.
    cv::Mat line(1, 3, CV_8UC3), out;
    line.at<cv::Vec3b>(0) = cv::Vec3b(255, 255, 255);
    line.at<cv::Vec3b>(1) = cv::Vec3b(128, 128, 128);
    line.at<cv::Vec3b>(2) = cv::Vec3b(15, 15, 15);
    squareCurve(line, out);
    // The curve is v * v / 255 with the fraction cut off: 128 gives 64.25 and so 64, 15 gives 0.88
    // and so 0.
    QCOMPARE(int(at(out, 0, 0)[0]), 255);
    QCOMPARE(int(at(out, 0, 1)[1]), 64);
    QCOMPARE(int(at(out, 0, 2)[2]), 0);

    cv::Mat grey = run(toGrayscale, pixel(0, 0, 255));
    QCOMPARE(at(grey), cv::Vec3b(76, 76, 76));
    // Shows truncation: 0.587 * 255 = 149.7 becomes 149, where rounding would give 150. White must
    // still reach 255 and not slip to 254.
    QCOMPARE(int(at(run(toGrayscale, pixel(0, 255, 0)))[0]), 149);
    QCOMPARE(int(at(run(toGrayscale, pixel(255, 0, 0)))[0]), 29);
    QCOMPARE(at(run(toGrayscale, pixel(255, 255, 255))), cv::Vec3b(255, 255, 255));

    cv::Mat gamma = pixel(128, 0, 255), g(1, 1, CV_8UC3);
    // Scale 1, exponent 0.7: 255 * (128 / 255)^0.7 = 157.4, cut to 157. The end points 0 and 255
    // stay where they are.
    gammaCorrection(gamma, g, 1, 0.7f);
    QCOMPARE(at(g), cv::Vec3b(157, 0, 255));

    auto temperature = [](int amount) {
        return at(run([amount](const cv::Mat &s, cv::Mat &d) { adjustTemperature(s, d, amount); },
                      pixel(100, 100, 100)));
    };
    // Half the amount, cut towards zero, is taken from blue and added to green and red: 7 / 2 = 3.
    // For -7 the step is -3, not the -4 that a right shift would give.
    QCOMPARE(temperature(7), cv::Vec3b(97, 103, 103));
    QCOMPARE(temperature(-7), cv::Vec3b(103, 97, 97));

    auto contrast = [](int amount, uchar v) {
        return int(at(run([amount](const cv::Mat &s, cv::Mat &d) { adjustContrast(s, d, amount); },
                          pixel(v, v, v)))[0]);
    };
    // At +100 the curve is a hard step between 127 and 128; at -100 all values collapse onto the
    // pivot 127.
    QCOMPARE(contrast(100, 128), 255);
    QCOMPARE(contrast(100, 127), 0);
    QCOMPARE(contrast(-100, 3), 127);
    QCOMPARE(contrast(-100, 250), 127);

    auto brightness = [](int amount, uchar v) {
        return int(at(run([amount](const cv::Mat &s, cv::Mat &d) { adjustBrightness(s, d, amount); },
                          pixel(v, v, v)))[0]);
    };
    QCOMPARE(brightness(100, 3), 255);
    QCOMPARE(brightness(-100, 250), 0);
    // Amounts beyond 100 in either direction act like 100 and -100 and must not overflow or wrap.
    QCOMPARE(brightness(500, 3), 255);
    QCOMPARE(brightness(-500, 250), 0);

    // In both results green and red fit blue plus ten, stopped at 255: 0 goes to 10, while 254
    // would pass the top and ends at 255.
    QCOMPARE(at(run(comicStrip, pixel(0, 0, 255))), cv::Vec3b(254, 255, 255));
    QCOMPARE(at(run(comicStrip, pixel(0, 0, 0))), cv::Vec3b(0, 10, 10));

    cv::Mat black(8, 8, CV_8UC3, cv::Scalar::all(0)), glow;
    glowEffect(black, glow, 1, 10);
    // Black blurs to black, the offset makes it 10, and the screen blend 0 + 10 - 0 * 10 / 255
    // leaves 10.
    QCOMPARE(maxDifference(glow, cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(10))), 0.0);
}

void TestTools::againstOpenCV_data()
{
    // which selects the case in againstOpenCV, so a new row needs a case with the same number.
    // tolerance is the largest difference allowed; 0 demands equal bytes.
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("tolerance");
    // The tools truncate where OpenCV rounds: a difference of one is the rounding.
    QTest::newRow("brightness +40 / convertTo") << 0 << 1.0;
    QTest::newRow("brightness -40 / convertTo") << 1 << 1.0;
    QTest::newRow("contrast +30 / convertTo") << 2 << 1.0;
    QTest::newRow("contrast -30 / convertTo") << 3 << 1.0;
    QTest::newRow("temperature -21 / add") << 4 << 0.0;
    QTest::newRow("grey / cvtColor") << 5 << 1.0;
    QTest::newRow("sepia / transform") << 6 << 1.0;
    QTest::newRow("square curve / multiply") << 7 << 1.0;
    QTest::newRow("gamma 2.2 x2 / pow") << 8 << 1.0;
    QTest::newRow("glow / GaussianBlur, convertTo") << 9 << 1.0;
    QTest::newRow("sharpen 40 / Laplacian, addWeighted") << 10 << 0.0;
    QTest::newRow("sharpen mode 1 / filter2D") << 11 << 0.0;
}

void TestTools::againstOpenCV()
{
    QFETCH(int, which);
    QFETCH(double, tolerance);
    const cv::Mat src = testPicture(97, 61);
    cv::Mat ours(src.size(), CV_8UC3, cv::Scalar::all(0)), reference;
    switch (which) {
    case 0:
        adjustBrightness(src, ours, 40);
        // Amounts move a pixel towards white or black by that percentage. For value 100, +40 gives
        // 0.6 * 100 + 102 = 162 and -40 gives 60.
        src.convertTo(reference, -1, 0.6, 255 * 0.4);
        break;
    case 1:
        adjustBrightness(src, ours, -40);
        src.convertTo(reference, -1, 0.6, 0);
        break;
    case 2:
        adjustContrast(src, ours, 30);
        // A line through the pivot 127, written as slope and offset: the slope is 1 / (1 - 0.3)
        // for +30 and 1 - 0.3 for -30. Value 100 goes to 88.4 in the first case and to 108.1 in
        // the second.
        src.convertTo(reference, -1, 1 / 0.7, 127 - 127 / 0.7);
        break;
    case 3:
        adjustContrast(src, ours, -30);
        src.convertTo(reference, -1, 0.7, 127 - 127 * 0.7);
        break;
    case 4:
        adjustTemperature(src, ours, -21);
        cv::add(src, cv::Scalar(10, -10, -10), reference);
        break;
    case 5: {
        toGrayscale(src, ours);
        cv::Mat g;
        cv::cvtColor(src, g, cv::COLOR_BGR2GRAY);
        // Back to three channels, because the tool writes its grey value into all three.
        cv::cvtColor(g, reference, cv::COLOR_GRAY2BGR);
        break;
    }
    case 6: {
        sepiaTone(src, ours);
        // Rows are the output channels and columns the input channels, both in the order blue,
        // green, red. The red row adds up to 1.351, so bright pixels saturate at 255.
        const cv::Matx33f m(0.131f, 0.534f, 0.272f, 0.168f, 0.686f, 0.349f, 0.189f, 0.769f, 0.393f);
        cv::transform(src, reference, m);
        break;
    }
    case 7: {
        squareCurve(src, ours);
        cv::Mat f;
        // Squared in float: with 8-bit operands the products would be limited to a byte.
        src.convertTo(f, CV_32F);
        cv::multiply(f, f, f, 1.0 / 255);
        f.convertTo(reference, CV_8U);
        break;
    }
    case 8: {
        gammaCorrection(src, ours, 2, 2.2f);
        cv::Mat f;
        src.convertTo(f, CV_32F, 1.0 / 255);
        cv::pow(f, 2.2, f);
        // Value 128 gives 2 * 255 * (128 / 255)^2.2 = 111.96, which OpenCV rounds to 112 and
        // truncation cuts to 111; hence the tolerance of one.
        f.convertTo(reference, CV_8U, 2 * 255.0);
        break;
    }
    case 9: {
        glowEffect(src, ours, 2, -30);
        cv::Mat blurred, s, d;
        cv::GaussianBlur(src, blurred, cv::Size(11, 11), 3.0, 3.0);
        // The scaled blur must be clipped to bytes before the blend. Take source 100 and a scaled
        // blur of -30: clipped to 0 it leaves 100, unclipped it would pull the result down to
        // about 82.
        blurred.convertTo(blurred, -1, 2, -30);
        src.convertTo(s, CV_32F);
        blurred.convertTo(d, CV_32F);
        cv::Mat screen = s + d - s.mul(d) / 255;
        screen.convertTo(reference, CV_8U);
        break;
    }
    case 10: {
        sharpen(src, ours, 40, 0);
        cv::Mat lap, positive;
        // Signed 16 bits keep the negative responses, which are exactly the ones needed after the
        // sign is flipped. Converting to bytes then drops the rest, so pixels brighter than their
        // neighbours gain and none is darkened. A pixel of 110 among four neighbours of 100 gives
        // 40, and 110 + 0.4 * 40 = 126.
        cv::Laplacian(src, lap, CV_16S, 1);
        cv::Mat negated = -lap;
        negated.convertTo(positive, CV_8U);
        cv::addWeighted(src, 1.0, positive, 0.4, 0, reference);
        break;
    }
    case 11: {
        sharpen(src, ours, 25, 1);
        cv::Mat positive;
        const cv::Mat k = (cv::Mat_<float>(3, 3) << -1, -1, -1, -1, 8, -1, -1, -1, -1);
        // The 8-bit output cuts negative responses to 0. A pixel of 110 among eight neighbours of
        // 100 gives 80, and 110 + 0.25 * 80 = 130.
        cv::filter2D(src, positive, CV_8U, k);
        cv::addWeighted(src, 1.0, positive, 0.25, 0, reference);
        break;
    }
    }
    QVERIFY2(maxDifference(ours, reference) <= tolerance,
             qPrintable(QString::number(maxDifference(ours, reference))));
}

void TestTools::inPlaceMatchesSeparateBuffers_data()
{
    QTest::addColumn<int>("which");
    // Must stay in step with the tools array in the next function, in order and in length: the row
    // count comes from here, and an extra name would index past the end of that array.
    const char *names[] = {"brightness", "contrast", "temperature", "highlights", "shadows",
                           "grey", "sepia", "square curve", "equalise", "glow", "clahe",
                           "local colour", "sharpen", "comic strip", "gaussian", "detail boost",
                           "frosted glass", "mosaic"};
    for (int i = 0; i < int(sizeof names / sizeof *names); ++i)
        QTest::newRow(names[i]) << i;
}

void TestTools::inPlaceMatchesSeparateBuffers()
{
    QFETCH(int, which);
    const Tool tools[] = {
        [](const cv::Mat &s, cv::Mat &d) { adjustBrightness(s, d, 25); },
        [](const cv::Mat &s, cv::Mat &d) { adjustContrast(s, d, 40); },
        [](const cv::Mat &s, cv::Mat &d) { adjustTemperature(s, d, 30); },
        [](const cv::Mat &s, cv::Mat &d) { adjustHighlights(s, d, 30); },
        [](const cv::Mat &s, cv::Mat &d) { adjustShadows(s, d, 30); },
        toGrayscale,
        sepiaTone,
        squareCurve,
        equalizeHistogram,
        [](const cv::Mat &s, cv::Mat &d) { glowEffect(s, d, 1, 10); },
        [](const cv::Mat &s, cv::Mat &d) { applyClahe(s, d, 3.0, cv::Size(8, 8)); },
        localColorCorrection,
        [](const cv::Mat &s, cv::Mat &d) { sharpen(s, d, 30, 0); },
        comicStrip,
        [](const cv::Mat &s, cv::Mat &d) { separateGaussianFilter(s, d, 5, 1.5); },
        [](const cv::Mat &s, cv::Mat &d) { multiScaleDetailBoost(s, d, 3); },
        [](const cv::Mat &s, cv::Mat &d) { frostedGlass(s, d, 4); },
        [](const cv::Mat &s, cv::Mat &d) { mosaic(s, d, 5); },
    };
    const cv::Mat src = testPicture(45, 33);
    const cv::Mat separate = run(tools[which], src);
    cv::Mat inPlace = src.clone();
    // Source and destination are the same matrix, so a tool that reads neighbouring pixels must
    // not see values it has already written.
    tools[which](inPlace, inPlace);
    // 17 is the mosaic's place in the array. Its 4 x 4 cells fill 44 of 45 columns and 32 of 33
    // rows; the margin keeps the source in one buffer and the black fill in the other.
    if (which == 17) {
        // The mosaic leaves the right and bottom margins unwritten: compare the cells only.
        const cv::Rect cells(0, 0, 44, 32);
        QCOMPARE(maxDifference(inPlace(cells), separate(cells)), 0.0);
        return;
    }
    QCOMPARE(maxDifference(inPlace, separate), 0.0);
}

void TestTools::toneCurves()
{
    const cv::Mat values = allValues();
    const cv::Mat src = testPicture(64, 48);
    QCOMPARE(maxDifference(run([](const cv::Mat &s, cv::Mat &d) { adjustShadows(s, d, 0); }, src),
                           src), 0.0);
    QCOMPARE(maxDifference(run([](const cv::Mat &s, cv::Mat &d) { adjustHighlights(s, d, 0); }, src),
                           src), 0.0);

    // Positive amounts lift, negative ones lower, each curve mostly in its own tonal range.
    const cv::Mat up = run([](const cv::Mat &s, cv::Mat &d) { adjustHighlights(s, d, 60); }, values);
    const cv::Mat down = run([](const cv::Mat &s, cv::Mat &d) { adjustHighlights(s, d, -60); }, values);
    const cv::Mat lift = run([](const cv::Mat &s, cv::Mat &d) { adjustShadows(s, d, 60); }, values);
    int brighter = 0, darker = 0;
    for (int v = 0; v < 256; ++v) {
        const int u = at(up, v / 16, v % 16)[0], d = at(down, v / 16, v % 16)[0];
        const int l = at(lift, v / 16, v % 16)[0];
        // The lifted curve may fall one below the input, which leaves room for truncation; the
        // lowered one may not exceed it at all.
        QVERIFY2(u >= v - 1 && d <= v, qPrintable(QString("value %1: %2 %3").arg(v).arg(u).arg(d)));
        QVERIFY2(l >= v, qPrintable(QString("value %1: %2").arg(v).arg(l)));
        brighter += u > v + 5;
        darker += d < v - 5;
    }
    // The bounds above would also accept a curve that does nothing, so more than 100 of the 256
    // values have to move by over 5 each way.
    QVERIFY(brighter > 100 && darker > 100);
    // Row 1, column 0 holds the value 16, which must end above 36.
    QCOMPARE(int(at(lift, 1, 0)[0]) > 16 + 20, true);    // a dark value rises clearly
    QCOMPARE(int(at(lift, 15, 15)[0]), 255);

    // Local colour correction brightens a dark flat picture and darkens a bright one.
    const cv::Mat dark(20, 20, CV_8UC3, cv::Scalar::all(60)), bright(20, 20, CV_8UC3, cv::Scalar::all(200));
    QVERIFY(at(run(localColorCorrection, dark), 10, 10)[1] > 60 + 20);
    QVERIFY(at(run(localColorCorrection, bright), 10, 10)[1] < 200 - 10);
}

void TestTools::fastPowError()
{
    // The error is relative, because the powers range from 0.0025 up to 1 and an absolute bound
    // would say little about the small ones.
    double worst = 0.0;
    for (double base = 0.05; base <= 1.0; base += 0.0125)
        for (double exponent = 0.5; exponent <= 2.0; exponent += 0.05)
            worst = std::max(worst, std::abs(fastPow(base, exponent) / std::pow(base, exponent) - 1.0));
    QVERIFY2(worst < 0.11, qPrintable(QString::number(worst)));
    QCOMPARE(fastPow(1.0, 1.0) <= 1.0, true);
    // The mantissa's low half is cleared: at exponent 1 most values come out a little lower.
    QVERIFY(fastPow(0.7, 1.0) < 0.7 && fastPow(0.7, 1.0) > 0.69);
}

void TestTools::equalisation()
{
    cv::Mat flat(10, 10, CV_8UC3, cv::Scalar::all(90)), out(10, 10, CV_8UC3);
    // One single value already holds the full count, so it maps to the top. The rounding table
    // would reach 255.5 there, and the result still has to be 255 and not wrap.
    equalizeHistogram(flat, out);
    QCOMPARE(at(out), cv::Vec3b(255, 255, 255));
    equalizeHistogramLinear(flat, out);
    QCOMPARE(at(out), cv::Vec3b(255, 255, 255));

    // Half the bytes 0, half 200: 0 goes to round(0.5 * 255 + 0.5) = 128, 200 to 255; the linear
    // table truncates 0.5 * 255 to 127.
    cv::Mat halves(2, 2, CV_8UC3, cv::Scalar::all(0));
    halves.row(1).setTo(cv::Scalar::all(200));
    // The assignment inside the call replaces the 10 x 10 buffer with one of the new size.
    equalizeHistogram(halves, out = cv::Mat(2, 2, CV_8UC3));
    QCOMPARE(at(out, 0, 0), cv::Vec3b(128, 128, 128));
    QCOMPARE(at(out, 1, 1), cv::Vec3b(255, 255, 255));
    equalizeHistogramLinear(halves, out);
    QCOMPARE(at(out, 0, 0), cv::Vec3b(127, 127, 127));
}

void TestTools::noiseIsRepeatableAndBounded()
{
    const cv::Mat grey(40, 40, CV_8UC3, cv::Scalar::all(128));
    // Each call clones the grey picture and seeds its own generator, so the result depends on
    // amount and seed alone. The noise is added in place.
    auto noisy = [&](int amount, uint64_t seed) {
        cv::Mat m = grey.clone();
        cv::RNG rng(seed);
        addNoise(m, m, amount, rng);
        return m;
    };
    const cv::Mat a = noisy(25, 1), b = noisy(25, 1), c = noisy(25, 2);
    QCOMPARE(maxDifference(a, b), 0.0);
    QVERIFY(maxDifference(a, c) > 0.0);
    double lowest, highest;
    cv::minMaxLoc(a.reshape(1), &lowest, &highest);
    // Offsets run from -amount to amount - 1, here 103 to 152. The spread of more than 40 shows
    // that the range is really used.
    QVERIFY(lowest >= 128 - 25 && highest <= 128 + 24 && highest - lowest > 40);
    cv::minMaxLoc(noisy(90, 3).reshape(1), &lowest, &highest);
    // An amount of 90 is held to 50. Mid-grey keeps 78 to 177 clear of both byte limits, so
    // saturation cannot hide a wider range.
    QVERIFY(lowest >= 128 - 50 && highest <= 128 + 49 && lowest < 128 - 40);
    QCOMPARE(maxDifference(noisy(0, 1), grey), 0.0);
    QCOMPARE(maxDifference(noisy(-5, 1), grey), 0.0);
}

void TestTools::frostedGlassAndMosaic()
{
    const cv::Mat src = testPicture(30, 20);
    for (int size : {0, 1})
        QCOMPARE(maxDifference(run([size](const cv::Mat &s, cv::Mat &d) { frostedGlass(s, d, size); }, src), src), 0.0);
    const Tool glass2 = [](const cv::Mat &s, cv::Mat &d) { frostedGlass(s, d, 2); };
    const cv::Mat two = run(glass2, src);
    QCOMPARE(maxDifference(two, run(glass2, src)), 0.0);
    int moved = 0;
    for (int y = 0; y < src.rows; ++y) {
        for (int x = 0; x < src.cols; ++x) {
            const cv::Vec3b self = at(src, y, x);
            // At size 2 a pixel comes from itself or from its lower right neighbour, the same step
            // being taken in both directions. At the last row and column the position is held to
            // the edge.
            const cv::Vec3b next = at(src, std::min(y + 1, src.rows - 1), std::min(x + 1, src.cols - 1));
            const cv::Vec3b got = at(two, y, x);
            QVERIFY(got == self || got == next);
            moved += got != self;
        }
    }
    // Keeping each pixel as it is would pass the check above, so more than 100 of the 600 must
    // visibly change.
    QVERIFY(moved > 100);
    // Only part of the picture.
    cv::Mat part = src.clone();
    // part starts as a copy of the source, so the rows above the rectangle must still match it
    // afterwards.
    frostedGlassEffect(src, part, cv::Rect(5, 5, 10, 10), 6);
    QCOMPARE(maxDifference(part.rowRange(0, 5), src.rowRange(0, 5)), 0.0);
    QVERIFY(maxDifference(part(cv::Rect(5, 5, 10, 10)), src(cv::Rect(5, 5, 10, 10))) > 0);

    // Size 5: 4 x 4 cells of their centre colour (centres at 2, 6, 10, ...).
    cv::Mat cells(src.size(), CV_8UC3, cv::Scalar::all(7));
    mosaic(src, cells, 5);
    QCOMPARE(at(cells, 0, 0), at(src, 2, 2));
    QCOMPARE(at(cells, 3, 3), at(src, 2, 2));
    QCOMPARE(at(cells, 4, 4), at(src, 6, 6));
    // Seven cells of four cover columns 0 to 27 of 30, so column 29 keeps the fill of 7.
    QCOMPARE(at(cells, 19, 29), cv::Vec3b(7, 7, 7));    // the margin is not written
}

void TestTools::separableGaussian()
{
    const cv::Mat src = testPicture(40, 30);
    cv::Mat ours;
    separateGaussianFilter(src, ours, 7, 1.6);
    // Two passes with a zero border, each truncated to bytes.
    const cv::Mat k = cv::getGaussianKernel(7, 1.6, CV_64F);
    // A 1 x 1 kernel of 1 leaves its axis alone, so each sepFilter2D call below filters in one
    // direction: rows first, then columns.
    const cv::Mat one = (cv::Mat_<double>(1, 1) << 1.0);
    cv::Mat h, v, reference;
    cv::sepFilter2D(src, h, CV_64F, k, one, cv::Point(-1, -1), 0, cv::BORDER_CONSTANT);
    // convertTo rounds, and taking off 0.4999 first turns that into truncation: 12.9 becomes 12.4
    // and then 12, while 12.0 becomes 11.5001 and still gives 12. It has to happen between the
    // passes too, since the second one reads bytes.
    h.convertTo(h, CV_8U, 1, -0.4999);
    cv::sepFilter2D(h, v, CV_64F, one, k, cv::Point(-1, -1), 0, cv::BORDER_CONSTANT);
    v.convertTo(reference, CV_8U, 1, -0.4999);
    QVERIFY2(maxDifference(ours, reference) <= 1, qPrintable(QString::number(maxDifference(ours, reference))));

    // The black border darkens the edges of a flat picture; one channel works too.
    cv::Mat flat(20, 20, CV_8U, cv::Scalar(200)), blurred;
    separateGaussianFilter(flat, blurred, 5, 2.0);
    QCOMPARE(blurred.type(), CV_8U);
    // At a corner about 0.63 of the weight falls inside the picture on each axis: 200 drops to 125
    // in the first pass and to 78 in the second. Inside, truncation may cost one.
    QVERIFY(blurred.at<uchar>(0, 0) < 150);
    QVERIFY(blurred.at<uchar>(10, 10) >= 199);

    cv::Mat flat3(20, 20, CV_8UC3, cv::Scalar::all(120)), boosted(20, 20, CV_8UC3);
    multiScaleDetailBoost(flat3, boosted, 3);
    // A flat picture has no detail to boost, so the middle has to come back unchanged.
    QCOMPARE(at(boosted, 10, 10), cv::Vec3b(120, 120, 120));
}

void TestTools::cropAndRoundedRect()
{
    const cv::Mat src(40, 40, CV_8UC3, cv::Scalar(10, 20, 30));
    cv::Mat crop;
    cropWithPadding(src, crop, cv::Rect(-10, -10, 30, 25));
    QCOMPARE(crop.size(), cv::Size(30, 25));
    // Crop pixel (y, x) comes from source (y - 10, x - 10). Row 9 and column 9 therefore fall just
    // outside and are black, and (10, 10) is the source's first pixel.
    QCOMPARE(at(crop, 9, 20), cv::Vec3b(0, 0, 0));
    QCOMPARE(at(crop, 20, 9), cv::Vec3b(0, 0, 0));
    QCOMPARE(at(crop, 10, 10), cv::Vec3b(10, 20, 30));
    cropWithPadding(src, crop, cv::Rect(100, 5, 8, 6));
    // A rectangle wholly outside the picture still gives the requested size, filled with black,
    // and replaces the larger crop from before.
    QCOMPARE(crop.size(), cv::Size(8, 6));
    QCOMPARE(cv::countNonZero(crop.reshape(1)), 0);

    cv::Mat canvas(50, 80, CV_8UC3, cv::Scalar::all(0));
    fillRoundedRect(canvas, cv::Point(10, 10), cv::Size(60, 30), cv::Scalar(0, 0, 255), cv::LINE_8, 5, 0.3f);
    QCOMPARE(at(canvas, 25, 40), cv::Vec3b(0, 0, 255));
    // The rectangle spans columns 10 to 69 and rows 10 to 39. This point lies next to the left
    // edge at half height, where the rounding must not reach; row 45 below is outside.
    QCOMPARE(at(canvas, 25, 11), cv::Vec3b(0, 0, 255));
    QCOMPARE(at(canvas, 10, 10), cv::Vec3b(0, 0, 0));     // the corner is rounded off
    QCOMPARE(at(canvas, 45, 40), cv::Vec3b(0, 0, 0));
}

int runToolTests(int argc, char **argv)
{
    // The test object lives on the stack for the length of the run; a nonzero result means that a
    // test failed.
    TestTools t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_tools.moc"
