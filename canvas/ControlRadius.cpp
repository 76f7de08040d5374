#include "canvas/ControlRadius.h"

#include "canvas/AbstractScene.h"

#include <QGraphicsItem>
#include <algorithm>
#include <cmath>

int compensatedControlRadius(const QGraphicsItem *control, int radius)
{
    const auto *scene = qobject_cast<const AbstractScene *>(control->scene());
    if (!scene)
        return radius;
    const double scale = scene->viewScale();
    if (!(scale < 1.0))
        return radius;
    double cap = 0.0;
    if (const QGraphicsItem *parent = control->parentItem()) {
        const QRectF r = parent->boundingRect();
        cap = std::trunc(std::min(r.width(), r.height()) * 0.25);
    }
    // A factor of 0 (or below) shows nothing of the scene; the cap alone then bounds the disc.
    if (scale <= 0.0)
        return int(cap);
    return int(std::min(cap, std::trunc(radius / scale)));
}
