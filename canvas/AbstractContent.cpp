/*
 * Implements a movable, selectable scene item that draws its content in a rectangle, with an
 * optional frame, drop shadow and perspective tilt, and with corner handles and buttons as child
 * items. Two rectangles drive it: m_contentRect is the area of the content, and m_frameRect,
 * derived from it through the frame, is what Qt gets as the item's bounds. resizeContents and
 * setShapeMargin announce a geometry change, recompute m_frameRect and lay the children out again.
 * Removal and restacking leave as signals for a receiver to act on, while moves pass through
 * itemChange, which holds the position inside the scene. writeElement and readElement carry the
 * same state to and from XML.
 */
#include "canvas/AbstractContent.h"

#include "canvas/ButtonItem.h"
#include "canvas/CanvasExporting.h"
#include "canvas/CornerItem.h"
#include "canvas/FrameFactory.h"
#include "canvas/StandardFrame.h"
#include "canvas/XmlForm.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QTransform>
#include <algorithm>

namespace {
// Pulls a position onto the nearest point of an area (edges included).
QPointF clampedInto(const QRectF &area, const QPointF &p)
{
    // With an area from 0 to 800, x = 950 becomes 800 and x = -20 becomes 0; a coordinate already
    // in range is kept.
    return QPointF(std::max(std::min(p.x(), area.left() + area.width()), area.left()),
                   std::max(std::min(p.y(), area.top() + area.height()), area.top()));
}
} // namespace

// The initial content rectangle is 200 x 150 with the item's origin in its middle: QRect corners
// are inclusive, so -100..99 is 200 wide. The handles and the remove button are built before
// setFrame, whose layout pass then places them.
AbstractContent::AbstractContent(QGraphicsScene *scene, bool fadeIn, bool noRescale,
                                 int frameClass, QGraphicsItem *parent)
    : AbstractDisposeable(fadeIn, parent)
    , m_controlColor(QStringLiteral("#439cf3"))
    , m_contentRect(QPoint(-100, -75), QPoint(99, 74))
    , m_shadowColor(Qt::black)
{
    // ItemSendsGeometryChanges is what makes Qt call itemChange with a new position; without it
    // the item could be dragged out of the scene.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    // Handles and buttons sit on the edges and stick out over them, so the children must not be
    // clipped to the item's shape.
    setFlag(ItemClipsChildrenToShape, false);
    // The controls are shown and hidden by the hover events, which Qt delivers only when they are
    // accepted.
    setAcceptHoverEvents(true);

    // The top-left corner gets no handle, because layoutChildren puts the remove button (kind 4)
    // there.
    const Qt::Corner corners[] = {Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner};
    for (Qt::Corner corner : corners) {
        auto *handle = new CornerItem(corner, m_controlColor, noRescale, this);
        handle->setVisible(m_controlsVisible);
        handle->setZValue(2.0);
        handle->setToolTip(
            tr("Drag with Left or Right mouse button.\n - Hold down SHIFT for free resize\n - "
               "Hold down COMMAND to scale only\n - Hold down ALT to rotate only\n - Double click "
               "to restore rotation."));
        m_cornerItems.append(handle);
    }

    auto *remove = new ButtonItem(4, QBrush(QColor(232, 17, 35)),
                                  QIcon(QStringLiteral(":/data/action-delete-content.png")), this);
    remove->setSelectsParent(false);
    remove->setToolTip(tr("Remove"));
    // The button only passes the request on; the item does not delete itself.
    connect(remove, &ButtonItem::clicked, this, &AbstractContent::requestRemoval);
    addButtonItem(remove);

    setFrame(createFrame(frameClass));

    // Adding to the scene calls itemChange. A derived class is not constructed yet at this point,
    // so its override is not reached.
    if (scene)
        scene->addItem(this);
    layoutChildren();
    setCacheMode(NoCache);
}

AbstractContent::~AbstractContent()
{
    deleteControls();
    delete m_frame;
    delete m_shadowColorPopup.data();
}

// Used by both dispose and the destructor. Clearing the lists makes a second call harmless and
// leaves the loops over handles and buttons with nothing to visit.
void AbstractContent::deleteControls()
{
    qDeleteAll(m_cornerItems);
    m_cornerItems.clear();
    qDeleteAll(m_buttonItems);
    m_buttonItems.clear();
}

