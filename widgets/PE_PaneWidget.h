#pragma once

#include "widgets/PE_TypeControl.h"
#include "widgets/PaneWidget.h"

// Binds a point pad to a QPointF property; the pad shows the property without a change signal,
// so nothing is written back.
class PE_PaneWidget : public PE_TypeControl<PaneWidget>
{
    Q_OBJECT
public:
    PE_PaneWidget(PaneWidget *control, QObject *target, const char *propertyName, QObject *parent);

private slots:
    void slotPaneValueChanged(const QPointF &point);
    void slotPropertyChanged();
};
