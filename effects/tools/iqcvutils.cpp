/*
 * Implements the pixel adjustments and small filters from which effects are put together, on 8-bit
 * BGR rows. Curves that depend on a value alone become a 256-entry table that applyTable runs over
 * the picture. Highlights and shadows share one path: toneWeight rates each pixel, the mean rating
 * splits the picture, and applyToneModel applies a power and a gain. Functions that call
 * requirePair write into an image the caller has allocated, while glowEffect, cropWithPadding and
 * the ones ending in an OpenCV call can give dst new memory.
 */
#include "effects/tools/iqcvutils.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The destination of a pixel-walking tool: a CV_8UC3 image of the source's size.
void requirePair(const cv::Mat &src, const cv::Mat &dst)
{
    // The row loops take their bounds from src alone, so a smaller dst would be written past its
    // end.
    CV_Assert(src.type() == CV_8UC3 && dst.type() == CV_8UC3 && src.size() == dst.size());
}

inline uchar clampByte(int v)
{
    return uchar(std::min(255, std::max(0, v)));
}

// Truncates a value of 0..1 times 255; NaN counts as 0.
inline uchar unitToByte(float o)
{
    if (o > 1.0f)
        return 255;
    // Written as a negation because comparisons with NaN are false; converting NaN to int would be
    // undefined.
    if (!(o >= 0.0f))
        return 0;
    return uchar(int(o * 255.0f));
}

// Nearest integer (ties to even), limited to 0..255.
inline uchar roundToByte(double v)
{
    if (!(v > 0.0))
        return 0;
    return uchar(std::nearbyint(std::min(v, 255.0)));
}

using Table = std::array<uchar, 256>;

// Maps every channel of src through the table into dst.
void applyTable(const cv::Mat &src, cv::Mat &dst, const Table &table)
{
    requirePair(src, dst);
    const int n = src.cols * 3;
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        uchar *out = dst.ptr<uchar>(y);
        // Each byte is read before its own place is written, so src and dst may be the same image.
        for (int i = 0; i < n; ++i)
            out[i] = table[in[i]];
    }
}

// The pooled histogram of all three channels.
std::array<int64_t, 256> pooledHistogram(const cv::Mat &src)
{
    std::array<int64_t, 256> count{};
    const int n = src.cols * 3;
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        for (int i = 0; i < n; ++i)
            ++count[in[i]];
    }
    return count;
}

int checkedInt(int64_t v)
{
    CV_Assert(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max());
    return int(v);
}

} // namespace

// The weight is the squared luma, or the squared distance from white for shadows: luma 0.8 weighs
// 0.64 for highlights and 0.04 for shadows.
cv::Mat toneWeight(const cv::Mat &src, bool shadows)
{
    CV_Assert(src.type() == CV_8UC3);
    cv::Mat w(src.size(), CV_32F);
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        float *out = w.ptr<float>(y);
        for (int x = 0; x < src.cols; ++x, in += 3) {
            const float luma = (0.299f * in[2] + 0.587f * in[1] + 0.114f * in[0]) / 255.0f;
            const float base = shadows ? 1.0f - luma : luma;
            out[x] = base * base;
        }
    }
    return w;
}

// Each channel becomes v^(1 / mid) / (1 - bright). Masked pixels get the full strength m and l;
// for the others it shrinks with weight / mean, down to a neutral 1 and 0 at weight 0. Amount 100
// gives l = 0.25 and m = 2, so with the exact power a masked 64 becomes 0.501 * 1.333 = 0.668,
// which is 170.
void applyToneModel(const cv::Mat &src, cv::Mat &dst, int amount, const cv::Mat &weight,
                    double mean, const cv::Mat &mask, bool exactPower)
{
    requirePair(src, dst);
    // At 400, l would reach 1 and the gain would divide by zero.
    CV_Assert(amount < 400);
    CV_Assert(weight.type() == CV_32F && mask.type() == CV_8U && weight.size() == src.size()
              && mask.size() == src.size());
    const float l = float(amount) / 100.0f * 0.25f;
    const float m = 4.0f * l + 1.0f;
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        uchar *out = dst.ptr<uchar>(y);
        const float *w = weight.ptr<float>(y);
        const uchar *masked = mask.ptr<uchar>(y);
        for (int x = 0; x < src.cols; ++x, in += 3, out += 3) {
            float mid = m;
            float bright = l;
            // With a mask made as weight >= mean, a mean of 0 masks each pixel, so the divisions
            // by mean are not reached.
            if (masked[x] != 255) {
                mid = float((m - 1.0) / mean * w[x] + 1.0);
                bright = float(w[x] / mean * l);
            }
            const double gain = 1.0 / (1.0 - double(bright));
            for (int c = 0; c < 3; ++c) {
                const float v = float(in[c]) / 255.0f;
                const double p = exactPower ? double(std::pow(v, 1.0f / mid))
                                            : fastPow(v, 1.0 / double(mid));
                out[c] = unitToByte(float(p * gain));
            }
        }
    }
}

