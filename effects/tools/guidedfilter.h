#pragma once

// Edge-preserving smoothing of an image p under the guidance of an image I (one or three
// channels). Working images are single-channel float: a float or double guide keeps its depth,
// any other is converted to 32-bit float (values unscaled).

#include <opencv2/core.hpp>

class GuidedFilterImpl;

class GuidedFilter
{
public:
    // r >= 0; the guide must have one or three channels.
    GuidedFilter(const cv::Mat &I, int r, double eps);
    virtual ~GuidedFilter();

    GuidedFilter(const GuidedFilter &) = delete;
    GuidedFilter &operator=(const GuidedFilter &) = delete;

    // p has the guide's width and height and any number of channels; depth -1 keeps p's depth.
    cv::Mat filter(const cv::Mat &p, int depth = -1) const;

private:
    GuidedFilterImpl *impl_;
};

cv::Mat applyGuidedFilter(const cv::Mat &I, const cv::Mat &p, int r, double eps, int depth = -1);

// The mean over a (2r + 1) x (2r + 1) square (default border).
cv::Mat boxFilter(const cv::Mat &image, int r);
// The image itself when it has the depth already, else a converted copy.
cv::Mat convertDepth(const cv::Mat &image, int depth);
