/*
 * Declares a widget that holds a single viewer for its whole life and puts two independent
 * switches on it, attachment and interaction. Opening content attaches the viewer when needed,
 * while interaction changes only through its own two methods. Commands reach the viewer either by
 * a direct call or by a signal of this widget, and the viewer's own signals come back out under
 * the same names.
 */
#pragma once

#include "viewers/GraphicsImageViewer.h"

#include <QList>
#include <QMetaObject>
#include <QWidget>

class QHBoxLayout;
class QMovieProxy;
class QTimer;

// A plain widget around one GraphicsImageViewer: forwards its signals, turns its own command
// signals into viewer slots, detaches (closes and hides) and attaches the viewer, switches its
// pointer interaction, passes playback commands on, and hides the pointer after a second of rest.
class ImageViewerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImageViewerWidget(QWidget *parent = nullptr);
    // Adopts the viewer (the widget then owns it).
    ImageViewerWidget(GraphicsImageViewer *viewer, QWidget *parent = nullptr);
    ~ImageViewerWidget() override;

    // An empty rectangle while detached; currentScale then gives 1.0, sourceSize 0 by 0 and
    // hasImage false.
    QRect viewImageRect() const;
    float currentScale() const;
    QSize sourceSize() const;
    bool hasImage() const;
    double minScale() const;
    double maxScale() const;
    ImageFitMode fitMode() const;
    ScalingFilter scalingFilter() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    QImage image() const;
    void setExpandImage(bool mode);
    void setFrameHook(GraphicsImageViewer::FrameHook hook, void *userData);
    void setZoomStep(double step);

    // False for a null pixmap, with the current content left as it was; the two methods below
    // ignore a null one silently.
    bool openPixmap(const QPixmap &pixmap);
    void replacePixmap(const QPixmap &pixmap);
    void swapPixmap(const QPixmap &pixmap);
    // Takes the movie when it is not null (the viewer owns it once it accepts it).
    bool openAnimation(QMovieProxy *movie);
    bool openImage(const QImage &image);

    void attachViewer();
    void detachViewer();
    bool isAttached() const { return !inactive; }
    void enableInteraction();
    void disableInteraction();
    bool isInteractive() const { return interactive; }

    // The widget keeps ownership, so the pointer must not be deleted and is good only as long as
    // the widget lives.
    GraphicsImageViewer *viewer() const { return imageViewer; }
    bool isCursorTimerActive() const;
    // Milliseconds left, or -1 when the timer is not running, as QTimer reports it.
    int cursorTimerRemaining() const;

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void toggleLockZoom();
    void toggleLockView();
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void setFilterNearest();
    void setFilterBilinear();
    void draggedOut();
    void playbackFinished();
    // This and scaleRangeChanged are emitted only while the widget is visible.
    void scaleChanged(double scale);
    void scaleRangeChanged(double minScale, double maxScale);
    void animationPaused(bool paused);
    void frameChanged(int frame, const QImage &image);
    void durationChanged(int nextFrameDelay, int frames);

public slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double minScale, double maxScale);
    void onAnimationPlaybackFinished();
    void stopPlayback();
    void startPlayback();
    void pauseResumePlayback();
    void frameStep();
    void frameStepBack();
    void seek(int pos);
    void setLoopPlayback(bool mode);
    void setFitMode(ImageFitMode mode);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void closeImage();
    void showCursor();
    void hideCursor();
    void hideCursorTimed(bool restartTimer);
    void onFullscreenModeChanged(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setUp(GraphicsImageViewer *viewer);
    void prepareViewer();

    QHBoxLayout *layout = nullptr;
    GraphicsImageViewer *imageViewer = nullptr;
    // Starts as true so that the first attachViewer call, made in setUp, is not skipped.
    bool inactive = true;
    bool interactive = false;
    QTimer *cursorTimer = nullptr;
    // In milliseconds.
    int hideDelay = 1000;
    bool fullscreen = false;
    // Made by attachViewer and cut by detachViewer; kept apart from the interaction list so that
    // either set can go without the other.
    QList<QMetaObject::Connection> attachedConnections;
    QList<QMetaObject::Connection> interactionConnections;
};
