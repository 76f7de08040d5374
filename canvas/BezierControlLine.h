#pragma once

#include <QGraphicsLineItem>

class BezierCubicItem;

// The dashed line from an end point of the curve to its handle.
class BezierControlLine : public QGraphicsLineItem
{
public:
    explicit BezierControlLine(BezierCubicItem *parent);
};
