#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// Fits width x height into the box; returns the scale factor. Without upscale a size that already
// fits is left alone (factor 1). A zero width or height gives 0 and changes nothing.
double fitSize(int &width, int &height, int maxWidth, int maxHeight, bool upscale);
// Like fitSize, but the result covers the box instead of fitting into it.
double coverSize(int &width, int &height, int maxWidth, int maxHeight, bool upscale);
// Factor that fits size into bounds (slightly under, so rounding never overflows), or 1.
double fitScaleFactor(const QSize &size, const QRect &bounds, double *outWidth, double *outHeight);
// 1-bit mask with a set bit for every pixel whose alpha is not 0 (32-bit sources; others: all set).
QImage createMonoAlphaMask(const QImage &image);

// Output sizes with the aspect ratio of a reference size.
class SizeAspect
{
public:
    explicit SizeAspect(const QSize &reference);

    QSize scaled(const QSize &target, Qt::AspectRatioMode mode) const;
    QSize sizeForWidth(int width) const;
    QSize sizeForHeight(int height) const;

private:
    QSize reference;
};
