#include "media/BaseAnimationEncoder.h"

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

    const QSize fitted = frame.size().scaled(width, height, Qt::KeepAspectRatio);
    const int x = (width - fitted.width()) / 2;
    const int y = (height - fitted.height()) / 2;

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    painter.setBrush(QBrush(background));
    painter.setPen(Qt::NoPen);
    painter.drawRect(0, 0, width, height);
    painter.drawImage(QRect(x, y, fitted.width(), fitted.height()), frame, frame.rect());
    if (!overlay.isNull())
        painter.drawImage(QRect(0, 0, width, height), overlay, overlay.rect());
    painter.end();
    return picture;
}
