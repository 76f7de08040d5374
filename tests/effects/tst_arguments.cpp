// Bad arguments for every entry point of the effects library, as one table. Each case either
// raises cv::Exception or gives its defined result; no other exception, no hang (a watchdog ends
// the run when a case overstays its time) and, in the sanitizer build, no memory or undefined
// behaviour error.

#include "EffectsTestSupport.h"

#include "effects/ImageEffect.h"
#include "effects/ImageEnhancer.h"
#include "effects/ImageEffects.h"
#include "effects/dehazing/darkchannel.h"
#include "effects/dehazing/dehaze.h"
#include "effects/tools/fastguidedfilter.h"
#include "effects/tools/guidedfilter.h"
#include "effects/tools/histogramtools.h"
#include "effects/tools/iqcvutils.h"

#include <QTest>

#include <string>

#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace effects_test;

namespace {

// Ends the process when a case runs longer than its bound: a hang must not stall the suite.
class Watchdog
{
public:
    // The thread keeps the bare name pointer, so the string must outlive the watchdog; table()
    // passes one held by the static case list. The wait ends early only when the destructor has
    // set finished_.
    Watchdog(const char *name, int seconds)
        : thread_([this, name, seconds] {
              std::unique_lock<std::mutex> lock(mutex_);
              // The predicate covers spurious wake-ups and also a case that finishes before the
              // thread reaches this wait, when the notification has already gone by.
              if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
                  // Goes to standard error because captureStdout has pointed standard output at a
                  // temporary file while a case runs.
                  std::fprintf(stderr, "FAIL: '%s' still running after %d s\n", name, seconds);
                  std::fflush(stderr);
                  // Ends the process at once, without destructors or exit handlers, since the
                  // thread that hangs cannot be unwound from here.
                  std::_Exit(3);
              }
          })
    {
    }
    // Sets the flag under the mutex so that the waiting thread cannot miss it, then joins, so the
    // members are still alive for as long as the thread uses them.
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last because members are initialised in this order: the thread starts at once and
    // uses the mutex, the condition and the flag.
    std::thread thread_;
};

// Runs one effect on exactly sized heap buffers (so that the sanitizer sees any stray access).
void effect(uint32_t id, int param, int width, int height, int srcStride, int dstWidth,
            int dstHeight, int dstStride, bool nullSrc = false, bool nullDst = false)
{
    // Negative sizes count as zero, so height -1 with stride 12 gives 0 bytes. The allocation then
    // still works, with at least one byte, and the bad numbers themselves reach applyImageEffect.
    const auto bytes = [](int h, int stride) { return size_t(std::max(0, h)) * size_t(std::max(0, stride)); };
    std::unique_ptr<uchar[]> src(new uchar[std::max<size_t>(1, bytes(height, srcStride))]());
    std::unique_ptr<uchar[]> dst(new uchar[std::max<size_t>(1, bytes(dstHeight, dstStride))]());
    if (bytes(height, srcStride) >= 3)
        std::fill(src.get(), src.get() + bytes(height, srcStride), uchar(120));
    ImageEffect e{id, param};
    // Passes the caller's sizes and strides unchanged; only the buffer sizes were clamped.
    applyImageEffect(&e, nullSrc ? nullptr : src.get(), width, height, srcStride,
                     nullDst ? nullptr : dst.get(), dstWidth, dstHeight, dstStride);
}

// Uses the tightest layout, the same for source and destination: a width of 2 gives a stride of 6,
// with no padding at a row's end to hide an access beyond it.
void effectOn(uint32_t id, int param, int width, int height)
{
    effect(id, param, width, height, width * 3, width, height, width * 3);
}

// testPicture uses a fixed seed, so each call with the same size gives the same pixels. The checks
// rely on this when they call picture() again to compare.
cv::Mat picture(int w = 16, int h = 12)
{
    return testPicture(w, h);
}

// A black three-channel picture, used mostly as a destination with the default size of picture().
// Starting from zero also lets a check show that nothing was written.
cv::Mat bgr(int w = 16, int h = 12)
{
    return cv::Mat(h, w, CV_8UC3, cv::Scalar::all(0));
}

// Error demands a cv::Exception; Defined demands that none is raised.
enum class Expect { Error, Defined };

struct Case
{
    std::string name;
    Expect expect;
    std::function<void()> run;
    std::function<bool()> check;   // for defined results: true when the result is the defined one
};

