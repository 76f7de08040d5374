/*
 * Builds picture effects by chaining shared adjustments and OpenCV filters on 8-bit BGR images. In
 * most effects the first step reads src and writes dst, and the later ones rework dst in place, so
 * their order shapes the result: every step starts from values already rounded to 8 bits. The
 * destination arrives allocated with the right size and type, which lets OpenCV write into it
 * rather than allocate another buffer.
 */
#include "effects/ImageEffects.h"

#include "effects/tools/iqcvutils.h"
#include "media/FrameAdjustment.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/xphoto/oilpainting.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Matching size and type is what keeps dst's buffer: OpenCV's create() reallocates only when one
// of them differs.
void requirePair(const cv::Mat &src, const cv::Mat &dst)
{
    CV_Assert(src.type() == CV_8UC3 && dst.type() == CV_8UC3 && src.size() == dst.size());
}

// Saturation from src into dst. The shared routine skips grey pixels, which would leave
// whatever dst held there; starting from a copy makes them come through unchanged.
void saturateInto(const cv::Mat &src, cv::Mat &dst, int percent)
{
    // When both share one buffer the pixels are already in place.
    if (src.data != dst.data)
        src.copyTo(dst);
    adjustSaturation(dst, dst, percent);
}

void denoise(cv::Mat &image)
{
    // The filter reads a copy, since it compares patches from a wide neighbourhood and must not
    // meet pixels it has already changed.
    cv::fastNlMeansDenoisingColored(image.clone(), image, 5, 3, 7, 21);
}

} // namespace

void sigmoidVignetteEffect(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    cv::Mat curve(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        const float x = float(i) / 256.0f;
        // An S-curve centred on the middle: input 0 gives 2, 128 stays 128 and 255 gives 254. Dark
        // reds get darker and bright reds brighter.
        const double v = 256.0 / (1.0 + std::exp(-(double(x) - 0.5) / 0.1));
        curve.at<uchar>(i) = uchar(std::nearbyint(std::clamp(v, 0.0, 255.0)));
    }
    std::vector<cv::Mat> planes;
    cv::split(src, planes);
    // Planes are in BGR order, so index 2 is red; blue and green keep their values.
    cv::LUT(planes[2], curve, planes[2]);
    cv::merge(planes, dst);

    // The vignette mask: 1.0 inside a circle, 0.3 outside, blurred. Its three channels would be
    // equal, so one plane is blurred and applied to all three.
    const int cols = src.cols, rows = src.rows;
    cv::Mat mask(src.size(), CV_64F, cv::Scalar(0.3));
    cv::circle(mask, cv::Point(cols / 2, rows / 2), cols / 3, cv::Scalar(1.0), -1, cv::LINE_8, 0);
    // Pictures narrower than 3 pixels get a kernel of at least one pixel.
    cv::blur(mask, mask, cv::Size(std::max(1, cols / 3), std::max(1, cols)), cv::Point(-1, -1));
    for (int y = 0; y < rows; ++y) {
        const double *m = mask.ptr<double>(y);
        uchar *out = dst.ptr<uchar>(y);
        for (int x = 0; x < cols; ++x, out += 3) {
            // The mask runs from 0.3 to 1.0, so this only darkens: 200 becomes 60 where the mask
            // is 0.3.
            out[0] = cv::saturate_cast<uchar>(double(out[0]) * m[x]);
            out[1] = cv::saturate_cast<uchar>(double(out[1]) * m[x]);
            out[2] = cv::saturate_cast<uchar>(double(out[2]) * m[x]);
        }
    }
}

void vividEffect(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    saturateInto(src, dst, 25);
    adjustBrightness(dst, dst, 10);
    adjustContrast(dst, dst, 30);
    sharpen(dst, dst, 30, 0);
    adjustShadows(dst, dst, -5);
    adjustHighlights(dst, dst, 15);
}

void clarityDenoiseEffect(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    // Fills dst from src first, which is why adjustSaturation can then run directly on dst without
    // saturateInto.
    applyClahe(src, dst, 4.0, cv::Size(8, 8));
    equalizeHistogram(dst, dst);
    adjustSaturation(dst, dst, 30);
    denoise(dst);
}

