/*
 * Lets the user steer a point in a value range with the mouse. Presses and drags pass a pixel
 * position to animateToPad(), which turns it into a clamped value and animates the value property
 * towards it. Each step goes through setValue(), which stores the point, emits valueChanged and
 * repaints; painting maps the value back to pixels with valueToPad().
 */
#include "widgets/PaneWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

namespace {

// Qt's fuzzy rule, also for coordinates that are zero.
bool fuzzyEqual(double a, double b)
{
    // The relative test below would accept only exact equality next to zero, so an absolute
    // tolerance is used here.
    if (a == 0 || b == 0)
        return qAbs(a - b) <= 1e-12;
    return qAbs(a - b) * 1e12 <= qMin(qAbs(a), qAbs(b));
}

} // namespace

PaneWidget::PaneWidget(QWidget *parent)
    : QWidget(parent)
{
}

void PaneWidget::setValue(const QPointF &value)
{
    if (fuzzyEqual(value.x(), m_value.x()) && fuzzyEqual(value.y(), m_value.y()))
        return;
    m_value = value;
    emit valueChanged(value);
    update();
}

void PaneWidget::setRange(const QRectF &range)
{
    if (fuzzyEqual(range.x(), m_range.x()) && fuzzyEqual(range.y(), m_range.y())
        && fuzzyEqual(range.width(), m_range.width())
        && fuzzyEqual(range.height(), m_range.height()))
        return;
    m_range = range;
    emit rangeChanged(range);
    update();
}

QPointF PaneWidget::valueToPad(const QPointF &value) const
{
    // Guards the divisions below against an empty range.
    if (m_range.width() <= 0 || m_range.height() <= 0)
        return QPointF(0, 0);
    // The last pixel stands for the upper end of the range: on a pad 201 pixels wide with the
    // range -1 to 1, 0 maps to 100 and 1 maps to 200.
    return QPointF((value.x() - m_range.x()) * (width() - 1) / m_range.width(),
                   (value.y() - m_range.y()) * (height() - 1) / m_range.height());
}

void PaneWidget::animateToPad(const QPointF &pad)
{
    const int w = width() - 1;
    const int h = height() - 1;
    if (w <= 0 || h <= 0)
        return;
    // The inverse of valueToPad(), clamped because a drag can leave the pad: on the same 201 pixel
    // pad, 250 gives 1.5 and is cut to 1.
    double x = pad.x() * m_range.width() / w + m_range.x();
    x = std::max(std::min(x, m_range.x() + m_range.width()), m_range.x());
    double y = pad.y() * m_range.height() / h + m_range.y();
    y = std::max(std::min(y, m_range.y() + m_range.height()), m_range.y());

    // Without a start value the animation begins at the current point. Starting it stops one still
    // running on the same property, so a drag keeps redirecting the point.
    auto *animation = new QPropertyAnimation(this, "value");
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setDuration(500);
    animation->setEndValue(QPointF(x, y));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PaneWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    animateToPad(event->position());
}

void PaneWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        animateToPad(event->position());
}

void PaneWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    update();
}

void PaneWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    // The target is the value (0, 0), not the pad's corner; when the range does not contain it,
    // the clamp picks the nearest edge.
    animateToPad(valueToPad(QPointF(0, 0)));
}

void PaneWidget::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void PaneWidget::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void PaneWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_hovered ? QColor(128, 128, 128, 64) : QColor(34, 34, 34));

    painter.setPen(QPen(QBrush(Qt::lightGray), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = valueToPad(QPointF(0, 0));
    const int ox = int(origin.x());
    const int oy = int(origin.y());
    painter.drawLine(ox, 0, ox, height());
    painter.drawLine(0, oy, width(), oy);

    painter.setPen(m_pressed ? QColor(Qt::red) : QColor(50, 100, 120, 200));
    painter.setBrush(QColor(210, 100, 110, 120));
    const QPointF v = valueToPad(m_value);
    painter.drawEllipse(QRectF(v.x() - 5, v.y() - 5, 10, 10));
}
