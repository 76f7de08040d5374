// Haze removal, the guided filters, the image enhancer and the histogram tools.

#include "EffectsTestSupport.h"

#include "effects/ImageEnhancer.h"
#include "effects/dehazing/darkchannel.h"
#include "effects/dehazing/dehaze.h"
#include "effects/tools/fastguidedfilter.h"
#include "effects/tools/guidedfilter.h"
#include "effects/tools/histogramtools.h"
#include "effects/tools/iqcvutils.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

using namespace effects_test;

namespace {

// The test picture seen through an even haze of the given light.
cv::Mat hazy(int width, int height)
{
    cv::Mat scene = testPicture(width, height), out;
    cv::addWeighted(scene, 0.45, cv::Mat(scene.size(), CV_8UC3, cv::Scalar(225, 220, 215)), 0.55,
                    0, out);
    return out;
}

double contrast(const cv::Mat &m)
{
    cv::Mat grey;
    cv::cvtColor(m, grey, cv::COLOR_BGR2GRAY);
    cv::Scalar mean, deviation;
    cv::meanStdDev(grey, mean, deviation);
    return deviation[0];
}

cv::Vec3f meanOf(const cv::Mat &m)
{
    const cv::Scalar s = cv::mean(m);
    return cv::Vec3f(float(s[0]), float(s[1]), float(s[2]));
}

bool near(const cv::Vec3f &a, const cv::Vec3f &b, float tolerance = 1e-3f)
{
    return cv::norm(a - b) <= tolerance;
}

} // namespace

class TestEnhance : public QObject
{
    Q_OBJECT

private slots:
    void hazeRemovalPrintsAndClears();
    void hazeRemovalSpecialPictures();
    void videoLightIsAveraged();
    void darkChannel();
    void guidedFilters();
    void enhancer();
    void histogramTools();
};

