#include "media/ImageScaling.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

QSize fittedSize(const QSize &source, const QSize &box)
{
    if (source.isEmpty() || box.isEmpty())
        return source.scaled(box, Qt::KeepAspectRatio);
    // The exact partner of each side of the box for the source's aspect.
    const double widthForHeight = double(box.height()) * source.width() / source.height();
    const double heightForWidth = double(box.width()) * source.height() / source.width();
    if (std::abs(widthForHeight - box.width()) < 1.0 || std::abs(heightForWidth - box.height()) < 1.0)
        return box;
    return source.scaled(box, Qt::KeepAspectRatio);
}

QImage resampled(const QImage &image, const QSize &size)
{
    if (image.isNull() || size.isEmpty() || image.size() == size)
        return image;
    if (size.width() > image.width() || size.height() > image.height())
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Averaging is done on premultiplied pixels: a transparent pixel's hidden colour must not
    // bleed into its opaque neighbours.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32;
    const QImage source = image.convertToFormat(format);
    QImage result(size, format);
    if (source.isNull() || result.isNull())
        return QImage();
    const cv::Mat from(source.height(), source.width(), CV_8UC4, const_cast<uchar *>(source.constBits()),
                       size_t(source.bytesPerLine()));
    cv::Mat to(result.height(), result.width(), CV_8UC4, result.bits(), size_t(result.bytesPerLine()));
    // OpenCV averages whole blocks of pixels several times faster than fractional areas: a large
    // reduction first goes by whole blocks of half the factor, then by the rest (two to four,
    // enough to stay an average rather than an interpolation). The few rows and columns the
    // blocks leave over are shared by both edges: a fraction of an output pixel.
    const int kx = source.width() / size.width() / 2;
    const int ky = source.height() / size.height() / 2;
    cv::Mat blocks;
    if (kx >= 2 && ky >= 2) {
        const int w = source.width() / kx * kx;
        const int h = source.height() / ky * ky;
        const cv::Rect whole((source.width() - w) / 2, (source.height() - h) / 2, w, h);
        cv::resize(from(whole), blocks, cv::Size(w / kx, h / ky), 0, 0, cv::INTER_AREA);
    }
    cv::resize(blocks.empty() ? from : blocks, to, to.size(), 0, 0, cv::INTER_AREA);
    return result;
}
