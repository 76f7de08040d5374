#pragma once

#include "widgets/PE_TypeControl.h"
#include "widgets/QColorSelectorButton.h"

// Binds a colour swatch to a QColor property; the swatch shows the property silently.
class PE_ColorSelectionButton : public PE_TypeControl<QColorSelectorButton>
{
    Q_OBJECT
public:
    PE_ColorSelectionButton(QColorSelectorButton *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotColorChanged(QColor color);
    void slotPropertyChanged();
};
