/*
 * Keeps the ordered list of text and picture contents of a scene and turns mouse, keyboard,
 * dropped files, clipboard and XML into changes of it. New contents pass through addContent(),
 * which wires their signals and stacks them; a removed content leaves m_contents before it is
 * disposed of, so membership in that list decides what still counts. One content can serve as
 * background: it is hidden as an item and painted by drawBackground(). Both image renderers end in
 * renderScene(), which sets canvasExporting around the render so that painting code leaves out
 * editing aids.
 */
#include "canvas/Canvas.h"

#include "canvas/AbstractContent.h"
#include "canvas/BezierCubicItem.h"
#include "canvas/CanvasExporting.h"
#include "canvas/CanvasSizeInfo.h"
#include "canvas/CastItemList.h"
#include "canvas/FrameFactory.h"
#include "canvas/PictureContent.h"
#include "canvas/TextContent.h"
#include "canvas/XmlForm.h"
#include "media/IQLoadImageThread.h"
#include "widgets/SelectionProperties.h"

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {
// Halves go away from zero, 2.5 to 3 and -2.5 to -3, so positions left and right of the origin
// round symmetrically.
int roundHalfAway(double v)
{
    return int(std::lround(v));
}

QSize roundedSize(const QSizeF &size)
{
    return QSize(roundHalfAway(size.width()), roundHalfAway(size.height()));
}
} // namespace

// The size record is created in the initialiser list because resize() at the end of the body asks
// it for its mode.
Canvas::Canvas(int dpiX, int dpiY, QObject *parent)
    : AbstractScene(parent)
    , m_dir(QString())
    , m_sizeInfo(new CanvasSizeInfo)
    , m_checkerTile(100, 100)
{
    m_sizeInfo->setDpi(float(dpiX), float(dpiY));
    // Seeds the small random offsets of newContentPos().
    std::srand(unsigned(std::time(nullptr)));
    connect(this, &QGraphicsScene::selectionChanged, this, &Canvas::slotSelectionChanged);

    // Two dark squares on the diagonal of a light 100 by 100 tile; repeated side by side they form
    // a checkerboard of 50-unit fields.
    m_checkerTile.fill(Qt::lightGray);
    QPainter tile(&m_checkerTile);
    tile.fillRect(0, 0, 50, 50, Qt::darkGray);
    tile.fillRect(50, 50, 50, 50, Qt::darkGray);
    tile.end();

    // A side of 1 stands for a scene that has not been sized yet; placeContents() and
    // renderToImage() test for it.
    resize(QSize(1, 1));
}

Canvas::~Canvas()
{
    // No panel is built for a canvas that is going away, and no loader reports to it any more.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &Canvas::slotSelectionChanged);
    for (const QPointer<IQLoadImageThread> &loader : std::as_const(m_loaders)) {
        if (!loader)
            continue;
        // Drops just the connections that end at this canvas. The loader's own link from finished
        // to deleteLater stays, so it still frees itself once its thread has ended.
        disconnect(loader, nullptr, this, nullptr);
        loader->abort();
    }
    m_backgroundContent = nullptr;
    // The list is emptied before the deletes, so whatever runs while the contents are destroyed
    // finds no half-destroyed entry in it.
    const QList<AbstractContent *> all = m_contents;
    m_contents.clear();
    qDeleteAll(all);
    delete m_sizeInfo;
}

CanvasSizeInfo *Canvas::sizeInfo() const
{
    return m_sizeInfo;
}

// An empty canvas counts as unmodified whatever the flag says. A background content is part of the
// list and therefore counts as content.
bool Canvas::isModified() const
{
    return !m_contents.isEmpty() && m_modified;
}

void Canvas::setVideoCanvas(bool videoCanvas)
{
    m_videoCanvas = videoCanvas;
}

// ---- size

void Canvas::resize(const QSize &size)
{
    // Only the adaptive mode takes the requested size. In the two fixed modes the request is
    // merely a trigger and the size comes from the record: with 1280 by 720 recorded, a request
    // for 640 by 480 still ends at 1280 by 720.
    switch (m_sizeInfo->mode()) {
    case CanvasSizeInfo::Adaptive:
        AbstractScene::resize(size);
        emit adaptionSizeChanged(size);
        break;
    case CanvasSizeInfo::Fixed:
    case CanvasSizeInfo::FixedVideo: {
        // Compared with the scene's own size: a request that happens to equal the record's
        // size must still bring a scene of another size to it.
        const QSize rounded = roundedSize(m_sizeInfo->size());
        if (rounded != sceneSize()) {
            AbstractScene::resize(rounded);
            emit adaptionSizeChanged(rounded);
        }
        break;
    }
    default:
        break;
    }
}

// Takes the snapshot that placeContents() scales from, so it has to be called before the scene
// changes size. The background is left out because drawBackground() fits it to the scene rectangle
// on each paint.
Canvas::ContentPlaces Canvas::contentPlaces() const
{
    ContentPlaces places;
    places.canvasSize = sceneRect().size();
    for (AbstractContent *content : m_contents) {
        if (content == m_backgroundContent)
            continue;
        places.contents << content;
        places.positions << content->pos();
        places.rects << content->contentRect();
    }
    return places;
}

