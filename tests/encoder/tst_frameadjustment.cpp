/*
 * Checks still-image adjustment at two levels: the saturation step on raw OpenCV BGR pixels, and
 * the whole chain from QImage to QImage. The chain takes saturation, contrast, brightness,
 * clockwise rotation, horizontal mirror and vertical mirror, in that order of arguments. The
 * colour tests expect new pixel formats and one-bit alpha, while the tests with neutral colour
 * values expect alpha to survive untouched. Expected values are worked out by hand and compared
 * exactly.
 */
#include "media/FrameAdjustment.h"

#include <QTest>
#include <opencv2/core.hpp>

class TestFrameAdjustment : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs saturationValues once for each row that this slot adds; colourStep and
    // colourStep_data are paired in the same way by name.
    void saturationValues_data();
    void saturationValues();
    void saturationDifferentDestination();
    void colourStep_data();
    void colourStep();
    void alphaBecomesOneBit();
    void identityKeepsImage();
    void geometryOnlyKeepsFormatAndAlpha();
    void rotationThenMirror();
    void nullSource();
};

void TestFrameAdjustment::saturationValues_data()
{
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("eb");
    QTest::addColumn<int>("eg");
    QTest::addColumn<int>("er");
    // The midpoint of the largest and smallest channel, here 150, stays fixed while the others
    // move away from it. At +50 their distance grows from 50 to 100. At +100 it stops at 105,
    // where red reaches 255, and blue moves by the same 105 to 45, so the channels stay in
    // proportion.
    QTest::newRow("+50") << 100 << 150 << 200 << 50 << 50 << 150 << 250;
    QTest::newRow("+100") << 100 << 150 << 200 << 100 << 45 << 150 << 255;
    QTest::newRow("-50") << 100 << 150 << 200 << -50 << 125 << 150 << 175;
    QTest::newRow("-100 gives grey") << 100 << 150 << 200 << -100 << 150 << 150 << 150;
    QTest::newRow("dark +100") << 10 << 20 << 30 << 100 << 0 << 20 << 40;
    QTest::newRow("grey untouched") << 60 << 60 << 60 << 100 << 60 << 60 << 60;
    QTest::newRow("grey untouched -100") << 60 << 60 << 60 << -100 << 60 << 60 << 60;
    // Percentages under -100 count as -100; otherwise the channels would cross the midpoint and
    // swap places.
    QTest::newRow("beyond range clamps") << 100 << 150 << 200 << -300 << 150 << 150 << 150;
}

void TestFrameAdjustment::saturationValues()
{
    QFETCH(int, b); QFETCH(int, g); QFETCH(int, r); QFETCH(int, percent);
    QFETCH(int, eb); QFETCH(int, eg); QFETCH(int, er);
    // Two equal pixels show that the step moves on correctly from one pixel to the next. Source
    // and destination are the same matrix, so this covers working in place.
    cv::Mat m(1, 2, CV_8UC3);
    m.at<cv::Vec3b>(0, 0) = cv::Vec3b(uchar(b), uchar(g), uchar(r));
    m.at<cv::Vec3b>(0, 1) = cv::Vec3b(uchar(b), uchar(g), uchar(r));
    adjustSaturation(m, m, percent);
    for (int x = 0; x < 2; ++x) {
        const cv::Vec3b v = m.at<cv::Vec3b>(0, x);
        QCOMPARE(int(v[0]), eb);
        QCOMPARE(int(v[1]), eg);
        QCOMPARE(int(v[2]), er);
    }
}