void AbstractContent::dispose(bool animated)
{
    // Without flags the item can no longer be moved, selected or focused while it goes away, and
    // keyPressEvent ignores keys because ItemIsSelectable is gone.
    setFlags(GraphicsItemFlags());
    setSelected(false);
    deleteControls();
    m_controlsVisible = false;
    AbstractDisposeable::dispose(animated);
}

// Sets the content rectangle and everything that follows from it. With keepRatio the left and
// right edges are kept, but the height comes from contentHeightForWidth and is centred on y = 0,
// whatever top and bottom were passed.
void AbstractContent::resizeContents(const QRect &rect, bool keepRatio)
{
    // QRect's right edge is left + width - 1, so a width or height of 0 gives an inverted
    // rectangle too. Such a call changes nothing, and m_contentRect is never empty.
    if (rect.right() < rect.left() || rect.top() > rect.bottom())
        return;
    // Must come before m_frameRect changes: the scene's index still has to find the item under its
    // old bounds.
    prepareGeometryChange();
    m_contentRect = rect;
    if (keepRatio) {
        const int h = contentHeightForWidth(rect.width());
        // A height of 1 or less counts as no usable ratio, and the passed height stays.
        if (h > 1) {
            // Splits the height so that odd values lose no pixel: h = 151 gives top -75 and bottom
            // 75, which is 151 rows.
            m_contentRect.setTop(-(h / 2));
            m_contentRect.setBottom(h - h / 2 - 1);
        }
    }
    m_frameRect = QRectF(m_frame ? m_frame->frameRect(m_contentRect) : m_contentRect);
    layoutChildren();
    update();
}

void AbstractContent::resetContentsRatio()
{
    resizeContents(m_contentRect, true);
}

// Takes ownership of the frame and deletes the one before; null means no frame. Passing the
// current frame again keeps it and just refreshes the layout.
void AbstractContent::setFrame(Frame *frame)
{
    if (frame != m_frame) {
        delete m_frame;
        m_frame = frame;
    }
    setDefaultFrameClass(m_frame ? unsigned(m_frame->classId()) : 0u);
    // The content rectangle stays as it is; the call is made to derive m_frameRect from the new
    // frame.
    resizeContents(m_contentRect, false);
    layoutChildren();
    update();
}

int AbstractContent::frameClass() const
{
    return m_frame ? m_frame->classId() : 0;
}

// The cast yields null both without a frame and for a frame that is not a StandardFrame, so these
// cases share the fallback of 255. The other shape getters and setters work the same way, and the
// setters then do nothing.
int AbstractContent::shapeAlpha() const
{
    if (const auto *f = dynamic_cast<const StandardFrame *>(m_frame))
        return f->alpha();
    return 255;
}

void AbstractContent::setShapeAlpha(int alpha)
{
    auto *f = dynamic_cast<StandardFrame *>(m_frame);
    if (!f)
        return;
    f->setAlpha(alpha, alpha);
    update();
}

QColor AbstractContent::shapeColor() const
{
    if (const auto *f = dynamic_cast<const StandardFrame *>(m_frame)) {
        QColor c = f->topColor();
        // The colour is reported opaque; the transparency is available separately from shapeAlpha.
        c.setAlpha(255);
        return c;
    }
    return QColor(Qt::white);
}

void AbstractContent::setShapeColor(const QColor &color)
{
    auto *f = dynamic_cast<StandardFrame *>(m_frame);
    if (!f)
        return;
    f->setColor(color);
    update();
}

int AbstractContent::shapeMargin() const
{
    if (const auto *f = dynamic_cast<const StandardFrame *>(m_frame))
        return f->margin();
    return 0;
}

void AbstractContent::setShapeMargin(int margin)
{
    auto *f = dynamic_cast<StandardFrame *>(m_frame);
    if (!f)
        return;
    // The margin grows the bounding rectangle: the scene's index must hear of it first.
    prepareGeometryChange();
    f->setMargin(margin);
    // Only the outer rectangle depends on the margin; the content keeps its size and place.
    m_frameRect = QRectF(f->frameRect(m_contentRect));
    layoutChildren();
    update();
    if (QGraphicsScene *s = scene())
        s->update(s->sceneRect());
}

void AbstractContent::setPerspective(const QPointF &perspective)
{
    if (perspective == m_perspective)
        return;
    m_perspective = perspective;
    updatePerspectiveTransform();
    emit perspectiveChanged();
}

