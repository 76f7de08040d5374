#pragma once

#include <QGraphicsPathItem>

class BezierCubicItem;

// The curve of the curve editor.
class BezierCubicPath : public QGraphicsPathItem
{
public:
    explicit BezierCubicPath(BezierCubicItem *parent);
};