// Fits the recorded contents to the present scene size. Positions use one factor per axis, sizes
// the smaller of the two: going from 1000 by 500 to 500 by 500 gives 0.5 and 1, so a 200 by 100
// content at (800, 200) becomes 100 by 50 at (400, 200). Working from the snapshot rather than the
// current geometry keeps rounding errors from adding up over several resizes.
void Canvas::placeContents(const ContentPlaces &places)
{
    const QSizeF now = sceneRect().size();
    // A side of 1 or less means that one of the two sizes was never really set. Scaling from it
    // would blow the contents up by a factor of hundreds, and a zero would divide.
    if (places.canvasSize.width() <= 1 || places.canvasSize.height() <= 1 || now.width() <= 1
        || now.height() <= 1)
        return;
    const double sx = now.width() / places.canvasSize.width();
    const double sy = now.height() / places.canvasSize.height();
    // One factor for both sides: a text or picture keeps its proportions, and what fitted on
    // the old canvas fits on the new one.
    const double scale = std::min(sx, sy);
    for (int i = 0; i < places.contents.size(); ++i) {
        AbstractContent *content = places.contents.at(i);
        // A content removed since the snapshot is skipped.
        if (!content || !m_contents.contains(content))
            continue;
        const QRect r = places.rects.at(i);
        const int w = std::max(1, roundHalfAway(r.width() * scale));
        const int h = std::max(1, roundHalfAway(r.height() * scale));
        // The new rectangle is centred on the item's origin. It is set only when the rounded size
        // differs, which spares contents a needless rebuild when the canvas merely moved in
        // proportion.
        if (QSize(w, h) != r.size())
            content->resizeContents(QRect(-(w / 2), -(h / 2), w, h), false);
        const QPointF p = places.positions.at(i);
        content->setPos(p.x() * sx, p.y() * sy);
        // Comes after both the new size and the new position, since either can push an edge over
        // the border of the scene.
        content->ensureInside(sceneRect());
    }
}

void Canvas::sceneResized()
{
    const QRectF area = sceneRect();
    for (AbstractContent *content : std::as_const(m_contents))
        content->ensureInside(area);
}

// ---- contents

void Canvas::addContent(AbstractContent *content, const QPoint &position)
{
    connect(content, &AbstractContent::changeStack, this, &Canvas::slotStackContent);
    connect(content, &AbstractContent::requestProertyMenu, this, &Canvas::slotContextMenu);
    // This and the following connections are queued, so that the slot runs after the content's own
    // handler has returned. A direct call could dispose of the content, or swap its frame, while
    // its code is still on the stack.
    connect(content, &AbstractContent::requestRemoval, this, &Canvas::slotDeleteContent,
            Qt::QueuedConnection);
    connect(content, &AbstractContent::changeFrame, this, &Canvas::slotApplyShape,
            Qt::QueuedConnection);
    connect(content, &AbstractContent::changeShapeAlpha, this, &Canvas::slotChangeShapeAlpha,
            Qt::QueuedConnection);
    connect(content, &AbstractContent::changeShapeMargin, this, &Canvas::slotChangeShapeMargin,
            Qt::QueuedConnection);
    connect(content, &AbstractContent::changeShapeColor, this, &Canvas::slotChangeShapeColor,
            Qt::QueuedConnection);
    // A position of (0, 0) counts as null and leaves the content where it is. readElement() passes
    // it for contents that are about to read their own data.
    if (!position.isNull())
        content->setPos(position);
    // One above the topmost entry, not the number of entries plus one. With Z values 1 and 3 left
    // after a removal the new content gets 4, whereas counting would give 3 and a tie.
    content->setZValue(m_contents.isEmpty() ? 1.0 : m_contents.last()->zValue() + 1.0);
    content->show();
    m_contents.append(content);
    m_modified = true;
}

// The picture enters m_contents before it has an image. adoptBackground() and the loader callback
// therefore take it out of the list and delete it when loading fails. Its adjustment signals act
// on the whole selection, not just on the picture that sent them.
PictureContent *Canvas::createPictureContent(const QPoint &position, bool fadeIn)
{
    auto *picture = new PictureContent(fadeIn, this, int(defaultFrameClass()));
    addContent(picture, position);
    connect(picture, &PictureContent::flipHorizontally, this, &Canvas::slotFlipHorizontally);
    connect(picture, &PictureContent::flipVertically, this, &Canvas::slotFlipVertically);
    // The ids 15, 16 and 17 are the saturation, contrast and brightness entries of CPixmap.
    connect(picture, &PictureContent::saturation, this, [this](int value) {
        applyToSelectedPictures(PictureEffect{15, double(value), QRect(), true});
    });
    connect(picture, &PictureContent::contrast, this, [this](int value) {
        applyToSelectedPictures(PictureEffect{16, double(value), QRect(), true});
    });
    connect(picture, &PictureContent::brightness, this, [this](int value) {
        applyToSelectedPictures(PictureEffect{17, double(value), QRect(), true});
    });
    connect(picture, &PictureContent::effect, this, [this](int id) {
        applyToSelectedPictures(PictureEffect{id, 0.0, QRect(), true});
    });
    return picture;
}

TextContent *Canvas::createTextContent(const QPoint &position)
{
    auto *text = new TextContent(false, this, int(defaultFrameClass()));
    addContent(text, position);
    return text;
}

// Returns null for a scene without a view, so callers need a fallback.
QGraphicsView *Canvas::firstView() const
{
    const QList<QGraphicsView *> all = views();
    return all.isEmpty() ? nullptr : all.first();
}

// Aims at the middle of what the first view currently shows, or at the middle of the scene when
// there is no view.
QPoint Canvas::newContentPos() const
{
    QPoint centre;
    if (QGraphicsView *view = firstView()) {
        const QPointF p = view->mapToScene(view->viewport()->rect().center());
        centre = QPoint(roundHalfAway(p.x()), roundHalfAway(p.y()));
    } else {
        const QRectF r = sceneRect();
        centre = QPoint(roundHalfAway(r.x() + r.width() / 2), roundHalfAway(r.y() + r.height() / 2));
    }
    // rand() % 5 yields 0 to 4, so each coordinate moves by -2 to +2. Contents added one after
    // another at the same spot seldom cover each other exactly.
    centre.rx() += 2 - (std::rand() % 5);
    centre.ry() += 2 - (std::rand() % 5);
    return centre;
}

