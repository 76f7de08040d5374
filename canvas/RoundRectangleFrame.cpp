/*
 * Draws a plate from the rounded path that also serves as its clip path, so what is painted and
 * what is clipped share one outline.
 */
#include "canvas/RoundRectangleFrame.h"

#include "canvas/FrameFactory.h"

#include <QLinearGradient>
#include <QPainter>

RoundRectangleFrame::RoundRectangleFrame()
    : ClipPathFrame(defaultFrameAppearance(4))
{
}

RoundRectangleFrame::RoundRectangleFrame(const FrameAppearance &appearance)
    : ClipPathFrame(appearance)
{
}

int RoundRectangleFrame::classId() const
{
    return 4;
}

QPainterPath RoundRectangleFrame::clipPath(const QRect &rect) const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height()), 9, 9,
                        Qt::AbsoluteSize);
    return path;
}

void RoundRectangleFrame::paint(QPainter *painter, const QRect &rect, bool selected, bool)
{
    // An empty rectangle has its bottom above its top and is not drawn.
    if (rect.bottom() < rect.top())
        return;
    // For a rectangle centred on zero, with top -50 and height 100, the gradient runs from -50 to
    // 50, its full height.
    QLinearGradient gradient(0, rect.top(), 0, rect.height() / 2);
    gradient.setColorAt(0, m_appearance.topColor);
    gradient.setColorAt(1, m_appearance.bottomColor);
    painter->setPen(Qt::NoPen);
    const QPainterPath path = clipPath(rect);
    if (selected)
        painter->setPen(selectionPen(Qt::BevelJoin));
    painter->setBrush(gradient);
    painter->drawPath(path);
}