// m_perspective.x() turns the item about the vertical Y axis and y() about the horizontal X axis,
// like a drag in that direction.
void AbstractContent::updatePerspectiveTransform()
{
    QTransform t;
    t.rotate(m_perspective.y(), Qt::XAxis);
    t.rotate(m_perspective.x(), Qt::YAxis);
    // Replaces the old transform instead of combining with it, so repeated changes do not add up.
    // The flat rotation is a separate item property and is left alone.
    setTransform(t, false);
}

// Turns a drag distance into angles. Control resets the tilt; another modifier makes the drag
// stronger.
void AbstractContent::slotSetPerspective(const QPointF &rel, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier) {
        setPerspective(QPointF(0, 0));
        return;
    }
    // A distance of 100 gives 20 degrees without a modifier and 50 with Shift. A distance of 500
    // would give 100 degrees and is held at 70, short of the 90 at which the item would be seen
    // edge-on.
    const double factor = modifiers != Qt::NoModifier ? 0.5 : 0.2;
    setPerspective(QPointF(std::clamp(factor * rel.x(), -70.0, 70.0),
                           std::clamp(factor * rel.y(), -70.0, 70.0)));
}

void AbstractContent::slotClearPerspective()
{
    setPerspective(QPointF(0, 0));
}

void AbstractContent::setShadowRadius(double radius)
{
    if (radius == m_shadowRadius)
        return;
    m_shadowRadius = radius;
    updateShadowEffect();
    emit shadowRadiusChanged();
}

void AbstractContent::setShadowColor(const QColor &color)
{
    if (color == m_shadowColor)
        return;
    m_shadowColor = color;
    updateShadowEffect();
    emit shadowColorChanged();
}

// Builds a new effect from the current radius and colour. setGraphicsEffect takes ownership and
// deletes the previous effect, so no pointer to it may be kept.
void AbstractContent::updateShadowEffect()
{
    // A radius below 1 means no shadow, and the effect is removed altogether.
    if (m_shadowRadius < 1.0) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = new QGraphicsDropShadowEffect;
    effect->setColor(m_shadowColor);
    effect->setBlurRadius(m_shadowRadius);
    effect->setOffset(1, 1);
    setGraphicsEffect(effect);
}

void AbstractContent::ensureInside(const QRectF &area)
{
    const QPointF p = pos();
    // setPos also goes through itemChange, so the scene's own limits can move the point again.
    if (!area.contains(p))
        setPos(clampedInto(area, p));
}

// Marks the item dirty until the given time has passed without another call. One timer is reused
// and restarted: calls with 200 ms at times 0 and 150 end the state at 350, not at 200.
void AbstractContent::flagDirty(int milliseconds)
{
    m_dirty = true;
    if (!m_dirtyTimer) {
        m_dirtyTimer = new QTimer(this);
        m_dirtyTimer->setSingleShot(true);
        connect(m_dirtyTimer, &QTimer::timeout, this, &AbstractContent::slotDirtyEnded);
    }
    m_dirtyTimer->start(milliseconds);
}

void AbstractContent::slotDirtyEnded()
{
    m_dirty = false;
    update();
    if (QGraphicsScene *s = scene())
        s->update(s->sceneRect());
}

void AbstractContent::setControlsVisible(bool visible)
{
    // Remembered so that a button added later starts with the same visibility.
    m_controlsVisible = visible;
    for (CornerItem *c : std::as_const(m_cornerItems))
        c->setVisible(visible);
    for (ButtonItem *b : std::as_const(m_buttonItems))
        b->setVisible(visible);
}

void AbstractContent::addButtonItem(ButtonItem *button)
{
    m_buttonItems.append(button);
    button->setVisible(m_controlsVisible);
    // Above the corner handles, which have the value 2, so a button stays reachable where the two
    // overlap.
    button->setZValue(3.0);
    layoutChildren();
}

void AbstractContent::updateControlsSize()
{
    for (CornerItem *c : std::as_const(m_cornerItems))
        c->updateSize();
    for (ButtonItem *b : std::as_const(m_buttonItems))
        b->updateSize();
}