// The old selection is cleared first, so the new text ends up selected alone and
// slotSelectionChanged() offers its own panel.
void Canvas::addText()
{
    clearSelection();
    TextContent *text = createTextContent(newContentPos());
    text->setSelected(true);
    if (m_videoCanvas)
        text->setShadowRadius(1.0);
}

// Adds one picture and enlarges it when it would come out tiny on the canvas. The width is tested
// against an eighth of the canvas first, and the height only when the width is sufficient.
bool Canvas::addPictureAt(const QString &file, const QImage &image, const QPoint &position)
{
    PictureContent *picture = createPictureContent(position, false);
    if (!picture->loadImage(file, image, true, true, false))
        return false;
    picture->setSelected(true);

    const QSize canvasSize = roundedSize(m_sizeInfo->size());
    const int W = canvasSize.width();
    const int H = canvasSize.height();
    const QRect r = picture->contentRect();
    const QPoint c((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
    const int iw = image.width();
    const int ih = image.height();
    int nw = 0;
    int nh = 0;
    // On a canvas 1600 wide the threshold is 200. A 400 by 300 image shown 100 wide grows to 200
    // by 150, while one with just 50 pixels of width stops at 50, because it is not enlarged
    // beyond its own pixels. The cast to float matters: an integer nw / iw would be 0.
    if (r.width() < W / 8) {
        nw = std::min(W / 8, iw);
        nh = int(ih * (float(nw) / iw));
    } else if (r.height() < H / 8) {
        nh = std::min(H / 8, ih);
        nw = int(iw * (float(nh) / ih));
    } else {
        return true;
    }
    // A very flat or narrow image can round to nothing: 1000 by 1 brought to a width of 200 gives
    // a height of 0. Such a picture keeps the size it was loaded with.
    if (nw <= 0 || nh <= 0)
        return true;
    const int left = c.x() - nw / 2;
    const int top = c.y() - nh / 2;
    // Built from two corners, which QRect treats as inclusive; the -1 makes the width exactly nw
    // and the height exactly nh.
    picture->resizeContents(QRect(QPoint(left, top), QPoint(left + nw - 1, top + nh - 1)), true);
    return true;
}

// The signals are cut before dispose(), because a content that fades out lives on for a while and
// should no longer drive the canvas.
void Canvas::disposeContent(AbstractContent *content, bool animated)
{
    disconnect(content, nullptr, this, nullptr);
    content->dispose(animated);
}

// Accepts null, which adoptBackground() passes when there was no background yet. The background
// role is dropped first so that drawBackground() cannot reach a content that is going away, and a
// background leaves without animation since it is hidden as an item anyway. m_modified is left
// alone here.
void Canvas::removeContent(AbstractContent *content)
{
    if (!content)
        return;
    const bool wasBackground = content == m_backgroundContent;
    if (wasBackground)
        clearBackgroundContent();
    m_contents.removeAll(content);
    disposeContent(content, !wasBackground);
}

void Canvas::clearContents()
{
    // Takes the first entry until none is left, because removeContent() changes the list and an
    // iterator over it would not survive.
    while (!m_contents.isEmpty())
        removeContent(m_contents.first());
    m_backgroundContent = nullptr;
}

void Canvas::setContentsSelected(bool selected)
{
    for (AbstractContent *content : std::as_const(m_contents))
        content->setSelected(selected);
}

// ---- background

void Canvas::setBackground(const CanvasBackground &background)
{
    m_background = background;
    update();
}

bool Canvas::setBackgroundPicture(const QString &file, const QImage &image)
{
    clearSelection();
    PictureContent *picture = createPictureContent(newContentPos(), false);
    return adoptBackground(picture, picture->loadImage(file, image, true, true, false));
}

bool Canvas::setBackgroundPictureWithEffects(const QString &file, const QImage &image,
                                             const PictureEffectMap &effects)
{
    clearSelection();
    PictureContent *picture = createPictureContent(newContentPos(), false);
    return adoptBackground(picture, picture->loadImage(file, image, true, true, effects));
}

// Completes the change of background once loading has been tried. After a failure the unused
// picture is deleted at once and the old background stays. After a success the old one has to go
// before the new one is set, since removeContent() is given whatever m_backgroundContent holds at
// that moment.
bool Canvas::adoptBackground(PictureContent *picture, bool loaded)
{
    if (!loaded) {
        m_contents.removeAll(picture);
        delete picture;
        return false;
    }
    removeContent(m_backgroundContent);
    setBackgroundContent(picture);
    return true;
}

// Null is allowed and leaves the canvas without a background content.
void Canvas::setBackgroundContent(AbstractContent *content)
{
    if (content == m_backgroundContent)
        return;
    m_backgroundContent = content;
    if (content) {
        connect(content, &AbstractContent::contentChanged, this, &Canvas::slotBackContentChanged);
        // Hidden because drawBackground() paints it, fitted to the scene; as a visible item it
        // would appear a second time among the contents. It stays in m_contents and is therefore
        // saved along with them.
        content->hide();
    }
    m_modified = true;
    update();
}

void Canvas::clearBackgroundContent()
{
    m_backgroundContent = nullptr;
    update();
}

// Unlike clearBackgroundContent(), which only takes the role away, this removes the content itself
// as well.
void Canvas::removeBackgroundContent()
{
    if (!m_backgroundContent)
        return;
    AbstractContent *content = m_backgroundContent;
    m_backgroundContent = nullptr;
    m_contents.removeAll(content);
    disposeContent(content, false);
    m_modified = true;
    update();
}

// Null both when there is no background and when the background is not a picture.
PictureContent *Canvas::backgroundPicture() const
{
    return dynamic_cast<PictureContent *>(m_backgroundContent);
}

bool Canvas::setBackgroundImage(const QImage &image, bool keepEffects)
{
    if (PictureContent *picture = backgroundPicture())
        picture->setImage(image, false, keepEffects);
    return true;
}

void Canvas::setBackgroundMask(const QImage &mask)
{
    clearSelection();
    if (PictureContent *picture = backgroundPicture())
        picture->setAlphaMask(mask);
    update();
}

void Canvas::applyBackgroundEffect(const PictureEffect &effect)
{
    PictureContent *picture = backgroundPicture();
    if (!picture)
        return;
    picture->applyEffect(effect);
    update();
}

void Canvas::setBackgroundAspectMode(int mode)
{
    if (mode == m_backgroundAspectMode)
        return;
    m_backgroundAspectMode = mode;
    update();
}

void Canvas::setBorder(const CanvasBorder &border)
{
    m_border = border;
    update();
}

// The list is cleared along with the deletes, because renderScene() walks it and would otherwise
// meet dangling pointers.
void Canvas::deleteMarkers()
{
    qDeleteAll(m_markerItems);
    m_markerItems.clear();
}

// For use as a slot: the content that sent the signal becomes the background. A sender of another
// type casts to null, which means no background.
void Canvas::slotBackgroundContent()
{
    setBackgroundContent(qobject_cast<AbstractContent *>(sender()));
}

void Canvas::slotBackContentChanged()
{
    update();
}

// ---- stacking, selection, deletion

void Canvas::slotStackContent(int opcode)
{
    // The list runs from bottom to top, and Z values follow it. Opcode 1 moves the sender to the
    // top, 2 raises it, 3 lowers it and 4 moves it to the bottom. A sender that is not in the
    // list, or a list of one, leaves nothing to reorder.
    auto *content = qobject_cast<AbstractContent *>(sender());
    const int i = int(m_contents.indexOf(content));
    const int n = int(m_contents.size());
    if (i < 0 || n < 2)
        return;

    // Raise and lower jump over the nearest content that overlaps, since swapping with one lying
    // elsewhere would show no change. These start values send the content to the very top or
    // bottom when nothing overlaps on that side.
    int above = n - 1;
    int below = 0;
    bool foundAbove = false;
    bool foundBelow = false;
    const QList<QGraphicsItem *> overlapping =
        items(content->sceneBoundingRect(), Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem *item : overlapping) {
        auto *other = dynamic_cast<AbstractContent *>(item);
        if (!other || other == content)
            continue;
        // Contents that are fading out are still in the scene but no longer in the list, so they
        // are passed over.
        const int j = int(m_contents.indexOf(other));
        if (j < 0)
            continue;
        if (j > i && (!foundAbove || j < above)) {
            above = j;
            foundAbove = true;
        }
        if (j < i && (!foundBelow || j > below)) {
            below = j;
            foundBelow = true;
        }
    }

    switch (opcode) {
    case 1:
        m_contents.move(i, n - 1);
        break;
    case 2:
        if (i >= n - 1)
            return;
        // The target index was found before the removal, which shifts later entries down by one,
        // so the content lands just above its neighbour. In A B C D, raising A over C has above =
        // 2: B C D remains, and inserting at 2 gives B C A D.
        m_contents.removeAt(i);
        m_contents.insert(above, content);
        break;
    case 3:
        if (i <= 0)
            return;
        // Entries below the content keep their index, so inserting at the neighbour's own index
        // puts it directly beneath. In A B C D, lowering D under B has below = 1 and gives A D B
        // C.
        m_contents.removeAt(i);
        m_contents.insert(below, content);
        break;
    case 4:
        m_contents.move(i, 0);
        break;
    default:
        break;
    }
    // Renumbers from 1 to n, which closes gaps left by removals and keeps Z order and list order
    // the same.
    for (int k = 0; k < n; ++k)
        m_contents.at(k)->setZValue(k + 1);
}

// Chooses the panel for the new selection: the content's own one when it is the only selected
// item, a shared one for a group, and null to tell the receiver that there is nothing to edit.
void Canvas::slotSelectionChanged()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.size() == 1) {
        if (auto *content = dynamic_cast<AbstractContent *>(selected.first())) {
            emit showPropertiesWidget(content->createPropertyWidget(content->contentName()));
            return;
        }
    }
    const QList<AbstractContent *> contents = castItemList<AbstractContent>(selected);
    if (contents.isEmpty()) {
        emit showPropertiesWidget(nullptr);
        return;
    }
    auto *panel = new SelectionProperties(contents, nullptr);
    // Queued, because deleting changes the selection and so brings up another panel while the
    // button handler of this one would still be running.
    connect(panel, &SelectionProperties::deleteSelection, this, &Canvas::slotDeleteContent,
            Qt::QueuedConnection);
    emit showPropertiesWidget(panel);
}

