/*
 * Draws a shape whose plate, reported shape and content clip coincide, because shapePath() and
 * paint() both take their outline from the subclass's clipPath().
 */
#include "canvas/ClipPathFrame.h"

#include <QLinearGradient>
#include <QPainter>

ClipPathFrame::ClipPathFrame() = default;

ClipPathFrame::ClipPathFrame(const FrameAppearance &appearance)
    : StandardFrame(appearance)
{
}

bool ClipPathFrame::clipsContents() const
{
    return true;
}

bool ClipPathFrame::hasShape() const
{
    return true;
}

QPainterPath ClipPathFrame::shapePath(const QRect &rect) const
{
    return clipPath(rect);
}

void ClipPathFrame::paint(QPainter *painter, const QRect &rect, bool selected, bool)
{
    // For a 160x100 rect at the origin this runs from (0,0) to (20,50); past that, bottomColor
    // continues.
    QLinearGradient gradient(0, rect.top(), rect.width() / 8, rect.height() / 2);
    gradient.setColorAt(0, m_appearance.topColor);
    gradient.setColorAt(1, m_appearance.bottomColor);
    const QPainterPath path = clipPath(rect);
    // Unselected, the outline keeps whatever pen the caller set.
    if (selected)
        painter->setPen(selectionPen(Qt::BevelJoin));
    painter->setBrush(gradient);
    painter->drawPath(path);
}
