#include "widgets/QNoMouseWheelSpinbox.h"

#include <QWheelEvent>

QNoMouseWheelSpinbox::QNoMouseWheelSpinbox(QWidget *parent)
    : QSpinBox(parent)
{
}

void QNoMouseWheelSpinbox::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
