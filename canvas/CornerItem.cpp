/*
 * Lets the user resize and rotate a content item by dragging one of its corners. A press picks the
 * allowed operations from the mouse button and records the content's side ratio; each move then
 * turns the cursor position into a new centred rectangle, a rotation or both, until the release
 * switches the operation off. Moves therefore depend on a press having run first. Drag geometry is
 * measured from the owning content's origin, while the disc's own size comes from the compensated
 * radius.
 */
#include "canvas/CornerItem.h"

#include "canvas/AbstractContent.h"
#include "canvas/ButtonItem.h"
#include "canvas/CanvasExporting.h"
#include "canvas/ControlRadius.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>
#include <algorithm>
#include <cmath>

CornerItem::CornerItem(Qt::Corner corner, const QColor &colour, bool noRescale,
                       AbstractContent *content)
    : QGraphicsItem(content)
    , m_content(content)
    , m_corner(corner)
    , m_permitted(noRescale ? Rotate : (Rotate | Scale | KeepRatio))
    , m_colour(colour)
{
    setAcceptHoverEvents(true);
    m_extent = compensatedControlRadius(this, m_size);
}

void CornerItem::updateSize()
{
    const int extent = compensatedControlRadius(this, m_size);
    if (extent == m_extent)
        return;
    // Must precede the change of m_extent: the scene has to deal with the old boundingRect()
    // before that starts returning the new one.
    prepareGeometryChange();
    m_extent = extent;
}

QRectF CornerItem::boundingRect() const
{
    return QRectF(-m_extent, -m_extent, 2 * m_extent, 2 * m_extent);
}

// QRect's right() and bottom() are the last pixels inside, so for a 50 by 40 rectangle starting at
// (-25, -20) the bottom right handle sits at (24, 19).
void CornerItem::relayout(const QRect &rect)
{
    switch (m_corner) {
    case Qt::TopLeftCorner:
        setPos(rect.left(), rect.top());
        break;
    case Qt::TopRightCorner:
        setPos(rect.right(), rect.top());
        break;
    case Qt::BottomLeftCorner:
        setPos(rect.left(), rect.bottom());
        break;
    case Qt::BottomRightCorner:
        setPos(rect.right(), rect.bottom());
        break;
    }
}

void CornerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (canvasExporting)
        return;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                                | QPainter::LosslessImageRendering,
                            true);
    QColor fill = m_colour;
    const bool opaque = (option->state & QStyle::State_MouseOver) || m_content->isSelected();
    fill.setAlpha(opaque ? 255 : 128);
    const QRectF rect = boundingRect();
    painter->setPen(QPen(Qt::white, 1));
    painter->drawEllipse(rect);
    painter->setBrush(QBrush(fill));
    painter->drawEllipse(rect.adjusted(-1, -1, 1, 1));
    painter->restore();
}

void CornerItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (m_selectsParent)
        selectOwnerOnPress(m_content);
    switch (event->button()) {
    case Qt::LeftButton:
        m_operation = m_permitted & (Rotate | Scale | KeepRatio);
        break;
    case Qt::RightButton:
        // A right drag never rotates; on a handle built with noRescale nothing is left and the
        // result equals Off.
        m_operation = m_permitted & (Scale | KeepRatio);
        break;
    default:
        m_operation = Off;
        return;
    }
    const QRect r = m_content->contentRect();
    m_startRatio = double(r.width()) / double(r.height());
}

namespace {
// A side centred on the origin: [-(n / 2), n - n / 2 - 1].
void centredSide(int n, int &low, int &high)
{
    low = -(n / 2);
    high = n - n / 2 - 1;
}
} // namespace

void CornerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_operation == Off)
        return;
    event->accept();

    int op = m_operation;
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ShiftModifier)
        op &= ~(Rotate | KeepRatio);
    if (mods & Qt::ControlModifier)
        op &= ~Rotate;
    if (mods & Qt::AltModifier)
        op &= ~Scale;
    op &= m_permitted;
    // When both run, the cursor's distance sets the size and its angle the rotation, so the sides
    // cannot vary freely. On a left drag, Shift thus gives free scaling, Control scaling without
    // turning and Alt turning alone.
    if ((op & Rotate) && (op & Scale))
        op |= KeepRatio;
    if (!(op & (Rotate | Scale)))
        return;

    // Adding the handle's position expresses the cursor in the content's coordinates. At the
    // origin itself there is no direction to turn to, so such a move is dropped.
    const QPointF v = event->pos() + pos();
    if (v.x() == 0.0 && v.y() == 0.0)
        return;

    m_content->flagDirty(400);

    if (op & Scale) {
        int left, right, top, bottom;
        if (op & KeepRatio) {
            // Half the diagonal follows the cursor distance t. With ratio 1 and the cursor at (60,
            // 80), t is 100 and u about 1.414, so both sides become 141 and run from -70 to 70.
            // The minimum of 50 by 40 is applied per side and wins over the ratio.
            const double ratio = m_startRatio;
            const double t = std::hypot(v.x(), v.y());
            const double u = std::sqrt(1.0 / (ratio * ratio) + 1.0);
            const int w = std::max(int(std::trunc(2.0 * t / u)), 50);
            const int h = std::max(int(std::trunc(2.0 * t / (ratio * u))), 40);
            centredSide(w, left, right);
            centredSide(h, top, bottom);
        } else {
            centredSide(std::max(int(std::trunc(2.0 * std::abs(v.x()))), 50), left, right);
            centredSide(std::max(int(std::trunc(2.0 * std::abs(v.y()))), 40), top, bottom);
        }
        m_content->resizeContents(QRect(QPoint(left, top), QPoint(right, bottom)), false);
    }

    if (op & Rotate) {
        const QPointF p = pos();
        // Angle from the handle to the cursor as seen from the origin, in degrees: a handle at
        // (50, 50) and a cursor at (0, 50) give 90 - 45 = 45, which is added to the present
        // rotation.
        const double delta = (std::atan2(v.y(), v.x()) - std::atan2(p.y(), p.x()))
                             * 57.29577951308232;
        m_content->setRotation(m_content->rotation() + delta);
    }
}

void CornerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    m_operation = Off;
}

void CornerItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && (m_permitted & Scale))
        m_content->setRotation(0);
}
