/*
 * Builds a percentage label and a one-shot timer whose timeout starts the fade. setZoom changes
 * text and size, and showFor controls how long the label stays.
 */
#include "widgets/ZoomIndicatorOverlay.h"

#include <cmath>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

ZoomIndicatorOverlay::ZoomIndicatorOverlay(QWidget *parent)
    : OverlayWidget(parent)
    , metrics(QApplication::font())
{
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(displayTime);

    layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setMinimumWidth(120);
    layout->addWidget(label);

    setPosition(8);
    setHorizontalMargin(0);
    setVerticalMargin(16);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFadeOnHide(true);
    setFadeDuration(300);
    connect(timer, &QTimer::timeout, this, &OverlayWidget::hideAnimated);
    if (parent)
        setContainerSize(parent->size());
}

// For example, 0.125 becomes 12.5 and reads 13%.
QString ZoomIndicatorOverlay::zoomText(double zoom)
{
    // std::lround rounds halves away from zero.
    return QString::number(std::lround(zoom * 100.0)) + QLatin1Char('%');
}

void ZoomIndicatorOverlay::setZoom(double zoom)
{
    const QString value = zoomText(zoom);
    label->setText(value);
    // A 40 pixel text gets the minimum of 80, a 70 pixel one gets 94. The fixed size replaces the
    // constructor's minimum width.
    label->setFixedSize(qMax(80, metrics.horizontalAdvance(value) + 24), metrics.height() + 12);
    reposition();
}

QString ZoomIndicatorOverlay::text() const
{
    return label->text();
}

void ZoomIndicatorOverlay::showFor(int ms)
{
    // Stopping first keeps an earlier countdown from hiding the label early; each call grants the
    // full ms again.
    timer->stop();
    show();
    timer->setInterval(ms);
    timer->start();
}
