/*
 * Scores how close shown pictures come to their inputs. add() lays both on grey, averages SSIM
 * over the three channels, takes the mean squared error and adds both to running sums. The getters
 * divide by the number of pairs, so PSNR comes from the mean error and is not an average of PSNRs.
 */
#include "FidelityMeter.h"

#include <QPainter>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

namespace {

QImage onGrey(const QImage &image)
{
    QImage out(image.size(), QImage::Format_RGB888);
    out.fill(QColor(128, 128, 128));
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

double ssimChannel(const cv::Mat &a, const cv::Mat &b)
{
    // The usual SSIM constants for 8-bit values, (0.01 * 255)^2 and (0.03 * 255)^2; they keep the
    // division defined where both pictures are black.
    const double c1 = 6.5025, c2 = 58.5225;
    cv::Mat x, y;
    a.convertTo(x, CV_32F);
    b.convertTo(y, CV_32F);
    cv::Mat mx, my, xx, yy, xy;
    const cv::Size window(11, 11);
    cv::GaussianBlur(x, mx, window, 1.5);
    cv::GaussianBlur(y, my, window, 1.5);
    cv::GaussianBlur(x.mul(x), xx, window, 1.5);
    cv::GaussianBlur(y.mul(y), yy, window, 1.5);
    cv::GaussianBlur(x.mul(y), xy, window, 1.5);
    // Variance is the blurred square minus the squared blur, and covariance likewise.
    cv::Mat mxx = mx.mul(mx), myy = my.mul(my), mxy = mx.mul(my);
    cv::Mat num = (2 * mxy + c1).mul(2 * (xy - mxy) + c2);
    cv::Mat den = (mxx + myy + c1).mul((xx - mxx) + (yy - myy) + c2);
    cv::Mat map;
    cv::divide(num, den, map);
    return cv::mean(map)[0];
}

} // namespace

void FidelityMeter::add(const QImage &input, const QImage &shown)
{
    const QImage a = onGrey(input), b = onGrey(shown);
    // The Mats borrow the pixels of a and b, which must stay alive until the end. Both pictures
    // need the same size, or absdiff() throws.
    cv::Mat ma(a.height(), a.width(), CV_8UC3, const_cast<uchar *>(a.constBits()), size_t(a.bytesPerLine()));
    cv::Mat mb(b.height(), b.width(), CV_8UC3, const_cast<uchar *>(b.constBits()), size_t(b.bytesPerLine()));
    std::vector<cv::Mat> ca, cb;
    cv::split(ma, ca);
    cv::split(mb, cb);
    double s = 0;
    for (int c = 0; c < 3; ++c)
        s += ssimChannel(ca[size_t(c)], cb[size_t(c)]);
    ssimSum += s / 3;
    cv::Mat diff;
    cv::absdiff(ma, mb, diff);
    diff.convertTo(diff, CV_32F);
    const cv::Scalar mse = cv::mean(diff.mul(diff));
    mseSum += (mse[0] + mse[1] + mse[2]) / 3;
    ++count;
}

double FidelityMeter::psnr() const
{
    const double mse = count ? mseSum / count : 0;
    // 99 stands for no error at all, where the logarithm has no finite value, and for no pairs.
    return mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
}
