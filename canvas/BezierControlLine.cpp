/*
 * Draws dashes of 8 and gaps of 6 pen widths, stacked at 1.9 among siblings.
 */
#include "canvas/BezierControlLine.h"

#include "canvas/BezierCubicItem.h"

#include <QPen>

BezierControlLine::BezierControlLine(BezierCubicItem *parent)
    : QGraphicsLineItem(parent)
{
    QPen pen(QColor(50, 100, 120, 200), 1);
    pen.setDashPattern({8, 6});
    setPen(pen);
    setZValue(1.9);
}
