/*
 * Runs one picture viewer inside a plain widget and decides when the pointer over it is hidden.
 * Both constructors go through setUp, which makes the lasting connections, attaches the viewer and
 * turns interaction on. Opening a picture or movie passes through prepareViewer, which brings a
 * detached viewer back or stops a running animation, and then starts the hide timer. Two flags
 * steer the rest: inactive holds back several queries and signals while detached, and interactive
 * tells whether the command connections stand.
 */
#include "viewers/ImageViewerWidget.h"
#include "viewers/ViewerCommands.h"

#include "media/QMovieProxy.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

ImageViewerWidget::ImageViewerWidget(QWidget *parent)
    : QWidget(parent)
{
    setUp(nullptr);
}

ImageViewerWidget::ImageViewerWidget(GraphicsImageViewer *viewer, QWidget *parent)
    : QWidget(parent)
{
    setUp(viewer);
}

void ImageViewerWidget::setUp(GraphicsImageViewer *viewer)
{
    layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
    // The timer gets no parent, so the destructor has to delete it.
    cursorTimer = new QTimer;
    cursorTimer->setSingleShot(true);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, moves arrive only while a button is held, and a hidden pointer would not
    // come back on a plain move.
    setAttribute(Qt::WA_MouseTracking);

    imageViewer = viewer ? viewer : new GraphicsImageViewer(this);
    imageViewer->setParent(this);
    layout->addWidget(imageViewer);
    imageViewer->hide();

    // These connections outlast detachViewer, so the handlers in this class check for themselves
    // whether to pass a signal on.
    connect(imageViewer, &GraphicsImageViewer::scalingRequested, this, &ImageViewerWidget::scalingRequested);
    connect(imageViewer, &GraphicsImageViewer::scaleChanged, this, &ImageViewerWidget::onScaleChanged);
    connect(imageViewer, &GraphicsImageViewer::scaleRangeChanged, this, &ImageViewerWidget::onScaleRangeChanged);
    connect(imageViewer, &GraphicsImageViewer::playbackFinished, this, &ImageViewerWidget::onAnimationPlaybackFinished);
    connect(this, &ImageViewerWidget::setFilterNearest, imageViewer, &GraphicsImageViewer::setFilterNearest);
    connect(this, &ImageViewerWidget::setFilterBilinear, imageViewer, &GraphicsImageViewer::setFilterBilinear);

    // The flags start as detached and not interactive, so both calls do their full work here. They
    // use imageViewer and must come after it is set.
    attachViewer();
    enableInteraction();
    connect(cursorTimer, &QTimer::timeout, this, &ImageViewerWidget::hideCursor);
}

ImageViewerWidget::~ImageViewerWidget()
{
    delete cursorTimer;
    // Deleting the viewer also takes it out of the child list, so the QWidget destructor does not
    // delete it again.
    delete imageViewer;
    imageViewer = nullptr;
}

// ---- passing through ---------------------------------------------------------------------------

QRect ImageViewerWidget::viewImageRect() const { return inactive ? QRect() : imageViewer->viewImageRect(); }
float ImageViewerWidget::currentScale() const { return inactive ? 1.0f : imageViewer->currentScale(); }
QSize ImageViewerWidget::sourceSize() const { return inactive ? QSize(0, 0) : imageViewer->sourceSize(); }
bool ImageViewerWidget::hasImage() const { return !inactive && imageViewer->hasImage(); }
// The range, fit, filter and lock queries ask the viewer directly, attached or not.
double ImageViewerWidget::minScale() const { return imageViewer->minScale(); }
double ImageViewerWidget::maxScale() const { return imageViewer->maxScale(); }
ImageFitMode ImageViewerWidget::fitMode() const { return imageViewer->fitMode(); }
ScalingFilter ImageViewerWidget::scalingFilter() const { return imageViewer->scalingFilter(); }
bool ImageViewerWidget::lockZoomEnabled() const { return imageViewer->lockZoomEnabled(); }
bool ImageViewerWidget::lockViewEnabled() const { return imageViewer->lockViewEnabled(); }
QImage ImageViewerWidget::image() const { return imageViewer->image(); }
void ImageViewerWidget::setExpandImage(bool mode) { imageViewer->setExpandImage(mode); }
void ImageViewerWidget::setZoomStep(double step) { imageViewer->setZoomStep(step); }
bool ImageViewerWidget::isCursorTimerActive() const { return cursorTimer->isActive(); }
int ImageViewerWidget::cursorTimerRemaining() const { return cursorTimer->remainingTime(); }

