#pragma once

#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>

class QTimeLine;

// A colour picker for a graphics scene: a hue/saturation square and a value bar with a crosshair,
// a value indicator and a preview swatch, picked with the left button. Animated, it grows out of a
// small tilted preview while the pointer hovers over it.
class CColorPickerItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    CColorPickerItem(int width, int height, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QColor color() const;
    void setColor(const QColor &color);
    bool isAnimated() const { return animated; }
    void setAnimated(bool on);
    int anchorFlags() const { return anchors; }
    void setAnchorFlags(int flags);

    QRect squareRect() const { return square; }
    QRect barRect() const { return bar; }
    double growth() const { return grown; }

signals:
    void colorChanged(const QColor &color);

private slots:
    void slotAnimateScale(int step);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void pick(const QPointF &position);
    void renderSquare();
    void renderBar();
    void updateTransform();

    double hue = 0;
    double saturation = 1;
    double value = 1;
    int itemWidth = 0;
    int itemHeight = 0;
    QRect square;
    QRect bar;
    QPixmap squarePixmap;
    QPixmap barPixmap;
    bool animated = false;
    QTimeLine *timeLine = nullptr;
    double grown = 0;
    int anchors = 0;
};
