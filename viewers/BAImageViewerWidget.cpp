/*
 * Shows a main and a reference picture next to each other and repeats zooming and scrolling of one
 * in the other while they are synchronized. Two kinds of traffic meet here: signals of this widget
 * go down to the viewers as commands, and the viewers' scale and position signals come up to the
 * slots, which pass them to the opposite viewer. Each slot mutes the return path while it does so,
 * or the two viewers would answer each other. The flags inactive, interactive and synchronized are
 * independent, and most queries are answered by the main viewer.
 */
#include "viewers/BAImageViewerWidget.h"
#include "viewers/ViewerCommands.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

BAImageViewerWidget::BAImageViewerWidget(QWidget *parent)
    : QWidget(parent)
{
    setUp(nullptr, nullptr);
}

BAImageViewerWidget::BAImageViewerWidget(GraphicsImageViewer *reference, GraphicsImageViewer *main, QWidget *parent)
    : QWidget(parent)
{
    setUp(reference, main);
}

void BAImageViewerWidget::setUp(GraphicsImageViewer *reference, GraphicsImageViewer *main)
{
    // The member named layout hides QWidget::layout() inside this class, so it must be set before
    // any method here uses it.
    layout = new QHBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    setLayout(layout);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);

    // Each viewer is replaced on its own when null. Reparenting an adopted viewer to this widget
    // takes it over from its former parent.
    referenceView = reference ? reference : new GraphicsImageViewer(this);
    referenceView->setParent(this);
    layout->addWidget(referenceView);
    wire(referenceView);
    mainView = main ? main : new GraphicsImageViewer(this);
    mainView->setParent(this);
    layout->addWidget(mainView);
    wire(mainView);
    // Both viewers must exist by now, because the position connections are always made and broken
    // as a pair.
    connectPositions();
    layout->setStretchFactor(referenceView, 1);
    layout->setStretchFactor(mainView, 1);

    attachViewer(referenceShown);
    enableInteraction();
}

BAImageViewerWidget::~BAImageViewerWidget()
{
    // The viewers are deleted here and not left to the QWidget destructor, which would run after
    // the connection lists are gone. Cutting the position signals first keeps onPositionChanged
    // from running during the deletion.
    disconnectPositions();
    delete mainView;
    delete referenceView;
    mainView = referenceView = nullptr;
}

void BAImageViewerWidget::wire(GraphicsImageViewer *viewer)
{
    // These connections last as long as the viewer, so the filter signals and the synchronizing
    // also work while interaction is disabled.
    viewer->setExpandImage(false);
    connect(viewer, &GraphicsImageViewer::scalingRequested, this, &BAImageViewerWidget::scalingRequested);
    connect(viewer, &GraphicsImageViewer::scaleChanged, this, &BAImageViewerWidget::onScaleChanged);
    connect(viewer, &GraphicsImageViewer::scaleRangeChanged, this, &BAImageViewerWidget::onScaleRangeChanged);
    connect(this, &BAImageViewerWidget::setFilterNearest, viewer, &GraphicsImageViewer::setFilterNearest);
    connect(this, &BAImageViewerWidget::setFilterBilinear, viewer, &GraphicsImageViewer::setFilterBilinear);
    viewer->hide();
}

void BAImageViewerWidget::connectPositions()
{
    positionConnections << connect(referenceView, &GraphicsImageViewer::positionChanged, this, &BAImageViewerWidget::onPositionChanged)
                        << connect(mainView, &GraphicsImageViewer::positionChanged, this, &BAImageViewerWidget::onPositionChanged);
}

void BAImageViewerWidget::disconnectPositions()
{
    for (const QMetaObject::Connection &c : std::as_const(positionConnections))
        disconnect(c);
    positionConnections.clear();
}

GraphicsImageViewer *BAImageViewerWidget::other(QObject *viewer) const
{
    // Anything that is not the main viewer, null included, yields the main viewer, so callers
    // check the sender for null first.
    return viewer == mainView ? referenceView : mainView;
}

// ---- queries -----------------------------------------------------------------------------------

