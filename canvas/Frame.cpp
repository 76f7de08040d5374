/*
 * Supplies the neutral behaviour of an outline shape, with no growth, no clipping and a plain
 * rectangle as path, so that a subclass must provide only classId() and paint().
 */
#include "canvas/Frame.h"

#include <QPainter>

void FrameAppearance::setColor(const QColor &color)
{
    topColor = color;
    bottomColor = color;
    topColor.setAlpha(alpha);
    bottomColor.setAlpha(alpha);
}

void FrameAppearance::setAlpha(int top, int bottom)
{
    topColor.setAlpha(top);
    bottomColor.setAlpha(bottom);
}

Frame::~Frame() = default;

QRect Frame::frameRect(const QRect &contents) const
{
    return contents;
}

bool Frame::clipsContents() const
{
    return false;
}

QPainterPath Frame::clipPath(const QRect &) const
{
    return QPainterPath();
}

bool Frame::hasShape() const
{
    return false;
}

QPainterPath Frame::shapePath(const QRect &rect) const
{
    QPainterPath path;
    path.addRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height()));
    return path;
}

QPixmap Frame::preview(int width, int height)
{
    QPixmap pixmap(width, height);
    // A new pixmap holds undefined pixels, so the parts the shape leaves open need clearing first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(0, 0, width, height), false, false);
    painter.end();
    return pixmap;
}
