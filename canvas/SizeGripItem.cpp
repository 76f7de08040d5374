/*
 * Turns movements of eight handles into a new rectangle and passes it to the resizer. A moved
 * handle first has its position limited by restrictPosition, then changes the edges it stands for
 * in m_rect, and doResize reports the result and puts the handles back in place. The set methods
 * reach doResize directly, without a handle. While handles are being placed by code, their
 * geometry notifications are switched off, which keeps the placement from being taken for another
 * resize.
 */
#include "canvas/SizeGripItem.h"

#include <QBrush>
#include <algorithm>

// The rectangle from -4 to 4 is centred on the item's own origin, so pos() is the middle of the
// handle and can be used directly as an edge coordinate.
SizeGripItem::HandleItem::HandleItem(int positionFlags, SizeGripItem *grip)
    : QGraphicsRectItem(-4, -4, 8, 8, grip)
    , m_positionFlags(positionFlags)
    , m_grip(grip)
{
    setBrush(QBrush(Qt::lightGray));
    setVisible(false);
}

QVariant SizeGripItem::HandleItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Sent before the move: the position returned here replaces the requested one.
    if (change == ItemPositionChange)
        return restrictPosition(value.toPointF());
    // Sent after the move, with the limited position. A corner handle passes through both the
    // vertical and the horizontal branch, and the resizer is called once for the two.
    if (change == ItemPositionHasChanged) {
        const QPointF p = value.toPointF();
        if (m_positionFlags & Top)
            m_grip->moveTop(p.y());
        else if (m_positionFlags & Bottom)
            m_grip->moveBottom(p.y());
        if (m_positionFlags & Left)
            m_grip->moveLeft(p.x());
        else if (m_positionFlags & Right)
            m_grip->moveRight(p.x());
        m_grip->doResize();
    }
    return QGraphicsRectItem::itemChange(change, value);
}

QPointF SizeGripItem::HandleItem::restrictPosition(const QPointF &newPos) const
{
    // Starting from the current position keeps edge handles on one axis: Top and Bottom follow
    // only y, Left and Right only x.
    QPointF p = pos();
    const QRectF r = m_grip->rect();
    if (m_positionFlags & (Top | Bottom))
        p.setY(newPos.y());
    if (m_positionFlags & (Left | Right))
        p.setX(newPos.x());

    // A handle stops at the opposite edge, so the size does not turn negative. With y 0 and height
    // 100, Top moved to 130 stops at 100, leaving height 0.
    if (m_positionFlags & Top)
        p.setY(std::min(p.y(), r.y() + r.height()));
    else if (m_positionFlags & Bottom)
        p.setY(std::max(p.y(), r.y()));
    if (m_positionFlags & Left)
        p.setX(std::min(p.x(), r.x() + r.width()));
    else if (m_positionFlags & Right)
        p.setX(std::max(p.x(), r.x()));
    return p;
}

SizeGripItem::SizeGripItem(Resizer *resizer, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_rect(0, 0, 0, 0)
    , m_resizer(resizer)
{
    if (parent)
        m_rect = parent->boundingRect();
    const int order[] = {TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left};
    // Each handle becomes a child item of the grip and is destroyed along with it.
    for (int flags : order)
        m_handles.append(new HandleItem(flags, this));
    updateHandleItemPositions();
}

SizeGripItem::~SizeGripItem()
{
    // The grip owns its resizer, so it must come from new and must not be shared between grips.
    delete m_resizer;
}

QRectF SizeGripItem::boundingRect() const
{
    return m_rect;
}

void SizeGripItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

void SizeGripItem::moveTop(double y)
{
    // The height is computed while m_rect still has its old y, which keeps the bottom edge fixed.
    // With y 0 and height 100, moving to 20 gives height 80.
    m_rect.setHeight(m_rect.height() - (y - m_rect.y()));
    m_rect.moveTop(y);
}

void SizeGripItem::moveBottom(double y)
{
    m_rect.setHeight(y - m_rect.y());
}

void SizeGripItem::moveLeft(double x)
{
    m_rect.setWidth(m_rect.width() - (x - m_rect.x()));
    m_rect.moveLeft(x);
}

void SizeGripItem::moveRight(double x)
{
    m_rect.setWidth(x - m_rect.x());
}

// The set methods take the coordinate as given; restrictPosition applies only to moved handles.
void SizeGripItem::setTop(double y)
{
    moveTop(y);
    doResize();
}

void SizeGripItem::setBottom(double y)
{
    moveBottom(y);
    doResize();
}

void SizeGripItem::setLeft(double x)
{
    moveLeft(x);
    doResize();
}

void SizeGripItem::setRight(double x)
{
    moveRight(x);
    doResize();
}

// Both edges change before the single report, so the resizer does not see a half-finished
// rectangle.
void SizeGripItem::setTopLeft(const QPointF &pos)
{
    moveTop(pos.y());
    moveLeft(pos.x());
    doResize();
}

void SizeGripItem::setTopRight(const QPointF &pos)
{
    moveTop(pos.y());
    moveRight(pos.x());
    doResize();
}

void SizeGripItem::setBottomLeft(const QPointF &pos)
{
    moveBottom(pos.y());
    moveLeft(pos.x());
    doResize();
}

void SizeGripItem::setBottomRight(const QPointF &pos)
{
    moveBottom(pos.y());
    moveRight(pos.x());
    doResize();
}

// The resizer receives the grip's parent item, not the grip. Without a resizer, m_rect keeps its
// new value but nothing is reported and the handles are not realigned.
void SizeGripItem::doResize()
{
    if (!m_resizer)
        return;
    (*m_resizer)(parentItem(), m_rect);
    updateHandleItemPositions();
}

void SizeGripItem::setHandlesVisible(bool visible)
{
    // setRect does not move the handles, so they are brought up to date before being shown.
    if (visible)
        updateHandleItemPositions();
    for (HandleItem *h : std::as_const(m_handles))
        h->setVisible(visible);
}

void SizeGripItem::updateHandleItemPositions()
{
    const double x = m_rect.x();
    const double y = m_rect.y();
    const double w = m_rect.width();
    const double h = m_rect.height();
    for (HandleItem *handle : std::as_const(m_handles)) {
        // With the flag on, setPos would go through itemChange into doResize and from there back
        // here.
        handle->setFlag(ItemSendsGeometryChanges, false);
        switch (handle->positionFlags()) {
        case Top:
            handle->setPos(x + w / 2 - 1, y);
            break;
        case Bottom:
            handle->setPos(x + w / 2 - 1, y + h);
            break;
        case Left:
            handle->setPos(x, y + h / 2 - 1);
            break;
        case Right:
            handle->setPos(x + w, y + h / 2 - 1);
            break;
        case TopLeft:
            handle->setPos(x, y);
            break;
        case BottomLeft:
            handle->setPos(x, y + h);
            break;
        case TopRight:
            handle->setPos(x + w, y);
            break;
        case BottomRight:
            handle->setPos(x + w, y + h);
            break;
        default:
            break;
        }
        handle->setFlag(ItemSendsGeometryChanges, true);
    }
}
