#pragma once

// Histogram tools on 8-bit images. The equalisers need three or more channels and give an
// empty image otherwise.

#include <opencv2/core.hpp>

cv::Mat equalizeLuminance(const cv::Mat &src);
cv::Mat equalizeChannels(const cv::Mat &src);
// Stretches each channel of a BGR image between the levels that cut lowPercent of the pixels at
// the bottom and highPercent at the top; prints the six levels (green, red, blue) first.
cv::Mat autoLevels(const cv::Mat &src, double lowPercent, double highPercent);
// Draws the histogram of the first channel as black bars on white into a caller's image.
void drawHistogram(const cv::Mat &src, cv::Mat &histImage);
