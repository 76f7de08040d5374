/*
 * Speeds up the guided filter by fitting its model on a guide shrunk by s, with the window radius
 * shrunk alike. The constructor prepares the reduced guide and the model once. filter shrinks each
 * input plane, enlarges the coefficients it gets and combines them with the guide at full size, so
 * fine edges come from the unreduced guide.
 */
#include "effects/tools/fastguidedfilter.h"

#include "effects/tools/GuidedModel.h"

#include <opencv2/imgproc.hpp>

// The model is fitted on the guide reduced by the ratio; its coefficients are scaled back up
// and combined with the full-resolution guide.
class FastGuidedFilterImpl
{
public:
    // The division r / s truncates: with s = 4, r = 8 gives a radius of 2 and r = 3 gives 0, a
    // window of one pixel.
    FastGuidedFilterImpl(std::vector<cv::Mat> guide, std::vector<cv::Mat> reduced, int depth,
                         int r, int s, double eps)
        : depth_(depth), guide_(std::move(guide)), reducedSize_(reduced[0].size()),
          model_(reduced, r / s, eps)
    {
    }

    cv::Mat filter(const cv::Mat &p, int depth) const
    {
        const cv::Size full = guide_[0].size();
        return GuidedModel::filterChannels(p, depth, depth_, full, [&](const cv::Mat &plane) {
            cv::Mat reduced;
            // The model multiplies this plane with the reduced guide element by element, so both
            // need exactly the same size.
            cv::resize(plane, reduced, reducedSize_, 0, 0, cv::INTER_LINEAR);
            std::vector<cv::Mat> coefficients = model_.coefficients(reduced);
            for (cv::Mat &c : coefficients)
                cv::resize(c, c, full, 0, 0, cv::INTER_LINEAR);
            return GuidedModel::combine(coefficients, guide_);
        });
    }

private:
    int depth_;
    std::vector<cv::Mat> guide_;
    cv::Size reducedSize_;
    GuidedModel model_;
};

FastGuidedFilter::FastGuidedFilter(const cv::Mat &I, int r, int s, double eps)
{
    CV_Assert(I.channels() == 1 || I.channels() == 3);
    // The reduced size drops remainders: 10 by 7 with s = 4 becomes 2 by 1.
    CV_Assert(r >= 0 && s >= 1 && I.cols / s >= 1 && I.rows / s >= 1);
    int depth = 0;
    std::vector<cv::Mat> planes = GuidedModel::guidePlanes(I, depth);
    std::vector<cv::Mat> reduced(planes.size());
    for (size_t k = 0; k < planes.size(); ++k)
        cv::resize(planes[k], reduced[k], cv::Size(I.cols / s, I.rows / s), 0, 0,
                   cv::INTER_LINEAR);
    impl_ = new FastGuidedFilterImpl(std::move(planes), std::move(reduced), depth, r, s, eps);
}

FastGuidedFilter::~FastGuidedFilter()
{
    delete impl_;
}

cv::Mat FastGuidedFilter::filter(const cv::Mat &p, int depth) const
{
    return impl_->filter(p, depth);
}

cv::Mat applyFastGuidedFilter(const cv::Mat &I, const cv::Mat &p, int r, int s, double eps,
                              int depth)
{
    return FastGuidedFilter(I, r, s, eps).filter(p, depth);
}
