#include "effects/dehazing/darkchannel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

cv::Mat calcMinChannel(const cv::Mat &src)
{
    CV_Assert(!src.empty());
    std::vector<cv::Mat> planes;
    cv::split(src, planes);
    cv::Mat result = planes[0].clone();
    for (size_t k = 1; k < planes.size(); ++k)
        cv::min(result, planes[k], result);
    return result;
}

cv::Mat calcDarkChannel(const cv::Mat &src, int r)
{
    CV_Assert(r >= 0);
    const cv::Mat minimum = calcMinChannel(src);
    // A window reaching past the image on every side sees the whole image; a larger one gives
    // the same minimum, so the window is kept within that.
    const int reach = std::min(r, std::max(src.rows, src.cols));
    const cv::Mat element =
        cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * reach + 1, 2 * reach + 1));
    cv::Mat result;
    cv::erode(minimum, result, element, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
              cv::morphologyDefaultBorderValue());
    return result;
}
