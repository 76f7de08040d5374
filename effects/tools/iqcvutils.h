#pragma once

// Colour, tone, filter and geometry tools on 8-bit BGR images (CV_8UC3).
//
// Tools that walk the pixels themselves read the source through its own row step and write a
// destination that must already be a CV_8UC3 image of the source's size; anything else is an
// argument error (cv::Exception). Source and destination may be the same image.

#include <opencv2/core.hpp>

// Colour and tone.
void adjustBrightness(const cv::Mat &src, cv::Mat &dst, int percent);
void adjustContrast(const cv::Mat &src, cv::Mat &dst, int percent);
void adjustTemperature(const cv::Mat &src, cv::Mat &dst, int amount);
// Amounts must stay below 400 (the curve's gain would be infinite there).
void adjustHighlights(const cv::Mat &src, cv::Mat &dst, int amount);
void adjustShadows(const cv::Mat &src, cv::Mat &dst, int amount);
// The luma weight of the highlight curve (Y squared) or of the shadow curve ((1 - Y) squared),
// Y = (0.299 R + 0.587 G + 0.114 B) / 255, as a CV_32F map.
cv::Mat toneWeight(const cv::Mat &src, bool shadows);
// The highlight/shadow curve on given luma statistics: weight map W (CV_32F), its mean and the
// mask (CV_8U, 255 where W >= mean), all of the source's size. exactPower picks std::pow over
// fastPow. Used by the two tools above and by the image enhancer.
void applyToneModel(const cv::Mat &src, cv::Mat &dst, int amount, const cv::Mat &weight,
                    double mean, const cv::Mat &mask, bool exactPower);
void toGrayscale(const cv::Mat &src, cv::Mat &dst);
bool toGrayscaleInPlace(unsigned char *data, int width, int height, int stepBytes);
void sepiaTone(const cv::Mat &src, cv::Mat &dst);
void squareCurve(const cv::Mat &src, cv::Mat &dst);
void gammaCorrection(const cv::Mat &src, cv::Mat &dst, int constant, float gamma);
// Adds noise in -d..d-1 (d = amount limited to 50) to the destination's own pixels; the source
// only gives the size. Amounts of 0 or below leave the destination as it is.
void addNoise(const cv::Mat &src, cv::Mat &dst, int amount, cv::RNG &rng);
void equalizeHistogram(const cv::Mat &src, cv::Mat &dst);
void equalizeHistogramLinear(const cv::Mat &src, cv::Mat &dst);
void glowEffect(const cv::Mat &src, cv::Mat &dst, int alpha, int beta);
void applyClahe(const cv::Mat &src, cv::Mat &dst, double clipLimit, cv::Size tileGrid);
void localColorCorrection(const cv::Mat &src, cv::Mat &dst);
// Approximate power for positive bases: within 11 per cent for bases 0.05..1 and exponents
// 0.5..2 (the range of the tone curves). Any input gives a defined result.
double fastPow(double base, double exponent);

// Filters and geometry.
void sharpen(const cv::Mat &src, cv::Mat &dst, int strength, int mode);
void comicStrip(const cv::Mat &src, cv::Mat &dst);
// One or three channels; size >= 1 and at most twice the longer side plus one, sigma > 0.
void separateGaussianFilter(const cv::Mat &src, cv::Mat &dst, int size, double sigma);
void multiScaleDetailBoost(const cv::Mat &src, cv::Mat &dst, int size);
// size >= 0; 0 and 1 copy the source.
void frostedGlass(const cv::Mat &src, cv::Mat &dst, int size);
void frostedGlassEffect(const cv::Mat &src, cv::Mat &dst, cv::Rect rect, int size);
// size >= 3.
void mosaic(const cv::Mat &src, cv::Mat &dst, int size);
// A rectangle that misses the source gives a black image of the rectangle's size.
void cropWithPadding(const cv::Mat &src, cv::Mat &dst, cv::Rect rect);
void fillRoundedRect(cv::Mat &img, cv::Point topLeft, cv::Size size, cv::Scalar color,
                     int lineType, int delta, float cornerRatio);
