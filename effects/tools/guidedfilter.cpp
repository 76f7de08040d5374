/*
 * Applies the guided filter at full resolution. GuidedFilter checks the guide, splits it into
 * float planes and owns the implementation object, whose model is built once and then serves each
 * input passed to filter.
 */
#include "effects/tools/guidedfilter.h"

#include "effects/tools/GuidedModel.h"

// The filter at full resolution over a one- or three-plane guide.
class GuidedFilterImpl
{
public:
    // model_ reads guide_, as the parameter has been moved from by then; guide_ must therefore
    // stay declared before model_.
    GuidedFilterImpl(std::vector<cv::Mat> guide, int depth, int r, double eps)
        : depth_(depth), guide_(std::move(guide)), model_(guide_, r, eps)
    {
    }

    cv::Mat filter(const cv::Mat &p, int depth) const
    {
        return GuidedModel::filterChannels(p, depth, depth_, guide_[0].size(),
                                           [this](const cv::Mat &plane) {
                                               return GuidedModel::combine(
                                                   model_.coefficients(plane), guide_);
                                           });
    }

private:
    int depth_;
    std::vector<cv::Mat> guide_;
    GuidedModel model_;
};

GuidedFilter::GuidedFilter(const cv::Mat &I, int r, double eps)
{
    CV_Assert(I.channels() == 1 || I.channels() == 3);
    CV_Assert(r >= 0);
    int depth = 0;
    std::vector<cv::Mat> planes = GuidedModel::guidePlanes(I, depth);
    impl_ = new GuidedFilterImpl(std::move(planes), depth, r, eps);
}

GuidedFilter::~GuidedFilter()
{
    delete impl_;
}

cv::Mat GuidedFilter::filter(const cv::Mat &p, int depth) const
{
    return impl_->filter(p, depth);
}

// This rebuilds the guide's statistics on each call; for several inputs with one guide, keep a
// GuidedFilter object instead.
cv::Mat applyGuidedFilter(const cv::Mat &I, const cv::Mat &p, int r, double eps, int depth)
{
    return GuidedFilter(I, r, eps).filter(p, depth);
}