namespace {

void adjustTone(const cv::Mat &src, cv::Mat &dst, int amount, bool shadows)
{
    requirePair(src, dst);
    CV_Assert(amount < 400);
    if (amount == 0) {
        // A zero amount is neutral (the approximate power alone would lower most values by 1).
        if (src.data != dst.data)
            src.copyTo(dst);
        return;
    }
    // Weight and mask are complete before dst is written, so working in place does not disturb
    // them.
    const cv::Mat w = toneWeight(src, shadows);
    const double t = cv::mean(w)[0];
    const cv::Mat mask = w >= t;
    // Shadows use the exact power here, whereas ImageEnhancer::applyToneCurve2 uses the
    // approximate one, so the same amount can give slightly different values.
    applyToneModel(src, dst, amount, w, t, mask, shadows);
}

} // namespace

void adjustBrightness(const cv::Mat &src, cv::Mat &dst, int percent)
{
    const float c = std::clamp(float(percent) / 100.0f, -1.0f, 1.0f);
    Table table;
    for (int v = 0; v < 256; ++v) {
        // Moves a value towards 255 or towards 0 by the fraction c: 100 becomes 177 at 50 percent
        // and 50 at -50 percent.
        const float r = c >= 0.0f ? float(v) * (1.0f - c) + 255.0f * c : float(v) * (1.0f + c);
        table[v] = clampByte(int(r));
    }
    applyTable(src, dst, table);
}

void adjustContrast(const cv::Mat &src, cv::Mat &dst, int percent)
{
    const float c = std::clamp(float(percent) / 100.0f, -1.0f, 1.0f);
    Table table;
    for (int v = 0; v < 256; ++v) {
        // At c = 1 the stretch would divide by zero, so the curve becomes a threshold. Otherwise
        // the distance from 127 is scaled: 147 becomes 167 at 50 percent and 137 at -50 percent.
        if (c == 1.0f)
            table[v] = v >= 128 ? 255 : 0;
        else if (c >= 0.0f)
            table[v] = clampByte(int(float(v - 127) / (1.0f - c) + 127.0f));
        else
            table[v] = clampByte(int(float(v - 127) * (1.0f + c) + 127.0f));
    }
    applyTable(src, dst, table);
}

void adjustTemperature(const cv::Mat &src, cv::Mat &dst, int amount)
{
    requirePair(src, dst);
    // The halving truncates towards zero, so amounts of 1 and -1 change nothing. Positive amounts
    // shift the picture from blue towards yellow.
    const int h = amount / 2;
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        uchar *out = dst.ptr<uchar>(y);
        for (int x = 0; x < src.cols; ++x, in += 3, out += 3) {
            const int b = in[0], g = in[1], r = in[2];
            out[0] = clampByte(b - h);
            out[1] = clampByte(g + h);
            out[2] = clampByte(r + h);
        }
    }
}

void adjustHighlights(const cv::Mat &src, cv::Mat &dst, int amount)
{
    adjustTone(src, dst, amount, false);
}

void adjustShadows(const cv::Mat &src, cv::Mat &dst, int amount)
{
    adjustTone(src, dst, amount, true);
}

