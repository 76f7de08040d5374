#include "widgets/QNoMouseWheelCombo.h"

#include <QWheelEvent>

QNoMouseWheelCombo::QNoMouseWheelCombo(QWidget *parent)
    : QComboBox(parent)
{
}

void QNoMouseWheelCombo::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
