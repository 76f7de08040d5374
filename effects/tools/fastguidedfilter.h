#pragma once

// The guided filter with its coefficients computed on copies reduced by the ratio s and scaled
// back up to the guide's size.

#include <opencv2/core.hpp>

class FastGuidedFilterImpl;

class FastGuidedFilter
{
public:
    // r >= 0; s >= 1 and the reduced guide (cols / s by rows / s) must not be empty.
    FastGuidedFilter(const cv::Mat &I, int r, int s, double eps);
    virtual ~FastGuidedFilter();

    FastGuidedFilter(const FastGuidedFilter &) = delete;
    FastGuidedFilter &operator=(const FastGuidedFilter &) = delete;

    cv::Mat filter(const cv::Mat &p, int depth = -1) const;

private:
    FastGuidedFilterImpl *impl_;
};

cv::Mat applyFastGuidedFilter(const cv::Mat &I, const cv::Mat &p, int r, int s, double eps,
                              int depth = -1);