// The list is filled before the first row runs and stays unchanged afterwards, so references and
// name pointers into it remain valid.
std::vector<Case> &cases()
{
    static std::vector<Case> list;
    return list;
}

void error(std::string name, std::function<void()> run)
{
    cases().push_back({std::move(name), Expect::Error, std::move(run), {}});
}

// Without a check, the case only requires that run returns without an exception.
void defined(std::string name, std::function<void()> run, std::function<bool()> check = {})
{
    cases().push_back({std::move(name), Expect::Defined, std::move(run), std::move(check)});
}

// Fills the list once; a later call finds it filled and returns, so no case is entered twice.
void buildTable()
{
    if (!cases().empty())
        return;
    // Shared by the cases and static, so the lambdas reach it without a capture and a check can
    // see what its run left there. It keeps its contents from case to case, so a case that needs a
    // certain size or starting value assigns it first.
    static cv::Mat out;

    // The dispatcher checks the buffers before anything is written.
    error("effect: null record", [] {
        std::vector<uchar> b(48);
        applyImageEffect(nullptr, b.data(), 4, 4, 12, b.data(), 4, 4, 12);
    });
    error("effect: null source", [] { effect(1, 0, 4, 4, 12, 4, 4, 12, true); });
    error("effect: null destination", [] { effect(1, 0, 4, 4, 12, 4, 4, 12, false, true); });
    error("effect: width 0", [] { effect(3, 0, 0, 4, 12, 0, 4, 12); });
    error("effect: negative height", [] { effect(3, 0, 4, -1, 12, 4, -1, 12); });
    // Four pixels of three bytes need 12, so 11 is one byte short.
    error("effect: source stride below 3 x width", [] { effect(2, 0, 4, 4, 11, 4, 4, 12); });
    error("effect: destination narrower", [] { effect(2, 0, 4, 4, 12, 3, 4, 12); });
    error("effect: destination lower", [] { effect(4, 0, 4, 4, 12, 4, 3, 12); });
    // The destination is consistent in itself, 5 pixels in 15 bytes; it is refused only because
    // its size differs from the source.
    error("effect: destination larger", [] { effect(9, 0, 4, 4, 12, 5, 5, 15); });
    error("effect: destination stride below 3 x width", [] { effect(11, 0, 4, 4, 12, 4, 4, 10); });
    // The 12 bytes would hold a row of 4 pixels, yet id 0 must refuse a destination stride below
    // the source stride of 16.
    error("effect: copy into smaller stride", [] { effect(0, 0, 4, 4, 16, 4, 4, 12); });
    error("effect: width times 3 beyond int", [] {
        std::vector<uchar> b(16);
        ImageEffect e{1, 0};
        // INT_MAX / 2 is 1073741823, and three times that is 3221225469, above the int limit of
        // 2147483647. The buffer has only 16 bytes, so the call must be refused before any pixel
        // is touched.
        applyImageEffect(&e, b.data(), INT_MAX / 2, 1, INT_MAX, b.data(), INT_MAX / 2, 1, INT_MAX);
    });
    // This id must return before the buffer checks, as each argument here would fail them.
    defined("effect: id 14 with bad buffers does nothing", [] {
        ImageEffect e{14, 0};
        applyImageEffect(&e, nullptr, -1, -1, 0, nullptr, 5, 5, 0);
    });

    // Tiny pictures: every effect gives a picture.
    for (int size : {1, 2, 3}) {
        for (uint32_t id = 1; id < 14; ++id) {
            // Size 3 stands for a single row, so the pictures are 1x1, 2x2 and 3x1.
            defined("effect " + std::to_string(id) + " on " + std::to_string(size) + "x"
                        + std::to_string(size == 3 ? 1 : size),
                    [id, size] { effectOn(id, 3, size, size == 3 ? 1 : size); });
        }
    }
    defined("effect 1: 2 pixels wide", [] { effectOn(1, 0, 2, 9); });
    defined("effect 6: size 0", [] { effectOn(6, 0, 8, 8); });
    // The source has 12 rows and 16 columns, so (11, 15) is its last pixel; the first output pixel
    // must be a copy of it.
    defined("effect 6: huge size repeats the corner", [] {
        const cv::Mat src = picture();
        out = bgr();
        frostedGlass(src, out, INT_MAX);
    }, [] { return out.at<cv::Vec3b>(0, 0) == picture().at<cv::Vec3b>(11, 15); });
    // Zero is accepted for id 6 but refused for id 8, so the two need separate limits.
    error("effect 6: negative size", [] { effectOn(6, -1, 8, 8); });
    error("effect 8: size 0", [] { effectOn(8, 0, 8, 8); });
    error("effect 8: negative size", [] { effectOn(8, -4, 8, 8); });
    defined("effect 8: huge size", [] { effectOn(8, INT_MAX, 12, 9); });

    // Tools.
    error("tool: destination of another size", [] { out = bgr(5, 5); adjustBrightness(picture(), out, 10); });
    // Has 12 rows and 16 columns like the source, so only the channel count is wrong.
    error("tool: one-channel destination", [] { out = cv::Mat(12, 16, CV_8U); sepiaTone(picture(), out); });
    error("comic strip: one channel", [] {
        out = cv::Mat(4, 4, CV_8U);
        try {
            comicStrip(cv::Mat(4, 4, CV_8U, cv::Scalar(1)), out);
        } catch (const cv::Exception &e) {
            // The condition text and the function name are part of the expected result. A mismatch
            // is turned into a std::runtime_error, which table() reports as an exception of
            // another kind; otherwise the cv::Exception is passed on.
            if (e.err.find("src.channels() == 3") == std::string::npos || e.func != "comicStrip")
                throw std::runtime_error("wrong condition text");
            throw;
        }
    });
    error("square curve: empty source", [] { squareCurve(cv::Mat(), out); });
    error("gamma: constant 0", [] { out = bgr(); gammaCorrection(picture(), out, 0, 1.0f); });
    error("gamma: gamma 0", [] { out = bgr(); gammaCorrection(picture(), out, 1, 0.0f); });
    error("gamma: gamma NaN", [] { out = bgr(); gammaCorrection(picture(), out, 1, std::nanf("")); });
    error("gamma: sizes differ", [] { out = bgr(3, 3); gammaCorrection(picture(), out, 1, 1.0f); });
    // A zero sample stays zero whatever the constant, and the others must reach 255. The number of
    // samples other than 255 therefore has to equal the number of zeros in the source. reshape(1)
    // is needed because countNonZero takes one channel only.
    defined("gamma: huge constant saturates", [] { out = bgr(); gammaCorrection(picture(), out, INT_MAX, 0.5f); },
            [] { return cv::countNonZero(out.reshape(1) != 255) == cv::countNonZero(picture().reshape(1) == 0); });
    // Source and destination are the same matrix, so this also covers work in place.
    defined("noise: amount 0 leaves the picture", [] {
        out = picture();
        cv::RNG rng;
        addNoise(out, out, 0, rng);
    }, [] { return maxDifference(out, picture()) == 0; });
    defined("noise: negative amount", [] {
        out = picture();
        cv::RNG rng;
        addNoise(out, out, INT_MIN, rng);
    }, [] { return maxDifference(out, picture()) == 0; });
    // Each call overwrites the result of the one before; the case only asks that no call raises an
    // exception.
    defined("brightness, contrast, temperature: extreme amounts", [] {
        out = bgr();
        adjustBrightness(picture(), out, INT_MIN);
        adjustContrast(picture(), out, INT_MAX);
        adjustContrast(picture(), out, INT_MIN);
        adjustTemperature(picture(), out, INT_MIN);
        adjustTemperature(picture(), out, INT_MAX);
    });
    // The upper limit lies between 399, which a later case accepts, and 400.
    error("highlights: amount 400", [] { out = bgr(); adjustHighlights(picture(), out, 400); });
    error("shadows: amount INT_MAX", [] { out = bgr(); adjustShadows(picture(), out, INT_MAX); });
    defined("highlights and shadows: amounts -100 and below", [] {
        out = bgr();
        for (int amount : {-100, -399, -100000, INT_MIN}) {
            adjustHighlights(picture(), out, amount);
            adjustShadows(picture(), out, amount);
        }
    });
    defined("highlights: 399", [] { out = bgr(); adjustHighlights(picture(), out, 399); });
    defined("highlights on a black picture", [] {
        out = bgr();
        adjustHighlights(bgr(), out, 50);
    }, [] { return cv::countNonZero(out.reshape(1)) == 0; });
    defined("fastPow: extreme inputs", [] {
        volatile double sink = 0;
        // Makes 30 calls, six bases by five exponents. The volatile sum keeps the compiler from
        // dropping them as unused.
        for (double base : {0.0, -1.0, 1e-300, 1e300, std::numeric_limits<double>::infinity(), std::nan("")})
            for (double exponent : {0.0, -1e300, 1e300, std::numeric_limits<double>::infinity(), std::nan("")})
                sink = sink + fastPow(base, exponent);
    });
    error("mosaic: size 2", [] { out = bgr(); mosaic(picture(), out, 2); });
    error("mosaic: size 0", [] { out = bgr(); mosaic(picture(), out, 0); });
    error("mosaic: size -7", [] { out = bgr(); mosaic(picture(), out, -7); });
    // The destination starts black, so a count of zero shows that no block of the picture was
    // written.
    defined("mosaic: size beyond the picture writes nothing", [] { out = bgr(); mosaic(picture(), out, INT_MAX); },
            [] { return cv::countNonZero(out.reshape(1)) == 0; });
    error("gaussian: size 0", [] { separateGaussianFilter(picture(), out, 0, 1.0); });
    error("gaussian: size -3", [] { separateGaussianFilter(picture(), out, -3, 1.0); });
    error("gaussian: huge size", [] { separateGaussianFilter(picture(), out, INT_MAX, 1.0); });
    error("gaussian: sigma 0", [] { separateGaussianFilter(picture(), out, 3, 0.0); });
    error("gaussian: two channels", [] {
        try {
            separateGaussianFilter(cv::Mat(4, 4, CV_8UC2), out, 3, 1.0);
        } catch (const cv::Exception &e) {
            // As with the comic strip, the text of the failed condition is checked before the
            // exception is passed on.
            if (e.err.find("src.channels()==1 || src.channels() == 3") == std::string::npos)
                throw std::runtime_error("wrong condition text");
            throw;
        }
    });
    defined("gaussian: even size", [] { separateGaussianFilter(picture(), out, 4, 1.0); });
    error("detail boost: huge size", [] { out = bgr(); multiScaleDetailBoost(picture(), out, INT_MAX); });
    error("detail boost: size 0", [] { out = bgr(); multiScaleDetailBoost(picture(), out, 0); });
    // The rectangle reaches to (30, 30) while the picture is only 16 by 12.
    error("frosted glass: rectangle outside", [] {
        out = bgr();
        frostedGlassEffect(picture(), out, cv::Rect(10, 10, 20, 20), 3);
    });
    // The rectangle ends at (-43, -45), short of the picture, so each output pixel is padding. The
    // output still takes the rectangle's size, not the picture's.
    defined("crop: rectangle missing the picture is black", [] { cropWithPadding(picture(), out, cv::Rect(-50, -50, 7, 5)); },
            [] { return out.size() == cv::Size(7, 5) && cv::countNonZero(out.reshape(1)) == 0; });
    // The right edge, INT_MAX - 4 + 4, is exactly the largest int, so clipping must work without
    // overflow.
    defined("crop: rectangle at the edge of int", [] { cropWithPadding(picture(), out, cv::Rect(INT_MAX - 4, INT_MIN, 4, 4)); },
            [] { return out.size() == cv::Size(4, 4) && cv::countNonZero(out.reshape(1)) == 0; });
    error("crop: width 0", [] { cropWithPadding(picture(), out, cv::Rect(0, 0, 0, 4)); });
    error("rounded rect: delta 0", [] { out = bgr(); fillRoundedRect(out, {1, 1}, {10, 8}, cv::Scalar::all(255), 8, 0, 0.2f); });
    error("rounded rect: ratio NaN", [] { out = bgr(); fillRoundedRect(out, {1, 1}, {10, 8}, cv::Scalar::all(255), 8, 5, std::nanf("")); });
    error("rounded rect: ratio 1e30", [] { out = bgr(); fillRoundedRect(out, {1, 1}, {10, 8}, cv::Scalar::all(255), 8, 5, 1e30f); });
    // Both coordinates lie about a thousand million pixels away, so nothing is visible, but the
    // arithmetic on them still has to hold.
    defined("rounded rect: far outside the picture", [] {
        out = bgr();
        fillRoundedRect(out, {INT_MAX / 2, -INT_MAX / 2}, {100, 100}, cv::Scalar::all(255), 8, 10, 0.3f);
    });
    error("grey in place: null data", [] { toGrayscaleInPlace(nullptr, 4, 4, 12); });
    error("grey in place: stride too small", [] {
        std::vector<uchar> b(48);
        toGrayscaleInPlace(b.data(), 4, 4, 11);
    });
    error("clahe: tile grid 0", [] { out = bgr(); applyClahe(picture(), out, 2.0, cv::Size(0, 8)); });

    // Haze removal.
    error("haze: radius 0", [] { HazeRemover(0, 0.95, 1e-5); });
    error("haze: radius -5", [] { HazeRemover(-5, 0.95, 1e-5); });
    error("haze: radius beyond the guided filter's range", [] { HazeRemover(INT_MAX, 0.95, 1e-5); });
    error("haze: two channels", [] {
        HazeRemover remover(4, 0.95, 1e-5);
        remover.imageHazeRemove(cv::Mat(8, 8, CV_8UC2), out);
    });
    // The size is refused when a picture arrives, as the constructor takes the same arguments in
    // cases that succeed.
    error("haze: picture smaller than the filter ratio", [] { HazeRemover(4, 0.95, 1e-5).imageHazeRemove(picture(3, 3), out); });
    error("haze: window 0", [] { HazeRemover(4, 0.95, 1e-5).setFrameWindow(0); });
    // Results exist only after a picture has been processed, so recover and transmission must
    // refuse a new object.
    error("haze: recover before any picture", [] { HazeRemover(4, 0.95, 1e-5).recover(out); });
    error("haze: transmission before any picture", [] { HazeRemover(4, 0.95, 1e-5).transmission(); });
    error("dark channel: empty", [] { calcDarkChannel(cv::Mat(), 3); });
    defined("haze: all black picture", [] { HazeRemover(4, 0.95, 1e-5).imageHazeRemove(bgr(), out); },
            [] { return out.size() == bgr().size() && cv::countNonZero(out.reshape(1)) == 0; });
    // White has to stay white: the check counts samples other than 255 and expects none.
    defined("haze: all white picture", [] {
        HazeRemover(4, 0.95, 1e-5).imageHazeRemove(cv::Mat(12, 16, CV_8UC3, cv::Scalar::all(255)), out);
    }, [] { return cv::countNonZero(out.reshape(1) != 255) == 0; });
    defined("haze: radius far beyond the picture", [] { HazeRemover(100000, 0.95, 1e-5).imageHazeRemove(picture(), out); });
    // One remover handles all three frames, so the window is widened and then narrowed while it
    // holds state from earlier frames.
    defined("haze video: window change and frames", [] {
        HazeRemover remover(4, 0.95, 1e-5);
        remover.videoHazeRemove(picture(), out);
        remover.setFrameWindow(3);
        remover.videoHazeRemove(picture(), out);
        remover.setFrameWindow(1);
        remover.videoHazeRemove(picture(), out);
    });

    // Guided filters.
    error("guided: two-channel guide", [] { GuidedFilter(cv::Mat(8, 8, CV_32FC2), 2, 0.1); });
    error("guided: negative radius", [] { GuidedFilter(cv::Mat(8, 8, CV_32F), -1, 0.1); });
    error("guided: input of another size", [] { applyGuidedFilter(cv::Mat(8, 8, CV_32F, 1.0), cv::Mat(4, 4, CV_32F), 2, 0.1); });
    error("fast guided: ratio 0", [] { FastGuidedFilter(cv::Mat(8, 8, CV_32F), 2, 0, 0.1); });
    error("fast guided: ratio -2", [] { FastGuidedFilter(cv::Mat(8, 8, CV_32F), 2, -2, 0.1); });
    // cv::Mat takes rows first: there are 20 rows but only 8 columns, so a ratio of 9 exceeds the
    // width alone. The next case has 3 rows and 80 columns, where 4 exceeds the height alone.
    error("fast guided: ratio above the width", [] { FastGuidedFilter(cv::Mat(20, 8, CV_32F), 2, 9, 0.1); });
    error("fast guided: ratio above the height", [] { FastGuidedFilter(cv::Mat(3, 80, CV_32FC3), 2, 4, 0.1); });
    error("fast guided: input of another size", [] {
        applyFastGuidedFilter(cv::Mat(8, 8, CV_32F, 1.0), cv::Mat(16, 16, CV_32F, 1.0), 2, 2, 0.1);
    });
    // The largest ratio allowed for an 8 by 8 guide; one more would exceed its width.
    defined("fast guided: ratio equal to the size", [] { applyFastGuidedFilter(cv::Mat(8, 8, CV_32F, 1.0), cv::Mat(8, 8, CV_32F, 1.0), 2, 8, 0.1); });

    // Enhancer.
    error("enhancer: process without a picture", [] {
        // No setImage comes first, so the enhancer has nothing analysed to work from.
        const cv::Mat src = picture();
        out = bgr();
        ImageEnhancer().process(src.data, 16, 12, int(src.step), out.data, 16, 12, int(out.step));
    });
    // Source and destination agree at 16 by 12, but setImage was given 8 by 8; process must
    // compare its source with the analysed picture.
    error("enhancer: process a picture of another size", [] {
        const cv::Mat analysed = picture(8, 8), src = picture();
        out = bgr();
        ImageEnhancer enhancer;
        enhancer.setImage(analysed.data, 8, 8, int(analysed.step));
        enhancer.setLevels(EnhanceLevels{10, 10, 0});
        enhancer.process(src.data, 16, 12, int(src.step), out.data, 16, 12, int(out.step));
    });
    error("enhancer: destination of another size", [] {
        const cv::Mat src = picture();
        out = bgr(8, 8);
        ImageEnhancer enhancer;
        enhancer.setImage(src.data, 16, 12, int(src.step));
        enhancer.process(src.data, 16, 12, int(src.step), out.data, 8, 8, int(out.step));
    });
    error("enhancer: null picture", [] { ImageEnhancer().setImage(nullptr, 4, 4, 12); });
    error("enhancer: stride too small", [] {
        std::vector<uchar> b(48);
        ImageEnhancer().setImage(b.data(), 4, 4, 8);
    });
    // The tone curve is held to the same rule as process: its source must have the size given to
    // setImage.
    error("enhancer: tone curve of another size", [] {
        const cv::Mat analysed = picture(8, 8);
        ImageEnhancer enhancer;
        enhancer.setImage(analysed.data, 8, 8, int(analysed.step));
        out = bgr();
        enhancer.applyToneCurve1(picture(), out, 20);
    });
    defined("enhancer: dehaze level 100 uses radius 1", [] {
        const cv::Mat src = picture();
        out = bgr();
        ImageEnhancer enhancer;
        enhancer.setImage(src.data, 16, 12, int(src.step));
        enhancer.setLevels(EnhanceLevels{0, 0, 100});
        enhancer.process(src.data, 16, 12, int(src.step), out.data, 16, 12, int(out.step));
    });

    // Histogram tools.
    error("auto levels: one channel", [] { autoLevels(cv::Mat(4, 4, CV_8U), 1, 1); });
    defined("auto levels: NaN percentages", [] { out = autoLevels(picture(), std::nan(""), std::nan("")); });
    defined("auto levels: 100 per cent", [] { out = autoLevels(picture(), 100, 100); });
    // An empty matrix is refused, since the histogram is drawn into the caller's canvas.
    error("histogram: no canvas", [] { cv::Mat none; drawHistogram(picture(), none); });
    // The canvas is 100 wide and 20 high, so 256 levels cannot have a column each.
    defined("histogram: canvas narrower than 256", [] {
        out = bgr(100, 20);
        drawHistogram(picture(), out);
    });
}

} // namespace