void TestFrameAdjustment::saturationDifferentDestination()
{
    // A padded source (row step larger than the pixels) and a separate destination.
    cv::Mat big(2, 4, CV_8UC3, cv::Scalar(1, 2, 3));
    // The view shares the rows of the wider matrix: each row holds 6 bytes of its pixels but the
    // next one starts 12 bytes on. Code that ran straight through the memory would meet the (1, 2,
    // 3) filler instead of the second row.
    cv::Mat src = big(cv::Rect(0, 0, 2, 2));
    src.at<cv::Vec3b>(0, 0) = cv::Vec3b(100, 150, 200);
    src.at<cv::Vec3b>(0, 1) = cv::Vec3b(60, 60, 60);
    src.at<cv::Vec3b>(1, 0) = cv::Vec3b(60, 60, 60);
    src.at<cv::Vec3b>(1, 1) = cv::Vec3b(100, 150, 200);
    // The filler 7 differs from both the input and the results, so a pixel that was never written
    // can be told from one that was.
    cv::Mat dst(2, 2, CV_8UC3, cv::Scalar(7, 7, 7));
    adjustSaturation(src, dst, 50);
    QCOMPARE(dst.at<cv::Vec3b>(0, 0), cv::Vec3b(50, 150, 250));
    QCOMPARE(dst.at<cv::Vec3b>(1, 1), cv::Vec3b(50, 150, 250));
    // Grey pixels are skipped, not copied. A caller with a separate destination must therefore
    // fill it with the source first if it needs them there.
    QCOMPARE(dst.at<cv::Vec3b>(0, 1), cv::Vec3b(7, 7, 7));  // grey: nothing written
    QCOMPARE(dst.at<cv::Vec3b>(1, 0), cv::Vec3b(7, 7, 7));
    QCOMPARE(src.at<cv::Vec3b>(0, 0), cv::Vec3b(100, 150, 200));
}

void TestFrameAdjustment::colourStep_data()
{
    QTest::addColumn<QRgb>("in");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QRgb>("out");
    QTest::newRow("saturation") << qRgb(200, 150, 100) << 50 << 0 << 0 << qRgb(250, 150, 50);
    QTest::newRow("saturation keeps grey") << qRgb(60, 60, 60) << 80 << 0 << 0 << qRgb(60, 60, 60);
    // Results are clamped to a byte: 250 + 30 gives 255 here, and 10 - 20 gives 0 in the next row.
    QTest::newRow("brightness clamps") << qRgb(10, 250, 100) << 0 << 0 << 30 << qRgb(40, 255, 130);
    QTest::newRow("brightness negative") << qRgb(10, 250, 100) << 0 << 0 << -20 << qRgb(0, 230, 80);
    // Contrast multiplies a channel by (100 + contrast) / 100. At -100 the factor is 0, so only
    // the brightness of 20 is left in each channel.
    QTest::newRow("contrast -100 flattens") << qRgb(10, 250, 100) << 0 << -100 << 20 << qRgb(20, 20, 20);
    QTest::newRow("contrast 100 doubles") << qRgb(100, 50, 200) << 0 << 100 << 0 << qRgb(200, 100, 255);
    // Brightness is added after the contrast factor: 100 * 1.5 - 10 = 140, where adding it first
    // would give 135. The last channel ends at -10 and is clamped to 0.
    QTest::newRow("contrast and brightness") << qRgb(100, 20, 0) << 0 << 50 << -10 << qRgb(140, 20, 0);
    // Saturation turns the input into (250, 150, 50), and the contrast factor of 0.5 halves that
    // to (125, 75, 25).
    QTest::newRow("saturation then contrast") << qRgb(200, 150, 100) << 50 << -50 << 0 << qRgb(125, 75, 25);
}

void TestFrameAdjustment::colourStep()
{
    QFETCH(QRgb, in); QFETCH(int, saturation); QFETCH(int, contrast); QFETCH(int, brightness);
    QFETCH(QRgb, out);
    // At three pixels wide, a BGR888 row has 9 bytes of pixels but QImage aligns it to 12, so the
    // second row also checks that the row padding is respected.
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(in);
    const QImage result = applyFrameAdjustment(source, saturation, contrast, brightness, 0, false, false);
    QCOMPARE(result.format(), QImage::Format_BGR888);
    QCOMPARE(result.size(), source.size());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(QColor(result.pixel(x, y)), QColor(out));
    QCOMPARE(source.pixel(0, 0), in);  // the source is left alone
}