void toGrayscale(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        uchar *out = dst.ptr<uchar>(y);
        for (int x = 0; x < src.cols; ++x, in += 3, out += 3) {
            // The weights sum to 1024, so the shift by 10 yields a weighted mean in integers and
            // white stays 255.
            const uchar g = uchar((306 * in[2] + 601 * in[1] + 117 * in[0]) >> 10);
            out[0] = out[1] = out[2] = g;
        }
    }
}

bool toGrayscaleInPlace(unsigned char *data, int width, int height, int stepBytes)
{
    CV_Assert(width >= 0 && height >= 0 && (width == 0 || height == 0 || data)
              && int64_t(stepBytes) >= int64_t(width) * 3);
    // Leaves before the wrap because data may be null for an empty picture.
    if (width == 0 || height == 0)
        return true;
    cv::Mat image(height, width, CV_8UC3, data, size_t(stepBytes));
    toGrayscale(image, image);
    return true;
}

void sepiaTone(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    auto toByte = [](double v) {
        const float f = float(v);
        return f < 0.0f ? uchar(0) : f > 255.0f ? uchar(255) : uchar(int(f));
    };
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        uchar *out = dst.ptr<uchar>(y);
        for (int x = 0; x < src.cols; ++x, in += 3, out += 3) {
            // The inputs are copied first because out may be the same pixel. The red sum can pass
            // the byte range: white gives 1.351 * 255 = 344.5, which toByte limits to 255.
            const double b = in[0], g = in[1], r = in[2];
            out[0] = toByte(0.272 * r + 0.534 * g + 0.131 * b);
            out[1] = toByte(0.349 * r + 0.686 * g + 0.168 * b);
            out[2] = toByte(0.393 * r + 0.769 * g + 0.189 * b);
        }
    }
}

void squareCurve(const cv::Mat &src, cv::Mat &dst)
{
    CV_Assert(!src.empty());
    cv::Mat table(1, 256, CV_8U);
    // Keeps 0 and 255 and darkens the values between: 128 becomes 64.
    for (int i = 0; i < 256; ++i)
        table.at<uchar>(i) = uchar(i * i / 255);
    cv::LUT(src, table, dst);
}

void gammaCorrection(const cv::Mat &src, cv::Mat &dst, int constant, float gamma)
{
    CV_Assert(constant > 0 && gamma > 0 && src.size() == dst.size());
    Table table;
    // The constant scales the result after the power, so high values saturate: with gamma 2 and
    // constant 2, 128 becomes 129, 180 becomes 254 and 181 already 255.
    for (int v = 0; v < 256; ++v)
        table[v] = roundToByte(std::pow(v / 255.0, double(gamma)) * constant * 255.0);
    applyTable(src, dst, table);
}

void addNoise(const cv::Mat &src, cv::Mat &dst, int amount, cv::RNG &rng)
{
    requirePair(src, dst);
    const int d = std::clamp(amount, 0, 50);
    // dst stays untouched here; src is not copied.
    if (d == 0)
        return;
    const unsigned range = unsigned(2 * d);
    const int n = src.cols * 3;
    for (int y = 0; y < src.rows; ++y) {
        uchar *out = dst.ptr<uchar>(y);
        // The noise is added to what dst already holds, and src supplies only the size, so dst
        // must be filled beforehand. An amount of 10 gives offsets from -10 to 9. One number is
        // drawn per byte in row order, which makes the picture repeatable for a given generator
        // state.
        for (int i = 0; i < n; ++i)
            out[i] = clampByte(out[i] + int(unsigned(rng) % range) - d);
    }
}

namespace {

// Equalisation by the histogram pooled over the three channels: the rounded single-precision
// cumulative distribution, or (linear) the truncated integer running sum.
void equalizePooled(const cv::Mat &src, cv::Mat &dst, bool linear)
{
    requirePair(src, dst);
    // An empty picture would make total 0, and total is a divisor below.
    if (src.empty())
        return;
    const auto count = pooledHistogram(src);
    const double total = double(src.rows) * src.cols * 3;
    Table table;
    float cumulative = 0.0f;
    int64_t sum = 0;
    for (int i = 0; i < 256; ++i) {
        // At exactly half of the bytes the linear form gives 127 and the other one 128. One table
        // serves all channels, so grey pixels stay grey.
        cumulative += float(double(count[i]) / total);
        sum += count[i];
        table[i] = linear ? clampByte(int(double(sum) / total * 255.0))
                          : roundToByte(double(cumulative * 255.0f) + 0.5);
    }
    applyTable(src, dst, table);
}

} // namespace

