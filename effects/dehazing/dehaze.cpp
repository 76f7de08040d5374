/*
 * Estimates the colour of the haze light and a transmission value per pixel, undoes the haze with
 * them and brightens the result through a gamma table. prepare stores the float picture and its
 * YUV form, a light step sets atmosphericLight_, estimateTransmission reads these and sets
 * transmission_, and recover uses picture, light and map. The steps communicate through these
 * members, so they have to run in that order. The video path differs only in averaging the light
 * over a history of frames.
 */
#include "effects/dehazing/dehaze.h"

#include "effects/dehazing/darkchannel.h"
#include "effects/tools/fastguidedfilter.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double elapsedMs(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Transmission below this turns the recovery's division into noise and false colours in
// regions brighter than the light.
constexpr float kMinTransmission = 0.1f;

// With gamma 0.7 the ends 0 and 255 stay put and the middle rises: 64 becomes 97.
cv::Mat buildGammaTable(double gamma)
{
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        const double v = std::pow(i / 255.0, gamma) * 255.0;
        table.at<uchar>(i) = uchar(std::nearbyint(std::clamp(v, 0.0, 255.0)));
    }
    return table;
}

} // namespace

HazeRemover::HazeRemover(int radius, double omega, double eps)
    : radius_(radius), omega_(omega), eps_(eps), gammaTable_(buildGammaTable(0.7))
{
    // The guided filter's window is 16 r + 1 wide.
    CV_Assert(radius >= 1 && radius <= (std::numeric_limits<int>::max() - 1) / 16);
}

HazeRemover::~HazeRemover() = default;

void HazeRemover::prepare(const cv::Mat &I)
{
    cv::Mat working;
    // A float picture is only referenced, so later changes to the caller's pixels show up in steps
    // run alone.
    if (I.depth() == CV_32F)
        working = I;
    else
        I.convertTo(working, CV_32F, 1.0);
    cv::Mat yuv;
    cv::cvtColor(working, yuv, cv::COLOR_BGR2YUV);
    working_ = working;
    yuv_ = yuv;
}

void HazeRemover::imageHazeRemove(const cv::Mat &I, cv::Mat &dst)
{
    CV_Assert(I.channels() == 3);
    prepare(I);
    estimateAtmosphericLight();
    estimateTransmission();
    recover(dst);
}

void HazeRemover::videoHazeRemove(const cv::Mat &I, cv::Mat &dst)
{
    CV_Assert(I.channels() == 3);
    prepare(I);
    estimateAtmosphericLightVideo();
    estimateTransmission();
    recover(dst);
}

int HazeRemover::effectiveRadius() const
{
    // Blocks and windows wider than the picture see all of it; beyond that a larger radius would
    // only widen the guided filter's window over mirrored copies of the picture, at a cost that
    // grows with the square of the window.
    return std::max(1, std::min(radius_, std::max(working_.rows, working_.cols)));
}

void HazeRemover::setFrameWindow(int N)
{
    CV_Assert(N >= 1 && N <= std::numeric_limits<int>::max() / 2);
    frameWindow_ = N;
}

cv::Mat HazeRemover::transmission()
{
    return estimateTransmission();
}

cv::Vec3f HazeRemover::estimateAtmosphericLight()
{
    const Clock::time_point start = Clock::now();
    const cv::Mat minimum = calcMinChannel(working_);
    const int r = effectiveRadius();
    double best = 0.0;
    // With no block scoring above 0 (a black or nearly black picture) the whole picture is used.
    cv::Rect region(0, 0, working_.cols, working_.rows);
    // Blocks at the right and bottom edges may be smaller. Mean minus deviation favours even
    // blocks whose darkest channel is still bright: mean 200 with deviation 10 scores 190, while
    // mean 210 with deviation 60 scores 150. On a tie the earlier block stays.
    for (int y = 0; y < working_.rows; y += r) {
        for (int x = 0; x < working_.cols; x += r) {
            const cv::Rect block(x, y, std::min(r, working_.cols - x), std::min(r, working_.rows - y));
            cv::Scalar mean, deviation;
            cv::meanStdDev(minimum(block), mean, deviation);
            const double score = mean[0] - deviation[0];
            if (score > best) {
                best = score;
                region = block;
            }
        }
    }
    cv::Scalar mean, deviation;
    cv::meanStdDev(working_(region), mean, deviation);
    atmosphericLight_ = cv::Vec3f(float(mean[0]), float(mean[1]), float(mean[2]));
    std::cout << "atmosphericLight[" << double(atmosphericLight_[0]) << ", "
              << double(atmosphericLight_[1]) << ", " << double(atmosphericLight_[2]) << "]"
              << std::endl;
    std::cout << "估计大气光耗时：" << elapsedMs(start) << "ms" << std::endl;
    return atmosphericLight_;
}