QRect BAImageViewerWidget::viewImageRect() const { return inactive ? QRect() : mainView->viewImageRect(); }
// A detached widget reports neutral values here, while the limits, modes and images below are read
// from the viewers even then.
float BAImageViewerWidget::currentScale() const { return inactive ? 1.0f : mainView->currentScale(); }
QSize BAImageViewerWidget::sourceSize() const { return inactive ? QSize(0, 0) : mainView->sourceSize(); }
double BAImageViewerWidget::minScale() const { return mainView->minScale(); }
double BAImageViewerWidget::maxScale() const { return mainView->maxScale(); }
ImageFitMode BAImageViewerWidget::fitMode() const { return mainView->fitMode(); }
bool BAImageViewerWidget::lockZoomEnabled() const { return mainView->lockZoomEnabled(); }
bool BAImageViewerWidget::lockViewEnabled() const { return mainView->lockViewEnabled(); }
ScalingFilter BAImageViewerWidget::scalingFilter() const { return mainView->scalingFilter(); }
QImage BAImageViewerWidget::mainImage() const { return mainView->image(); }
QImage BAImageViewerWidget::referenceImage() const { return referenceView->image(); }

void BAImageViewerWidget::setZoomStep(double step)
{
    // Equal steps keep the two viewers from drifting apart when a zoom command reaches both.
    mainView->setZoomStep(step);
    referenceView->setZoomStep(step);
}

void BAImageViewerWidget::setDirection(QBoxLayout::Direction direction) { layout->setDirection(direction); }

bool BAImageViewerWidget::sameSize() const
{
    return mainView->hasImage() && referenceView->hasImage() && mainView->sourceSize() == referenceView->sourceSize();
}

// ---- pictures ----------------------------------------------------------------------------------

bool BAImageViewerWidget::showPair(const QPixmap &first, const QPixmap &second)
{
    if (first.isNull() || second.isNull())
        return false;
    // Set before the pictures are opened, so that scale or position signals sent during opening
    // already follow the new pair. Sizes 800x600 and 800x600 synchronize, 800x600 and 801x600 do
    // not.
    synchronized = first.size() == second.size();
    if (inactive) {
        mainView->show();
        if (referenceShown)
            referenceView->show();
        inactive = false;
    }
    mainView->openPixmap(second);
    referenceView->openPixmap(first.copy());
    return true;
}

void BAImageViewerWidget::setMainPixmap(const QPixmap &pixmap, bool reset)
{
    if (pixmap.isNull())
        return;
    if (reset)
        mainView->openPixmap(pixmap);
    else
        mainView->replacePixmap(pixmap);
    // This is derived anew with each picture, so it also turns synchronizing back on after
    // setSynchronized(false) if the sizes match.
    synchronized = sameSize();
}

void BAImageViewerWidget::setReferencePixmap(const QPixmap &pixmap, bool reset)
{
    // Unlike the main picture, a null pixmap is not filtered out here but handed to the viewer.
    if (reset)
        referenceView->openPixmap(pixmap);
    else
        referenceView->replacePixmap(pixmap);
    synchronized = sameSize();
}

void BAImageViewerWidget::setSynchronized(bool on)
{
    if (on == synchronized)
        return;
    // A request to synchronize pictures of different size, or with one missing, leaves the flag
    // off without notice.
    if (on && sameSize()) {
        synchronized = true;
        // The main viewer adopts the reference's state, not the reverse. Scale comes first,
        // because a scroll value means the same place only at equal scales.
        mainView->zoom(referenceView->currentScale());
        mainView->scrollToPosition(referenceView->horizontalScrollBar()->value(),
                                   referenceView->verticalScrollBar()->value());
    } else {
        synchronized = false;
    }
}

void BAImageViewerWidget::setReferenceVisible(bool show)
{
    if (!inactive) {
        mainView->show();
        if (show) {
            referenceView->show();
            if (synchronized)
                referenceView->scrollToPosition(mainView->horizontalScrollBar()->value(),
                                                mainView->verticalScrollBar()->value());
        } else {
            referenceView->hide();
        }
    }
    // While detached only the wish is stored; showPair acts on it when it brings the viewers back.
    referenceShown = show;
}

void BAImageViewerWidget::closeImage()
{
    mainView->closeImage();
    referenceView->closeImage();
}

// ---- keeping in step ---------------------------------------------------------------------------

