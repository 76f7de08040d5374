/*
 * Carries a colour both ways between a swatch and a QColor property. The constructor shows the
 * property first and connects colorChanged last, so filling the swatch initially writes nothing.
 * Both slots do nothing for another property type or once either object is gone.
 */
#include "widgets/PE_ColorSelectionButton.h"

PE_ColorSelectionButton::PE_ColorSelectionButton(QColorSelectorButton *widget, QObject *object,
                                                 const char *propertyName, QObject *parent)
    : PE_TypeControl<QColorSelectorButton>(widget, object, propertyName, parent)
{
    slotPropertyChanged();
    followProperty();
    if (widget)
        connect(widget, SIGNAL(colorChanged(QColor)), this, SLOT(slotColorChanged(QColor)));
}

void PE_ColorSelectionButton::slotColorChanged(QColor color)
{
    if (alive() && propertyType() == QMetaType::QColor)
        property.write(target, QVariant(color));
}

void PE_ColorSelectionButton::slotPropertyChanged()
{
    if (alive() && propertyType() == QMetaType::QColor)
        control->setColor(property.read(target).value<QColor>(), true);
}
