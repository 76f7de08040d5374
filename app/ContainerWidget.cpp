/*
 * Makes the widget itself the answer to containerWidget().
 */
#include "app/ContainerWidget.h"

namespace PlugGui {

ContainerWidget::ContainerWidget(QWidget *parent)
    : QWidget(parent)
{
}

QWidget *ContainerWidget::containerWidget()
{
    return this;
}

} // namespace PlugGui
