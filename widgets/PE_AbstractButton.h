#pragma once

#include "widgets/PE_TypeControl.h"
#include <QAbstractButton>

// Binds a checkable button to a bool or int property; the button shows the property without a
// toggled signal.
class PE_AbstractButton : public PE_TypeControl<QAbstractButton>
{
    Q_OBJECT
public:
    PE_AbstractButton(QAbstractButton *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotButtonChecked(bool checked);
    void slotPropertyChanged();
};