void equalizeHistogram(const cv::Mat &src, cv::Mat &dst)
{
    equalizePooled(src, dst, false);
}

void equalizeHistogramLinear(const cv::Mat &src, cv::Mat &dst)
{
    equalizePooled(src, dst, true);
}

void glowEffect(const cv::Mat &src, cv::Mat &dst, int alpha, int beta)
{
    CV_Assert(src.type() == CV_8UC3);
    // The glow layer is kept apart from dst so that src and dst may be the same image.
    cv::Mat glow;
    cv::GaussianBlur(src, glow, cv::Size(11, 11), 3.0, 3.0);
    // convertTo saturates, so a large alpha or beta ends at 0 or 255 instead of wrapping.
    glow.convertTo(glow, -1, alpha, beta);
    dst.create(src.size(), src.type());
    const int n = src.cols * 3;
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        const uchar *g = glow.ptr<uchar>(y);
        uchar *out = dst.ptr<uchar>(y);
        for (int i = 0; i < n; ++i) {
            // This blend stays within a byte and does not fall below either input: 100 and 100
            // give 200 - 39 = 161.
            const int s = in[i], d = g[i];
            out[i] = uchar(s + d - s * d / 255);
        }
    }
}

void applyClahe(const cv::Mat &src, cv::Mat &dst, double clipLimit, cv::Size tileGrid)
{
    CV_Assert(tileGrid.width > 0 && tileGrid.height > 0);
    cv::Mat lab;
    cv::cvtColor(src, lab, cv::COLOR_BGR2Lab);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);
    cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(clipLimit, tileGrid);
    clahe->setClipLimit(clipLimit);
    cv::Mat lightness;
    // Only the lightness plane is equalised; the two colour planes go back unchanged.
    clahe->apply(planes[0], lightness);
    lightness.copyTo(planes[0]);
    cv::merge(planes, lab);
    cv::cvtColor(lab, dst, cv::COLOR_Lab2BGR);
}

void localColorCorrection(const cv::Mat &src, cv::Mat &dst)
{
    requirePair(src, dst);
    cv::Mat mask(src.size(), CV_8U);
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        uchar *m = mask.ptr<uchar>(y);
        // The mask is high where blue and green are low; red plays no part.
        for (int x = 0; x < src.cols; ++x, in += 3)
            m[x] = uchar(255 - int((in[0] + 2 * in[1]) / 3.0));
    }
    // Blurring makes the curve follow a pixel's surroundings, so neighbouring pixels get similar
    // curves and keep their local contrast.
    cv::GaussianBlur(mask, mask, cv::Size(41, 41), 4.0);
    // One curve per mask value.
    std::vector<Table> curves(256);
    // Mask 128 gives exponent 1, which is nearly neutral. Mask 0, from bright surroundings, gives
    // 2 and turns 128 into 64; mask 255 gives about 0.5 and brightens.
    for (int m = 0; m < 256; ++m) {
        const float e = float(std::pow(2.0, (128.0 - m) / 128.0));
        for (int v = 0; v < 256; ++v)
            curves[m][v] = clampByte(int(std::pow(float(v) / 255.0f, e) * 255.0f));
    }
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        const uchar *m = mask.ptr<uchar>(y);
        uchar *out = dst.ptr<uchar>(y);
        for (int x = 0; x < src.cols; ++x, in += 3, out += 3) {
            const Table &curve = curves[m[x]];
            out[0] = curve[in[0]];
            out[1] = curve[in[1]];
            out[2] = curve[in[2]];
        }
    }
}

