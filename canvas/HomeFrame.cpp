/*
 * Fills a borderless rectangle with corners rounded by 3 in the top colour alone, whatever the
 * selection or content opacity, and paints nothing for a height of zero or less.
 */
#include "canvas/HomeFrame.h"

#include "canvas/FrameFactory.h"

#include <QPainter>

HomeFrame::HomeFrame()
    : StandardFrame(defaultFrameAppearance(7))
{
}

int HomeFrame::classId() const
{
    return 4;
}

void HomeFrame::paint(QPainter *painter, const QRect &rect, bool, bool)
{
    if (rect.bottom() < rect.top())
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_appearance.topColor);
    painter->drawRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height()), 3, 3,
                             Qt::AbsoluteSize);
}
