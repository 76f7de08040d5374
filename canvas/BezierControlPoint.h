#pragma once

#include <QGraphicsItem>

class BezierCubicItem;

// One draggable point of the curve editor: an end point (even index) or a handle (odd index).
class BezierControlPoint : public QGraphicsItem
{
public:
    BezierControlPoint(BezierCubicItem *owner, int index);

    int index() const { return m_index; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    BezierCubicItem *m_owner;
    int m_index;
};