// Approximates a power for non-negative bases by scaling the upper 32 bits of the double, which
// grow roughly with the logarithm of its value. It relies on the IEEE 754 layout. Exponent 1
// returns the base with its lower 32 bits cleared, hence slightly too small, and a base of 0 with
// exponent 0.5 gives a tiny positive number instead of 0.
double fastPow(double base, double exponent)
{
    uint64_t bits;
    std::memcpy(&bits, &base, sizeof bits);
    const int32_t high = int32_t(uint32_t(bits >> 32));
    const double t = exponent * (double(high) - 1072632447.0) + 1072632447.0;
    // The conversion saturates (and NaN gives 0) so that no exponent leaves int's range.
    int32_t result = 0;
    if (t >= 2147483647.0)
        result = std::numeric_limits<int32_t>::max();
    else if (t <= -2147483648.0)
        result = std::numeric_limits<int32_t>::min();
    else if (t == t)
        result = int32_t(t);
    bits = uint64_t(uint32_t(result)) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void sharpen(const cv::Mat &src, cv::Mat &dst, int strength, int mode)
{
    cv::Mat kernel;
    // Both kernels sum to 0, so flat areas give no response; mode 1 also counts the diagonal
    // neighbours.
    if (mode == 1)
        kernel = (cv::Mat_<int>(3, 3) << -1, -1, -1, -1, 8, -1, -1, -1, -1);
    else
        kernel = (cv::Mat_<int>(3, 3) << 0, -1, 0, -1, 4, -1, 0, -1, 0);
    cv::Mat laplacian;
    // The response is stored in src's depth. For 8-bit images negative responses become 0, so
    // pixels darker than their surroundings keep their value and brighter ones gain.
    cv::filter2D(src.clone(), laplacian, src.depth(), kernel, cv::Point(-1, -1), 0,
                 cv::BORDER_DEFAULT);
    const cv::Mat result = src + laplacian * (0.01 * strength);
    result.copyTo(dst);
}

void comicStrip(const cv::Mat &src, cv::Mat &dst)
{
    CV_Assert(src.channels() == 3);
    requirePair(src, dst);
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        uchar *out = dst.ptr<uchar>(y);
        for (int x = 0; x < src.cols; ++x, in += 3, out += 3) {
            const int b = in[0], g = in[1], r = in[2];
            // The products can exceed a byte after the shift, hence the caps. For b = 50, g = 100,
            // r = 200, r1 is 273 cut to 255 and g1 is 156, so grey is 189 and the pixel becomes
            // 189, 199, 199.
            const int r1 = std::min(255, (std::abs(2 * g - b + r) * r) >> 8);
            const int g1 = std::min(255, (std::abs(2 * b - g + r) * r) >> 8);
            const int grey = (r1 + 2 * g1) / 3;
            out[0] = uchar(grey);
            out[1] = out[2] = uchar(std::min(255, grey + 10));
        }
    }
}

void separateGaussianFilter(const cv::Mat &src, cv::Mat &dst, int size, double sigma)
{
    CV_Assert(src.channels()==1 || src.channels() == 3);
    // Kernel entries beyond this size would lie outside the picture for every pixel.
    CV_Assert(src.depth() == CV_8U && size >= 1
              && int64_t(size) <= 2 * int64_t(std::max(src.rows, src.cols)) + 1 && sigma > 0);
    const int h = size / 2;
    std::vector<double> kernel(static_cast<size_t>(size));
    double sum = 0.0;
    for (int i = 0; i < size; ++i) {
        kernel[size_t(i)] = std::exp(-double(h - i) * double(h - i) / (2.0 * sigma * sigma));
        sum += kernel[size_t(i)];
    }
    for (double &k : kernel)
        k /= sum;
    // Truncates instead of rounding, and runs once in each pass.
    auto toByte = [](double v) { return uchar(int(std::min(255.0, std::max(0.0, v)))); };

    const int channels = src.channels();
    const int rows = src.rows, cols = src.cols;
    cv::Mat horizontal(src.size(), src.type());
    for (int y = 0; y < rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        uchar *out = horizontal.ptr<uchar>(y);
        for (int x = 0; x < cols; ++x) {
            // Only kernel entries that fall inside the row are used, and their weights are not
            // scaled up again, so the missing part counts as black near the edges.
            const int first = std::max(0, h - x), last = std::min(size, cols - x + h);
            for (int c = 0; c < channels; ++c) {
                double acc = 0.0;
                for (int i = first; i < last; ++i)
                    acc += kernel[size_t(i)] * in[(x - h + i) * channels + c];
                out[x * channels + c] = toByte(acc);
            }
        }
    }
    cv::Mat result(src.size(), src.type());
    const int n = cols * channels;
    std::vector<double> acc(static_cast<size_t>(n));
    for (int y = 0; y < rows; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0);
        const int first = std::max(0, h - y), last = std::min(size, rows - y + h);
        // Adds up whole weighted rows rather than walking down columns, so memory is read in
        // order.
        for (int i = first; i < last; ++i) {
            const uchar *in = horizontal.ptr<uchar>(y - h + i);
            const double k = kernel[size_t(i)];
            for (int j = 0; j < n; ++j)
                acc[size_t(j)] += k * in[j];
        }
        uchar *out = result.ptr<uchar>(y);
        for (int j = 0; j < n; ++j)
            out[j] = toByte(acc[size_t(j)]);
    }
    // The result is copied only after both passes, so src and dst may share their pixels.
    dst.create(src.size(), src.type());
    result.copyTo(dst);
}

