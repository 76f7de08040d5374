/*
 * Holds one colour and paints it inside a thin grey frame, at half opacity while the widget is
 * disabled.
 */
#include "widgets/QColorSelectorButton.h"

#include <QPainter>

QColorSelectorButton::QColorSelectorButton(QWidget *parent)
    : ClickableLabel(parent)
{
}

void QColorSelectorButton::setColor(const QColor &color, bool silent)
{
    // An equal colour returns here, so neither a repaint nor colorChanged follows it.
    if (color == m_color)
        return;
    if (silent)
        blockSignals(true);
    m_color = color;
    update();
    if (silent)
        blockSignals(false);
    else
        emit colorChanged(color);
}

void QColorSelectorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.5);
    const int w = width();
    const int h = height();
    painter.setPen(QColor("#a4a4a4"));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    // Both corners are inclusive: at width 20 the fill covers columns 2 to 17, which leaves a
    // one-pixel gap inside the frame at columns 0 and 19.
    painter.fillRect(QRect(QPoint(2, 2), QPoint(w - 3, h - 3)), m_color);
}