void BAImageViewerWidget::onScaleChanged(double scale)
{
    if (!isVisible())
        return;
    QObject *from = sender();
    // Blocking both viewers stops the zoom below from coming back as another scaleChanged. The
    // earlier block states are put back afterwards, so a block set by a caller survives.
    const bool mainBlocked = mainView->blockSignals(true);
    const bool referenceBlocked = referenceView->blockSignals(true);
    if (synchronized && from) {
        GraphicsImageViewer *to = other(from);
        to->zoom(float(scale));
        to->viewport()->update();
    }
    mainView->blockSignals(mainBlocked);
    referenceView->blockSignals(referenceBlocked);
    // A hidden reference still takes part in synchronizing but does not report its scale. A direct
    // call has no sender, so it neither zooms nor emits.
    if (from == mainView || (from == referenceView && referenceView->isVisible()))
        emit scaleChanged(scale);
}

void BAImageViewerWidget::onScaleRangeChanged(double minScale, double maxScale)
{
    // Only the main viewer's range is passed on, in line with minScale and maxScale.
    if (isVisible() && sender() == mainView)
        emit scaleRangeChanged(minScale, maxScale);
}

void BAImageViewerWidget::onPositionChanged(int x, int y)
{
    if (!isVisible())
        return;
    QObject *from = sender();
    // Only the position connections are cut during the scroll, so other signals of the viewers
    // still get through, unlike with blockSignals.
    disconnectPositions();
    if (synchronized && from)
        other(from)->scrollToPosition(x, y);
    connectPositions();
}

// ---- attaching and interaction -----------------------------------------------------------------

void BAImageViewerWidget::attachViewer(bool withReference)
{
    if (!inactive)
        return;
    mainView->show();
    if (withReference)
        referenceView->show();
    inactive = false;
}

void BAImageViewerWidget::detachViewer()
{
    if (inactive)
        return;
    // Set before closing, so that a query made in response to the closing already gets the neutral
    // values.
    inactive = true;
    mainView->closeImage();
    referenceView->closeImage();
    mainView->hide();
    referenceView->hide();
}

void BAImageViewerWidget::enableInteraction()
{
    // A second round of connections would carry out each command twice, for example two zooms for
    // one signal.
    if (interactive)
        return;
    for (GraphicsImageViewer *v : { mainView, referenceView }) {
        // The lambda narrows the scale to float, and v as context ends the connection with the
        // viewer. The handle is kept for disableInteraction.
        interactionConnections
            << connect(this, &BAImageViewerWidget::zoom, v, [v](double s) { v->zoom(float(s)); });
        interactionConnections << forwardViewerCommands(this, v);
        v->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        v->enableInteraction();
    }
    interactive = true;
}

void BAImageViewerWidget::disableInteraction()
{
    if (!interactive)
        return;
    for (const QMetaObject::Connection &c : std::as_const(interactionConnections))
        disconnect(c);
    interactionConnections.clear();
    for (GraphicsImageViewer *v : { mainView, referenceView }) {
        // Mouse events now fall through the viewers to this widget, whose handlers ignore them and
        // so pass them on to the parent.
        v->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        v->disableInteraction();
    }
    interactive = false;
}

// ---- commands ----------------------------------------------------------------------------------

void BAImageViewerWidget::setFitMode(ImageFitMode mode)
{
    // Other modes are dropped without a signal.
    if (mode == FIT_WINDOW)
        emit fitWindow();
    else if (mode == FIT_WIDTH)
        emit fitWidth();
    else if (mode == FIT_ORIGINAL)
        emit fitOriginal();
}

void BAImageViewerWidget::slotZoomIn() { emit zoomIn(); }
void BAImageViewerWidget::slotZoomOut() { emit zoomOut(); }
// The zoom signal is connected to the viewers only while interaction is enabled, so otherwise this
// leaves them unchanged.
void BAImageViewerWidget::slotZoom(double scale) { emit zoom(scale); }

void BAImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    mainView->onFullscreenModeChanged(mode);
    referenceView->onFullscreenModeChanged(mode);
    fullscreen = mode;
}

void BAImageViewerWidget::mousePressEvent(QMouseEvent *event) { event->ignore(); }
void BAImageViewerWidget::mouseReleaseEvent(QMouseEvent *event) { event->ignore(); }
// Accepting ends the key event here, so the parent does not see it. As focusNextPrevChild returns
// false, Tab also arrives here instead of moving the focus.
void BAImageViewerWidget::keyPressEvent(QKeyEvent *event) { event->accept(); }
bool BAImageViewerWidget::focusNextPrevChild(bool) { return false; }
