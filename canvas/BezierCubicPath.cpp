/*
 * Gives the curve a thin red line, stacked above siblings with lower Z values.
 */
#include "canvas/BezierCubicPath.h"

#include "canvas/BezierCubicItem.h"

#include <QPen>

BezierCubicPath::BezierCubicPath(BezierCubicItem *parent)
    : QGraphicsPathItem(parent)
{
    setPen(QPen(QColor(200, 0, 0), 1, Qt::SolidLine));
    setZValue(2.2);
}
