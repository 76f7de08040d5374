#include "widgets/QNoMouseWheelListWidget.h"

#include <QWheelEvent>

QNoMouseWheelListWidget::QNoMouseWheelListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

void QNoMouseWheelListWidget::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
