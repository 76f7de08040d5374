/*
 * Remembers the zoom until an overlay is needed, then creates one and passes the value on; later
 * changes go straight to it.
 */
#include "widgets/ZoomIndicator.h"

#include "widgets/ZoomIndicatorOverlay.h"

ZoomIndicator::ZoomIndicator(QWidget *parentWidget)
    : parent(parentWidget)
{
}

ZoomIndicator::~ZoomIndicator()
{
    if (overlay)
        overlay->deleteLater();
}

void ZoomIndicator::setZoom(double value)
{
    zoom = value;
    if (overlay)
        overlay->setZoom(value);
}

void ZoomIndicator::ensureOverlay()
{
    if (overlay)
        return;
    overlay = new ZoomIndicatorOverlay(parent);
    overlay->setZoom(zoom);
}

void ZoomIndicator::show(int ms)
{
    ensureOverlay();
    overlay->showFor(ms);
}

void ZoomIndicator::show()
{
    ensureOverlay();
    // Starts no timer, unlike showFor.
    overlay->OverlayWidget::show();
}

void ZoomIndicator::hide()
{
    // Hiding before the first use creates nothing.
    if (overlay)
        overlay->hide();
}