void ImageViewerWidget::setFrameHook(GraphicsImageViewer::FrameHook hook, void *userData)
{
    imageViewer->setFrameHook(hook, userData);
}

// ---- opening -----------------------------------------------------------------------------------

void ImageViewerWidget::prepareViewer()
{
    // A detached viewer had its picture closed by detachViewer and only needs connecting and
    // showing. An attached one may still be playing, so its animation stops before new content
    // goes in.
    if (inactive)
        attachViewer();
    else if (imageViewer->hasAnimation())
        imageViewer->stopAnimation();
}

bool ImageViewerWidget::openPixmap(const QPixmap &pixmap)
{
    // A null picture is refused before prepareViewer, so the current picture stays and a running
    // animation plays on.
    if (pixmap.isNull())
        return false;
    prepareViewer();
    imageViewer->openPixmap(pixmap);
    // A wait already running is not restarted, so a quick run of pictures cannot keep the pointer
    // visible. A picture opened 600 ms into the wait leaves the remaining 400 ms as they are.
    if (!cursorTimer->isActive())
        cursorTimer->start(hideDelay);
    return true;
}

void ImageViewerWidget::replacePixmap(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    prepareViewer();
    imageViewer->replacePixmap(pixmap);
    if (!cursorTimer->isActive())
        cursorTimer->start(hideDelay);
}

void ImageViewerWidget::swapPixmap(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    prepareViewer();
    imageViewer->swapPixmap(pixmap);
    if (!cursorTimer->isActive())
        cursorTimer->start(hideDelay);
}

bool ImageViewerWidget::openAnimation(QMovieProxy *movie)
{
    if (!movie)
        return false;
    prepareViewer();
    imageViewer->openAnimation(movie);
    if (!cursorTimer->isActive())
        cursorTimer->start(hideDelay);
    return true;
}

bool ImageViewerWidget::openImage(const QImage &image)
{
    // A null image converts to a null pixmap, which openPixmap answers with false.
    return openPixmap(QPixmap::fromImage(image));
}

// ---- attaching and interaction -----------------------------------------------------------------

void ImageViewerWidget::attachViewer()
{
    // Attaching twice would double the connections, and listeners would get each frame twice.
    if (!inactive)
        return;
    // SIGNAL strings are normalised and matched at run time, so QImage here fits the const QImage
    // & of the declared signal. A misspelt signature would still compile and fail only when
    // connecting.
    attachedConnections << connect(imageViewer, SIGNAL(animationPaused(bool)), this, SIGNAL(animationPaused(bool)))
                        << connect(imageViewer, SIGNAL(frameChanged(int, QImage)), this, SIGNAL(frameChanged(int, QImage)))
                        << connect(imageViewer, SIGNAL(durationChanged(int, int)), this, SIGNAL(durationChanged(int, int)));
    imageViewer->show();
    inactive = false;
}

void ImageViewerWidget::detachViewer()
{
    if (inactive)
        return;
    // Set before closing, so that onAnimationPlaybackFinished drops a playbackFinished sent while
    // the image closes. The attached connections still stand at that point and go only in the loop
    // below.
    inactive = true;
    imageViewer->closeImage();
    imageViewer->hide();
    for (const QMetaObject::Connection &c : std::as_const(attachedConnections))
        disconnect(c);
    attachedConnections.clear();
}

void ImageViewerWidget::enableInteraction()
{
    if (interactive)
        return;
    GraphicsImageViewer *v = imageViewer;
    // The handles are kept so that disableInteraction can undo exactly these connections and leave
    // those from setUp alone.
    interactionConnections << forwardViewerCommands(this, v);
    v->enableInteraction();
    interactive = true;
}

void ImageViewerWidget::disableInteraction()
{
    if (!interactive)
        return;
    for (const QMetaObject::Connection &c : std::as_const(interactionConnections))
        disconnect(c);
    interactionConnections.clear();
    imageViewer->disableInteraction();
    interactive = false;
}

// ---- forwarding --------------------------------------------------------------------------------

void ImageViewerWidget::onScaleChanged(double scale)
{
    // A change while the widget is hidden is dropped, not kept for later; currentScale gives the
    // value once it is shown.
    if (isVisible())
        emit scaleChanged(scale);
}

void ImageViewerWidget::onScaleRangeChanged(double minScale, double maxScale)
{
    if (isVisible())
        emit scaleRangeChanged(minScale, maxScale);
}

