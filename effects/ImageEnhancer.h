#pragma once

// Improves a caller's BGR buffer in up to three stages: haze removal, a highlight curve and a
// shadow curve. The curves take their luma statistics from the picture given to setImage.

#include "effects/EnhanceLevels.h"

#include <opencv2/core.hpp>

class ImageEnhancer
{
public:
    // Wraps the buffer (not a copy; it must outlive the enhancer's use of it) and analyses it.
    void setImage(const unsigned char *data, int width, int height, int stride);
    void setLevels(const EnhanceLevels &levels);

    // Enhances src into dst. src must have the size of the picture given to setImage (the
    // curves read its analysis at src's pixel positions) and dst the size of src.
    void process(const unsigned char *src, int srcWidth, int srcHeight, int srcStride,
                 unsigned char *dst, int dstWidth, int dstHeight, int dstStride);

    void analyze();
    void applyToneCurve1(const cv::Mat &src, cv::Mat &dst, int level);
    void applyToneCurve2(const cv::Mat &src, cv::Mat &dst, int level);

    // The haze radius for a level: 25 - level / 2, at least 1.
    static int hazeRadius(int dehazeLevel);

private:
    cv::Mat image_;
    cv::Mat w1_, m1_, w2_, m2_;
    double t1_ = 0.0, t2_ = 0.0;
    EnhanceLevels levels_;
};
