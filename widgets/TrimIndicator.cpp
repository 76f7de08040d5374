/*
 * Draws a filled triangle over a line on the middle column in one colour; setColor stores a new
 * one and requests the repaint.
 */
#include "widgets/TrimIndicator.h"

#include <QPainter>

namespace Timeline {

TrimIndicator::TrimIndicator(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::SizeHorCursor);
}

void TrimIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TrimIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, 2));
    painter.setBrush(m_color);
    // At the strip's fixed width of 20, c is 10 and the triangle spans x 5 to 15.
    const int c = width() / 2;
    const QPoint triangle[3] = {QPoint(c - 5, 0), QPoint(c + 5, 0), QPoint(c, 8)};
    painter.drawPolygon(triangle, 3);
    painter.drawLine(c, 0, c, height() - 14);
}

} // namespace Timeline
