/*
 * Shows a picture or movie frame as one pixmap item in the middle of a very large scene, and
 * zooms, pans and fits by changing the item's scale and the view's hidden scroll bars. A new
 * picture passes through placeItem, updateMinScale and fitNewImage in that order, because the
 * scale limits depend on the pixmap's size and the fits are clamped to them. Interactive zooms and
 * scrolls are followed by centerIfNecessary and snapToEdges. Movies advance by a single-shot timer
 * that is armed again after each frame. scalingRequested asks for a pixmap in the displayed size.
 */
#include "viewers/GraphicsImageViewer.h"

#include "media/QMovieProxy.h"

#include <QApplication>
#include <QCursor>
#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QTimeLine>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor kBackdrop(QStringLiteral("#222222"));
// The scene is far larger than a usual picture, so the scroll bars have room to place any part of
// it anywhere in the view.
constexpr qreal kSceneSize = 200000;
// resizeEvent restarts the timer on each resize, so the scaling request goes out 80 ms after the
// last one and not during the drag of a window edge.
constexpr int kScalingDelayMs = 80;

// Movies travel through queued signals as "QMovieProxy*".
const int movieProxyMetaType = qRegisterMetaType<QMovieProxy *>("QMovieProxy*");

} // namespace

GraphicsImageViewer::GraphicsImageViewer(QWidget *parent)
    : QGraphicsView(parent)
{
    Q_UNUSED(movieProxyMetaType);
    pixmapItem = new QGraphicsPixmapItem;
    // The picture takes no mouse buttons, so mousePressEvent can tell a press on another scene
    // item, which that item accepts, from a press on the picture.
    pixmapItem->setAcceptedMouseButtons(Qt::NoButton);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // The view fills its whole viewport with the scene's background, so Qt need not erase it
    // before painting.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    grabGesture(Qt::PinchGesture);
    dpr = devicePixelRatioF();
    rightDragThreshold = int(dpr * 4);

    scrollTimeLineX = new QTimeLine(1000, this);
    scrollTimeLineY = new QTimeLine(1000, this);
    for (QTimeLine *line : { scrollTimeLineX, scrollTimeLineY }) {
        line->setDuration(scrollAnimationDuration);
        line->setUpdateInterval(scrollTimeLineUpdateInterval);
        line->setEasingCurve(QEasingCurve::OutSine);
        // A time line that runs to its end emits finished, one that is stopped does not. This is
        // how the final position of a smooth scroll gets saved under a view lock.
        connect(line, &QTimeLine::finished, this, &GraphicsImageViewer::onScrollTimelineFinished);
    }
    connect(scrollTimeLineX, &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToX);
    connect(scrollTimeLineY, &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToY);

    animationTimer = new QTimer(this);
    animationTimer->setSingleShot(true);
    connect(animationTimer, &QTimer::timeout, this, &GraphicsImageViewer::onAnimationTimer,
            Qt::UniqueConnection);
    scaleTimer = new QTimer(this);
    scaleTimer->setSingleShot(true);
    scaleTimer->setInterval(kScalingDelayMs);
    connect(scaleTimer, &QTimer::timeout, this, &GraphicsImageViewer::requestScaling);

    pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    pixmapItem->setScale(1.0);
    // The bars are hidden but still hold the view position: panning, centring and smooth scrolling
    // all work by setting their values.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    scene = new QGraphicsScene;
    scene->setSceneRect(0, 0, kSceneSize, kSceneSize);
    scene->setBackgroundBrush(kBackdrop);
    scene->addItem(pixmapItem);
    setFrameShape(QFrame::NoFrame);
    setScene(scene);

    auto emitPosition = [this](int) {
        emit positionChanged(horizontalScrollBar()->value(), verticalScrollBar()->value());
    };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, emitPosition);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, emitPosition);

    // Must come last: it uses the scene, the item, the time lines and the scale timer created
    // above.
    readSettings();
}

GraphicsImageViewer::~GraphicsImageViewer()
{
    animationTimer->stop();
    scaleTimer->stop();
    movie.reset();
    pixmapData.reset();
    // The view does not own its scene, so the scene is detached first and then deleted by hand.
    setScene(nullptr);
    delete scene; // deletes the item with it
}

// ---- state queries -----------------------------------------------------------------------------

ImageFitMode GraphicsImageViewer::fitMode() const { return imageFitMode; }

QRect GraphicsImageViewer::viewImageRect() const
{
    const QRectF r = pixmapItem->sceneBoundingRect();
    return QRect(mapFromScene(r.topLeft()), mapFromScene(QPointF(r.left() + r.width(), r.top() + r.height())));
}

float GraphicsImageViewer::currentScale() const { return float(pixmapItem->scale()); }

QSize GraphicsImageViewer::sourceSize() const { return pixmapData ? pixmapData->size() : QSize(0, 0); }

bool GraphicsImageViewer::hasImage() const { return pixmapData && !pixmapData->isNull(); }

bool GraphicsImageViewer::fitsAtOriginalSize() const
{
    // Compares in device pixels: a view 500 units wide at a ratio of 2 holds a pixmap 1000 pixels
    // wide. Without a picture the answer is true.
    if (!pixmapData)
        return true;
    return width() * dpr >= pixmapData->width() && height() * dpr >= pixmapData->height();
}

