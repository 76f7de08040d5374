/*
 * Spreads the tones of 8-bit images according to their histograms, and draws a histogram as a
 * picture. The equalisers work either on luma or on each colour channel by itself. autoLevels
 * counts pixels from both ends of each channel's histogram to find its two limits, then maps the
 * levels between them linearly through a table.
 */
#include "effects/tools/histogramtools.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

cv::Mat histogramOf(const cv::Mat &plane)
{
    const int channels[] = {0};
    const int bins[] = {256};
    // The upper bound is exclusive, so 256 gives the value 255 its own bin.
    const float range[] = {0.0f, 256.0f};
    const float *ranges[] = {range};
    cv::Mat hist;
    cv::calcHist(&plane, 1, channels, cv::Mat(), hist, 1, bins, ranges, true, false);
    return hist;
}

} // namespace

cv::Mat equalizeLuminance(const cv::Mat &src)
{
    if (src.channels() < 3)
        return cv::Mat();
    cv::Mat ycc;
    cv::cvtColor(src, ycc, cv::COLOR_BGR2YCrCb);
    std::vector<cv::Mat> planes;
    cv::split(ycc, planes);
    // Cr and Cb stay as they are, so only brightness is redistributed.
    cv::equalizeHist(planes[0], planes[0]);
    cv::merge(planes, ycc);
    cv::Mat result;
    cv::cvtColor(ycc, result, cv::COLOR_YCrCb2BGR);
    return result;
}

cv::Mat equalizeChannels(const cv::Mat &src)
{
    if (src.channels() < 3)
        return cv::Mat();
    std::vector<cv::Mat> planes;
    cv::split(src, planes);
    // A fourth plane is dropped here, so the result has three channels.
    planes.resize(3);
    for (cv::Mat &plane : planes)
        cv::equalizeHist(plane, plane);
    cv::Mat result;
    cv::merge(planes, result);
    return result;
}

cv::Mat autoLevels(const cv::Mat &src, double lowPercent, double highPercent)
{
    CV_Assert(src.type() == CV_8UC3);
    std::vector<cv::Mat> planes;
    cv::split(src, planes);
    const double pixels = double(src.rows) * double(src.cols);
    const double lowCount = lowPercent * pixels * 0.01;
    const double highCount = pixels * highPercent * 0.01;
    int low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    // With 1000 pixels and lowPercent 1, low is the first level at which the running count reaches
    // 10. A percentage of 0 is met at once and gives 0 or 255.
    for (int c = 0; c < 3; ++c) {
        const cv::Mat hist = histogramOf(planes[size_t(c)]);
        float sum = 0.0f;
        for (int i = 0; i < 256; ++i) {
            sum += hist.at<float>(i);
            if (sum >= lowCount) {
                low[c] = i;
                break;
            }
        }
        sum = 0.0f;
        for (int i = 255; i >= 0; --i) {
            sum += hist.at<float>(i);
            if (sum >= highCount) {
                high[c] = i;
                break;
            }
        }
    }
    std::printf("%d %d %d %d %d %d\n", low[1], high[1], low[2], high[2], low[0], high[0]);
    std::fflush(stdout);

    cv::Mat table(1, 256, CV_8UC3);
    for (int l = 0; l < 256; ++l) {
        cv::Vec3b &entry = table.at<cv::Vec3b>(l);
        for (int c = 0; c < 3; ++c) {
            // With limits 50 and 200, level 125 becomes 75 / 150 * 255, truncated to 127. If high
            // is not above low, the first two cases take every level and the division is not
            // reached.
            if (l <= low[c])
                entry[c] = 0;
            else if (l > high[c])
                entry[c] = 255;
            else
                entry[c] = uchar(int(float(l - low[c]) / float(high[c] - low[c]) * 255.0f));
        }
    }
    cv::Mat result;
    cv::LUT(src, table, result);
    return result;
}

void drawHistogram(const cv::Mat &src, cv::Mat &histImage)
{
    CV_Assert(src.depth() == CV_8U && !histImage.empty());
    cv::Mat first = src;
    if (src.channels() > 1)
        cv::extractChannel(src, first, 0);
    cv::Mat hist = histogramOf(first);
    cv::normalize(hist, hist, 0, histImage.rows, cv::NORM_MINMAX, CV_32F);
    histImage.setTo(cv::Scalar::all(255));
    const int rows = histImage.rows;
    // The bar width is a whole number: 512 columns give 2, while 300 give 1 and leave the columns
    // on the right white.
    const int w = cvRound(histImage.cols / 256.0);
    for (int i = 0; i < 256; ++i) {
        const int h = cvRound(hist.at<float>(i));
        cv::rectangle(histImage, cv::Point(i * w, rows), cv::Point((i + 1) * w, rows - h),
                      cv::Scalar::all(0), -1, cv::LINE_8);
    }
}