// Reached from a content, from the group panel and from the Delete and Backspace keys. A content
// that asks for its removal without being selected goes alone; if it belongs to the selection, the
// whole selection goes. For the other two routes the sender is no content and the selection is
// used.
void Canvas::slotDeleteContent()
{
    QList<AbstractContent *> taken = castItemList<AbstractContent>(selectedItems());
    if (auto *from = qobject_cast<AbstractContent *>(sender())) {
        if (!taken.contains(from))
            taken = {from};
    }
    // Only contents that are still on the canvas; a repeated request finds nothing.
    QList<AbstractContent *> present;
    for (AbstractContent *content : std::as_const(taken))
        if (m_contents.contains(content))
            present.append(content);
    // Only the removal of several contents needs a confirmation; a single one goes at once.
    if (present.size() > 1) {
        const auto answer = QMessageBox::question(
            nullptr, tr("Delete content"),
            tr("All the %1 selected content will be deleted, do you want to continue?")
                .arg(present.size()),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    for (AbstractContent *content : std::as_const(present))
        removeContent(content);
    m_modified = true;
}

void Canvas::slotContextMenu(QPoint)
{
    auto *content = qobject_cast<AbstractContent *>(sender());
    if (!content)
        return;
    QMenu menu;
    QMenu *layout = menu.addMenu(QStringLiteral("Layout"));
    layout->addAction(QIcon(QStringLiteral(":/data/action-order-front.png")), tr("To Front"),
                      content, [content] { QMetaObject::invokeMethod(content, "slotStackFront"); });
    layout->addAction(QIcon(QStringLiteral(":/data/action-order-raise.png")), tr("Raise"),
                      content, [content] { QMetaObject::invokeMethod(content, "slotStackRaise"); });
    layout->addAction(QIcon(QStringLiteral(":/data/action-order-lower.png")), tr("Lower"),
                      content, [content] { QMetaObject::invokeMethod(content, "slotStackLower"); });
    layout->addAction(QIcon(QStringLiteral(":/data/action-order-back.png")), tr("To Back"),
                      content, [content] { QMetaObject::invokeMethod(content, "slotStackBack"); });
    // exec() runs its own event loop, in which the content may be deleted. The guard then turns
    // null and the selection step is skipped.
    QPointer<AbstractContent> guard(content);
    menu.exec(QCursor::pos());
    if (guard)
        guard->setSelected(true);
}

// ---- shapes, adjustments, flips

void Canvas::slotApplyShape(uint frameClass, bool allContent)
{
    for (AbstractContent *content : std::as_const(m_contents)) {
        if (!allContent && !content->isSelected())
            continue;
        // A content that already has this frame class keeps its frame object with its present
        // settings. The others each receive a new frame of their own, so no two contents share
        // one.
        if (content->frameClass() != int(frameClass))
            content->setFrame(createFrame(int(frameClass)));
    }
}

void Canvas::slotChangeShapeAlpha(int alpha)
{
    // Contents of frame class 0 are passed over here and in the colour and margin slots below.
    for (AbstractContent *content : std::as_const(m_contents))
        if (content->isSelected() && content->frameClass() != 0)
            content->setShapeAlpha(alpha);
}

void Canvas::slotChangeShapeColor(QColor color)
{
    for (AbstractContent *content : std::as_const(m_contents))
        if (content->isSelected() && content->frameClass() != 0)
            content->setShapeColor(color);
}

void Canvas::slotChangeShapeMargin(int margin)
{
    for (AbstractContent *content : std::as_const(m_contents))
        if (content->isSelected() && content->frameClass() != 0)
            content->setShapeMargin(margin);
}

void Canvas::slotApplyEffect(PictureEffect effect, bool allPictures)
{
    const QList<PictureContent *> pictures = castItemList<PictureContent>(m_contents);
    for (PictureContent *picture : pictures)
        if (allPictures || picture->isSelected())
            picture->applyEffect(effect);
}

void Canvas::applyToSelectedPictures(const PictureEffect &effect)
{
    slotApplyEffect(effect, false);
}

void Canvas::slotFlipHorizontally()
{
    // CPixmap::applyEffect() toggles its own entry for a flip and looks at the id alone, so the
    // other fields of the record have no influence there.
    applyToSelectedPictures(PictureEffect{1, 0.0, QRect(), false});
}

void Canvas::slotFlipVertically()
{
    applyToSelectedPictures(PictureEffect{2, 0.0, QRect(), false});
}

void Canvas::slotTitleColorChanged()
{
    // Repaints just the top 50 units of the scene.
    update(0, 0, sceneRect().width(), 50);
}

void Canvas::slotForeColorChanged()
{
    update();
}

void Canvas::slotGradColorChanged()
{
    update();
}

void Canvas::slotMarkChanges()
{
    m_modified = true;
}

void Canvas::slotResetChanges()
{
    m_modified = false;
}

// ---- input

void Canvas::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QGraphicsScene::contextMenuEvent(event);
}

void Canvas::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    QGraphicsScene::dragEnterEvent(event);
    // The base class may have left the event accepted or not; the canvas starts from a refusal and
    // accepts only when at least one URL has the suffix of a readable image format. The test goes
    // by name and ignores case, so PHOTO.PNG matches .png; whether the file can be read is found
    // out at the drop.
    event->setAccepted(false);
    if (!event->mimeData()->hasUrls())
        return;
    QStringList suffixes;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        suffixes.append(QLatin1Char('.') + QString::fromLatin1(format));
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QString text = url.toString();
        if (text.isEmpty())
            continue;
        for (const QString &suffix : std::as_const(suffixes))
            if (text.endsWith(suffix, Qt::CaseInsensitive)) {
                event->accept();
                return;
            }
    }
}

