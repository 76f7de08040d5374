/*
 * Places a floating widget at an anchor of its container and fades it out on request. The position
 * and margin setters store their value and end in reposition(), which works out the geometry from
 * the current size hint. The fade runs over the opacity property, which writes to the graphics
 * effect, and hides the widget once it ends. Showing or hiding directly stops a running fade
 * first.
 */
#include "widgets/OverlayWidget.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

OverlayWidget::OverlayWidget(QWidget *parent)
    : FloatingWidget(parent)
{
    effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    setGraphicsEffect(effect);

    fade = new QPropertyAnimation(this, "opacity", this);
    fade->setDuration(120);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutQuad);
    connect(fade, &QPropertyAnimation::finished, this, [this] { QWidget::hide(); });
}

QPoint OverlayWidget::anchoredPosition(int position, QSize container, QSize widget, int hm,
                                       int vm)
{
    const int cw = container.width();
    const int ch = container.height();
    const int w = widget.width();
    const int h = widget.height();
    switch (position) {
    case 0: return {hm, (ch - h) / 2};
    case 1: return {cw - w - hm, (ch - h) / 2};
    // With an 800x600 container, a 100x40 widget and a vertical margin of 35, this gives (350,
    // 525).
    case 2: return {(cw - w) / 2, ch - h - vm};
    case 3: return {(cw - w) / 2, vm};
    case 4: return {hm, vm};
    case 5: return {cw - w - hm, vm};
    case 6: return {hm, ch - h - vm};
    case 7: return {cw - w - hm, ch - h - vm};
    case 8: return {(cw - w) / 2, (ch - h) / 2};
    default: return {0, 0};
    }
}

void OverlayWidget::reposition()
{
    const QSize hint = sizeHint();
    setGeometry(QRect(anchoredPosition(anchor, containerSize(), hint, hMargin, vMargin), hint));
}

void OverlayWidget::setHorizontalMargin(int margin)
{
    hMargin = margin;
    reposition();
}

void OverlayWidget::setVerticalMargin(int margin)
{
    vMargin = margin;
    reposition();
}

void OverlayWidget::setPosition(int position)
{
    anchor = position;
    reposition();
}

void OverlayWidget::setFadeDuration(int ms)
{
    fade->setDuration(ms);
}

void OverlayWidget::show()
{
    // A fade stopped before its end does not emit finished, so it cannot hide the widget just
    // shown. The opacity is reset because a completed fade leaves it at 0.
    fade->stop();
    setOpacity(1.0);
    QWidget::show();
}

void OverlayWidget::hide()
{
    fade->stop();
    FloatingWidget::hide();
}

void OverlayWidget::hideAnimated()
{
    // A widget that is already hidden has nothing to fade, so it takes the direct path too.
    if (!fadeOnHide || isHidden()) {
        FloatingWidget::hide();
        return;
    }
    fade->stop();
    fade->start();
}

void OverlayWidget::setOpacity(double value)
{
    effect->setOpacity(value);
    update();
}

double OverlayWidget::opacity()
{
    return effect->opacity();
}
