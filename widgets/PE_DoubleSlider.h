#pragma once

#include "widgets/PE_TypeControl.h"
#include "widgets/QDoubleSlider.h"

// Binds a QDoubleSlider to an int or double property (an int receives the value truncated toward
// zero); the slider shows the property silently.
class PE_DoubleSlider : public PE_TypeControl<QDoubleSlider>
{
    Q_OBJECT
public:
    PE_DoubleSlider(QDoubleSlider *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotSliderValueChanged(double x);
    void slotPropertyChanged();
};