void Canvas::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(false);
    QGraphicsScene::dragMoveEvent(event);
    // Items get the first say. If none takes the drag, the canvas accepts it as a copy, because
    // otherwise the empty space between contents would refuse the drop.
    if (!event->isAccepted()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void Canvas::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(false);
    QGraphicsScene::dropEvent(event);
    // An item that accepted the drop has dealt with it, so the files must not be added to the
    // canvas as well.
    if (event->isAccepted() || !event->mimeData()->hasUrls())
        return;
    event->accept();
    QStringList files;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        // Empty for a URL that is not a local file, which leaves remote addresses out; folders
        // fail the isFile() test.
        const QString file = url.toLocalFile();
        if (!file.isEmpty() && QFileInfo(file).isFile())
            files.append(file);
    }
    const QPointF p = event->scenePos();
    addPictureFilesAt(files, QPoint(roundHalfAway(p.x()), roundHalfAway(p.y())));
}

// Loads the files on a worker thread and adds each picture as it arrives. The pictures are created
// in the slot, which runs in the thread of this canvas because the canvas is the receiver.
// Position and failure flag are shared pointers, as both are used long after this function has
// returned.
void Canvas::addPictureFilesAt(const QStringList &files, const QPoint &position)
{
    if (files.isEmpty())
        return;
    auto *loader = new IQLoadImageThread(files);
    auto next = std::make_shared<QPoint>(position);
    auto failed = std::make_shared<bool>(false);
    connect(loader, &IQLoadImageThread::loaded, this,
            [this, next, failed](int, const QString &file, const QImage &image) {
                if (image.isNull()) {
                    *failed = true;
                    return;
                }
                PictureContent *picture = createPictureContent(*next, false);
                // Only a picture that was added moves the next position on. Three good files
                // dropped at (100, 100) land at 100, 130 and 160 on both axes; a failed one in
                // between leaves no gap.
                if (picture->loadImage(file, image, true, true, false)) {
                    *next += QPoint(30, 30);
                } else {
                    m_contents.removeAll(picture);
                    delete picture;
                }
            });
    // A picture that cannot be read, or is too large, is left out; the user is told once per drop.
    // The message waits for the event loop: a drop is still being handled when the loader ends.
    connect(loader, &QThread::finished, this, [failed] {
        if (*failed)
            QTimer::singleShot(0, [] {
                QMessageBox::warning(nullptr, tr("Error"), tr("Failed to load file."), QMessageBox::Ok);
            });
    });
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    // Finished loaders delete themselves and leave null pointers behind; these are swept out
    // before the new one is added. The list exists so that the destructor can abort loaders that
    // are still running.
    m_loaders.removeAll(QPointer<IQLoadImageThread>());
    m_loaders.append(loader);
    // Started after the connections are made, so no signal can be missed.
    loader->start();
}