void ImageViewerWidget::onAnimationPlaybackFinished()
{
    if (!inactive)
        emit playbackFinished();
}

// ---- playback ----------------------------------------------------------------------------------

void ImageViewerWidget::stopPlayback()
{
    if (!inactive && imageViewer->hasAnimation())
        imageViewer->stopAnimation();
}

void ImageViewerWidget::startPlayback()
{
    if (!inactive && imageViewer->hasAnimation())
        imageViewer->startAnimation();
}

void ImageViewerWidget::pauseResumePlayback()
{
    // Only hasAnimation decides here; the inactive flag is not looked at, unlike in startPlayback
    // and stopPlayback.
    if (imageViewer->hasAnimation())
        imageViewer->togglePlayback();
}

void ImageViewerWidget::frameStep()
{
    if (imageViewer->hasAnimation()) {
        // Playback stops first, so that it does not run on from the frame stepped to.
        imageViewer->stopAnimation();
        imageViewer->nextFrame();
    }
}

void ImageViewerWidget::frameStepBack()
{
    if (imageViewer->hasAnimation()) {
        imageViewer->stopAnimation();
        imageViewer->prevFrame();
    }
}

void ImageViewerWidget::seek(int pos)
{
    // Playback stays stopped after the jump until startPlayback or pauseResumePlayback is called.
    if (imageViewer->hasAnimation()) {
        imageViewer->stopAnimation();
        imageViewer->showAnimationFrame(pos);
    }
}

void ImageViewerWidget::setLoopPlayback(bool mode) { imageViewer->setLoopPlayback(mode); }

// ---- commands ----------------------------------------------------------------------------------

void ImageViewerWidget::setFitMode(ImageFitMode mode)
{
    // Emits a command signal instead of calling the viewer, so the effect depends on what is
    // connected to it. Any other mode does nothing.
    if (mode == FIT_WINDOW)
        emit fitWindow();
    else if (mode == FIT_WIDTH)
        emit fitWidth();
    else if (mode == FIT_ORIGINAL)
        emit fitOriginal();
}

void ImageViewerWidget::slotZoomIn() { emit zoomIn(); }
void ImageViewerWidget::slotZoomOut() { emit zoomOut(); }
// Calls the viewer directly, so it works with interaction disabled too, unlike the two signals
// above.
void ImageViewerWidget::slotZoom(double scale) { imageViewer->zoom(float(scale)); }

void ImageViewerWidget::closeImage()
{
    // The viewer stays attached and shown, unlike after detachViewer. With no picture left, the
    // pointer comes back and the wait ends.
    imageViewer->closeImage();
    showCursor();
}

void ImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    imageViewer->onFullscreenModeChanged(mode);
    fullscreen = mode;
}

// ---- pointer -----------------------------------------------------------------------------------

void ImageViewerWidget::showCursor()
{
    cursorTimer->stop();
    // Only a blank pointer is replaced, so another shape set on the widget is kept.
    if (cursor().shape() == Qt::BlankCursor)
        setCursor(Qt::ArrowCursor);
}

void ImageViewerWidget::hideCursor()
{
    cursorTimer->stop();
    // Only a picture being looked at in the active window loses the pointer.
    if (!inactive && imageViewer->hasImage() && window()->isActiveWindow())
        setCursor(Qt::BlankCursor);
}

void ImageViewerWidget::hideCursorTimed(bool restartTimer)
{
    // With 300 ms left, false lets those run out, while true starts again at the full 1000.
    if (restartTimer || !cursorTimer->isActive())
        cursorTimer->start(hideDelay);
}

void ImageViewerWidget::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
}

void ImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // This stops the timer, so each release starts a full new wait below.
    showCursor();
    if (!cursorTimer->isActive())
        cursorTimer->start(hideDelay);
    event->ignore();
}

void ImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Without interaction the move ends here: the pointer stays as it is and the parent gets no
    // event.
    if (!interactive) {
        event->accept();
        return;
    }
    // A drag with the left or right button leaves both the pointer and the running wait untouched.
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        showCursor();
        cursorTimer->start(hideDelay);
    }
    event->ignore();
}

void ImageViewerWidget::keyPressEvent(QKeyEvent *event)
{
    // Accepted keys stop here and do not travel on to the parent widget.
    event->accept();
}

bool ImageViewerWidget::focusNextPrevChild(bool)
{
    // Refusing the focus change keeps Tab from moving the focus away; the key goes on to
    // keyPressEvent instead.
    return false;
}
