#include "widgets/PE_ComboBox.h"

PE_ComboBox::PE_ComboBox(QComboBox *widget, QObject *object, const char *propertyName,
                         QObject *parent)
    : PE_TypeControl<QComboBox>(widget, object, propertyName, parent)
{
    slotPropertyChanged();
    followProperty();
    if (widget)
        connect(widget, SIGNAL(currentIndexChanged(int)), this, SLOT(slotComboChanged(int)));
}

void PE_ComboBox::slotComboChanged(int index)
{
    if (alive() && propertyType() == QMetaType::Int)
        property.write(target, QVariant(index));
}

void PE_ComboBox::slotPropertyChanged()
{
    if (!alive() || propertyType() != QMetaType::Int)
        return;
    // Shown without the box's signal, so the index is not written back to where it came from.
    const bool wasBlocked = control->blockSignals(true);
    control->setCurrentIndex(property.read(target).toInt());
    control->blockSignals(wasBlocked);
}
