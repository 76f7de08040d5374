/*
 * Fits, in each window, the linear function of the guide that comes closest to an input plane, and
 * averages the coefficients of overlapping windows. The constructor does the work that depends on
 * the guide alone, so coefficients needs just a few box filters for each further input. combine
 * applies the coefficients to a guide of their own size, which need not be the one the model was
 * built on.
 */
#include "effects/tools/GuidedModel.h"

#include "effects/tools/guidedfilter.h"

#include <opencv2/imgproc.hpp>

#include <limits>

cv::Mat boxFilter(const cv::Mat &image, int r)
{
    // The limit keeps 2 * r + 1 within int.
    CV_Assert(r >= 0 && r <= (std::numeric_limits<int>::max() - 1) / 2);
    cv::Mat result;
    cv::blur(image, result, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), cv::BORDER_DEFAULT);
    return result;
}

cv::Mat convertDepth(const cv::Mat &image, int depth)
{
    if (image.depth() == depth)
        return image;
    cv::Mat result;
    image.convertTo(result, depth);
    return result;
}

std::vector<cv::Mat> GuidedModel::guidePlanes(const cv::Mat &I, int &depth)
{
    depth = (I.depth() == CV_32F || I.depth() == CV_64F) ? I.depth() : CV_32F;
    std::vector<cv::Mat> planes;
    cv::split(convertDepth(I, depth), planes);
    return planes;
}

GuidedModel::GuidedModel(const std::vector<cv::Mat> &guide, int r, double eps)
    : r_(r), guide_(guide)
{
    CV_Assert(guide.size() == 1 || guide.size() == 3);
    for (const cv::Mat &plane : guide)
        mean_.push_back(boxFilter(plane, r));
    if (guide.size() == 1) {
        // Variance is the mean of the squares minus the square of the mean. A positive eps keeps
        // the divisor above zero in flat windows and sets the contrast that counts as an edge:
        // when the guide filters itself, a = var / (var + eps).
        variance_ = boxFilter(guide[0].mul(guide[0]), r) - mean_[0].mul(mean_[0]);
        variance_ += eps;
        return;
    }
    auto covariance = [&](int j, int k) {
        return cv::Mat(boxFilter(guide[j].mul(guide[k]), r) - mean_[j].mul(mean_[k]));
    };
    const cv::Mat s00 = covariance(0, 0) + eps, s01 = covariance(0, 1), s02 = covariance(0, 2);
    const cv::Mat s11 = covariance(1, 1) + eps, s12 = covariance(1, 2);
    const cv::Mat s22 = covariance(2, 2) + eps;
    // The covariance matrix is symmetric, so six cofactors describe its inverse; the division by
    // the determinant follows below.
    inverse_ = {cv::Mat(s11.mul(s22) - s12.mul(s12)), cv::Mat(s12.mul(s02) - s01.mul(s22)),
                cv::Mat(s01.mul(s12) - s11.mul(s02)), cv::Mat(s00.mul(s22) - s02.mul(s02)),
                cv::Mat(s02.mul(s01) - s00.mul(s12)), cv::Mat(s00.mul(s11) - s01.mul(s01))};
    const cv::Mat det = inverse_[0].mul(s00) + inverse_[1].mul(s01) + inverse_[2].mul(s02);
    for (cv::Mat &entry : inverse_)
        cv::divide(entry, det, entry);
}

std::vector<cv::Mat> GuidedModel::coefficients(const cv::Mat &p) const
{
    const cv::Mat meanP = boxFilter(p, r_);
    std::vector<cv::Mat> result;
    if (guide_.size() == 1) {
        // The slope a is the covariance of guide and input over the variance; b then makes the
        // line pass through both window means.
        const cv::Mat cov = boxFilter(guide_[0].mul(p), r_) - mean_[0].mul(meanP);
        const cv::Mat a = cov / variance_;
        const cv::Mat b = meanP - a.mul(mean_[0]);
        result = {boxFilter(a, r_), boxFilter(b, r_)};
        return result;
    }
    cv::Mat c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = boxFilter(guide_[size_t(k)].mul(p), r_) - mean_[size_t(k)].mul(meanP);
    const std::vector<cv::Mat> &inv = inverse_;
    // Each sum is one row of the symmetric inverse times c, hence the entries that appear in two
    // rows.
    const cv::Mat a0 = inv[0].mul(c[0]) + inv[1].mul(c[1]) + inv[2].mul(c[2]);
    const cv::Mat a1 = inv[1].mul(c[0]) + inv[3].mul(c[1]) + inv[4].mul(c[2]);
    const cv::Mat a2 = inv[2].mul(c[0]) + inv[4].mul(c[1]) + inv[5].mul(c[2]);
    const cv::Mat b = meanP - a0.mul(mean_[0]) - a1.mul(mean_[1]) - a2.mul(mean_[2]);
    result = {boxFilter(a0, r_), boxFilter(a1, r_), boxFilter(a2, r_), boxFilter(b, r_)};
    return result;
}

cv::Mat GuidedModel::combine(const std::vector<cv::Mat> &coefficients,
                             const std::vector<cv::Mat> &guide)
{
    CV_Assert(coefficients.size() == guide.size() + 1);
    // The clone keeps the additions below from changing the caller's b plane.
    cv::Mat result = coefficients.back().clone();
    for (size_t k = 0; k < guide.size(); ++k)
        result += coefficients[k].mul(guide[k]);
    return result;
}
