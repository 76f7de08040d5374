#pragma once

#include <QPointer>

#include "widgets/ZoomIndicatorOverlay.h"

class QWidget;

// Owns the zoom read-out of a view and creates it on first use.
class ZoomIndicator
{
public:
    explicit ZoomIndicator(QWidget *parent);
    ~ZoomIndicator();

    void setZoom(double zoom);
    void show(int ms);
    void show();
    void hide();
    void ensureOverlay();
    ZoomIndicatorOverlay *overlayWidget() const { return overlay; }

private:
    QWidget *parent = nullptr;
    // Guarded: the parent view may take the overlay with it first.
    QPointer<ZoomIndicatorOverlay> overlay;
    double zoom = 1.0;
};