ScalingFilter GraphicsImageViewer::scalingFilter() const { return filter; }

QWidget *GraphicsImageViewer::widget() { return this; }

QPixmap GraphicsImageViewer::pixmap() const { return pixmapData ? *pixmapData : QPixmap(); }

QImage GraphicsImageViewer::image() const { return pixmapData ? pixmapData->toImage() : QImage(); }

bool GraphicsImageViewer::hasAnimation() const { return movie != nullptr; }

bool GraphicsImageViewer::isAnimationRunning() const { return animationTimer->isActive(); }

void GraphicsImageViewer::enableInteraction() { interactionEnabled = true; }

void GraphicsImageViewer::disableInteraction() { interactionEnabled = false; }

double GraphicsImageViewer::minScale() const { return minScaleValue; }

double GraphicsImageViewer::maxScale() const { return maxScaleValue; }

QSize GraphicsImageViewer::scaledImageSize() const
{
    if (!hasImage())
        return QSize(0, 0);
    // The result is in view units, not device pixels: a pixmap 800 pixels wide at a ratio of 2 and
    // scale 0.5 is 200 wide.
    const double s = pixmapItem->scale();
    return QSize(int(std::lround(pixmapData->width() / dpr * s)), int(std::lround(pixmapData->height() / dpr * s)));
}

bool GraphicsImageViewer::scaledImageFits() const
{
    if (!hasImage())
        return true;
    const QSize sz = scaledImageSize();
    return sz.width() <= width() && sz.height() <= height();
}

bool GraphicsImageViewer::lockZoomEnabled() const { return lockMode == LockZoom; }

bool GraphicsImageViewer::lockViewEnabled() const { return lockMode == LockView; }

int GraphicsImageViewer::imageScrolling() const { return SCROLL_BY_SCROLLBARS; }

// applyScale takes a float, so a scale comes back slightly rounded: 0.2 returns as about
// 0.200000003. The tolerance makes such values count as equal.
bool GraphicsImageViewer::sameScale(double a, double b) const { return std::abs(a - b) < 1e-6; }

// ---- showing pictures --------------------------------------------------------------------------

bool GraphicsImageViewer::openPixmap(const QPixmap &newPixmap)
{
    // The old picture is closed before the check, so a null pixmap leaves the viewer empty.
    // replacePixmap and swapPixmap keep the old picture in that case.
    closeImage();
    if (newPixmap.isNull())
        return false;
    showPixmap(newPixmap, true);
    return true;
}

void GraphicsImageViewer::replacePixmap(const QPixmap &newPixmap)
{
    if (newPixmap.isNull())
        return;
    // Changes the pixels alone: scale, scroll position, fit mode and scale limits stay as they
    // were.
    placeItem(newPixmap, false);
    pixmapItem->update();
}

void GraphicsImageViewer::swapPixmap(const QPixmap &newPixmap)
{
    if (newPixmap.isNull())
        return;
    // Clears the item and goes back to scale 1 and the scene centre, so the new picture is fitted
    // from a known state. Unlike closeImage, it leaves a movie and running scroll animations
    // alone.
    pixmapItem->setPixmap(QPixmap());
    pixmapItem->setScale(1.0);
    pixmapData.reset();
    moveCenterBy(sceneCenter() - viewCenter());
    viewport()->update();
    showPixmap(newPixmap, true);
}

void GraphicsImageViewer::placeItem(const QPixmap &newPixmap, bool touchSmoothing)
{
    pixmapData = std::make_unique<QPixmap>(newPixmap);
    // The ratio must be set before the item gets the pixmap, since the item's bounding rectangle
    // is the pixel size divided by it.
    pixmapData->setDevicePixelRatio(dpr);
    pixmapItem->setPixmap(*pixmapData);
    if (touchSmoothing)
        pixmapItem->setTransformationMode(filter != QI_FILTER_NEAREST ? Qt::SmoothTransformation
                                                                      : Qt::FastTransformation);
    pixmapItem->show();
    // Puts the middle of the picture on the scene centre. At a ratio of 2, an 800 x 600 pixmap
    // covers 400 x 300 units and gets the offset 99800, 99850.
    pixmapItem->setOffset(kSceneSize / 2 - pixmapData->width() / (2 * dpr),
                          kSceneSize / 2 - pixmapData->height() / (2 * dpr));
    // Needs the offset set above, because the bounding rectangle includes it. With the origin in
    // the middle, scaling leaves the picture centred in the scene.
    pixmapItem->setTransformOriginPoint(pixmapItem->boundingRect().center());
}

void GraphicsImageViewer::showPixmap(const QPixmap &newPixmap, bool touchSmoothing)
{
    placeItem(newPixmap, touchSmoothing);
    updateMinScale();
    fitNewImage();
    requestScaling();
    viewport()->update();
}

void GraphicsImageViewer::fitNewImage()
{
    // FIT_FREE names no fit that could be applied to a new picture, so the default replaces it
    // even when the mode is to be kept.
    if (!keepFitMode || imageFitMode == FIT_FREE)
        imageFitMode = defaultFitMode;
    // A lock overrides the fit modes: the picture opens at the locked scale, and a view lock also
    // brings back the relative position. The zoom must come first, as restoreViewPosition measures
    // the scaled picture.
    if (lockMode != LockNone) {
        imageFitMode = FIT_FREE;
        zoomTo(lockedScale);
        if (lockMode == LockView)
            restoreViewPosition();
    } else {
        applyFitMode();
    }
}

