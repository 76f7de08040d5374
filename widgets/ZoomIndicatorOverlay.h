#pragma once

#include <QFontMetrics>

#include "widgets/OverlayWidget.h"

class QHBoxLayout;
class QLabel;
class QTimer;

// Shows the zoom of a view as a percentage in its centre for a while, then fades out.
// Clicks pass through it.
class ZoomIndicatorOverlay : public OverlayWidget
{
    Q_OBJECT
public:
    explicit ZoomIndicatorOverlay(QWidget *parent);

    void setZoom(double zoom);
    void showFor(int ms);
    QString text() const;

    static QString zoomText(double zoom);

private:
    QHBoxLayout *layout = nullptr;
    QLabel *label = nullptr;
    QTimer *timer = nullptr;
    int displayTime = 2000;
    QFontMetrics metrics;
};