void Canvas::keyPressEvent(QKeyEvent *event)
{
    // The focused item sees the key first. A text being edited that takes Delete or Backspace as
    // typing accepts the event, and the content itself is then not removed.
    QGraphicsScene::keyPressEvent(event);
    if (event->isAccepted())
        return;
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        slotDeleteContent();
}

void Canvas::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
}

void Canvas::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->setAccepted(false);
    QGraphicsScene::mouseDoubleClickEvent(event);
}

void Canvas::paste()
{
    QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    // Text of nothing but white space is ignored; other text is inserted with its outer spaces
    // intact.
    if (text.trimmed().isEmpty())
        return;
    if (text.size() > kMaxPastedTextLength) {
        // Cut at a character boundary, so no emoji or accented letter is split.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        finder.setPosition(kMaxPastedTextLength);
        // Lengths count UTF-16 units, and an emoji may take two or more. If the limit falls inside
        // one, the cut moves back to the boundary before it. When there is no earlier boundary
        // above 0, the limit itself is used, so some text is still pasted.
        const qsizetype cut = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
        text.truncate(cut > 0 ? cut : kMaxPastedTextLength);
    }
    const QRectF r = sceneRect();
    QPoint position(roundHalfAway(r.x() + r.width() / 2), roundHalfAway(r.y() + r.height() / 2));
    // With a view the text appears at the mouse pointer; the centre of the scene is the fallback.
    if (QGraphicsView *view = firstView()) {
        const QPointF p = view->mapToScene(view->mapFromGlobal(QCursor::pos()));
        position = QPoint(roundHalfAway(p.x()), roundHalfAway(p.y()));
    }
    TextContent *content = createTextContent(position);
    content->setPlainText(text);
}

// ---- painting

void Canvas::drawDashedOutline(QPainter *painter, const QRect &rect) const
{
    QPen pen(QColor(96, 96, 96), 1);
    // Dash lengths are multiples of the pen width, so this gives 4 units of line and 6 of gap.
    pen.setDashPattern({4, 6});
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRects(&rect, 1);
    painter->restore();
}

