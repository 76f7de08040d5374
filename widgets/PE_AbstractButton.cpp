#include "widgets/PE_AbstractButton.h"

PE_AbstractButton::PE_AbstractButton(QAbstractButton *control, QObject *target,
                                     const char *propertyName, QObject *parent)
    : PE_TypeControl<QAbstractButton>(control, target, propertyName, parent)
{
    slotPropertyChanged();
    followProperty();
    if (control)
        connect(control, SIGNAL(toggled(bool)), this, SLOT(slotButtonChecked(bool)));
}

void PE_AbstractButton::slotButtonChecked(bool checked)
{
    if (!alive())
        return;
    const int type = propertyType();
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
    control->setChecked(value.toBool());
    control->blockSignals(false);
}
