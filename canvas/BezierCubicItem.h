#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>

class BezierControlLine;
class BezierControlPoint;
class BezierCubicPath;
class QRandomGenerator;

// The curve editor of a text item: a cubic Bezier curve with two end points and their handles,
// each a draggable point. Every change of a point reports the new curve.
class BezierCubicItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    explicit BezierCubicItem(QGraphicsItem *parent = nullptr);
    ~BezierCubicItem() override;

    void setControlPoints(const QList<QPointF> &points);
    QList<QPointF> controlPoints() const;
    void controlPointMoved(int index);

    // The generator of the editor's first, random point positions (and of the text's glyph
    // jitter); seeding it makes both repeatable.
    static QRandomGenerator &randomGenerator();
    static void seedRandom(quint32 seed);

    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

signals:
    void shapeChanged(const QPainterPath &path);

private:
    QList<BezierControlPoint *> m_points;
    BezierControlLine *m_firstLine = nullptr;
    BezierControlLine *m_secondLine = nullptr;
    BezierCubicPath *m_curve = nullptr;
};