cv::Vec3f HazeRemover::estimateAtmosphericLightVideo()
{
    const cv::Vec3f a = estimateAtmosphericLight();
    // Between calls the history holds 2N - 1 estimates and lightSum_ is their total. With N = 2
    // the first frame fills all four places with its own light; the next frame fills the one free
    // place and counts for a quarter.
    const size_t window = 2 * size_t(frameWindow_);
    // After a change of the window, the oldest estimates beyond the new one are dropped.
    while (lightHistory_.size() > window - 1) {
        lightSum_ -= lightHistory_.front();
        lightHistory_.pop_front();
    }
    while (lightHistory_.size() < window) {
        lightHistory_.push_back(a);
        lightSum_ += a;
    }
    atmosphericLight_ = lightSum_ * (1.0f / float(window));
    lightSum_ -= lightHistory_.front();
    lightHistory_.pop_front();
    return atmosphericLight_;
}

cv::Mat HazeRemover::estimateTransmission()
{
    const Clock::time_point start = Clock::now();
    const cv::Mat &I = working_;
    CV_Assert(I.channels() == 3);
    // The light is in BGR order, so A[2] is red; the weights are those of the Y plane used below.
    const cv::Vec3f &A = atmosphericLight_;
    // A light darker than 1 (of 255) would make the normalised luma explode; it counts as 1.
    const double lightLuma = std::max(0.299 * A[2] + 0.587 * A[1] + 0.114 * A[0], 1.0);
    cv::Mat luma;
    cv::extractChannel(yuv_, luma, 0);
    const cv::Mat normalised = luma * (1.0 / lightLuma);
    const int r = effectiveRadius();
    const cv::Mat dark = calcDarkChannel(normalised, r);

    cv::Mat t(dark.size(), CV_32F);
    const float omega = float(omega_);
    for (int y = 0; y < dark.rows; ++y) {
        const float *d = dark.ptr<float>(y);
        float *out = t.ptr<float>(y);
        for (int x = 0; x < dark.cols; ++x) {
            // Pixels whose dark value lies within 0.3 of the light get a raised transmission,
            // which limits how strongly they are changed. With omega 0.95, d = 0.9 gives 0.145 * 3
            // = 0.435, while d = 0.5 keeps its plain 0.525.
            const float distance = std::abs(1.0f - d[x]);
            // An exact match would divide by zero in the factor below.
            if (distance == 0.0f) {
                out[x] = 1.0f;
                continue;
            }
            const float k = std::max(0.3f / distance, 1.0f);
            // For d above 1 / omega this is negative; the lower limit is applied only after the
            // filter.
            out[x] = std::min(k * (1.0f - omega * d[x]), 1.0f);
        }
    }
    // The filter shrinks by 4, so its assertion fails for a picture with a side below 4 pixels.
    cv::Mat refined = applyFastGuidedFilter(normalised, t, 8 * r, 4, eps_, -1);
    cv::max(refined, kMinTransmission, refined);
    transmission_ = refined;
    std::cout << "估计透射率耗时：" << elapsedMs(start) << "ms" << std::endl;
    // The copy keeps a caller's edits out of the map that recover reads.
    return transmission_.clone();
}

void HazeRemover::recover(cv::Mat &dst)
{
    const Clock::time_point start = Clock::now();
    const cv::Mat &I = working_;
    CV_Assert(I.channels() == 3 && I.depth() == CV_32F);
    CV_Assert(transmission_.size() == I.size());
    std::vector<cv::Mat> planes;
    cv::split(I, planes);
    // Solves I = J * t + A * (1 - t) for J in each channel: with I = 180, A = 200 and t = 0.5 the
    // result is 160.
    for (int c = 0; c < 3; ++c) {
        const double a = atmosphericLight_[c];
        cv::Mat plane = planes[size_t(c)] - a;
        cv::divide(plane, transmission_, plane);
        planes[size_t(c)] = plane + a;
    }
    cv::Mat merged, bytes;
    cv::merge(planes, merged);
    merged.convertTo(bytes, CV_8U);
    // LUT keeps dst's memory if dst already has this size and type, which ImageEnhancer::process
    // relies on.
    cv::LUT(bytes, gammaTable_, dst);
    std::cout << "恢复图像耗时：" << elapsedMs(start) << "ms" << std::endl;
}
