#pragma once

#include "widgets/PE_TypeControl.h"
#include <QComboBox>

// Binds a combo box to an int property holding the current index; the box shows the property
// without a change signal.
class PE_ComboBox : public PE_TypeControl<QComboBox>
{
    Q_OBJECT
public:
    PE_ComboBox(QComboBox *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotComboChanged(int index);
    void slotPropertyChanged();
};
