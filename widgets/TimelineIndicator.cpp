#include "widgets/TimelineIndicator.h"

#include <QPainter>

namespace Timeline {

TimelineIndicator::TimelineIndicator(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::SizeHorCursor);
}

void TimelineIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor yellow(248, 211, 71);
    painter.fillRect(QRect(0, 0, width(), 12), yellow);
    painter.setPen(QPen(yellow, 2));
    const int c = width() / 2;
    painter.drawLine(c, 0, c, height());
    painter.setPen(QPen(QColor(127, 117, 72), 1));
    for (int i = 0; i <= 4; ++i) {
        const int x = int(width() / 4.0 + i * width() / 8.0);
        painter.drawLine(x, 3, x, 9);
    }
}

} // namespace Timeline
