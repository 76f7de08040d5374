/*
 * Edits one cubic curve through four points stored as end, handle, end, handle. The constructor
 * and setControlPoints place the points first and then call controlPointMoved for each side, which
 * updates that side's line, rebuilds the whole path and emits shapeChanged. Each line doubles as
 * the record of its handle's last offset from the end point.
 */
#include "canvas/BezierCubicItem.h"

#include "canvas/BezierControlLine.h"
#include "canvas/BezierControlPoint.h"
#include "canvas/BezierCubicPath.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTime>

BezierCubicItem::BezierCubicItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    m_curve = new BezierCubicPath(this);
    m_firstLine = new BezierControlLine(this);
    m_secondLine = new BezierControlLine(this);
    QRandomGenerator &random = randomGenerator();
    for (int i = 0; i < 4; ++i) {
        auto *point = new BezierControlPoint(this, i);
        // The ranges are -70 to 69 for y and -100 to 99 for x. Drawing y first matters for a fixed
        // seed: swapping the two gives another curve.
        const int y = int(random.bounded(140u)) - 70;
        const int x = int(random.bounded(200u)) - 100;
        point->setPos(x, y);
        m_points.append(point);
    }
    // Both lines still have zero length, so these calls leave the random handles alone and record
    // their first offsets.
    controlPointMoved(0);
    controlPointMoved(2);
}

BezierCubicItem::~BezierCubicItem()
{
    // The points, lines and curve are child items and go with this one.
    m_points.clear();
}

QRandomGenerator &BezierCubicItem::randomGenerator()
{
    // One generator serves all items and is seeded from the clock on first use.
    static QRandomGenerator generator(quint32(QTime::currentTime().msecsSinceStartOfDay()));
    return generator;
}

void BezierCubicItem::seedRandom(quint32 seed)
{
    randomGenerator().seed(seed);
}

void BezierCubicItem::setControlPoints(const QList<QPointF> &points)
{
    if (points.size() != 4)
        return;
    for (int i = 0; i < 4; ++i)
        m_points.at(i)->setPos(points.at(i));
    // Odd indices leave the handles where they were just put; 0 and 2 would shift them by the old
    // offsets.
    controlPointMoved(1);
    controlPointMoved(3);
}

QList<QPointF> BezierCubicItem::controlPoints() const
{
    QList<QPointF> points;
    for (const BezierControlPoint *p : m_points)
        points.append(p->pos());
    return points;
}

void BezierCubicItem::controlPointMoved(int index)
{
    if (index == 0 || index == 2) {
        // Read before the line is updated below, since it still holds the old offset. If the end
        // moves from (0, 0) to (10, 5) with its handle at (20, 30), the handle follows to (30,
        // 35).
        const QLineF old = (index == 0 ? m_firstLine : m_secondLine)->line();
        const bool degenerate = qFuzzyCompare(old.p1().x(), old.p2().x())
            && qFuzzyCompare(old.p1().y(), old.p2().y());
        if (!degenerate)
            m_points.at(index + 1)->setPos(m_points.at(index)->pos() + (old.p2() - old.p1()));
    }
    if (index == 2 || index == 3)
        m_secondLine->setLine(QLineF(m_points.at(2)->pos(), m_points.at(3)->pos()));
    else
        m_firstLine->setLine(QLineF(m_points.at(0)->pos(), m_points.at(1)->pos()));

    QPainterPath path(m_points.at(0)->pos());
    // The handles are points 1 and 3, and the curve ends at point 2, hence the order.
    path.cubicTo(m_points.at(1)->pos(), m_points.at(3)->pos(), m_points.at(2)->pos());
    m_curve->setPath(path);
    emit shapeChanged(path);
}

QPainterPath BezierCubicItem::shape() const
{
    return m_curve->path();
}

QRectF BezierCubicItem::boundingRect() const
{
    return QRectF(-5, -5, 11, 11);
}

void BezierCubicItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(Qt::red, 0.5));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawLine(QPointF(-5, 0), QPointF(5, 0));
    painter->drawLine(QPointF(0, -5), QPointF(0, 5));
}
