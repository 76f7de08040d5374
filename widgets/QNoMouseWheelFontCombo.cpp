#include "widgets/QNoMouseWheelFontCombo.h"

#include <QWheelEvent>

QNoMouseWheelFontCombo::QNoMouseWheelFontCombo(QWidget *parent)
    : QFontComboBox(parent)
{
}

void QNoMouseWheelFontCombo::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
