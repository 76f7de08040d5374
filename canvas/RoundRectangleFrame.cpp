#include "canvas/RoundRectangleFrame.h"

#include "canvas/FrameFactory.h"

#include <QLinearGradient>
#include <QPainter>

RoundRectangleFrame::RoundRectangleFrame()
    : StandardFrame(defaultFrameAppearance(4))
{
}

RoundRectangleFrame::RoundRectangleFrame(const FrameAppearance &appearance)
    : StandardFrame(appearance)
{
}

int RoundRectangleFrame::classId() const
{
    return 4;
}

bool RoundRectangleFrame::clipsContents() const
{
    return true;
}

QPainterPath RoundRectangleFrame::clipPath(const QRect &rect) const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height()), 9, 9,
                        Qt::AbsoluteSize);
    return path;
}

bool RoundRectangleFrame::hasShape() const
{
    return true;
}

QPainterPath RoundRectangleFrame::shapePath(const QRect &rect) const
{
    return clipPath(rect);
}

void RoundRectangleFrame::paint(QPainter *painter, const QRect &rect, bool selected, bool)
{
    if (rect.bottom() < rect.top())
        return;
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
