/*
 * Declares the grip, its handles and the interface through which a new rectangle is applied. The
 * grip holds the rectangle and does not resize the item itself; that is left to the resizer it
 * owns.
 */
#pragma once

#include <QGraphicsRectItem>
#include <QList>

// A general resize grip: eight handles on the corners and edge midpoints of a rectangle, which
// report every new rectangle to a resizer functor.
class SizeGripItem : public QGraphicsItem
{
public:
    // Implement operator() to apply the rectangle to item. The virtual destructor is needed
    // because the grip deletes the resizer through this base type.
    class Resizer
    {
    public:
        virtual ~Resizer() = default;
        virtual void operator()(QGraphicsItem *item, const QRectF &rect) = 0;
    };

    // The values are bits, so a corner is the union of two edges: TopLeft is 0x1 | 0x4 = 0x5, and
    // tests for Top and for Left both match it.
    enum Position { Top = 0x1, Bottom = 0x2, Left = 0x4, Right = 0x8,
                    TopLeft = Top | Left, BottomLeft = Bottom | Left,
                    TopRight = Top | Right, BottomRight = Bottom | Right };

    class HandleItem : public QGraphicsRectItem
    {
    public:
        HandleItem(int positionFlags, SizeGripItem *grip);
        int positionFlags() const { return m_positionFlags; }

    protected:
        QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    private:
        QPointF restrictPosition(const QPointF &newPos) const;

        int m_positionFlags;
        // Not owned: the grip is the handle's parent item and outlives it.
        SizeGripItem *m_grip;
    };

    explicit SizeGripItem(Resizer *resizer = nullptr, QGraphicsItem *parent = nullptr);
    ~SizeGripItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setTop(double y);
    void setBottom(double y);
    void setLeft(double x);
    void setRight(double x);
    void setTopLeft(const QPointF &pos);
    void setTopRight(const QPointF &pos);
    void setBottomLeft(const QPointF &pos);
    void setBottomRight(const QPointF &pos);

    void doResize();
    void setHandlesVisible(bool visible);
    QRectF rect() const { return m_rect; }
    // Stores the rectangle without calling the resizer or moving the handles.
    void setRect(const QRectF &rect) { m_rect = rect; }
    QList<HandleItem *> handles() const { return m_handles; }

private:
    void moveTop(double y);
    void moveBottom(double y);
    void moveLeft(double x);
    void moveRight(double x);
    void updateHandleItemPositions();

    QList<HandleItem *> m_handles;
    QRectF m_rect;
    Resizer *m_resizer;
};
