/*
 * Checks the arithmetic that fits pictures into boxes and the making of a one-bit mask from a
 * picture's alpha. The fit and cover cases come from a data table that one method runs row by row;
 * the other methods state their cases inline. The expected numbers pin down the rounding, the
 * handling of zero sides and the limit of int, so a change in any of these shows up here as a
 * changed size or factor.
 */
#include "tests/common/TestSuite.h"

#include "media/SizeAspect.h"

#include <QtTest>

#include <limits>

class tst_SizeAspect : public QObject
{
    Q_OBJECT
private slots:
    void fitAndCover_data()
    {
        QTest::addColumn<bool>("cover");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("upscale");
        QTest::addColumn<QSize>("result");
        QTest::addColumn<double>("factor");
        QTest::newRow("fit down") << false << QSize(1920, 1080) << QSize(480, 480) << false << QSize(480, 270) << 0.25;
        QTest::newRow("fits already") << false << QSize(320, 240) << QSize(480, 480) << false << QSize(320, 240) << 1.0;
        QTest::newRow("fit up") << false << QSize(320, 240) << QSize(480, 480) << true << QSize(480, 360) << 1.5;
        // A zero side leaves the size as it was and gives the factor 0.0, even with enlarging
        // allowed.
        QTest::newRow("zero width") << false << QSize(0, 240) << QSize(480, 480) << true << QSize(0, 240) << 0.0;
        // Covering takes the larger ratio: 480 / 1080 beats 480 / 1920, so the width is 1920 * 480
        // / 1080 = 853.3, giving 853 and overhanging the box.
        QTest::newRow("cover") << true << QSize(1920, 1080) << QSize(480, 480) << false << QSize(853, 480) << 480.0 / 1080;
        QTest::newRow("fit rounds half up") << false << QSize(3, 3) << QSize(2, 2) << false << QSize(2, 2) << 2.0 / 3;
    }
    void fitAndCover()
    {
        QFETCH(bool, cover);
        QFETCH(QSize, size);
        QFETCH(QSize, box);
        QFETCH(bool, upscale);
        QFETCH(QSize, result);
        QFETCH(double, factor);
        // Both functions overwrite w and h and return the factor, so the comparison must come
        // after the call.
        int w = size.width(), h = size.height();
        const double f = cover ? coverSize(w, h, box.width(), box.height(), upscale)
                               : fitSize(w, h, box.width(), box.height(), upscale);
        QCOMPARE(QSize(w, h), result);
        QCOMPARE(f, factor);
    }

    void sizeAspectTruncates()
    {
        const SizeAspect aspect(QSize(1920, 1080));
        QCOMPARE(aspect.sizeForWidth(480), QSize(480, 270));
        QCOMPARE(aspect.sizeForHeight(480), QSize(853, 480));
        QCOMPARE(aspect.scaled(QSize(480, 480), Qt::KeepAspectRatio), QSize(480, 270));
        QCOMPARE(SizeAspect(QSize()).sizeForWidth(10), QSize(10, 0)); // no division by zero
        // Whole results stay whole (a floating-point quotient gave 979 and 2019).
        QCOMPARE(SizeAspect(QSize(3, 15)).sizeForWidth(196), QSize(196, 980));
        QCOMPARE(SizeAspect(QSize(15, 3)).sizeForHeight(404), QSize(2020, 404));
        // 300 * 270 / 480 is 168.75: the fraction is dropped, not rounded.
        QCOMPARE(SizeAspect(QSize(480, 270)).sizeForWidth(300), QSize(300, 168));
        // A side too long for an int stays the longest one.
        QCOMPARE(SizeAspect(QSize(1, 65535)).sizeForWidth(65535).height(), std::numeric_limits<int>::max());
    }

    void fitScaleFactor()
    {
        double w = 0, h = 0;
        // The leading :: is needed because this test method hides the free function of the same
        // name. The rectangle is 400 wide, since QRect counts both corners, yet the expected
        // factor is 0.499: 399 / 800 is 0.49875, to three places.
        QCOMPARE(::fitScaleFactor(QSize(800, 600), QRect(QPoint(0, 0), QPoint(399, 399)), &w, &h), 0.499);
        QCOMPARE(w, 400.0);
        QCOMPARE(h, 300.0);
        QCOMPARE(::fitScaleFactor(QSize(300, 200), QRect(0, 0, 400, 400), &w, nullptr), 1.0);
        QCOMPARE(w, 300.0);
    }

    void monoAlphaMask()
    {
        QImage image(10, 2, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        image.setPixel(0, 0, qRgba(1, 2, 3, 255));
        // An alpha of 1 is enough to set the mask bit. Column 9 also lies in the second byte of
        // its row, which checks the bit order past the first eight pixels.
        image.setPixel(9, 1, qRgba(0, 0, 0, 1));
        const QImage mask = createMonoAlphaMask(image);
        QCOMPARE(mask.format(), QImage::Format_MonoLSB);
        QCOMPARE(mask.pixelIndex(0, 0), 1);
        QCOMPARE(mask.pixelIndex(1, 0), 0);
        QCOMPARE(mask.pixelIndex(9, 1), 1);
        QCOMPARE(mask.color(0), qRgba(255, 255, 255, 255));
        // This image's pixels are never filled in; a format without alpha must give set bits
        // whatever they hold.
        const QImage opaque = createMonoAlphaMask(QImage(5, 1, QImage::Format_RGB888));
        QCOMPARE(opaque.pixelIndex(4, 0), 1);
    }
};

VG_AREA_TEST(tst_SizeAspect)
#include "tst_SizeAspect.moc"
