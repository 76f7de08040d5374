/*
 * Size arithmetic for fitting pictures into boxes, and a 1-bit mask made from a picture's alpha.
 * fitSize() and coverSize() differ only in taking the smaller or the larger of the two side ratios
 * and share scaleInto() for the rounding. SizeAspect derives one side from the other in whole
 * numbers.
 */
#include "media/SizeAspect.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// A side computed in 64 bits, kept within what an int holds.
int toSide(qint64 side)
{
    return int(std::clamp<qint64>(side, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Rounds each side to the nearest pixel. Without upscale a factor of 1 or more changes nothing, so
// even coverSize() then leaves a picture smaller than the box.
double scaleInto(int &width, int &height, double factor, bool upscale)
{
    if (factor >= 1.0 && !upscale)
        return 1.0;
    width = int(width * factor + 0.5);
    height = int(height * factor + 0.5);
    return factor;
}

} // namespace

double fitSize(int &width, int &height, int maxWidth, int maxHeight, bool upscale)
{
    if (width == 0 || height == 0)
        return 0;
    // For 1000 x 500 and a 300 x 300 box the ratios are 0.3 and 0.6: fitting takes 0.3 and gives
    // 300 x 150, covering takes 0.6 and gives 600 x 300.
    const double f = std::min(double(maxWidth) / width, double(maxHeight) / height);
    return scaleInto(width, height, f, upscale);
}

double coverSize(int &width, int &height, int maxWidth, int maxHeight, bool upscale)
{
    if (width == 0 || height == 0)
        return 0;
    const double f = std::max(double(maxWidth) / width, double(maxHeight) / height);
    return scaleInto(width, height, f, upscale);
}

double fitScaleFactor(const QSize &size, const QRect &bounds, double *outWidth, double *outHeight)
{
    const int boundsWidth = bounds.right() - bounds.left() + 1;
    const int boundsHeight = bounds.bottom() - bounds.top() + 1;
    if (boundsWidth < size.width() || boundsHeight < size.height()) {
        const double f = std::min(double(boundsWidth) / size.width(), double(boundsHeight) / size.height());
        if (outWidth)
            *outWidth = size.width() * f;
        if (outHeight)
            *outHeight = size.height() * f;
        // The out sizes use the exact factor: 2000 x 1000 in 500 x 500 reports 500 x 250 but
        // returns 0.249.
        return f - 0.001;
    }
    if (outWidth)
        *outWidth = size.width();
    if (outHeight)
        *outHeight = size.height();
    return 1.0;
}

QImage createMonoAlphaMask(const QImage &image)
{
    QImage mask(image.width(), image.height(), QImage::Format_MonoLSB);
    if (mask.isNull())
        return mask;
    mask.setColorCount(2);
    mask.setColor(0, qRgba(255, 255, 255, 255));
    mask.setColor(1, qRgba(0, 0, 0, 255));
    // Needed because a new QImage holds undefined pixels and the loop below only sets bits.
    mask.fill(0);
    if (image.depth() != 32) {
        for (int y = 0; y < mask.height(); ++y)
            std::memset(mask.scanLine(y), 0xff, size_t(mask.bytesPerLine()));
        return mask;
    }
    for (int y = 0; y < image.height(); ++y) {
        const uchar *src = image.constScanLine(y);
        uchar *dst = mask.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // Eight pixels share a byte, lowest bit first: x = 10 sets bit 2 of byte 1.
            if (src[x * 4 + 3] != 0)
                dst[x >> 3] |= uchar(1 << (x & 7));
        }
    }
    return mask;
}

SizeAspect::SizeAspect(const QSize &size)
    : reference(size)
{
}

QSize SizeAspect::scaled(const QSize &target, Qt::AspectRatioMode mode) const
{
    return reference.scaled(target, mode);
}

QSize SizeAspect::sizeForWidth(int width) const
{
    if (reference.width() <= 0)
        return QSize(width, 0);
    // In whole numbers and truncated, as QSize::scaled (and with it the frame composition)
    // computes a side: in floating point the quotient can fall just short of a whole result and
    // lose a pixel (width 196 over 3 x 15 gave 979, not 980).
    return QSize(width, toSide(qint64(width) * reference.height() / reference.width()));
}

QSize SizeAspect::sizeForHeight(int height) const
{
    if (reference.height() <= 0)
        return QSize(0, height);
    // Widened before multiplying, as the product can exceed an int. Height 100 for 1920 x 1080
    // gives 177, cut from 177.7.
    return QSize(toSide(qint64(height) * reference.width() / reference.height()), height);
}