void AbstractContent::layoutChildren()
{
    // The button sizes are used below for the positions, so they have to be up to date first.
    updateControlsSize();
    for (CornerItem *c : std::as_const(m_cornerItems))
        c->relayout(m_contentRect);

    // Kinds 1, 2 and the bottom row follow the outer frame rectangle; kinds 3 and 4 follow the
    // content rectangle.
    const int l = int(m_frameRect.left());
    const int t = int(m_frameRect.top());
    const int r = int(m_frameRect.left() + m_frameRect.width());
    const int b = int(m_frameRect.top() + m_frameRect.height());
    const int mx = (l + r) / 2;
    const int my = (t + b) / 2;
    // The bottom row fills from right to left, starting 16 in from the right edge with gaps of 4.
    // With r = 100 and two buttons 24 wide, the positions are 72 and 44. Hidden buttons keep their
    // slot.
    int rowX = r - 16;
    for (ButtonItem *button : std::as_const(m_buttonItems)) {
        const int w = button->width();
        const int h = button->height();
        switch (button->kind()) {
        case 1:
            button->setPos(mx, t + h / 2);
            break;
        case 2:
            button->setPos(r - w / 2, my);
            break;
        case 3:
            button->setPos(m_contentRect.right(),
                           (m_contentRect.top() + m_contentRect.bottom()) / 2);
            break;
        case 4:
            button->setPos(m_contentRect.left(), m_contentRect.top());
            break;
        default:
            button->setPos(rowX - w / 2, b - h / 2);
            rowX -= w + 4;
            break;
        }
    }
}

// Draws the bare content at the given size: frame, shadow, opacity and selection outline are added
// by paint or by Qt, not by drawContent.
QPixmap AbstractContent::toPixmap(const QSize &size, Qt::AspectRatioMode mode)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined pixels, which would show wherever drawContent leaves a gap.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawContent(&painter, pixmap.rect(), mode);
    painter.end();
    return pixmap;
}

// The default ratio is a square, so resetContentsRatio turns a 200 x 150 rectangle into 200 x 200.
// Content with its own proportions overrides this.
int AbstractContent::contentHeightForWidth(int width) const
{
    return width;
}

bool AbstractContent::contentOpaque() const
{
    return false;
}

// No panel by default; propertyPanel passes the null on to its caller.
QWidget *AbstractContent::createPropertyWidget(const QString &)
{
    return nullptr;
}

QMap<QString, QWidget *> AbstractContent::propertySections()
{
    return {};
}

QWidget *AbstractContent::propertyPanel(const QString &title, QWidget *parent)
{
    QWidget *panel = createPropertyWidget(title);
    if (panel && parent)
        panel->setParent(parent);
    return panel;
}

namespace {
// Coordinates and sizes read from a file stay within what a canvas can hold, so no conversion
// overflows and no huge picture is allocated for a damaged or hostile file.
constexpr double kMaxCoordinate = 1e6;
constexpr int kMaxSide = 32768;
constexpr double kMaxShadowRadius = 200.0;
constexpr int kMaxShapeMargin = 15;

int boundedInt(double value, double limit)
{
    // The limit is applied before the cast, because converting a double outside the range of int
    // is undefined.
    return int(std::clamp(value, -limit, limit));
}
} // namespace