void GraphicsImageViewer::closeImage()
{
    stopScrollAnimations();
    pixmapItem->setPixmap(QPixmap());
    pixmapItem->setScale(1.0);
    pixmapData.reset();
    // Must run before the movie is released: without a movie stopAnimation returns early and would
    // leave the timer running.
    stopAnimation();
    movie.reset();
    moveCenterBy(sceneCenter() - viewCenter());
    viewport()->update();
}

// ---- scale limits and fits ---------------------------------------------------------------------

void GraphicsImageViewer::updateMinScale()
{
    if (!hasImage())
        return;
    // The smaller ratio lets the whole picture fit. A 2000 x 1000 pixmap in a 1000 x 800 view at
    // ratio 1 gives min(0.5, 0.8) = 0.5. A 100 x 100 one gives 8, which an expand limit of 4 cuts
    // to 4.
    fitWindowScaleValue = std::min(width() * dpr / pixmapData->width(), height() * dpr / pixmapData->height());
    if (expandImageFlag)
        fitWindowScaleValue = std::min(fitWindowScaleValue, expandLimit);
    // A picture that fits at its original size cannot be zoomed below 1.0, a larger one not below
    // its window fit.
    minScaleValue = fitsAtOriginalSize() ? 1.0 : fitWindowScaleValue;
    // Lowers the limit to the locked scale, as applyScale would otherwise raise the next picture
    // above it.
    if (lockMode != LockNone && minScaleValue > lockedScale)
        minScaleValue = lockedScale;
    emit scaleRangeChanged(minScaleValue, maxScaleValue);
}

void GraphicsImageViewer::applyFitMode()
{
    switch (imageFitMode) {
    case FIT_WINDOW:
        fitWindow();
        break;
    case FIT_WIDTH:
        fitWidth();
        break;
    case FIT_ORIGINAL:
        zoomTo(1.0);
        break;
    default:
        break;
    }
}

void GraphicsImageViewer::fitWindow()
{
    if (!hasImage())
        return;
    // A small picture is shown at its original size unless enlarging is switched on.
    if (fitsAtOriginalSize() && !expandImageFlag) {
        zoomTo(1.0);
        return;
    }
    pixmapItem->show();
    // Skipping an equal scale avoids a needless scaleChanged signal. The centring below still
    // runs, since the view may have been scrolled or resized.
    if (!sameScale(pixmapItem->scale(), fitWindowScaleValue))
        applyScale(float(fitWindowScaleValue));
    moveCenterBy(pixmapItem->sceneBoundingRect().center() - viewCenter());
}

void GraphicsImageViewer::fitWidth()
{
    if (!hasImage())
        return;
    // Device pixels of the view per pixmap pixel: a 1000 unit wide view at ratio 1 and a 200 pixel
    // wide picture give 5, which an expand limit of 4 reduces to 4.
    double s = dpr * width() / pixmapData->width();
    if (!expandImageFlag && s > 1.0)
        s = 1.0;
    if (s > expandLimit)
        s = expandLimit;
    if (!sameScale(pixmapItem->scale(), s))
        applyScale(float(s));
    centerIfNecessary();
    // A picture taller than the view is shown from its top edge, not from its middle.
    if (scaledImageSize().height() > height())
        moveCenterBy(QPointF(0, pixmapItem->sceneBoundingRect().top() - mapToScene(0, 0).y()));
    snapToEdges();
}

// ---- zoom --------------------------------------------------------------------------------------

void GraphicsImageViewer::applyScale(float requested)
{
    if (!hasImage())
        return;
    // Requests outside the range are clamped and not refused, so the emitted scale can differ from
    // the requested one. The minimum must not exceed the maximum here.
    const double s = std::clamp(double(requested), minScaleValue, maxScaleValue);
    pixmapItem->setScale(s);
    // Runs after setScale because the choice of smoothing depends on the item's current scale.
    applySmoothing();
    pixmapItem->show();
    emit scaleChanged(s);
}

// Remembers a view point and the spot of the picture under it. Call it before the scale changes,
// since zoomAnchored uses the pair to bring that spot back.
void GraphicsImageViewer::setZoomAnchor(const QPointF &viewPoint)
{
    zoomAnchorView = viewPoint;
    zoomAnchorItem = pixmapItem->mapFromScene(viewportTransform().inverted().map(viewPoint));
}

void GraphicsImageViewer::zoomAnchored(double s)
{
    if (sameScale(s, pixmapItem->scale()))
        return;
    applyScale(float(s));
    // Finds where the remembered spot went and scrolls by the difference. A spot at view x 600,
    // 100 right of the picture's centre, moves to 700 when the scale goes from 1 to 2, so the view
    // scrolls by 100 and it is back at 600.
    const QPointF now = viewportTransform().map(pixmapItem->mapToScene(zoomAnchorItem));
    moveCenterBy(now - zoomAnchorView);
    requestScaling();
}