void TestEnhance::hazeRemovalPrintsAndClears()
{
    const cv::Mat src = hazy(120, 80);
    cv::Mat out8, outFloat, asFloat;
    HazeRemover remover(15, 0.95, 0.00001);
    const QString text = QString::fromStdString(captureStdout([&] { remover.imageHazeRemove(src, out8); }));
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    const QString number = "-?[0-9.]+(e[-+][0-9]+)?";
    QVERIFY2(QRegularExpression("^atmosphericLight\\[" + number + ", " + number + ", " + number + "\\]$")
                 .match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QVERIFY(QRegularExpression("^估计大气光耗时：" + number + "ms$").match(lines[1]).hasMatch());
    QVERIFY(QRegularExpression("^估计透射率耗时：" + number + "ms$").match(lines[2]).hasMatch());
    QVERIFY(QRegularExpression("^恢复图像耗时：" + number + "ms$").match(lines[3]).hasMatch());

    QCOMPARE(out8.type(), CV_8UC3);
    QCOMPARE(out8.size(), src.size());
    QVERIFY2(contrast(out8) > contrast(src) * 1.3,
             qPrintable(QString("%1 -> %2").arg(contrast(src)).arg(contrast(out8))));

    src.convertTo(asFloat, CV_32FC3);
    captureStdout([&] { HazeRemover(15, 0.95, 0.00001).imageHazeRemove(asFloat, outFloat); });
    QCOMPARE(maxDifference(out8, outFloat), 0.0);

    const cv::Mat t = remover.transmission();
    double lowest, highest;
    cv::minMaxLoc(t, &lowest, &highest);
    QVERIFY(lowest >= 0.1 && highest <= 1.05);
}

void TestEnhance::hazeRemovalSpecialPictures()
{
    // All black: no block scores above 0, the whole picture gives the light, nothing fails.
    const cv::Mat black(40, 40, CV_8UC3, cv::Scalar::all(0));
    cv::Mat out;
    captureStdout([&] { HazeRemover(8, 0.95, 0.00001).imageHazeRemove(black, out); });
    QCOMPARE(cv::countNonZero(out.reshape(1)), 0);

    // A picture smaller than the radius is one block: the light is its mean.
    const cv::Mat small = testPicture(12, 9);
    HazeRemover remover(20, 0.95, 0.00001);
    cv::Vec3f light;
    captureStdout([&] {
        remover.imageHazeRemove(small, out);
        light = remover.estimateAtmosphericLight();
    });
    QVERIFY(near(light, meanOf(small), 0.01f));

    // A frame brighter than the averaged light (a video cutting from a dark scene to a bright
    // one) stays bright; without a floor on the transmission it came out black.
    const cv::Mat darkScene(40, 48, CV_8UC3, cv::Scalar::all(90));
    cv::Mat brightScene = testPicture(48, 40);
    cv::addWeighted(brightScene, 0.1, brightScene, 0, 225, brightScene);
    captureStdout([&] {
        HazeRemover video(6, 0.95, 0.00001);
        video.setFrameWindow(2);
        video.videoHazeRemove(darkScene, out);
        video.videoHazeRemove(brightScene, out);
    });
    double lowest;
    cv::minMaxLoc(out.reshape(1), &lowest);
    QVERIFY2(lowest >= 200, qPrintable(QString::number(lowest)));
}

void TestEnhance::videoLightIsAveraged()
{
    const cv::Mat first = hazy(64, 48);
    cv::Mat second;
    cv::addWeighted(first, 0.7, first, 0, 20, second);
    cv::Mat out, fromVideo, fromImage;
    cv::Vec3f a1, a2, light1, light2, widened;
    captureStdout([&] {
        HazeRemover single(8, 0.95, 0.00001), video(8, 0.95, 0.00001);
        single.imageHazeRemove(first, out);
        a1 = single.estimateAtmosphericLight();
        single.imageHazeRemove(second, out);
        a2 = single.estimateAtmosphericLight();

        video.setFrameWindow(1);
        video.videoHazeRemove(first, fromVideo);
        HazeRemover(8, 0.95, 0.00001).imageHazeRemove(first, fromImage);

        HazeRemover steps(8, 0.95, 0.00001);
        steps.setFrameWindow(1);
        steps.imageHazeRemove(first, out);
        light1 = steps.estimateAtmosphericLightVideo();
        steps.imageHazeRemove(second, out);
        light2 = steps.estimateAtmosphericLightVideo();
        // A wider window after the start fills up with the current estimate.
        steps.setFrameWindow(2);
        widened = steps.estimateAtmosphericLightVideo();
    });
    QVERIFY(!near(a1, a2, 1.0f));
    // The first frame uses exactly its own estimate; the second the mean of both (N = 1).
    QCOMPARE(maxDifference(fromVideo, fromImage), 0.0);
    QVERIFY(near(light1, a1));
    QVERIFY(near(light2, (a1 + a2) * 0.5f));
    QVERIFY(near(widened, a2));
}

void TestEnhance::darkChannel()
{
    cv::Mat src(5, 5, CV_8UC3, cv::Scalar(50, 60, 70));
    src.at<cv::Vec3b>(2, 2) = cv::Vec3b(90, 5, 80);
    const cv::Mat minimum = calcMinChannel(src);
    QCOMPARE(int(minimum.at<uchar>(2, 2)), 5);
    QCOMPARE(int(minimum.at<uchar>(0, 0)), 50);
    const cv::Mat dark = calcDarkChannel(src, 1);
    QCOMPARE(int(dark.at<uchar>(1, 1)), 5);
    QCOMPARE(int(dark.at<uchar>(0, 0)), 50);     // the border never wins
    QCOMPARE(int(calcDarkChannel(src, 1000).at<uchar>(4, 4)), 5);
}

void TestEnhance::guidedFilters()
{
    cv::Mat p;
    testPicture(48, 40).convertTo(p, CV_32FC3);
    std::vector<cv::Mat> planes;
    cv::split(p, planes);
    const cv::Mat &plane = planes[1];

    // A constant guide gives the local mean of the local mean.
    const cv::Mat flatGuide(40, 48, CV_32F, cv::Scalar(0.5));
    const cv::Mat twiceBoxed = boxFilter(boxFilter(plane, 3), 3);
    QVERIFY(maxDifference(applyGuidedFilter(flatGuide, plane, 3, 0.01), twiceBoxed) < 1e-2);
    const cv::Mat flatColour(40, 48, CV_32FC3, cv::Scalar::all(0.5));
    QVERIFY(maxDifference(applyGuidedFilter(flatColour, plane, 3, 0.01), twiceBoxed) < 1e-2);

    // Filtering the guide itself with a small eps keeps it, edges included.
    QVERIFY(maxDifference(applyGuidedFilter(plane, plane, 4, 1e-4), plane) < 0.5);
    QVERIFY(maxDifference(applyGuidedFilter(p, plane, 4, 1e-4), plane) < 1.0);

    // Depths: -1 keeps p's, CV_32F gives float.
    cv::Mat p8;
    plane.convertTo(p8, CV_8U);
    QCOMPARE(applyGuidedFilter(plane, p8, 2, 0.1).type(), CV_8U);
    QCOMPARE(applyGuidedFilter(plane, p8, 2, 0.1, CV_32F).type(), CV_32F);
    QCOMPARE(applyGuidedFilter(plane, p, 2, 0.1).type(), CV_32FC3);

    // The fast form at ratio 1 is the full form.
    for (const cv::Mat &guide : {plane, p}) {
        const cv::Mat full = GuidedFilter(guide, 4, 0.5).filter(p);
        const cv::Mat fast = FastGuidedFilter(guide, 4, 1, 0.5).filter(p);
        QVERIFY(maxDifference(full, fast) < 1e-3);
    }
    // Reduced: still close to the full form on a smooth input.
    cv::Mat smooth;
    cv::GaussianBlur(plane, smooth, cv::Size(9, 9), 3);
    QVERIFY(maxDifference(applyFastGuidedFilter(smooth, smooth, 8, 4, 1.0),
                          applyGuidedFilter(smooth, smooth, 8, 1.0)) < 12.0);
    // A radius below the ratio: a one-pixel window at the reduced size.
    QCOMPARE(applyFastGuidedFilter(plane, plane, 2, 4, 1.0).size(), plane.size());
}

void TestEnhance::enhancer()
{
    const cv::Mat src = testPicture(64, 48);
    cv::Mat dst(src.size(), CV_8UC3, cv::Scalar::all(9));
    ImageEnhancer enhancer;
    enhancer.setImage(src.data, src.cols, src.rows, int(src.step));
    EnhanceLevels levels;
    QVERIFY(levels.isEmpty());
    enhancer.setLevels(levels);
    enhancer.process(src.data, src.cols, src.rows, int(src.step), dst.data, dst.cols, dst.rows, int(dst.step));
    QCOMPARE(maxDifference(src, dst), 0.0);

    QCOMPARE(ImageEnhancer::hazeRadius(2), 24);
    QCOMPARE(ImageEnhancer::hazeRadius(10), 20);
    QCOMPARE(ImageEnhancer::hazeRadius(49), 1);
    QCOMPARE(ImageEnhancer::hazeRadius(200), 1);

    // Without haze removal the curves are the tool's highlight model on the analysed picture.
    levels.toneLevel1 = 40;
    enhancer.setLevels(levels);
    enhancer.process(src.data, src.cols, src.rows, int(src.step), dst.data, dst.cols, dst.rows, int(dst.step));
    cv::Mat expected(src.size(), CV_8UC3);
    adjustHighlights(src, expected, 40);
    QCOMPARE(maxDifference(dst, expected), 0.0);
    // The shadow curve uses the approximate power where the tool is exact.
    levels = EnhanceLevels{0, 40, 0};
    enhancer.setLevels(levels);
    enhancer.process(src.data, src.cols, src.rows, int(src.step), dst.data, dst.cols, dst.rows, int(dst.step));
    adjustShadows(src, expected, 40);
    QVERIFY(maxDifference(dst, expected) <= 16);
    QVERIFY(maxDifference(dst, src) > 20);

    // Level 1 skips haze removal (nothing printed); level 10 runs it.
    levels = EnhanceLevels{0, 0, 1};
    enhancer.setLevels(levels);
    QCOMPARE(captureStdout([&] {
                 enhancer.process(src.data, src.cols, src.rows, int(src.step), dst.data, dst.cols,
                                  dst.rows, int(dst.step));
             }).size(), size_t(0));
    QCOMPARE(maxDifference(dst, src), 0.0);
    const cv::Mat haze = hazy(64, 48);
    enhancer.setImage(haze.data, haze.cols, haze.rows, int(haze.step));
    enhancer.setLevels(EnhanceLevels{20, 20, 10});
    const std::string printed = captureStdout([&] {
        enhancer.process(haze.data, haze.cols, haze.rows, int(haze.step), dst.data, dst.cols,
                         dst.rows, int(dst.step));
    });
    QVERIFY(printed.find("atmosphericLight[") == 0);
    QVERIFY(contrast(dst) > contrast(haze));
}

void TestEnhance::histogramTools()
{
    const cv::Mat src = testPicture(50, 40);
    cv::Mat levelled;
    QCOMPARE(captureStdout([&] { levelled = autoLevels(src, 0, 0); }), std::string("0 255 0 255 0 255\n"));
    QCOMPARE(maxDifference(levelled, src), 0.0);

    // Limits: green, red, blue. A two-valued blue plane: 30 below 100, the rest 200.
    cv::Mat planes(10, 10, CV_8UC3, cv::Scalar(200, 50, 60));
    planes.rowRange(0, 3).setTo(cv::Scalar(100, 50, 60));
    const std::string line = captureStdout([&] { levelled = autoLevels(planes, 20, 20); });
    QCOMPARE(line, std::string("50 50 60 60 100 200\n"));
    QCOMPARE(levelled.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));
    QCOMPARE(levelled.at<cv::Vec3b>(9, 9), cv::Vec3b(255, 0, 0));
    // Crossing limits (low above high): every value above low becomes 255.
    captureStdout([&] { levelled = autoLevels(planes, 90, 90); });
    QCOMPARE(levelled.at<cv::Vec3b>(9, 9), cv::Vec3b(0, 0, 0));
    QCOMPARE(levelled.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));

    QVERIFY(equalizeLuminance(cv::Mat(4, 4, CV_8U, cv::Scalar(3))).empty());
    QVERIFY(equalizeChannels(cv::Mat(4, 4, CV_8UC2, cv::Scalar::all(3))).empty());
    const cv::Mat luminance = equalizeLuminance(src);
    QCOMPARE(luminance.type(), CV_8UC3);
    QVERIFY(contrast(luminance) > contrast(src));
    std::vector<cv::Mat> channels;
    cv::split(src, channels);
    cv::Mat blue;
    cv::equalizeHist(channels[0], blue);
    cv::Mat equalised = equalizeChannels(src), equalisedBlue;
    cv::extractChannel(equalised, equalisedBlue, 0);
    QCOMPARE(maxDifference(equalisedBlue, blue), 0.0);

    // One value only: its bar is full height, every other column stays white.
    cv::Mat histogram(100, 512, CV_8UC3);
    drawHistogram(cv::Mat(8, 8, CV_8UC3, cv::Scalar(100, 7, 7)), histogram);
    QCOMPARE(histogram.at<cv::Vec3b>(0, 201), cv::Vec3b(0, 0, 0));
    QCOMPARE(histogram.at<cv::Vec3b>(99, 201), cv::Vec3b(0, 0, 0));
    QCOMPARE(histogram.at<cv::Vec3b>(50, 150), cv::Vec3b(255, 255, 255));
    QCOMPARE(histogram.at<cv::Vec3b>(99, 14), cv::Vec3b(255, 255, 255));
}

int runEnhanceTests(int argc, char **argv)
{
    TestEnhance t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_enhance.moc"
