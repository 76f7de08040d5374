#include "widgets/QNoMouseWheelSlider.h"

#include <QWheelEvent>

QNoMouseWheelSlider::QNoMouseWheelSlider(QWidget *parent)
    : QSlider(parent)
{
}

void QNoMouseWheelSlider::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