void TestFrameAdjustment::alphaBecomesOneBit()
{
    QImage source(3, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(100, 100, 100, 255));
    source.setPixel(1, 0, qRgba(100, 100, 100, 200));
    source.setPixel(2, 0, qRgba(100, 100, 100, 40));
    // Brightness 10 is there to make the colour step run, as that is where alpha is reduced: 200
    // becomes 255 and 40 becomes 0.
    const QImage result = applyFrameAdjustment(source, 0, 0, 10, 0, false, false);
    QVERIFY(result.hasAlphaChannel());
    QCOMPARE(qAlpha(result.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(result.pixel(1, 0)), 255);
    QCOMPARE(qAlpha(result.pixel(2, 0)), 0);
    QCOMPARE(qRed(result.pixel(0, 0)), 110);
    // The half-transparent pixel gets the full 100 + 10, so its colour is not scaled by its old
    // alpha of 200.
    QCOMPARE(qRed(result.pixel(1, 0)), 110);
}

void TestFrameAdjustment::identityKeepsImage()
{
    QImage source(4, 3, QImage::Format_ARGB32);
    // Alpha 90 would not survive the colour step, which leaves only 0 or 255. Getting it back
    // unchanged shows that default settings bypass that step.
    source.fill(qRgba(10, 20, 30, 90));
    source.setPixel(1, 1, qRgba(200, 0, 0, 255));
    const QImage result = applyFrameAdjustment(source, FrameAdjustment{});
    QCOMPARE(result.format(), source.format());
    QCOMPARE(result, source);
}

void TestFrameAdjustment::geometryOnlyKeepsFormatAndAlpha()
{
    QImage source(4, 2, QImage::Format_ARGB32);
    source.fill(qRgba(0, 0, 255, 255));
    source.setPixel(0, 0, qRgba(255, 0, 0, 100));
    const QImage result = applyFrameAdjustment(source, 0, 0, 0, 0, true, false);
    // BGR888 is what the colour step returns for an image without alpha, so it must not appear
    // when only the geometry changes.
    QVERIFY(result.format() != QImage::Format_BGR888);
    QCOMPARE(result.size(), source.size());
    // Mirroring a width of 4 moves column 0 to column 3, and the marked pixel takes its alpha of
    // 100 along.
    const QColor mirrored = result.pixelColor(3, 0);
    QCOMPARE(mirrored.alpha(), 100);
    QCOMPARE(mirrored.red(), 255);
    QCOMPARE(result.pixelColor(0, 0).alpha(), 255);

    // A half turn moves the marked pixel from (0, 0) to the opposite corner (3, 1).
    const QImage turned = applyFrameAdjustment(source, 0, 0, 0, 180, false, false);
    QCOMPARE(turned.size(), source.size());
    QCOMPARE(turned.pixelColor(3, 1).alpha(), 100);
}

void TestFrameAdjustment::rotationThenMirror()
{
    // Quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
    QImage source(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            source.setPixel(x, y, y < 4 ? (x < 8 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                        : (x < 8 ? qRgb(0, 0, 255) : qRgb(255, 255, 255)));
    // Clockwise: blue goes top-left, red top-right; the mirror then swaps left and right.
    const QImage rotated = applyFrameAdjustment(source, 0, 0, 0, 90, false, false);
    QCOMPARE(rotated.size(), QSize(8, 16));
    QCOMPARE(QColor(rotated.pixel(2, 3)), QColor(0, 0, 255));
    QCOMPARE(QColor(rotated.pixel(6, 3)), QColor(255, 0, 0));
    QCOMPARE(QColor(rotated.pixel(2, 12)), QColor(255, 255, 255));
    QCOMPARE(QColor(rotated.pixel(6, 12)), QColor(0, 255, 0));
    // The order matters: turning first and mirroring second puts red at the top left. Mirroring
    // before the turn would put white there.
    const QImage both = applyFrameAdjustment(source, 0, 0, 0, 90, true, false);
    QCOMPARE(both.size(), QSize(8, 16));
    QCOMPARE(QColor(both.pixel(2, 3)), QColor(255, 0, 0));
    QCOMPARE(QColor(both.pixel(6, 3)), QColor(0, 0, 255));
    QCOMPARE(QColor(both.pixel(2, 12)), QColor(0, 255, 0));
    QCOMPARE(QColor(both.pixel(6, 12)), QColor(255, 255, 255));
    // Without a turn, the vertical mirror brings the bottom row of quadrants up, so row 2 shows
    // the blue of source row 5.
    const QImage vertical = applyFrameAdjustment(source, 0, 0, 0, 0, false, true);
    QCOMPARE(QColor(vertical.pixel(2, 2)), QColor(0, 0, 255));
}

void TestFrameAdjustment::nullSource()
{
    // Every adjustment is switched on, so a null image has to pass through colour, turn and
    // mirrors without becoming an image.
    QVERIFY(applyFrameAdjustment(QImage(), 10, 10, 10, 90, true, true).isNull());
}

int runFrameAdjustmentTests(int argc, char **argv)
{
    TestFrameAdjustment t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_frameadjustment.moc"
