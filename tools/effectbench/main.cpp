// effectbench: times each numbered image effect on a generated 1920x1080 picture.
//
//   effectbench [RUNS]    RUNS per effect (default 3); the median is reported
//
// Effects that take longer than a second are run once.

#include "effects/ImageEffect.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Gradients, flat areas, edges and fine noise, as photographs have them.
cv::Mat scene(int width, int height)
{
    // Both sides must be above 1, as the gradients divide by width - 1 and height - 1; that
    // divisor lets the last column and row reach exactly 255. The third channel is a checker of
    // 40x30 tiles alternating between 128 and 188.
    cv::Mat img(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(255 * x / (width - 1)),
                                                uchar(255 * y / (height - 1)),
                                                uchar(128 + 60 * ((x / 40 + y / 30) % 2)));
    cv::circle(img, cv::Point(width / 3, height / 2), height / 4, cv::Scalar(30, 200, 240), -1);
    cv::rectangle(img, cv::Rect(width * 2 / 3, height / 6, width / 5, height / 3),
                  cv::Scalar(250, 250, 250), -1);
    // The generator's fixed seed gives the same noise in each run, so timings compare on equal
    // input. Values are 0 to 15, and the add saturates: 250 + 15 stays at 255 instead of wrapping
    // to 9.
    cv::Mat noise(img.size(), CV_8UC3);
    cv::RNG(1).fill(noise, cv::RNG::UNIFORM, 0, 16);
    cv::add(img, noise, img);
    return img;
}

double runOnce(const ImageEffect &effect, const cv::Mat &src, cv::Mat &dst)
{
    const auto start = std::chrono::steady_clock::now();
    applyImageEffect(&effect, src.data, src.cols, src.rows, int(src.step), dst.data, dst.cols,
                     dst.rows, int(dst.step));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    // Text that is not a number reads as 0 and is raised to 1, so at least one run is made.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // Indexed by effect id, so the order and the loop's limit of 14 must stay in step with this
    // list.
    const char *names[] = {"copy", "red curve and vignette", "glow", "darkening curve", "vivid",
                           "clarity with denoising", "frosted glass (10)", "vintage",
                           "oil painting (5)", "pencil sketch", "mono clarity", "comic strip",
                           "mono detail", "colour split"};
    const cv::Mat src = scene(1920, 1080);
    cv::Mat dst(src.size(), CV_8UC3);
    std::printf("%-26s %10s\n", "effect (1920x1080)", "ms");
    for (uint32_t id = 0; id < 14; ++id) {
        const ImageEffect effect{id, id == 6 ? 10 : id == 8 ? 5 : 0};
        std::vector<double> times{runOnce(effect, src, dst)};
        // The first run alone decides about repeats; later ones are not compared with the limit.
        while (int(times.size()) < runs && times.front() < 1000.0)
            times.push_back(runOnce(effect, src, dst));
        // Sorted for the median: three times give index 1, and an even count takes the slower of
        // the middle two.
        std::sort(times.begin(), times.end());
        std::printf("%2u %-23s %10.1f\n", id, names[id], times[times.size() / 2]);
    }
    return 0;
}