bool AbstractContent::writeElement(QDomElement &element, const QDir &) const
{
    using namespace XmlForm;
    QDomDocument doc = element.ownerDocument();
    element.setTagName(QStringLiteral("abstract"));

    QDomElement rect = doc.createElement(QStringLiteral("rect"));
    appendText(rect, QStringLiteral("x"), number(m_contentRect.left()));
    appendText(rect, QStringLiteral("y"), number(m_contentRect.top()));
    // Written as inclusive size: -100..99 is stored as x = -100 and w = 200, and readElement gets
    // 99 back from x + w - 1.
    appendText(rect, QStringLiteral("w"), number(m_contentRect.right() - m_contentRect.left() + 1));
    appendText(rect, QStringLiteral("h"), number(m_contentRect.bottom() - m_contentRect.top() + 1));
    element.appendChild(rect);

    QDomElement position = doc.createElement(QStringLiteral("pos"));
    appendText(position, QStringLiteral("x"), number(pos().x()));
    appendText(position, QStringLiteral("y"), number(pos().y()));
    element.appendChild(position);

    appendText(element, QStringLiteral("zvalue"), number(zValue()));
    appendText(element, QStringLiteral("visible"), isVisible() ? QStringLiteral("1") : QStringLiteral("0"));
    if (contentOpacity() < 1.0)
        appendText(element, QStringLiteral("opacity"), number(contentOpacity()));

    const int cls = frameClass();
    QDomElement frame = appendText(element, QStringLiteral("frame"), QString::number(cls));
    // Without a frame there is no colour, opacity or margin to keep, so only the class 0 is
    // written.
    if (cls != 0) {
        frame.setAttribute(QStringLiteral("color"), hexColor(shapeColor()));
        frame.setAttribute(QStringLiteral("opacity"), shapeAlpha());
        frame.setAttribute(QStringLiteral("margin"), shapeMargin());
    }

    QDomElement shadow = doc.createElement(QStringLiteral("shadow"));
    shadow.setAttribute(QStringLiteral("blurRadius"), number(m_shadowRadius));
    shadow.setAttribute(QStringLiteral("color"), hexColor(m_shadowColor));
    element.appendChild(shadow);

    // The transform holds the perspective and rotation() the flat turn; the element is left out
    // when neither is in use.
    if (!transform().isIdentity() || rotation() != 0.0) {
        QDomElement t = doc.createElement(QStringLiteral("transformation"));
        t.setAttribute(QStringLiteral("xRot"), m_perspective.x());
        t.setAttribute(QStringLiteral("yRot"), m_perspective.y());
        t.setAttribute(QStringLiteral("zRot"), rotation());
        element.appendChild(t);
    }
    return true;
}

bool AbstractContent::readElement(const QDomElement &element, const QDir &)
{
    using namespace XmlForm;
    const QDomElement rect = element.firstChildElement(QStringLiteral("rect"));
    const int x = boundedInt(toDouble(childText(rect, QStringLiteral("x"))), kMaxCoordinate);
    const int y = boundedInt(toDouble(childText(rect, QStringLiteral("y"))), kMaxCoordinate);
    const int w = boundedInt(toDouble(childText(rect, QStringLiteral("w"))), kMaxSide);
    const int h = boundedInt(toDouble(childText(rect, QStringLiteral("h"))), kMaxSide);
    // A stored width or height of 0 or less makes an inverted rectangle, which resizeContents
    // refuses, so the current one stays.
    resizeContents(QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1)), false);

    const QDomElement position = element.firstChildElement(QStringLiteral("pos"));
    // In a scene, itemChange also pulls this position into the scene rectangle.
    setPos(std::clamp(toDouble(childText(position, QStringLiteral("x"))), -kMaxCoordinate, kMaxCoordinate),
           std::clamp(toDouble(childText(position, QStringLiteral("y"))), -kMaxCoordinate, kMaxCoordinate));
    setZValue(std::clamp(toDouble(childText(element, QStringLiteral("zvalue"))), -kMaxCoordinate, kMaxCoordinate));
    setVisible(toInt(childText(element, QStringLiteral("visible"))) != 0);

    const double opacity = toDouble(childText(element, QStringLiteral("opacity")));
    // Full opacity is never written, so only values strictly between 0 and 1 are applied.
    if (opacity > 0.0 && opacity < 1.0)
        setContentOpacity(opacity);

    const QDomElement shadow = element.firstChildElement(QStringLiteral("shadow"));
    if (!shadow.isNull()) {
        const double radius = std::clamp(
            toDouble(shadow.attribute(QStringLiteral("blurRadius"))), 0.0, kMaxShadowRadius);
        const QColor color = colorFromHex(shadow.attribute(QStringLiteral("color")));
        const bool newRadius = radius != m_shadowRadius;
        const bool newColor = color.isValid() && color != m_shadowColor;
        // Both values are stored before the effect is rebuilt and the signals go out, so the
        // effect is built once and a listener sees the new radius and colour together.
        m_shadowRadius = radius;
        if (newColor)
            m_shadowColor = color;
        if (newRadius || newColor)
            updateShadowEffect();
        if (newRadius)
            emit shadowRadiusChanged();
        if (newColor)
            emit shadowColorChanged();
    }

    const QDomElement frame = element.firstChildElement(QStringLiteral("frame"));
    if (!frame.isNull()) {
        const int cls = toInt(frame.text());
        // The frame must exist before its attributes are read: the setters below act on the
        // current frame, and replacing it afterwards would drop their values.
        setFrame(cls == 0 ? nullptr : createFrame(cls));
        const QColor color = colorFromHex(frame.attribute(QStringLiteral("color")));
        if (color.isValid())
            setShapeColor(color);
        if (frame.hasAttribute(QStringLiteral("opacity")))
            setShapeAlpha(std::clamp(toInt(frame.attribute(QStringLiteral("opacity"))), 0, 255));
        if (frame.hasAttribute(QStringLiteral("margin")))
            setShapeMargin(std::clamp(toInt(frame.attribute(QStringLiteral("margin"))), 0, kMaxShapeMargin));
    }

    const QDomElement t = element.firstChildElement(QStringLiteral("transformation"));
    if (!t.isNull()) {
        // xRot and yRot are the two parts of m_perspective, not axes: xRot turns about the Y axis.
        // The flat zRot goes to the item's own rotation.
        m_perspective = QPointF(toDouble(t.attribute(QStringLiteral("xRot"))),
                                toDouble(t.attribute(QStringLiteral("yRot"))));
        setRotation(toDouble(t.attribute(QStringLiteral("zRot"))));
        updatePerspectiveTransform();
        emit perspectiveChanged();
    }
    return true;
}

