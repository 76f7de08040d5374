#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QIcon>
#include <QObject>
#include <QPointF>

// A small disc button on a content item (the Remove button).
class ButtonItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    ButtonItem(int kind, const QBrush &brush, const QIcon &icon, QGraphicsItem *parent);

    int kind() const { return m_kind; }
    int width() const { return 2 * m_radius; }
    int height() const { return 2 * m_radius; }
    void setSelectsParent(bool selects) { m_selectsParent = selects; }
    void setParentSelected(bool selected);
    // Recomputes the on-screen-compensated size after a zoom or a resize of the owner.
    void updateSize();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

signals:
    void dragging(const QPointF &sceneRelPoint, Qt::KeyboardModifiers modifiers);
    void pressed();
    void clicked();
    void doubleClicked();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_kind;
    QIcon m_icon;
    QBrush m_brush;
    bool m_selectsParent = true;
    QPointF m_pressPoint{0, 0};
    int m_radius = 8;
    bool m_parentSelected = false;
    int m_extent = 8;
};

// The selection rule of a press on a handle or button: the owning item ends up the only
// selected item.
void selectOwnerOnPress(QGraphicsItem *owner);
