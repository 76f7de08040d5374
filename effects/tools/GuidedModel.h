#pragma once

// The local linear model shared by the two guided filters: the statistics of a guide (one or
// three float planes) over (2r + 1)-square windows, and the smoothed coefficients a_k and b for
// an input plane, so that the filtered plane is sum(a_k * I_k) + b.

#include "effects/tools/guidedfilter.h"

#include <opencv2/core.hpp>

#include <vector>

class GuidedModel
{
public:
    GuidedModel(const std::vector<cv::Mat> &guide, int r, double eps);

    // The box-filtered coefficients {a_0, ..., a_{n-1}, b} for one plane of the guide's size.
    std::vector<cv::Mat> coefficients(const cv::Mat &p) const;

    // sum(a_k * guide_k) + b.
    static cv::Mat combine(const std::vector<cv::Mat> &coefficients,
                           const std::vector<cv::Mat> &guide);

    // The guide as float planes of the working depth, as both filters prepare it.
    static std::vector<cv::Mat> guidePlanes(const cv::Mat &I, int &depth);

    // Runs filterPlane on every plane of p (converted to the guide's depth) and gives the
    // result in depth (-1: p's own depth).
    template<typename F>
    static cv::Mat filterChannels(const cv::Mat &p, int depth, int guideDepth, cv::Size guideSize,
                                  F filterPlane);

private:
    int r_;
    std::vector<cv::Mat> guide_;
    std::vector<cv::Mat> mean_;
    cv::Mat variance_;                // one-plane guide
    std::vector<cv::Mat> inverse_;    // three-plane guide: inv00, inv01, inv02, inv11, inv12, inv22
};

template<typename F>
cv::Mat GuidedModel::filterChannels(const cv::Mat &p, int depth, int guideDepth,
                                    cv::Size guideSize, F filterPlane)
{
    CV_Assert(p.size() == guideSize);
    const int outputDepth = depth == -1 ? p.depth() : depth;
    const cv::Mat input = convertDepth(p, guideDepth);
    cv::Mat result;
    if (input.channels() == 1) {
        result = filterPlane(input);
    } else {
        std::vector<cv::Mat> planes;
        cv::split(input, planes);
        for (cv::Mat &plane : planes)
            plane = filterPlane(plane);
        cv::merge(planes, result);
    }
    return convertDepth(result, outputDepth);
}
