/*
 * Maps the pointer to a value over the slider's whole length, replacing QSlider's own press and
 * move handling.
 */
#include "widgets/VideoSlider.h"

#include <QMouseEvent>

VideoSlider::VideoSlider(QWidget *parent)
    : QSlider(parent)
{
}

void VideoSlider::setValueAndNotify(int value)
{
    const bool wasBlocked = blockSignals(true);
    setValue(value);
    // Restores the earlier state, so signals a caller had blocked stay blocked, sliderMovedX
    // included.
    blockSignals(wasBlocked);
    emit sliderMovedX(this->value());
}

void VideoSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    moveToPointer(event->position().toPoint());
}

void VideoSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();
    moveToPointer(event->position().toPoint());
}

void VideoSlider::moveToPointer(const QPoint &pos)
{
    // Vertical values grow upwards: at height 200 and range 0 to 100, y 50 gives 75.
    const int min = minimum();
    const int max = maximum();
    int v;
    if (orientation() == Qt::Vertical)
        v = height() > 0 ? min + (height() - pos.y()) * (max - min) / height() : min;
    else
        v = width() > 0 ? min + (max - min) * pos.x() / width() : min;
    // setValue bounds v, so value() is reported instead.
    setValue(v);
    emit sliderMovedX(value());
}