void GraphicsImageViewer::zoomTo(double s)
{
    if (!hasImage())
        return;
    bool over = false;
    // Mode 0 shows a tall picture from its top, mode 2 keeps the spot under the pointer, and other
    // values keep the middle of the view.
    switch (zoomAnchorMode) {
    case 0:
        applyScale(float(s));
        centerIfNecessary();
        if (scaledImageSize().height() > height())
            moveCenterBy(QPointF(0, pixmapItem->sceneBoundingRect().top() - mapToScene(0, 0).y()));
        break;
    case 2:
        setZoomAnchor(pointerPosition(&over));
        zoomAnchored(s);
        centerIfNecessary();
        break;
    default:
        setZoomAnchor(QPointF((width() - 1) / 2.0, (height() - 1) / 2.0));
        zoomAnchored(s);
        centerIfNecessary();
        break;
    }
    snapToEdges();
}

void GraphicsImageViewer::updateFitModeAfterZoom()
{
    // A zoom that lands on the window fit counts as FIT_WINDOW, so later resizes keep fitting the
    // picture. With FIT_FREE a resize leaves the scale alone.
    imageFitMode = sameScale(pixmapItem->scale(), fitWindowScaleValue) ? FIT_WINDOW : FIT_FREE;
}

// Takes the new scale itself, not a factor; stepZoomAtPointer takes a factor.
void GraphicsImageViewer::stepZoom(double s)
{
    setZoomAnchor(QPointF((width() - 1) / 2.0, (height() - 1) / 2.0));
    zoomAnchored(s);
    centerIfNecessary();
    snapToEdges();
    updateFitModeAfterZoom();
}

void GraphicsImageViewer::zoomIn() { stepZoom(pixmapItem->scale() * (1.0 + zoomStepValue)); }

// In and out are not exact opposites: with a step of 0.2, scale 1.0 goes to 1.2 and then back to
// 0.96.
void GraphicsImageViewer::zoomOut() { stepZoom(pixmapItem->scale() * (1.0 - zoomStepValue)); }

void GraphicsImageViewer::zoom(float s) { stepZoom(s); }

void GraphicsImageViewer::stepZoomAtPointer(double factor)
{
    bool over = false;
    const QPoint p = pointerPosition(&over);
    // With the pointer outside the view there is no spot to hold, so the zoom is anchored at the
    // middle.
    if (!over) {
        stepZoom(pixmapItem->scale() * factor);
        return;
    }
    setZoomAnchor(p);
    zoomAnchored(pixmapItem->scale() * factor);
    updateFitModeAfterZoom();
    centerIfNecessary();
    snapToEdges();
}

void GraphicsImageViewer::zoomInCursor() { stepZoomAtPointer(1.0 + zoomStepValue); }

void GraphicsImageViewer::zoomOutCursor() { stepZoomAtPointer(1.0 - zoomStepValue); }

QPoint GraphicsImageViewer::pointerPosition(bool *over) const
{
    // During a wheel event the position comes from the event itself, as the cursor may have moved
    // on since it was sent.
    const QPoint p = wheelInProgress ? wheelPointer : mapFromGlobal(QCursor::pos());
    if (over)
        *over = rect().contains(p);
    return p;
}

void GraphicsImageViewer::setZoomStep(double step) { zoomStepValue = step; }

void GraphicsImageViewer::setZoomStep() { zoomStepValue = 0.05; }

// ---- view placement ----------------------------------------------------------------------------

QPointF GraphicsImageViewer::viewCenter() const
{
    // The pixels of a view 1000 wide run from 0 to 999, so its middle is 499.5.
    return viewportTransform().inverted().map(QPointF((width() - 1) / 2.0, (height() - 1) / 2.0));
}

QPointF GraphicsImageViewer::sceneCenter() const { return scene->sceneRect().center(); }

void GraphicsImageViewer::moveCenterBy(const QPointF &delta)
{
    // The view has no transform of its own, so a scene distance is a scroll distance.
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    // Scroll bars hold whole numbers, so the distance is rounded. A positive x moves the view
    // right, which makes the picture go left on screen.
    h->setValue(h->value() + int(std::lround(delta.x())));
    v->setValue(v->value() + int(std::lround(delta.y())));
}

void GraphicsImageViewer::centerIfNecessary()
{
    if (!hasImage())
        return;
    QPointF c = viewCenter();
    const QSize sz = scaledImageSize();
    // Each axis is treated alone: a 1200 x 600 picture in a 1000 x 800 view is centred vertically
    // and keeps its horizontal position.
    if (width() >= sz.width())
        c.setX(sceneCenter().x());
    if (height() >= sz.height())
        c.setY(sceneCenter().y());
    moveCenterBy(c - viewCenter());
}

void GraphicsImageViewer::snapToEdges()
{
    if (!hasImage())
        return;
    const QRectF r = viewportTransform().mapRect(pixmapItem->sceneBoundingRect());
    const double W = width() - 1;
    const double H = height() - 1;
    double dx = 0;
    double dy = 0;
    // Closes a gap beside a picture larger than the view. In a view 1000 wide, a left edge at 30
    // gives dx = 30 and moves to 0; a right edge at 980 gives dx = 980 - 1000 = -20 and moves to
    // 1000. A picture that fits is left to centerIfNecessary.
    if (r.right() - r.left() > W) {
        if (r.left() > 0)
            dx = r.left();
        else if (r.right() <= W)
            dx = r.right() - (W + 1);
    }
    if (r.bottom() - r.top() > H) {
        if (r.top() > 0)
            dy = r.top();
        else if (r.bottom() <= H)
            dy = r.bottom() - (H + 1);
    }
    if (dx != 0 || dy != 0)
        moveCenterBy(QPointF(dx, dy));
}

