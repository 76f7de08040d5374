/*
 * Copies a caller's pixels into a caller's output buffer and improves them there in place, with
 * each stage controlled by its own level. setImage wraps a picture, and analyze derives from it a
 * weight map, its mean and a mask for each of the two curves. process reads these at its own pixel
 * positions, so setImage has to come first.
 */
#include "effects/ImageEnhancer.h"

#include "effects/dehazing/dehaze.h"
#include "effects/tools/iqcvutils.h"

#include <algorithm>
#include <cstdint>

namespace {

cv::Mat wrap(const unsigned char *data, int width, int height, int stride)
{
    // The row width is computed in 64 bits because 3 * width can exceed int.
    CV_Assert(data && width > 0 && height > 0 && int64_t(stride) >= 3 * int64_t(width));
    return cv::Mat(height, width, CV_8UC3, const_cast<unsigned char *>(data), size_t(stride));
}

} // namespace

void ImageEnhancer::setImage(const unsigned char *data, int width, int height, int stride)
{
    image_ = wrap(data, width, height, stride);
    analyze();
}

void ImageEnhancer::setLevels(const EnhanceLevels &levels)
{
    levels_ = levels;
}

void ImageEnhancer::analyze()
{
    CV_Assert(!image_.empty());
    w1_ = toneWeight(image_, false);
    t1_ = cv::mean(w1_)[0];
    m1_ = w1_ >= t1_;
    w2_ = toneWeight(image_, true);
    t2_ = cv::mean(w2_)[0];
    m2_ = w2_ >= t2_;
}

int ImageEnhancer::hazeRadius(int dehazeLevel)
{
    return std::max(1, 25 - dehazeLevel / 2);
}

void ImageEnhancer::process(const unsigned char *src, int srcWidth, int srcHeight, int srcStride,
                            unsigned char *dst, int dstWidth, int dstHeight, int dstStride)
{
    const cv::Mat from = wrap(src, srcWidth, srcHeight, srcStride);
    cv::Mat to = wrap(dst, dstWidth, dstHeight, dstStride);
    CV_Assert(to.size() == from.size());
    // The curves need the analysis of a picture of this size.
    CV_Assert(!w1_.empty() && w1_.size() == from.size());
    from.copyTo(to);
    // Levels of 1 and below skip this stage; level 2 gives radius 24, and from level 48 on the
    // radius stays 1.
    if (levels_.dehazeLevel > 1) {
        HazeRemover remover(hazeRadius(levels_.dehazeLevel), 0.95, 0.00001);
        remover.imageHazeRemove(from, to);
    }
    if (levels_.toneLevel1 != 0)
        applyToneCurve1(to, to, levels_.toneLevel1);
    if (levels_.toneLevel2 != 0)
        applyToneCurve2(to, to, levels_.toneLevel2);
    // Had a stage reallocated to, its result would lie in other memory and the caller's buffer
    // would miss it.
    CV_Assert(to.data == dst);
}

void ImageEnhancer::applyToneCurve1(const cv::Mat &src, cv::Mat &dst, int level)
{
    CV_Assert(w1_.size() == src.size());
    applyToneModel(src, dst, level, w1_, t1_, m1_, false);
}

void ImageEnhancer::applyToneCurve2(const cv::Mat &src, cv::Mat &dst, int level)
{
    CV_Assert(w2_.size() == src.size());
    applyToneModel(src, dst, level, w2_, t2_, m2_, false);
}
