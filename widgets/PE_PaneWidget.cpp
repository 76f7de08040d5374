/*
 * Links a point pad with a QPointF property. The pad emits valueChanged at each animation step
 * that moves its point, so one click can write the property many times. A notification that
 * returns the same point ends early in the pad's setValue().
 */
#include "widgets/PE_PaneWidget.h"

PE_PaneWidget::PE_PaneWidget(PaneWidget *widget, QObject *object, const char *propertyName,
                             QObject *parent)
    : PE_TypeControl<PaneWidget>(widget, object, propertyName, parent)
{
    slotPropertyChanged();
    followProperty();
    if (widget)
        connect(widget, SIGNAL(valueChanged(const QPointF &)), this,
                SLOT(slotPaneValueChanged(const QPointF &)));
}

void PE_PaneWidget::slotPaneValueChanged(const QPointF &point)
{
    if (alive() && propertyType() == QMetaType::QPointF)
        property.write(target, QVariant(point));
}

void PE_PaneWidget::slotPropertyChanged()
{
    if (!alive() || propertyType() != QMetaType::QPointF)
        return;
    // Shown without the pad's signal, so the point is not written back to where it came from.
    const bool wasBlocked = control->blockSignals(true);
    control->setValue(property.read(target).toPointF());
    control->blockSignals(wasBlocked);
}