void Canvas::drawBackground(QPainter *painter, const QRectF &exposed)
{
    // S is the whole scene and R the part of it that needs painting. Fills are limited to R, but
    // the background content is fitted to S, since fitting it to a part would change its scale
    // with each partial repaint.
    const QRect S = sceneRect().toAlignedRect();
    const QRect R = S.intersected(exposed.toAlignedRect());

    // Covers the exposed area beyond the scene as well, with both gradient stops in the same
    // colour. Source mode replaces the old pixels instead of blending. An export skips this to
    // keep its image transparent.
    if (!canvasExporting) {
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        QLinearGradient gradient(0, 0, 0, S.height());
        gradient.setColorAt(0, QColor(QStringLiteral("#222222")));
        gradient.setColorAt(1, QColor(QStringLiteral("#222222")));
        painter->fillRect(exposed, gradient);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    int fill = -1; // -1 nothing, 0 checkerboard step, 1 colour
    if (!m_backgroundContent) {
        // Without a background content, mode 0 selects the checkerboard step and mode 1 the
        // colour. With another mode only the border is drawn.
        fill = m_background.mode == 0 ? 0 : m_background.mode == 1 ? 1 : -1;
        if (fill < 0) {
            paintBorder(painter);
            return;
        }
    } else if (!m_backgroundContent->contentOpaque()
               || m_backgroundAspectMode != Qt::IgnoreAspectRatio) {
        // A fill is needed only where the background content lets something through: it has
        // transparent parts, or its aspect mode may leave bands at the sides. An opaque one
        // stretched over the scene covers everything, and fill stays -1.
        fill = m_background.mode == 0 ? 0 : m_background.mode == 1 ? 1 : -1;
    }
    // The overlay of an export holds the contents alone: the exporter fills the letterbox
    // bands and the frames' transparent pixels with the colour itself, and a fill here would
    // cover every frame.
    if (fill == 1 && !canvasExporting) {
        painter->fillRect(R, m_background.color);
    } else if (fill == 0) {
        if (canvasExporting || !m_background.checkerboard)
            painter->fillRect(R, Qt::transparent);
        else
            painter->drawTiledPixmap(R, m_checkerTile, QPoint(R.left() % 100, R.top() % 100));
    }

    // Left out of an export, where this content is also hidden as an item, so the overlay holds
    // the other contents and the border.
    if (!canvasExporting && m_backgroundContent)
        m_backgroundContent->drawContent(painter, S,
                                         Qt::AspectRatioMode(m_backgroundAspectMode));
    paintBorder(painter);
}

void Canvas::drawForeground(QPainter *, const QRectF &)
{
}

// Draws the selected edges inside the scene, in an export too. Corners are inclusive: for 640 by
// 360 with width 10 and all edges on, the top covers rows 0 to 9, the bottom 350 to 359 and the
// sides rows 10 to 349.
void Canvas::paintBorder(QPainter *painter)
{
    const CanvasBorder &b = m_border;
    if (!b.top && !b.left && !b.bottom && !b.right)
        return;
    QColor color = b.color;
    color.setAlpha(b.alpha);
    const int w = sceneSize().width();
    const int h = sceneSize().height();
    const int bw = b.width;
    auto fill = [&](int l, int t, int r, int btm) {
        painter->fillRect(QRect(QPoint(l, t), QPoint(r, btm)), color);
    };
    if (b.top)
        fill(0, 0, w - 1, bw - 1);
    if (b.bottom)
        fill(0, h - bw, w - 1, h - 1);
    // The sides stop short of the top and bottom bars, because a half-transparent colour painted
    // twice would make the corners darker.
    const int sideTop = b.top ? bw : 0;
    const int sideBottom = h - (b.bottom ? bw : 0) - 1;
    if (b.left)
        fill(0, sideTop, bw - 1, sideBottom);
    if (b.right)
        fill(w - bw, sideTop, w - 1, sideBottom);
}

// ---- rendering

void Canvas::renderScene(QPainter *painter, const QRectF &target, const QRectF &source,
                         Qt::AspectRatioMode mode, bool hideMarkers)
{
    // The selection stays as it is: while canvasExporting is set no item draws its outline or
    // handles, so the user's selection (and a curve being edited) survive the render.
    QList<QGraphicsItem *> hidden;
    // Records only items that were visible. The loop at the end then shows just these again, and
    // items hidden before, such as the background content, stay hidden.
    const auto hideForRender = [&hidden](QGraphicsItem *item) {
        if (item->isVisible()) {
            item->hide();
            hidden.append(item);
        }
    };
    if (hideMarkers)
        for (QGraphicsItem *marker : std::as_const(m_markerItems))
            hideForRender(marker);
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        // Contents on their way out (fading after removal) are no longer part of the picture.
        auto *content = dynamic_cast<AbstractContent *>(item);
        if (content && !item->parentItem() && !m_contents.contains(content))
            hideForRender(item);
        // The curve editor of a text is an editing aid like the handles.
        else if (dynamic_cast<BezierCubicItem *>(item))
            hideForRender(item);
    }

    // Set as late and reset as early as possible, since normal painting reads the same flag:
    // ButtonItem::paint() draws nothing while it is set.
    canvasExporting = true;
    render(painter, target, source, mode);
    canvasExporting = false;

    for (QGraphicsItem *item : std::as_const(hidden))
        item->show();
}

QImage Canvas::renderToImage(const QSize &size, Qt::AspectRatioMode mode, bool hideMarkers,
                             QImage::Format format)
{
    const QSize shown = sceneSize();
    const bool sceneShown = shown.width() > 1 && shown.height() > 1;
    QSize out = size;
    // A missing size falls back first to the size of the scene and then, for a scene that was
    // never sized, to the area its contents reach.
    if (out.width() <= 0 || out.height() <= 0) {
        out = sceneShown ? shown : QSize();
        if (!out.isValid() || out.isEmpty()) {
            // Never shown and never sized: keep every content in the picture all the same.
            QRectF extent;
            for (AbstractContent *content : std::as_const(m_contents))
                if (content != m_backgroundContent)
                    extent |= content->sceneBoundingRect();
            // Right and bottom edges are used, not width and height, because rendering starts at
            // the origin. A 200 by 100 content whose corner is at (100, 50) needs an image of 300
            // by 150.
            out = QSize(int(std::ceil(std::max(0.0, extent.right()))),
                        int(std::ceil(std::max(0.0, extent.bottom()))));
        }
    }
    if (out.width() <= 0 || out.height() <= 0)
        return QImage();

    QImage image(out, format);
    // An image of a size or format that cannot be allocated is null, and a painter could not be
    // opened on it.
    if (image.isNull())
        return image;
    // QImage leaves new memory uninitialised, so pixels that no content covers would otherwise
    // show noise.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    const QRectF target(0, 0, out.width(), out.height());
    // The whole scene as the view shows it, fitted into the overlay; a scene that was never
    // sized is taken at the overlay's own size.
    const QRectF source = sceneShown ? QRectF(QPointF(0, 0), QSizeF(shown)) : target;
    renderScene(&painter, target, source, mode, hideMarkers);
    painter.end();
    return image;
}

