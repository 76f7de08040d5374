/*
 * Draws a round button on a canvas item and turns mouse events into pressed, dragging, clicked and
 * doubleClicked signals. A press stores its scene position in m_pressPoint; moves report the
 * offset from it and the release clears it, so a null point means that no press is under way.
 */
#include "canvas/ButtonItem.h"

#include "canvas/CanvasExporting.h"
#include "canvas/ControlRadius.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

void selectOwnerOnPress(QGraphicsItem *owner)
{
    if (!owner)
        return;
    QGraphicsScene *scene = owner->scene();
    // An owner that is already the sole selected item is left untouched, so pressing it fires no
    // selectionChanged.
    if (owner->isSelected()) {
        if (scene && scene->selectedItems().size() > 1) {
            scene->clearSelection();
            owner->setSelected(true);
        }
    } else {
        if (scene)
            scene->clearSelection();
        owner->setSelected(true);
    }
}

ButtonItem::ButtonItem(int kind, const QBrush &brush, const QIcon &icon, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_kind(kind)
    , m_icon(icon)
    , m_brush(brush)
{
    setAcceptHoverEvents(true);
    setFlag(ItemIsSelectable, true);
    m_extent = compensatedControlRadius(this, m_radius);
}

void ButtonItem::setParentSelected(bool selected)
{
    m_parentSelected = selected;
    update();
}

void ButtonItem::updateSize()
{
    const int extent = compensatedControlRadius(this, m_radius);
    if (extent == m_extent)
        return;
    // Must run before m_extent changes, because boundingRect() reads it and the scene still needs
    // the old area for its index and repaint.
    prepareGeometryChange();
    m_extent = extent;
}

QRectF ButtonItem::boundingRect() const
{
    return QRectF(-m_extent, -m_extent, 2 * m_extent, 2 * m_extent);
}

void ButtonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (canvasExporting)
        return;
    painter->save();
    const QRectF rect = boundingRect();
    painter->setPen(QPen(Qt::white, 1));
    painter->drawEllipse(rect);
    QColor color = m_brush.color();
    color.setAlpha((option->state & QStyle::State_MouseOver) || m_parentSelected ? 255 : 128);
    m_brush.setColor(color);
    painter->setBrush(m_brush);
    painter->drawEllipse(rect.adjusted(-1, -1, 1, 1));
    if (!m_icon.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        m_icon.paint(painter, rect.toRect(), Qt::AlignCenter, QIcon::Active, QIcon::Off);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    painter->restore();
}

void ButtonItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (m_selectsParent)
        selectOwnerOnPress(parentItem());
    m_pressPoint = event->scenePos();
    update();
    emit pressed();
}

void ButtonItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_pressPoint.isNull()) {
        event->ignore();
        return;
    }
    event->accept();
    emit dragging(event->scenePos() - m_pressPoint, event->modifiers());
}

void ButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    const bool wasPressed = !m_pressPoint.isNull();
    m_pressPoint = QPointF(0, 0);
    update();
    // contains() tests the default shape, which is the square bounding rectangle, so a release in
    // a corner outside the disc still counts. A release outside the square ends the press without
    // a click.
    if (wasPressed && contains(event->pos()))
        emit clicked();
}

void ButtonItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt sends the second press of a double click here instead of to mousePressEvent().
    // m_pressPoint stays null, so the release that follows emits no second clicked().
    event->accept();
    emit doubleClicked();
}
