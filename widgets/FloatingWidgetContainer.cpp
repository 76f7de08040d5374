/*
 * Emits its new size after each resize and, on receiving the focus, hands it to the first direct
 * child that is a visible FloatingWidget accepting it. With no such child it keeps the focus
 * itself.
 */
#include "widgets/FloatingWidgetContainer.h"

#include <QFocusEvent>
#include <QResizeEvent>

#include "widgets/FloatingWidget.h"

FloatingWidgetContainer::FloatingWidgetContainer(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void FloatingWidgetContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized(size());
}

void FloatingWidgetContainer::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    for (QObject *child : children()) {
        auto *floating = qobject_cast<FloatingWidget *>(child);
        if (floating && floating->acceptsFocus() && floating->isVisible()) {
            floating->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}
