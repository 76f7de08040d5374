#include "media/BaseAnimationEncoder.h"

#include "media/ImageScaling.h"

#include <QPainter>

int BaseAnimationEncoder::open(int w, int h, int q, int loops, const QString &path)
{
    width = w;
    height = h;
    quality = q;
    repeat = loops;
    outputPath = path;
    return 0;
}

void BaseAnimationEncoder::setOverlay(const QImage &image)
{
    overlay = image;
}

QImage BaseAnimationEncoder::composeFrame(const QImage &frame, const QColor &background,
                                          QImage::Format format) const
{
    QImage picture(width, height, format);
    if (picture.isNull())
        return picture;
    picture.fill(background);

    const QSize fitted = fittedSize(frame.size(), QSize(width, height));
    const int x = (width - fitted.width()) / 2;
    const int y = (height - fitted.height()) / 2;

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    painter.setBrush(QBrush(background));
    painter.setPen(Qt::NoPen);
    painter.drawRect(0, 0, width, height);
    // The frame is resampled to its fitted size beforehand, so the painter only places it: its own
    // smooth transform reads few source pixels per output pixel and breaks up fine detail on a
    // large reduction.
    painter.drawImage(QPoint(x, y), resampled(frame, fitted));
    if (!overlay.isNull())
        painter.drawImage(QRect(0, 0, width, height), overlay, overlay.rect());
    painter.end();
    return picture;
}
