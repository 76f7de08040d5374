/*
 * Keeps a checkable button and a bool or int property in step. The constructor shows the property
 * before it connects toggled, so the first display writes nothing back; later notifications
 * refresh the button with its signals blocked.
 */
#include "widgets/PE_AbstractButton.h"

PE_AbstractButton::PE_AbstractButton(QAbstractButton *widget, QObject *object,
                                     const char *propertyName, QObject *parent)
    : PE_TypeControl<QAbstractButton>(widget, object, propertyName, parent)
{
    slotPropertyChanged();
    followProperty();
    if (widget)
        connect(widget, SIGNAL(toggled(bool)), this, SLOT(slotButtonChecked(bool)));
}

void PE_AbstractButton::slotButtonChecked(bool checked)
{
    if (!alive())
        return;
    const int type = propertyType();
    // An int property receives 0 or 1 through the variant conversion.
    if (type == QMetaType::Bool || type == QMetaType::Int)
        property.write(target, QVariant(checked));
}

void PE_AbstractButton::slotPropertyChanged()
{
    if (!alive())
        return;
    const int type = propertyType();
    if (type != QMetaType::Bool && type != QMetaType::Int)
        return;
    const QVariant value = property.read(target);
    control->blockSignals(true);
    // For an int property, 0 unchecks the button and other values check it.
    control->setChecked(value.toBool());
    control->blockSignals(false);
}
