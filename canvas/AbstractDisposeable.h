#pragma once

#include <QGraphicsObject>

// The base of every canvas item: an animatable opacity, an optional fade-in on creation and a
// disposal that fades the item out before deleting it.
class AbstractDisposeable : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(double contentOpacity READ contentOpacity WRITE setContentOpacity NOTIFY
                   contentOpacityChanged)

public:
    AbstractDisposeable(bool fadeIn, QGraphicsItem *parent = nullptr);

    double contentOpacity() const { return m_contentOpacity; }
    void setContentOpacity(double opacity);

    virtual void dispose(bool animated);

signals:
    void contentOpacityChanged();

private:
    double m_contentOpacity = 1.0;
};
