#include "canvas/HomeFrame.h"

#include "canvas/FrameFactory.h"

#include <QLinearGradient>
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
    QLinearGradient gradient(0, rect.top(), 0, rect.height() / 2);
    gradient.setColorAt(0, m_appearance.topColor);
    gradient.setColorAt(1, m_appearance.topColor);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height()), 3, 3,
                             Qt::AbsoluteSize);
}