void GraphicsImageViewer::scrollToPosition(int x, int y)
{
    // A running time line would overwrite the new position with its next frame.
    stopScrollAnimations();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    centerIfNecessary();
    snapToEdges();
    if (lockMode == LockView)
        saveViewPosition();
}

// ---- smooth scrolling --------------------------------------------------------------------------

void GraphicsImageViewer::stopScrollAnimations()
{
    scrollTimeLineX->stop();
    scrollTimeLineY->stop();
}

void GraphicsImageViewer::scroll(QTimeLine *line, QScrollBar *bar, int direction)
{
    const int v = bar->value();
    int target = v + direction * scrollStep;
    if (line->state() == QTimeLine::Running) {
        const int end = line->endFrame();
        // A repeated scroll in the same direction continues from the old goal, not from the
        // current value. With a step of 100 and an acceleration of 2, a bar at 1040 on its way to
        // 1100 gets the target 1300. After a change of direction the target is counted from the
        // current value.
        if ((direction > 0 && end >= v) || (direction < 0 && end <= v))
            target = end + direction * int(scrollStep * scrollAcceleration);
    }
    line->stop();
    line->setFrameRange(v, target);
    line->start();
    if (lockMode == LockView)
        saveViewPosition();
}

void GraphicsImageViewer::scrollUp() { scroll(scrollTimeLineY, verticalScrollBar(), -1); }

void GraphicsImageViewer::scrollDown() { scroll(scrollTimeLineY, verticalScrollBar(), 1); }

void GraphicsImageViewer::scrollLeft() { scroll(scrollTimeLineX, horizontalScrollBar(), -1); }

void GraphicsImageViewer::scrollRight() { scroll(scrollTimeLineX, horizontalScrollBar(), 1); }

