/*
 * Keeps an overlay, hidden at first, informed of its container's size and stops presses, releases
 * and wheel turns from passing to the parent. Each new size is stored before reposition() runs, an
 * empty hook that a subclass can override to place itself by containerSize().
 */
#include "widgets/FloatingWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWheelEvent>

#include "widgets/FloatingWidgetContainer.h"

FloatingWidget::FloatingWidget(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("OverlayWidget"));
    if (auto *holder = qobject_cast<FloatingWidgetContainer *>(parent))
        connect(holder, &FloatingWidgetContainer::resized, this,
                &FloatingWidget::onContainerResized);
    FloatingWidget::hide();
}

void FloatingWidget::onContainerResized(QSize size)
{
    setContainerSize(size);
}

void FloatingWidget::setContainerSize(QSize size)
{
    container = size;
    reposition();
}

void FloatingWidget::reposition()
{
}

void FloatingWidget::hide()
{
    // Read before hiding, because Qt moves the focus away from a widget being hidden.
    QWidget *focused = focusWidget();
    const bool hadFocus = hasFocus() || (focused && isAncestorOf(focused) && focused->hasFocus());
    QWidget::hide();
    if (hadFocus && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

void FloatingWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass needs this to show a style sheet's background.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void FloatingWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void FloatingWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void FloatingWidget::wheelEvent(QWheelEvent *event)
{
    event->accept();
}