// Returns the stored rectangle, so code that changes m_frameRect must call prepareGeometryChange
// first.
QRectF AbstractContent::boundingRect() const
{
    return m_frameRect;
}

void AbstractContent::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // An export must not show the selection, so the item is drawn as unselected then.
    const bool selected = canvasExporting ? false : isSelected();
    painter->save();
    if (canvasExporting)
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, true);
    const bool lowered = contentOpacity() < 1.0;
    if (lowered)
        painter->setOpacity(contentOpacity());
    // The frame is painted in item coordinates and under the content. Its clip path is also given
    // in these coordinates, so it has to be set before the painter is moved.
    if (m_frame) {
        m_frame->paint(painter, m_frameRect.toRect(), selected, contentOpaque());
        if (m_frame->clipsContents())
            painter->setClipPath(m_frame->clipPath(m_contentRect), Qt::ReplaceClip);
    }
    // From here on the content's top-left corner is 0, 0, the same origin that toPixmap gives to
    // drawContent.
    painter->translate(m_contentRect.topLeft());
    const int w = m_contentRect.width();
    const int h = m_contentRect.height();
    drawContent(painter, QRect(0, 0, w, h), Qt::IgnoreAspectRatio);
    if (lowered)
        painter->setOpacity(1.0);
    // A frame is told about the selection and shows it itself; this outline is for frameless
    // content. It is drawn after the opacity is back at 1, so it stays clear on faint content.
    if (selected && !m_frame) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(QBrush(m_controlColor), 2, Qt::SolidLine, Qt::SquareCap,
                             Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        // The 2 wide pen is centred on the line, so the rectangle is inset by 1. For a width of
        // 200 the line runs from 1 to 199 and the ink from 0 to 200, just within the bounds.
        painter->drawRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)));
    }
    painter->restore();
}

void AbstractContent::selectionChanged(bool)
{
}

void AbstractContent::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseDoubleClickEvent(event);
}

void AbstractContent::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    setControlsVisible(true);
}

void AbstractContent::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setControlsVisible(false);
}

// Qt delivers drag and drop events only to items with setAcceptDrops(true). These defaults accept
// the event without reading its data.
void AbstractContent::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void AbstractContent::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void AbstractContent::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mousePressEvent(event);
}

// Moves the item with the arrow keys by 10, by 50 with Shift or by 1 with Control; Shift wins when
// both are held. The moves pass through itemChange and stop at the scene's edge.
void AbstractContent::keyPressEvent(QKeyEvent *event)
{
    if (!(flags() & ItemIsSelectable)) {
        event->ignore();
        return;
    }
    // Accepted up front for the handled keys; the default branch takes this back so that other
    // keys travel on. Return is swallowed without effect.
    event->accept();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int step = (mods & Qt::ShiftModifier) ? 50 : (mods & Qt::ControlModifier) ? 1 : 10;
    switch (event->key()) {
    case Qt::Key_Return:
        break;
    case Qt::Key_Delete:
        emit requestRemoval();
        break;
    case Qt::Key_Left:
        moveBy(-step, 0);
        break;
    case Qt::Key_Up:
        moveBy(0, -step);
        break;
    case Qt::Key_Right:
        moveBy(step, 0);
        break;
    case Qt::Key_Down:
        moveBy(0, step);
        break;
    default:
        event->ignore();
        break;
    }
}