// Places the scene in the middle of an image of exactly the given size. A 1920 by 1080 scene
// fitted into 48 by 48 with its proportions kept becomes 48 by 27 and starts at row 10, as the 21
// spare rows are halved in integers.
QImage Canvas::renderFittedImage(const QSize &size, Qt::AspectRatioMode mode, bool hideMarkers,
                                 QImage::Format format)
{
    QImage image(size, format);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    const QSize sceneSizeNow = sceneRect().toAlignedRect().size();
    // A scene without area gives a fully transparent image of the requested size rather than a
    // null one.
    if (sceneSizeNow.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    const QSize scaled = sceneSizeNow.scaled(size, mode);
    const QRectF target((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2,
                        scaled.width(), scaled.height());
    // The proportions are already settled in the target rectangle, so render() is told to ignore
    // them.
    renderScene(&painter, target, sceneRect(), Qt::IgnoreAspectRatio, hideMarkers);
    painter.end();
    return image;
}

// ---- XML form

namespace {
// Stores the three colour components as child elements; the alpha value is not written.
void appendColor(QDomElement &parent, const QString &name, const QColor &color)
{
    QDomDocument doc = parent.ownerDocument();
    QDomElement element = doc.createElement(name);
    XmlForm::appendText(element, QStringLiteral("red"), QString::number(color.red()));
    XmlForm::appendText(element, QStringLiteral("green"), QString::number(color.green()));
    XmlForm::appendText(element, QStringLiteral("blue"), QString::number(color.blue()));
    parent.appendChild(element);
}

// The colour of a "red", "green", "blue" element; fallback when a component is out of range.
QColor readColor(const QDomElement &parent, const QString &name, const QColor &fallback)
{
    const QDomElement element = parent.firstChildElement(name);
    const int r = XmlForm::toInt(XmlForm::childText(element, QStringLiteral("red")));
    const int g = XmlForm::toInt(XmlForm::childText(element, QStringLiteral("green")));
    const int b = XmlForm::toInt(XmlForm::childText(element, QStringLiteral("blue")));
    // The cast turns a negative number into a very large one, so a single comparison per component
    // catches both ends of the range.
    if (uint(r) > 255 || uint(g) > 255 || uint(b) > 255)
        return fallback;
    return QColor(r, g, b);
}
} // namespace

// Writes contents in list order, from bottom to top. readElement() adds them in the same order,
// and addContent() then rebuilds the same stacking.
void Canvas::writeElement(QDomElement &parent)
{
    QDomDocument doc = parent.ownerDocument();

    QDomElement background = doc.createElement(QStringLiteral("background"));
    XmlForm::appendText(background, QStringLiteral("mode"), QString::number(m_background.mode));
    QDomElement properties = doc.createElement(QStringLiteral("back-properties"));
    properties.setAttribute(QStringLiteral("ratio"), m_backgroundAspectMode);
    background.appendChild(properties);
    appendColor(background, QStringLiteral("background-color"), m_background.color);
    // The border colour is stored under the name foreground-color, which readElement() reads back
    // into m_border.
    appendColor(background, QStringLiteral("foreground-color"), m_border.color);
    parent.appendChild(background);

    QDomElement list = doc.createElement(QStringLiteral("content"));
    parent.appendChild(list);
    for (AbstractContent *content : std::as_const(m_contents)) {
        QDomElement element = doc.createElement(QStringLiteral("abstract"));
        list.appendChild(element);
        content->writeElement(element, m_dir);
        // An empty child element marks the background; its presence alone is what readElement()
        // tests.
        if (content == m_backgroundContent)
            element.appendChild(doc.createElement(QStringLiteral("set-as-background")));
    }

    // A small picture of the canvas without markers, stored as Base64 text because XML cannot hold
    // raw PNG bytes.
    const QImage preview =
        renderFittedImage(QSize(48, 48), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    if (!preview.isNull()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        preview.save(&buffer, "PNG");
        QDomElement element = doc.createElement(QStringLiteral("preview"));
        element.appendChild(doc.createCDATASection(QString::fromLatin1(bytes.toBase64())));
        parent.appendChild(element);
    }
    // Once written into the document, the present state counts as saved.
    m_modified = false;
}

void Canvas::readElement(const QDomElement &parent)
{
    // Reading replaces the contents instead of adding to them.
    clearContents();

    QDomElement background = parent.firstChildElement(QStringLiteral("background"));
    // The element desk is read as a second name for background when the latter is absent.
    if (background.isNull())
        background = parent.firstChildElement(QStringLiteral("desk"));
    if (!background.isNull()) {
        const QDomElement mode = background.firstChildElement(QStringLiteral("mode"));
        if (!mode.isNull())
            m_background.mode = XmlForm::toInt(mode.text());
        const QDomElement properties = background.firstChildElement(QStringLiteral("back-properties"));
        if (!properties.isNull()) {
            const int ratio = XmlForm::toInt(properties.attribute(QStringLiteral("ratio")));
            // Valid ratios run from 0 to 2, the values of Qt::AspectRatioMode. Anything else, such
            // as 7, becomes KeepAspectRatio, so the cast in drawBackground() gets a real
            // enumerator.
            m_backgroundAspectMode = ratio >= Qt::IgnoreAspectRatio
                    && ratio <= Qt::KeepAspectRatioByExpanding
                ? ratio
                : int(Qt::KeepAspectRatio);
        }
        // A colour that is no colour leaves the default in place.
        m_background.color =
            readColor(background, QStringLiteral("background-color"), CanvasBackground().color);
        m_border.color = readColor(background, QStringLiteral("foreground-color"), CanvasBorder().color);
    }

    const QDomElement list = parent.firstChildElement(QStringLiteral("content"));
    for (QDomElement element = list.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        AbstractContent *content = nullptr;
        if (element.tagName() == QLatin1String("picture"))
            content = createPictureContent(QPoint(0, 0), false);
        else if (element.tagName() == QLatin1String("text"))
            content = createTextContent(QPoint(0, 0));
        else
            continue;
        // A content that cannot be read is dropped and loading goes on with the next element.
        if (!content->readElement(element, m_dir)) {
            m_contents.removeAll(content);
            delete content;
            continue;
        }
        // If several contents carry the mark, the first one becomes the background and the rest
        // stay ordinary contents.
        if (!element.firstChildElement(QStringLiteral("set-as-background")).isNull()
            && !m_backgroundContent)
            setBackgroundContent(content);
    }

    // Has to come after the loop, because addContent() and setBackgroundContent() both set the
    // flag, and a canvas just loaded should not count as changed.
    m_modified = false;
    update();
    emitSceneSizeChanged();
}
