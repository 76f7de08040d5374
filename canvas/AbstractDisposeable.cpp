/*
 * Brings an item onto the canvas and takes it off again: both fades drive the contentOpacity
 * property, whose setter repaints and notifies only on a change, and an animated disposal defers
 * deletion until its fade has finished.
 */
#include "canvas/AbstractDisposeable.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

AbstractDisposeable::AbstractDisposeable(bool fadeIn, QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    if (!fadeIn)
        return;
    auto *opacity = new QPropertyAnimation(this, "contentOpacity");
    opacity->setEasingCurve(QEasingCurve::OutQuad);
    opacity->setDuration(150);
    opacity->setStartValue(0.01);
    opacity->setEndValue(1.0);
    opacity->start(QAbstractAnimation::DeleteWhenStopped);

    // The scale outlasts the 150 ms fade, and its elastic curve overshoots 1.0 before settling
    // there.
    auto *scale = new QPropertyAnimation(this, "scale");
    scale->setEasingCurve(QEasingCurve::OutElastic);
    scale->setDuration(500);
    scale->setStartValue(0.2);
    scale->setEndValue(1.0);
    scale->start(QAbstractAnimation::DeleteWhenStopped);

    setVisible(true);
}

void AbstractDisposeable::setContentOpacity(double opacity)
{
    if (opacity == m_contentOpacity)
        return;
    m_contentOpacity = opacity;
    update();
    emit contentOpacityChanged();
}

void AbstractDisposeable::dispose(bool animated)
{
    if (!animated) {
        deleteLater();
        return;
    }
    // With no start value set, the fade begins at whatever opacity the item has when it starts.
    auto *fade = new QPropertyAnimation(this, "contentOpacity");
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setDuration(300);
    fade->setEndValue(0.0);
    connect(fade, &QAbstractAnimation::finished, this, &QObject::deleteLater);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
