#pragma once

#include <opencv2/core.hpp>

// The element-wise minimum over the channels of a non-empty image.
cv::Mat calcMinChannel(const cv::Mat &src);
// The minimum channel eroded by a (2r + 1)-square window (the border never wins).
cv::Mat calcDarkChannel(const cv::Mat &src, int r);