void GraphicsImageViewer::scrollToX(int x)
{
    horizontalScrollBar()->setValue(x);
    // Corrects the position on each frame, so a target beyond the picture's edge leaves the view
    // resting at that edge.
    centerIfNecessary();
    snapToEdges();
    viewport()->update();
    // Lets the repaint happen now, within the frame. User input stays queued, but timers and other
    // events can run inside this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void GraphicsImageViewer::scrollToY(int y)
{
    verticalScrollBar()->setValue(y);
    centerIfNecessary();
    snapToEdges();
    viewport()->update();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void GraphicsImageViewer::onScrollTimelineFinished()
{
    if (lockMode == LockView)
        saveViewPosition();
}

// ---- locks -------------------------------------------------------------------------------------

void GraphicsImageViewer::toggleLockZoom()
{
    if (!hasImage())
        return;
    if (lockMode != LockZoom) {
        lockMode = LockZoom;
        // The scale taken here is what fitNewImage gives to the next picture; later zooming does
        // not update it. The same holds for the view lock.
        lockedScale = pixmapItem->scale();
        imageFitMode = FIT_FREE;
    } else {
        lockMode = LockNone;
    }
}

void GraphicsImageViewer::toggleLockView()
{
    if (!hasImage())
        return;
    if (lockMode != LockView) {
        lockMode = LockView;
        lockedScale = pixmapItem->scale();
        imageFitMode = FIT_FREE;
        saveViewPosition();
    } else {
        lockMode = LockNone;
    }
}

void GraphicsImageViewer::saveViewPosition()
{
    if (!hasImage())
        return;
    const QPointF c = viewCenter();
    const QRectF r = pixmapItem->sceneBoundingRect();
    // Stores the view centre as a fraction of the scaled picture, so it carries over to one of
    // another size: 0.25 stands for a quarter of the way across. Clamping covers a centre that
    // lies outside the picture.
    lockedViewPos = QPointF(std::clamp((c.x() + 1 - r.x()) / r.width(), 0.0, 1.0),
                            std::clamp((c.y() + 1 - r.y()) / r.height(), 0.0, 1.0));
}

void GraphicsImageViewer::restoreViewPosition()
{
    const QRectF r = pixmapItem->sceneBoundingRect();
    const QPointF target(r.x() + r.width() * lockedViewPos.x(), r.y() + r.height() * lockedViewPos.y());
    moveCenterBy(target - viewCenter());
    // The next picture may be smaller or shaped differently, so the restored position can leave
    // gaps that must be closed.
    centerIfNecessary();
    snapToEdges();
}

// ---- smoothing and scaling requests ------------------------------------------------------------

void GraphicsImageViewer::applySmoothing()
{
    const double s = pixmapItem->scale();
    bool smooth;
    // The order of the tests sets the priority: fast scaling during a right-button zoom beats
    // everything, and a movie follows its own setting and ignores the filter.
    if (forceFastScale)
        smooth = false;
    else if (movie)
        smooth = smoothAnimatedImages && (s <= 1.0 || smoothUpscaling);
    else if (s > 1.0 && !smoothUpscaling)
        smooth = false;
    else
        smooth = filter != QI_FILTER_NEAREST;
    pixmapItem->setTransformationMode(smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

void GraphicsImageViewer::requestScaling()
{
    if (!hasImage() || movie)
        return;
    const double s = pixmapItem->scale();
    // Nothing is requested at the original size, for enlargements while smooth upscaling is off,
    // or from the request limit upwards.
    if (sameScale(s, 1.0) || !(smoothUpscaling || s < 1.0) || !(s < scalingRequestLimit))
        return;
    const QSize sz = scaledImageSize();
    // The size goes out in device pixels: 200 view units at a ratio of 2 become 400.
    emit scalingRequested(QSize(int(std::lround(sz.width() * dpr)), int(std::lround(sz.height() * dpr))), filter);
}

// ---- settings slots ----------------------------------------------------------------------------

void GraphicsImageViewer::setFitMode(ImageFitMode mode)
{
    // Drops a pending delayed request, since a fresh one is made below with the new scale.
    scaleTimer->stop();
    stopScrollAnimations();
    imageFitMode = mode;
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::setFitOriginal() { setFitMode(FIT_ORIGINAL); }

void GraphicsImageViewer::setFitWidth() { setFitMode(FIT_WIDTH); }

void GraphicsImageViewer::setFitWindow() { setFitMode(FIT_WINDOW); }

void GraphicsImageViewer::readSettings()
{
    expandLimit = 4.0;
    expandImageFlag = true;
    smoothAnimatedImages = true;
    smoothUpscaling = true;
    keepFitMode = false;
    zoomStepValue = 0.2;
    defaultFitMode = FIT_WINDOW;
    zoomAnchorMode = 1;
    // The values above feed the calls from here on: the limits need the expand settings, and the
    // final fit needs the limits. That fit also puts the viewer back into window mode.
    onFullscreenModeChanged(fullscreen);
    if (hasImage())
        updateMinScale();
    setScalingFilter(QI_FILTER_BILINEAR);
    setFitMode(FIT_WINDOW);
}

void GraphicsImageViewer::setExpandImage(bool mode)
{
    expandImageFlag = mode;
    if (hasImage()) {
        // The switch decides whether the window fit is capped, so the limits are renewed before
        // the fit uses them.
        updateMinScale();
        applyFitMode();
    }
    requestScaling();
}

void GraphicsImageViewer::show()
{
    // Tracking stays off until the widget is shown, so moves without a pressed button are not
    // reported in between.
    setMouseTracking(false);
    QGraphicsView::show();
    setMouseTracking(true);
}

void GraphicsImageViewer::hide()
{
    setMouseTracking(false);
    QGraphicsView::hide();
}

void GraphicsImageViewer::setFilterNearest() { setScalingFilter(QI_FILTER_NEAREST); }

void GraphicsImageViewer::setFilterBilinear() { setScalingFilter(QI_FILTER_BILINEAR); }

void GraphicsImageViewer::setScalingFilter(ScalingFilter newFilter)
{
    if (newFilter == filter)
        return;
    filter = newFilter;
    applySmoothing();
    if (filter == QI_FILTER_NEAREST && hasImage())
        pixmapItem->update();
    requestScaling();
}

void GraphicsImageViewer::onFullscreenModeChanged(bool mode)
{
    fullscreen = mode;
    // Brings back the default backdrop, so a colour from setBackgroundColor lasts until the next
    // mode change.
    scene->setBackgroundBrush(kBackdrop);
}

void GraphicsImageViewer::setBackgroundColor(const QColor &color)
{
    scene->setBackgroundBrush(color);
    viewport()->update();
}

void GraphicsImageViewer::removeSceneItem(QGraphicsItem *item)
{
    // The viewer's own item cannot be removed this way. Removing another item from the scene hands
    // its ownership to the caller.
    if (item && item != pixmapItem)
        scene->removeItem(item);
}

void GraphicsImageViewer::setFrameHook(FrameHook hook, void *userData)
{
    // The hook receives a frame before frameChanged is emitted and before it is shown. The user
    // data must stay valid as long as the hook is set; a null hook switches it off.
    frameHook = hook;
    frameHookData = userData;
}

// ---- animation ---------------------------------------------------------------------------------

bool GraphicsImageViewer::openAnimation(QMovieProxy *newMovie)
{
    // On false the caller still owns the movie and the current picture stays. On success the
    // viewer takes it over, so it must not be the movie already held, which closeImage releases.
    if (!newMovie || !newMovie->isValid())
        return false;
    closeImage();
    movie.reset(newMovie);
    movie->jumpToFrame(0);
    pixmapItem->setTransformationMode(smoothAnimatedImages ? Qt::SmoothTransformation : Qt::FastTransformation);
    QPixmap frame = movie->currentPixmap();
    if (frameHook)
        frameHook(frame, frameHookData);
    emit frameChanged(movie->currentFrameNumber(), frame.toImage());
    placeItem(frame, false);
    emit durationChanged(movie->nextFrameDelay(), movie->frameCount());
    // Limits and fit need the first frame, which placeItem has just stored. Playback starts after
    // that.
    updateMinScale();
    fitNewImage();
    startAnimation();
    return true;
}

void GraphicsImageViewer::startAnimation()
{
    if (!movie || movie->frameCount() <= 1)
        return;
    // Listeners therefore see animationPaused(true) followed by animationPaused(false) on a start.
    stopAnimation();
    emit animationPaused(false);
    // The timer fires once, and showCurrentFrame arms it again with the delay of the new frame, so
    // frames can last differently.
    animationTimer->start(movie->nextFrameDelay());
}

void GraphicsImageViewer::stopAnimation()
{
    if (!movie)
        return;
    emit animationPaused(true);
    animationTimer->stop();
}

void GraphicsImageViewer::togglePlayback()
{
    if (!movie)
        return;
    if (animationTimer->isActive())
        stopAnimation();
    else
        startAnimation();
}

void GraphicsImageViewer::setLoopPlayback(bool mode)
{
    // Turning looping on sets a movie going that had stopped at its end: the next tick finds the
    // last frame and jumps to the first. It also resumes a paused movie.
    if (movie && mode && !loopPlaybackFlag)
        startAnimation();
    loopPlaybackFlag = mode;
}

void GraphicsImageViewer::onAnimationTimer()
{
    if (!movie)
        return;
    const int n = movie->currentFrameNumber();
    // Frames count from 0, so in a movie of 10 frames number 9 is the last. Without looping it
    // stays on screen.
    if (movie->frameCount() == n + 1) {
        if (!loopPlaybackFlag) {
            emit animationPaused(true);
            emit playbackFinished();
            animationTimer->stop();
            return;
        }
        movie->jumpToFrame(0);
    } else if (!movie->jumpToNextFrame()) {
        stopAnimation();
        return;
    }
    showCurrentFrame(true);
}

void GraphicsImageViewer::showCurrentFrame(bool restartTimer)
{
    QPixmap frame = movie->currentPixmap();
    if (frameHook)
        frameHook(frame, frameHookData);
    emit frameChanged(movie->currentFrameNumber(), frame.toImage());
    // A frame of the same size replaces the pixels and keeps zoom and position. A different size
    // is fitted like a new picture, and a null frame leaves the previous one visible.
    if (hasImage() && frame.size() == pixmapData->size()) {
        placeItem(frame, false);
        pixmapItem->update();
    } else if (!frame.isNull()) {
        showPixmap(frame, true);
    }
    if (restartTimer)
        animationTimer->start(movie->nextFrameDelay());
}

bool GraphicsImageViewer::showAnimationFrame(int frame)
{
    if (!movie || frame < 0 || frame >= movie->frameCount())
        return false;
    if (frame != movie->currentFrameNumber()) {
        // Frames are reached by stepping forward, so going back starts over: from 7 to 3 means a
        // jump to 0 and three steps. If a step fails, the frame reached so far is shown and the
        // result is still true.
        if (frame < movie->currentFrameNumber())
            movie->jumpToFrame(0);
        while (movie->currentFrameNumber() < frame && movie->jumpToNextFrame()) {
        }
        showCurrentFrame(false);
    }
    return true;
}

void GraphicsImageViewer::nextFrame()
{
    if (!movie)
        return;
    int n = movie->currentFrameNumber() + 1;
    if (n >= movie->frameCount())
        n = 0;
    showAnimationFrame(n);
}

void GraphicsImageViewer::prevFrame()
{
    if (!movie)
        return;
    int n = movie->currentFrameNumber() - 1;
    // Going back from the first frame wraps to the last, which steps through the whole movie.
    if (n < 0)
        n = movie->frameCount() - 1;
    showAnimationFrame(n);
}

// ---- pointer input -----------------------------------------------------------------------------

bool GraphicsImageViewer::nativeMagnifyEvent(float delta, float, float)
{
    if (!interactionEnabled)
        return false;
    // The sign alone counts: each event zooms by one step, however large delta is.
    if (delta > 0)
        zoomInCursor();
    else if (delta < 0)
        zoomOutCursor();
    return true;
}

bool GraphicsImageViewer::nativeSmartMagnifyEvent(float, float, float)
{
    if (!interactionEnabled)
        return false;
    // Switches between window fit and original size. In FIT_WIDTH nothing changes, but the gesture
    // still counts as handled.
    if (imageFitMode == FIT_ORIGINAL || imageFitMode == FIT_FREE)
        setFitWindow();
    else if (imageFitMode == FIT_WINDOW)
        setFitOriginal();
    return true;
}

bool GraphicsImageViewer::nativeSwipeEvent(float, float, float) { return true; }

bool GraphicsImageViewer::handleGesture(QGestureEvent *event)
{
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (!pinch)
        return false;
    bool over = false;
    pointerPosition(&over);
    if (!over || !(pinch->changeFlags() & QPinchGesture::ScaleFactorChanged))
        return false;
    event->accept(pinch);
    // A factor of 1.05 becomes 0.05 and zooms in one step; 0.95 becomes negative and zooms out.
    if (!sameScale(pinch->scaleFactor(), 1.0))
        nativeMagnifyEvent(float(pinch->scaleFactor() - 1), 0, 0);
    return true;
}

bool GraphicsImageViewer::event(QEvent *e)
{
    if (e->type() == QEvent::Gesture) {
        handleGesture(static_cast<QGestureEvent *>(e));
        return true;
    }
    return QGraphicsView::event(e);
}

void GraphicsImageViewer::mousePressEvent(QMouseEvent *event)
{
    if (!hasImage() || !interactionEnabled) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // Ignoring the event first makes the later test meaningful: it is accepted only if a scene
    // item took the press, and then no drag begins.
    event->ignore();
    QGraphicsView::mousePressEvent(event);
    if (event->isAccepted())
        return;
    pressPoint = dragRef = event->position().toPoint();
    if (event->button() == Qt::RightButton)
        setZoomAnchor(pressPoint);
    pressInProgress = true;
    event->accept();
}

void GraphicsImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    if (!hasImage() || !interactionEnabled) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButtons buttons = event->buttons();
    // Moves without a press of our own, or during a wheel zoom, do not drag anything.
    if (!pressInProgress || dragState == DragWheelZoom) {
        if (!(buttons & (Qt::LeftButton | Qt::RightButton)))
            event->ignore();
        return;
    }
    if (buttons & Qt::LeftButton) {
        if (dragState == DragIdle) {
            // A picture that fits has nothing to pan, so the drag is watched as an attempt to pull
            // it out of the viewer.
            if (scaledImageFits()) {
                dragState = DragOutWatch;
            } else {
                dragState = DragPan;
                viewport()->setCursor(Qt::ClosedHandCursor);
            }
        }
        if (dragState == DragOutWatch) {
            if (std::abs(pos.x() - pressPoint.x()) > dragOutThreshold
                || std::abs(pos.y() - pressPoint.y()) > dragOutThreshold) {
                dragState = DragIdle;
                emit draggedOut();
            }
        } else if (dragState == DragPan && !scaledImageFits()) {
            stopScrollAnimations();
            // Reference minus position: a pointer moving 10 to the right lowers the bar by 10, and
            // the picture follows the hand.
            const QPoint delta = dragRef - pos;
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta.x());
            verticalScrollBar()->setValue(verticalScrollBar()->value() + delta.y());
            centerIfNecessary();
            snapToEdges();
            dragRef = pos;
            if (lockMode == LockView)
                saveViewPosition();
        }
        event->accept();
    } else if (buttons & Qt::RightButton) {
        if (dragState != DragRightZoom) {
            // The threshold is kept in device pixels; at a ratio of 1.5 it is 6, which is 4 view
            // units. Smaller moves still count as a click.
            if (std::abs(pos.y() - pressPoint.y()) <= rightDragThreshold / dpr)
                return;
            viewport()->setCursor(Qt::SizeVerCursor);
            dragState = DragRightZoom;
            // Smooth scaling of a large view on every move is costly, so it is off until
            // mouseReleaseEvent restores it.
            if (width() * height() > largeViewArea)
                forceFastScale = true;
        }
        const int dy = dragRef.y() - pos.y();
        // Moving up enlarges: 10 units at ratio 1 give a factor of 1.03. The reference then moves
        // along, so the next event adds its own distance. The anchor is still the one set at the
        // press.
        const double s = pixmapItem->scale() * (1.0 + dy * 0.003 * dpr);
        imageFitMode = FIT_FREE;
        dragRef = pos;
        zoomAnchored(s);
        centerIfNecessary();
        snapToEdges();
        if (sameScale(pixmapItem->scale(), fitWindowScaleValue))
            imageFitMode = FIT_WINDOW;
        event->accept();
    } else {
        event->ignore();
    }
}

void GraphicsImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before the check below, so a press cannot stay pending when interaction is disabled
    // while a button is down.
    pressInProgress = false;
    if (!interactionEnabled) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    viewport()->unsetCursor();
    if (forceFastScale) {
        forceFastScale = false;
        applySmoothing();
    }
    // No drag took place, so this was a click: the scene gets it, and ignoring it afterwards lets
    // the parent widget see it too.
    if (!hasImage() || dragState == DragIdle) {
        QGraphicsView::mouseReleaseEvent(event);
        event->ignore();
    }
    dragState = DragIdle;
}

void GraphicsImageViewer::wheelEvent(QWheelEvent *event)
{
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd || !interactionEnabled) {
        event->accept();
        return;
    }
    event->accept();
    const int dy = event->angleDelta().y();
    // This state makes mouseMoveEvent leave the picture alone if a move arrives during the zoom.
    dragState = DragWheelZoom;
    wheelPointer = event->position().toPoint();
    // Makes pointerPosition use the stored wheel position; it must be reset once the zoom is done.
    wheelInProgress = true;
    if (dy > 0)
        zoomInCursor();
    else if (dy < 0)
        zoomOutCursor();
    wheelInProgress = false;
    dragState = DragIdle;
}

void GraphicsImageViewer::keyPressEvent(QKeyEvent *event)
{
    // Accepting without calling the base class keeps keys from scrolling the view and from
    // reaching the parent.
    event->accept();
}

void GraphicsImageViewer::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (!isVisible())
        return;
    stopScrollAnimations();
    // The window fit depends on the view's size, so it is renewed before fitWindow reads it.
    if (hasImage())
        updateMinScale();
    switch (imageFitMode) {
    case FIT_WINDOW:
        fitWindow();
        break;
    case FIT_WIDTH:
        fitWidth();
        break;
    default:
        centerIfNecessary();
        snapToEdges();
        break;
    }
    viewport()->update();
    // Starting a running timer begins its delay anew, which merges a series of resizes into one
    // request.
    scaleTimer->start();
    if (lockMode == LockView)
        saveViewPosition();
}

void GraphicsImageViewer::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // Lets pending events such as a layout resize run first, so that the zoom below works with the
    // current size.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (imageFitMode == FIT_ORIGINAL)
        zoomTo(1.0);
}
