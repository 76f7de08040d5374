/*
 * Paints a rectangle with a vertical two-colour gradient and, when selected, an outline inside its
 * border. The colours, alpha values and margin are kept in m_appearance.
 */
#include "canvas/StandardFrame.h"

#include "canvas/FrameFactory.h"

#include <QLinearGradient>
#include <QPainter>

StandardFrame::StandardFrame()
    : StandardFrame(defaultFrameAppearance(1))
{
}

StandardFrame::StandardFrame(const FrameAppearance &appearance)
    : m_selectionColor(QStringLiteral("#439cf3"))
    , m_appearance(appearance)
{
}

int StandardFrame::classId() const
{
    return 1;
}

QRect StandardFrame::frameRect(const QRect &contents) const
{
    // The margin is added on each side: contents 100 wide with a margin of 10 give a frame 120
    // wide.
    const int m = m_appearance.margin;
    return contents.adjusted(-m, -m, m, m);
}

QPen StandardFrame::selectionPen(Qt::PenJoinStyle join) const
{
    return QPen(QBrush(m_selectionColor), 2, Qt::SolidLine, Qt::SquareCap, join);
}

void StandardFrame::paint(QPainter *painter, const QRect &rect, bool selected, bool)
{
    // The pen, brush and render hint set below must not leak into what is painted next.
    painter->save();
    QLinearGradient gradient(0, rect.top(), 0, rect.height() / 2);
    gradient.setColorAt(0, m_appearance.topColor);
    gradient.setColorAt(1, m_appearance.bottomColor);
    painter->fillRect(rect, gradient);
    if (selected) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(selectionPen(Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on the line, so moving the line in by 1 keeps the outline
        // within rect.
        painter->drawRect(QRect(QPoint(rect.left() + 1, rect.top() + 1),
                                QPoint(rect.right() - 1, rect.bottom() - 1)));
    }
    painter->restore();
}

void StandardFrame::setColor(const QColor &color)
{
    m_appearance.setColor(color);
}

void StandardFrame::setAlpha(int top, int bottom)
{
    m_appearance.setAlpha(top, bottom);
}

int StandardFrame::alpha() const
{
    return m_appearance.colorAlpha();
}
