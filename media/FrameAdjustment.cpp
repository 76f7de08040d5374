/*
 * Applies fine-tuning to one frame at a time. The colour step comes first, with OpenCV working
 * directly on the QImage's memory, and then a single transform does rotation and flips, so the
 * picture is resampled once at most. The source is never changed.
 */
#include "media/FrameAdjustment.h"

#include <QTransform>
#include <opencv2/core.hpp>

#include <algorithm>

void adjustSaturation(const cv::Mat &source, cv::Mat &destination, int percent)
{
    // A mismatch returns without a word and leaves the destination as it was.
    if (source.type() != CV_8UC3 || destination.type() != CV_8UC3
        || source.rows != destination.rows || source.cols != destination.cols)
        return;
    // Beyond +-100 the channel values would leave 0..255.
    const float k = float(std::clamp(percent, -100, 100)) / 100.0f;
    const int cols = source.cols;
    for (int row = 0; row < source.rows; ++row) {
        const uchar *in = source.ptr<uchar>(row);
        uchar *out = destination.ptr<uchar>(row);
        for (int col = 0; col < cols; ++col, in += 3, out += 3) {
            const int b = in[0], g = in[1], r = in[2];
            const int maxC = std::max(b, std::max(g, r));
            const int minC = std::min(b, std::min(g, r));
            const float delta = float(maxC - minC) / 255.0f;
            // Besides having no saturation to change, pure black or white would divide by zero
            // below.
            if (delta == 0.0f)
                continue;
            const float value = float(maxC + minC) / 255.0f;
            const float l = value * 0.5f;
            const float s = l < 0.5f ? delta / value : delta / (2.0f - value);
            const float lc = l * 255.0f;
            float nb, ng, nr;
            if (k >= 0.0f) {
                // Pushes the channels away from the lightness, limited so that none passes 0 or
                // 255. For 100, 100, 200 the lightness is 150 and s about 0.48: k = 0.5 gives a =
                // 1 and 50, 50, 250; k = 1 gives a = 1.1 and 45, 45, 255.
                float a = (s + k >= 1.0f) ? s : 1.0f - k;
                a = 1.0f / a - 1.0f;
                nb = float(b) + (float(b) - lc) * a;
                ng = float(g) + (float(g) - lc) * a;
                nr = float(r) + (float(r) - lc) * a;
            } else {
                // Pulls the channels towards the lightness: at -100 percent all three meet there
                // and the pixel is grey.
                nb = lc + (float(b) - lc) * (1.0f + k);
                ng = lc + (float(g) - lc) * (1.0f + k);
                nr = lc + (float(r) - lc) * (1.0f + k);
            }
            out[0] = uchar(int(nb));
            out[1] = uchar(int(ng));
            out[2] = uchar(int(nr));
        }
    }
}

QImage applyFrameAdjustment(const QImage &source, int saturation, int contrast, int brightness,
                            int rotation, bool flipHorizontal, bool flipVertical)
{
    if (source.isNull())
        return QImage();
    QImage result = source.copy();

    if (saturation != 0 || contrast != 0 || brightness != 0) {
        // The colour work happens on three channels; a 1-bit mask carries the shape across.
        QImage mask;
        // Taken from the source because BGR888 has no alpha channel.
        if (source.hasAlphaChannel()) {
            mask = source.createAlphaMask();
            mask.invertPixels(QImage::InvertRgb);
        }
        result = source.convertToFormat(QImage::Format_BGR888);
        // Wraps the image's own buffer with its row stride, so the edits below land in `result`
        // without copying back.
        cv::Mat pixels(result.height(), result.width(), CV_8UC3, result.bits(),
                       size_t(result.bytesPerLine()));
        if (saturation != 0)
            adjustSaturation(pixels, pixels, saturation);
        // Results are clamped to 0..255: with contrast 20 and brightness 10, 100 becomes 130 and
        // 240 becomes 255.
        if (contrast != 0 || brightness != 0)
            pixels.convertTo(pixels, -1, contrast * 0.01 + 1.0, double(brightness));
        if (!mask.isNull())
            result.setAlphaChannel(mask);
    }

    QTransform transform;
    if (rotation != 0)
        transform *= QTransform().rotate(rotation, Qt::ZAxis);
    // Multiplied after the rotation, so the flips mirror the already turned picture along the
    // screen's axes.
    if (flipHorizontal || flipVertical)
        transform *= QTransform::fromScale(flipHorizontal ? -1 : 1, flipVertical ? -1 : 1);
    return result.transformed(transform, Qt::SmoothTransformation);
}

QImage applyFrameAdjustment(const QImage &source, const FrameAdjustment &adjustment)
{
    return applyFrameAdjustment(source, adjustment.saturation, adjustment.contrast,
                                adjustment.brightness, adjustment.rotation,
                                adjustment.flipHorizontal, adjustment.flipVertical);
}
