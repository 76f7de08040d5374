/*
 * Moves a number between a slider and an int or double property. The property is shown first, then
 * its notify signal is followed, and the slider is connected only when the type is one of these
 * two.
 */
#include "widgets/PE_DoubleSlider.h"

PE_DoubleSlider::PE_DoubleSlider(QDoubleSlider *widget, QObject *object,
                                 const char *propertyName, QObject *parent)
    : PE_TypeControl<QDoubleSlider>(widget, object, propertyName, parent)
{
    slotPropertyChanged();
    followProperty();
    const int type = propertyType();
    if (widget && (type == QMetaType::Int || type == QMetaType::Double))
        connect(widget, SIGNAL(valueChanged(double)), this, SLOT(slotSliderValueChanged(double)));
}

void PE_DoubleSlider::slotSliderValueChanged(double x)
{
    if (!alive())
        return;
    const int type = propertyType();
    // A double is stored as it is, while an int drops the fraction: 2.9 becomes 2 and -2.9 becomes
    // -2.
    if (type == QMetaType::Double)
        property.write(target, QVariant(x));
    else if (type == QMetaType::Int)
        property.write(target, QVariant(int(x)));
}

void PE_DoubleSlider::slotPropertyChanged()
{
    if (!alive())
        return;
    const int type = propertyType();
    if (type != QMetaType::Int && type != QMetaType::Double)
        return;
    const QVariant value = property.read(target);
    control->blockSignals(true);
    control->setValue(value.toDouble(), true);
    control->blockSignals(false);
}
