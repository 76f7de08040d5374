#pragma once

#include <QWidget>

#include "app/Container.h"

namespace PlugGui {

// A plain widget host for appliances; subclasses supply the bar operations.
class ContainerWidget : public QWidget, public Container
{
    Q_OBJECT
public:
    explicit ContainerWidget(QWidget *parent = nullptr);

    QWidget *containerWidget() override;
};

} // namespace PlugGui
