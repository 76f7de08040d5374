#include "canvas/BezierControlPoint.h"

#include "canvas/BezierCubicItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

BezierControlPoint::BezierControlPoint(BezierCubicItem *owner, int index)
    : QGraphicsItem(owner)
    , m_owner(owner)
    , m_index(index)
{
    setFlag(ItemIsMovable, true);
    setZValue(2.1);
}

QRectF BezierControlPoint::boundingRect() const
{
    return QRectF(-7, -7, 15, 15);
}

void BezierControlPoint::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QColor(50, 100, 120, 200));
    painter->setBrush(m_index % 2 ? QColor(200, 200, 210, 120) : QColor(210, 100, 110, 120));
    painter->drawEllipse(boundingRect());
}

void BezierControlPoint::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    setPos(mapToParent(event->pos()));
    m_owner->controlPointMoved(m_index);
}