QVariant AbstractContent::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // This notice comes before the move, and the returned point replaces the proposed one. In a
    // scene of 0, 0, 800 x 600, a move to (850, -20) ends at (800, 0). The limit applies to the
    // item's origin, so part of the content may still hang over the edge. Scene rectangles of 100
    // or less on a side set no limit.
    if (change == ItemPositionChange && scene()) {
        const QRectF area = scene()->sceneRect();
        const QPointF p = value.toPointF();
        if (!area.contains(p) && area.width() > 100 && area.height() > 100)
            return clampedInto(area, p);
    } else if (change == ItemSelectedHasChanged) {
        const bool selected = value.toBool();
        selectionChanged(selected);
        for (ButtonItem *b : std::as_const(m_buttonItems))
            b->setParentSelected(selected);
    } else if (change == ItemSceneHasChanged) {
        updateControlsSize();
    }
    return QGraphicsItem::itemChange(change, value);
}

void AbstractContent::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QGraphicsItem::contextMenuEvent(event);
}

// First half of the context menu: makes this the only selected item and adds the stacking actions.
// A derived class can add its own actions before endContextMenu completes and runs the menu.
void AbstractContent::beginContextMenu(QMenu *menu)
{
    if (QGraphicsScene *s = scene())
        s->clearSelection();
    setSelected(true);
    menu->addAction(QIcon(QStringLiteral(":/data/action-order-front24.png")), tr("To Front"), this,
                    &AbstractContent::slotStackFront);
    menu->addAction(QIcon(QStringLiteral(":/data/action-order-raise24.png")), tr("Raise"), this,
                    &AbstractContent::slotStackRaise);
    menu->addAction(QIcon(QStringLiteral(":/data/action-order-lower24.png")), tr("Lower"), this,
                    &AbstractContent::slotStackLower);
    menu->addAction(QIcon(QStringLiteral(":/data/action-order-back24.png")), tr("To Back"), this,
                    &AbstractContent::slotStackBack);
    menu->addSeparator();
}

void AbstractContent::endContextMenu(QMenu *menu, QGraphicsSceneContextMenuEvent *event)
{
    menu->addAction(QIcon(QStringLiteral(":/data/action-delete.png")), tr("Remove"), this,
                    &AbstractContent::requestRemoval);
    // Blocks until the menu closes, and the chosen action runs meanwhile. Remove may have set off
    // the item's removal by then, so only the event is touched afterwards.
    menu->exec(QCursor::pos());
    event->accept();
}

// changeStack carries a code: 1 to front, 2 raise, 3 lower, 4 to back. The item leaves its own z
// value alone, since the new order depends on the other items.
void AbstractContent::slotStackFront()
{
    emit changeStack(1);
}

void AbstractContent::slotStackRaise()
{
    emit changeStack(2);
}

void AbstractContent::slotStackLower()
{
    emit changeStack(3);
}

void AbstractContent::slotStackBack()
{
    emit changeStack(4);
}

void AbstractContent::slotSaveAs()
{
}

// Scales to exactly the given size where the mode keeps the ratio: fitting pads with transparency,
// expanding crops, both centred.
QPixmap ratioScaledPixmap(const QPixmap &source, const QSize &size, Qt::AspectRatioMode mode)
{
    const QPixmap scaled = source.scaled(size, mode, Qt::SmoothTransformation);
    if (scaled.size() == size)
        return scaled;
    // Negative when the scaled picture is smaller than the target. A 400 x 200 source for 100 x
    // 100 fits as 100 x 50, so dy = -25 and it is drawn at y = 25. Expanding gives 200 x 100, so
    // dx = 50 and the middle 100 columns are copied.
    const int dx = (scaled.width() - size.width()) / 2;
    const int dy = (scaled.height() - size.height()) / 2;
    if (mode == Qt::KeepAspectRatio) {
        QPixmap out(size);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.drawPixmap(-dx, -dy, scaled);
        return out;
    }
    if (mode == Qt::KeepAspectRatioByExpanding)
        return scaled.copy(dx, dy, size.width(), size.height());
    return scaled;
}
