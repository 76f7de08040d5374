#pragma once

#include <QColor>
#include <QGraphicsItem>

class AbstractContent;

// A corner handle of a content item: drags resize and rotate the item.
class CornerItem : public QGraphicsItem
{
public:
    enum Operation { Off = 0x00, Rotate = 0x01, Scale = 0x10, KeepRatio = 0x20 };

    CornerItem(Qt::Corner corner, const QColor &colour, bool noRescale, AbstractContent *content);

    Qt::Corner corner() const { return m_corner; }
    void relayout(const QRect &contentRect);
    void setSelectsParent(bool selects) { m_selectsParent = selects; }
    // Recomputes the on-screen-compensated size after a zoom or a resize of the owner.
    void updateSize();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    AbstractContent *m_content;
    Qt::Corner m_corner;
    int m_permitted;
    int m_size = 8;
    int m_operation = Off;
    double m_startRatio = 1.0;
    QColor m_colour;
    bool m_selectsParent = true;
    int m_extent = 8;
};