void multiScaleDetailBoost(const cv::Mat &src, cv::Mat &dst, int size)
{
    requirePair(src, dst);
    CV_Assert(size >= 1 && size <= std::numeric_limits<int>::max() / 4);
    cv::Mat b1, b2, b3;
    // Size 3 gives kernels of 3, 5 and 11. The widest has to pass the blur's size check, so the
    // picture's longer side must be at least 2 * size - 1.
    separateGaussianFilter(src, b1, size, 1.0);
    separateGaussianFilter(src, b2, 2 * size - 1, 2.0);
    separateGaussianFilter(src, b3, 4 * size - 1, 4.0);
    const int n = src.cols * 3;
    for (int y = 0; y < src.rows; ++y) {
        const uchar *in = src.ptr<uchar>(y);
        const uchar *p1 = b1.ptr<uchar>(y), *p2 = b2.ptr<uchar>(y), *p3 = b3.ptr<uchar>(y);
        uchar *out = dst.ptr<uchar>(y);
        for (int i = 0; i < n; ++i) {
            const int value = in[i];
            // Splits the detail into three bands between successive blurs. Fine detail brighter
            // than its surroundings counts half and darker detail one and a half times. For value
            // 100 and blurs 90, 86 and 82 the result is 100 + 5 - 2 + 1 = 104.
            const int d1 = value - p1[i], d2 = p1[i] - p2[i], d3 = p2[i] - p3[i];
            const float w = d1 > 0 ? 0.5f : 1.5f;
            const float o = float(d1) * w - 0.5f * float(d2) + 0.25f * float(d3) + float(value);
            out[i] = roundToByte(double(o));
        }
    }
}