void vintageEffect(const cv::Mat &src, cv::Mat &dst, cv::RNG &rng)
{
    requirePair(src, dst);
    adjustBrightness(src, dst, -20);
    adjustHighlights(dst, dst, -20);
    // The noise is added before the sepia step so that it is toned along with the picture. The
    // caller's generator decides the pattern.
    addNoise(dst, dst, 25, rng);
    sepiaTone(dst, dst);
}

void pencilSketchEffect(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    cv::Mat gray, blurred, dodge, burn;
    cv::cvtColor(src, gray, cv::COLOR_BGR2GRAY);
    cv::GaussianBlur(gray, blurred, cv::Size(15, 15), 0);
    // Dividing by the blurred picture leaves only local contrast. A flat area of 100 over 100
    // gives dodge 255, burn 0 and a white 255. A pixel of 80 over 100 gives 204, then burn 130 and
    // a grey 125. Where blurred is 0 the division yields 0, so solid black also ends up white.
    cv::divide(gray, blurred, dodge, 255.0);
    cv::Mat inverted = 255 - dodge;
    cv::divide(inverted, blurred, burn, 255.0);
    cv::Mat sketch = 255 - burn;
    cv::cvtColor(sketch, dst, cv::COLOR_GRAY2BGR);
}

void monoClarityEffect(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    applyClahe(src, dst, 2.0, cv::Size(8, 8));
    adjustHighlights(dst, dst, 10);
    adjustShadows(dst, dst, 10);
    sharpen(dst, dst, 10, 0);
    denoise(dst);
    // Grey conversion comes last, so the colour denoising before it still has colour differences
    // to work with.
    toGrayscale(dst, dst);
}

void monoDetailEffect(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    applyClahe(src, dst, 3.0, cv::Size(8, 8));
    // Given a clone so that input and output do not share a buffer.
    cv::detailEnhance(dst.clone(), dst, 100, 0.1f);
    adjustHighlights(dst, dst, 30);
    adjustShadows(dst, dst, 10);
    sharpen(dst, dst, 10, 0);
    denoise(dst);
    toGrayscale(dst, dst);
}

void rgbSplitEffect(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    const int cols = src.cols;
    // The shift grows in steps with the width: 999 columns move by 25 pixels, 1000 to 3000 by 55,
    // and 3001 by 100.
    const float shift = cols < 1000 ? 25.0f : cols <= 3000 ? 55.0f : 100.0f;
    std::vector<cv::Mat> planes;
    cv::split(src, planes);
    auto move = [&](cv::Mat &plane, float dx) {
        const cv::Mat m = (cv::Mat_<float>(2, 3) << 1, 0, dx, 0, 1, 0);
        cv::Mat moved;
        cv::warpAffine(plane, moved, m, plane.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                       cv::Scalar(0));
        plane = moved;
    };
    // Blue moves right and red left while green stays. At 800 columns, blue is 0 in columns 0 to
    // 24 and red is 0 in columns 775 to 799. A picture of 25 columns or fewer keeps only green.
    move(planes[0], shift);
    move(planes[2], -shift);
    cv::merge(planes, dst);
}

void oilPaintingEffect(const cv::Mat &src, cv::Mat &dst, int size)
{
    // A brush reaching across the whole picture from every pixel paints the same as any larger
    // one; larger sizes only cost time (sizes below 1 are the filter's own argument error).
    if (size > 1)
        size = std::min(size, std::max(src.rows, src.cols));
    // The 1 divides the lightness levels before they are grouped, so they stay at full resolution.
    cv::xphoto::oilPainting(src, dst, size, 1, cv::COLOR_BGR2Lab);
}

void toneComposite(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    // Reads src; the steps after it build on dst, so this one must stay first or be replaced by
    // another that fills dst.
    adjustContrast(src, dst, 25);
    adjustBrightness(dst, dst, -30);
    adjustHighlights(dst, dst, 20);
    sharpen(dst, dst, 50, 0);
    adjustSaturation(dst, dst, 20);
    adjustTemperature(dst, dst, -20);
}