class TestArguments : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
};

void TestArguments::table_data()
{
    // Must come before the loop, which makes one row for each case in the list.
    buildTable();
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(cases().size()); ++i)
        QTest::newRow(cases()[size_t(i)].name.c_str()) << i;
}

void TestArguments::table()
{
    QFETCH(int, index);
    // The row carries only an index; the case with its functions stays in the static list.
    const Case &c = cases()[size_t(index)];
    bool raised = false;
    QString other;
    {
        // The watchdog lives only in this block, so the 20 seconds cover the run but not the
        // verification or the check below.
        Watchdog watchdog(c.name.c_str(), 20);
        try {
            // Keeps what the library prints out of the test output; on an exception it restores
            // standard output and then rethrows, so the handlers here still see it.
            captureStdout(c.run);
        } catch (const cv::Exception &) {
            // cv::Exception derives from std::exception, so its handler has to come first.
            raised = true;
        } catch (const std::exception &e) {
            other = QString::fromUtf8(e.what());
        } catch (...) {
            other = "unknown exception";
        }
    }
    // Tested before the expectation, so that a foreign exception is reported with its own text and
    // not merely as a missing cv::Exception.
    QVERIFY2(other.isEmpty(), qPrintable("exception of another kind: " + other));
    if (c.expect == Expect::Error) {
        QVERIFY2(raised, "no cv::Exception");
        return;
    }
    QVERIFY2(!raised, "cv::Exception where a defined result was expected");
    // Runs only after the case has returned normally, because the check reads what run left in the
    // shared matrix.
    if (c.check)
        QVERIFY(c.check());
}

// Supplies a main function that creates no application object.
QTEST_APPLESS_MAIN(TestArguments)

#include "tst_arguments.moc"