void frostedGlass(const cv::Mat &src, cv::Mat &dst, int size)
{
    requirePair(src, dst);
    CV_Assert(size >= 0);
    // The offset r moves both coordinates; positions past the bottom or right edge repeat the
    // edge pixel. Reading at or after the pixel being written keeps in-place use sound.
    cv::RNG rng;
    const int64_t lastRow = src.rows - 1, lastCol = src.cols - 1;
    for (int y = 0; y < src.rows; ++y) {
        uchar *out = dst.ptr<uchar>(y);
        for (int x = 0; x < src.cols; ++x, out += 3) {
            // The generator starts from the same state in each call, so the pattern repeats.
            // Offsets run from 0 to size - 1, and size 0 makes a plain copy.
            const int64_t r = size == 0 ? 0 : rng.uniform(0, size);
            const uchar *in = src.ptr<uchar>(int(std::min(y + r, lastRow)))
                              + 3 * std::min(x + r, lastCol);
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
}

void frostedGlassEffect(const cv::Mat &src, cv::Mat &dst, cv::Rect rect, int size)
{
    requirePair(src, dst);
    // Both are views of the rectangle, so its own edge pixels are repeated and nothing outside it
    // is read; a rect reaching past the image fails OpenCV's check.
    const cv::Mat from = src(rect);
    cv::Mat to = dst(rect);
    frostedGlass(from, to, size);
}

void mosaic(const cv::Mat &src, cv::Mat &dst, int size)
{
    requirePair(src, dst);
    CV_Assert(size >= 3);
    // Tiles are 2 * h wide, so sizes 9 and 10 both give 8. A size below 3 would make h 0 and the
    // loops would not advance.
    const int h = (size - 1) / 2;
    for (int cy = h; cy < src.rows - h; cy += 2 * h) {
        // Pixels beyond the last tile keep what dst held: with 20 columns and h = 4 the centres
        // are 4 and 12, and columns 16 to 19 stay.
        for (int cx = h; cx < src.cols - h; cx += 2 * h) {
            const uchar *centre = src.ptr<uchar>(cy) + 3 * cx;
            // The colour is copied out first because, in place, the fill overwrites the centre.
            const uchar b = centre[0], g = centre[1], r = centre[2];
            for (int y = cy - h; y < cy + h; ++y) {
                uchar *out = dst.ptr<uchar>(y) + 3 * (cx - h);
                for (int x = 0; x < 2 * h; ++x, out += 3) {
                    out[0] = b;
                    out[1] = g;
                    out[2] = r;
                }
            }
        }
    }
}

void cropWithPadding(const cv::Mat &src, cv::Mat &dst, cv::Rect rect)
{
    CV_Assert(src.type() == CV_8UC3 && rect.width > 0 && rect.height > 0);
    cv::Mat result = cv::Mat::zeros(rect.height, rect.width, CV_8UC3);
    // Cuts rect down to the part inside the picture, with 64-bit sums so that x + width cannot
    // overflow. For x = -10 and width 50 in a wider picture, columns 0 to 39 land in columns 10 to
    // 49 and the rest stays black.
    const int64_t x1 = std::max(rect.x, 0), y1 = std::max(rect.y, 0);
    const int64_t x2 = std::min(int64_t(rect.x) + rect.width, int64_t(src.cols));
    const int64_t y2 = std::min(int64_t(rect.y) + rect.height, int64_t(src.rows));
    if (x2 > x1 && y2 > y1) {
        const cv::Rect from(int(x1), int(y1), int(x2 - x1), int(y2 - y1));
        const cv::Rect to(int(x1 - rect.x), int(y1 - rect.y), from.width, from.height);
        cv::Mat target = result(to);
        cv::add(src(from), target, target);
    }
    // dst takes over the new buffer, so src may be the same image and dst's former size does not
    // matter.
    dst = result;
}

void fillRoundedRect(cv::Mat &img, cv::Point topLeft, cv::Size size, cv::Scalar color,
                     int lineType, int delta, float cornerRatio)
{
    const double radius = double(size.height) * double(cornerRatio);
    // Checked before the conversion, since casting NaN or a huge value to an integer is undefined.
    // Height 100 with ratio 0.2 gives a radius of 20.
    CV_Assert(std::isfinite(radius) && std::abs(radius) <= 1e9);
    const int64_t r = int64_t(radius);
    const int64_t x = topLeft.x, y = topLeft.y, w = size.width, h = size.height;
    auto point = [](int64_t px, int64_t py) { return cv::Point(checkedInt(px), checkedInt(py)); };
    const cv::Size axes(checkedInt(r), checkedInt(r));

    std::vector<cv::Point> points, arc;
    // Appends a quarter circle in steps of delta degrees, starting at the rotation angle. With y
    // pointing down, 180 runs from the left side to the top, so the corners follow each other
    // clockwise from the top left. fillConvexPoly joins the points in the order given, so the
    // calls below must keep that order.
    auto addArc = [&](int64_t cx, int64_t cy, int rotation) {
        cv::ellipse2Poly(point(cx, cy), axes, rotation, 0, 90, delta, arc);
        points.insert(points.end(), arc.begin(), arc.end());
    };
    addArc(x + r, y + r, 180);
    points.push_back(point(x + r, y));
    points.push_back(point(x + w - r, y));
    addArc(x + w - r, y + r, 270);
    points.push_back(point(x + w, y + r));
    points.push_back(point(x + w, y + h - r));
    addArc(x + w - r, y + h - r, 0);
    points.push_back(point(x + w - r, y + h));
    points.push_back(point(x + r, y + h));
    addArc(x + r, y + h - r, 90);
    points.push_back(point(x, y + h - r));
    points.push_back(point(x, y + r));
    cv::fillConvexPoly(img, points, color, lineType, 0);
}
