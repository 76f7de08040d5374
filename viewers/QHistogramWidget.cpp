/*
 * Turns a picture into 256 brightness counts and paints them as columns. setImage scales, counts
 * and normalises once, so paintEvent works from the stored shares at whatever size the widget has.
 * An empty list means no picture, and then the background alone is painted.
 */
#include "viewers/QHistogramWidget.h"

#include <QPainter>

#include <algorithm>

QHistogramWidget::QHistogramWidget(QWidget *parent)
    : QWidget(parent), background(QStringLiteral("#222222"))
{
}

QList<double> QHistogramWidget::countBins(const QImage &source)
{
    QList<double> counts(256, 0.0);
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) < 128)
                continue;
            // The weights add up to 32, so the index stays within 0..255: white gives 255, pure
            // red 11 * 255 / 32 = 87.
            counts[(11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) / 32] += 1.0;
        }
    }
    return counts;
}

void QHistogramWidget::setImage(const QImage &image)
{
    if (image.isNull()) {
        bins.clear();
    } else {
        const QImage scaled = image.scaledToWidth(256, Qt::FastTransformation);
        bins = countBins(scaled);
        const double top = *std::max_element(bins.cbegin(), bins.cend());
        // If no pixel was counted the top is 0, and the 256 zero bins are kept rather than divided
        // by zero.
        if (top > 0) {
            for (double &b : bins)
                b /= top;
        }
    }
    update();
}

void QHistogramWidget::setBackgroundColor(const QColor &color)
{
    background = color;
    update();
}

void QHistogramWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), background);
    if (bins.isEmpty())
        return;
    const int n = int(bins.size());
    const double g = double(w) / n;
    const QColor bar(244, 244, 244);
    for (int i = 0; i < n; ++i) {
        const int left = int(i * g);
        const int right = int((i + 1) * g); // first column of the next bin
        // Below 256 pixels of width some bins get no column: at 128, bin 0 spans 0 to 0 and is
        // skipped, bin 1 spans 0 to 1.
        if (right <= left)
            continue;
        const int top = int(h - bins.at(i) * h);
        if (top < h)
            painter.fillRect(QRect(left, top, right - left, h - top), bar);
    }
}
