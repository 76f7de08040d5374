/*
 * Paints a ring of twelve fading capsules and turns it with a timer. The timer advances the angle
 * and asks for a repaint, and paintEvent() derives the capsule sizes from the shorter side of the
 * widget. A timer id of -1 means that no timer runs.
 */
#include "widgets/QBusyIndicator.h"

#include <QPainter>
#include <QTimerEvent>

QBusyIndicator::QBusyIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void QBusyIndicator::startAnimation()
{
    // Starting again while running only resets the angle; the existing timer is kept.
    currentAngle = 0;
    if (timerId == -1)
        timerId = startTimer(delay, Qt::CoarseTimer);
}

void QBusyIndicator::stopAnimation()
{
    if (timerId != -1)
        killTimer(timerId);
    timerId = -1;
    update();
}

void QBusyIndicator::setAnimationDelay(int value)
{
    delay = value;
    // A running timer keeps its old interval, so it is replaced.
    if (timerId != -1) {
        killTimer(timerId);
        timerId = startTimer(delay, Qt::CoarseTimer);
    }
}

void QBusyIndicator::setDisplayedWhenStopped(bool state)
{
    displayedWhenStopped = state;
    update();
}

void QBusyIndicator::setColor(QColor value)
{
    colour = value;
    update();
}

QSize QBusyIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QBusyIndicator::heightForWidth(int w) const
{
    return w;
}

void QBusyIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId) {
        QWidget::timerEvent(event);
        return;
    }
    // One tick moves the ring by one capsule, and after 330 the angle returns to 0.
    currentAngle = (currentAngle + 30) % 360;
    update();
}

QBusyIndicator::Capsules QBusyIndicator::capsulesFor(int side)
{
    Capsules c;
    // For a side of 20 this gives outer 9, inner 3, height 6, width 2 (6 * 0.35 = 2.1) and radius
    // 1.
    c.outer = int((side - 1) * 0.5);
    c.inner = int((side - 1) * 0.5 * 0.38);
    c.height = c.outer - c.inner;
    c.width = int(c.height * (side > 32 ? 0.23 : 0.35));
    c.radius = c.width / 2;
    return c;
}

void QBusyIndicator::paintEvent(QPaintEvent *)
{
    if (!displayedWhenStopped && !isAnimated())
        return;
    const Capsules c = capsulesFor(qMin(width(), height()));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        QColor capsule = colour;
        // Capsule 0 is opaque and leads; the later ones trail behind it at 30 degree steps, down
        // to an alpha of 1/12.
        capsule.setAlphaF(1.0f - float(i) / 12.0f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(capsule);
        // Saving and restoring keeps the shift and rotation of one capsule from adding to the
        // next.
        painter.save();
        painter.translate(rect().center());
        painter.rotate(currentAngle - 30.0 * i);
        // At angle 0 the capsule points straight up, reaching from the outer to the inner radius.
        painter.drawRoundedRect(int(-c.width * 0.5), -c.outer, c.width, c.height, c.radius,
                                c.radius);
        painter.restore();
    }
}
