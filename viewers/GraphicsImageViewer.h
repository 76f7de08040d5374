#pragma once

#include "viewers/ViewerModes.h"

#include <QColor>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QSize>

#include <memory>

class QGestureEvent;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QMovieProxy;
class QTimeLine;
class QTimer;

// A zoomable, pannable view of one still picture or one animation. The picture lies as the only
// item in a large scene; fits, zoom steps, eased scrolling and locks move the item's scale and the
// view's centre. Animations play frame by frame from a QMovieProxy on a single-shot timer.
class GraphicsImageViewer : public QGraphicsView
{
    Q_OBJECT
public:
    // Called with each new animation frame, which it may change, before the frame is shown.
    using FrameHook = void (*)(QPixmap &frame, void *userData);

    explicit GraphicsImageViewer(QWidget *parent = nullptr);
    ~GraphicsImageViewer() override;

    virtual ImageFitMode fitMode() const;
    virtual QRect viewImageRect() const;
    virtual float currentScale() const;
    virtual QSize sourceSize() const;
    // Shows the pixmap in place of what is shown; a null pixmap only closes. False for null.
    virtual bool openPixmap(const QPixmap &pixmap);
    // Replaces the shown pixmap, keeping scale, position and fit mode.
    virtual void replacePixmap(const QPixmap &pixmap);
    // Shows another pixmap from a fresh scale without touching a running animation.
    virtual void swapPixmap(const QPixmap &pixmap);
    // Takes a valid movie (the viewer then owns it) and plays it; false and nothing else otherwise.
    virtual bool openAnimation(QMovieProxy *movie);
    virtual bool hasImage() const;
    virtual bool fitsAtOriginalSize() const;
    virtual ScalingFilter scalingFilter() const;
    virtual QWidget *widget();

    void setFrameHook(FrameHook hook, void *userData);
    QPixmap pixmap() const;
    QImage image() const;
    bool hasAnimation() const;
    void enableInteraction();
    void disableInteraction();
    bool isInteractionEnabled() const { return interactionEnabled; }
    double minScale() const;
    double maxScale() const;
    double fitWindowScale() const { return fitWindowScaleValue; }
    void togglePlayback();
    void scrollToPosition(int x, int y);
    void setBackgroundColor(const QColor &color);
    void removeSceneItem(QGraphicsItem *item);
    QSize scaledImageSize() const;
    bool scaledImageFits() const;
    void applyFitMode();
    bool isAnimationRunning() const;
    double zoomStep() const { return zoomStepValue; }
    bool expandImage() const { return expandImageFlag; }
    bool loopPlayback() const { return loopPlaybackFlag; }
    // The view centre as fractions (0..1) of the picture, as the view lock keeps it.
    QPointF lockedViewPosition() const { return lockedViewPos; }

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void scaleChanged(double scale);
    void scaleRangeChanged(double minScale, double maxScale);
    void draggedOut();
    void playbackFinished();
    void animationPaused(bool paused);
    void frameChanged(int frame, const QImage &image);
    void durationChanged(int nextFrameDealy, int frames);
    void positionChanged(int x, int y);

public slots:
    virtual void setFitMode(ImageFitMode mode);
    virtual void setFitOriginal();
    virtual void setFitWidth();
    virtual void setFitWindow();
    virtual void zoomIn();
    virtual void zoomOut();
    virtual void zoomInCursor();
    virtual void zoomOutCursor();
    virtual void zoom(float scale);
    virtual void readSettings();
    virtual void scrollUp();
    virtual void scrollDown();
    virtual void scrollLeft();
    virtual void scrollRight();
    virtual void startAnimation();
    virtual void stopAnimation();
    virtual void closeImage();
    virtual void setExpandImage(bool mode);
    virtual void show();
    virtual void hide();
    virtual void setFilterNearest();
    virtual void setFilterBilinear();
    virtual void setScalingFilter(ScalingFilter filter);

    void setLoopPlayback(bool mode);
    void nextFrame();
    void prevFrame();
    bool showAnimationFrame(int frame);
    void onFullscreenModeChanged(bool mode);
    void toggleLockZoom();
    void toggleLockView();
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    void setZoomStep(double step);
    void setZoomStep();
    int imageScrolling() const;
    bool nativeMagnifyEvent(float delta, float deltaX, float deltaY);
    bool nativeSmartMagnifyEvent(float delta, float deltaX, float deltaY);
    bool nativeSwipeEvent(float delta, float deltaX, float deltaY);

protected slots:
    void onAnimationTimer();
    void requestScaling();
    void scrollToX(int x);
    void scrollToY(int y);
    void onScrollTimelineFinished();

protected:
    virtual bool handleGesture(QGestureEvent *event);
    virtual void applyScale(float scale);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum DragState { DragIdle = 0, DragOutWatch = 1, DragPan = 3, DragRightZoom = 4, DragWheelZoom = 5 };
    enum LockMode { LockNone = 0, LockZoom = 1, LockView = 2 };

    void showPixmap(const QPixmap &pixmap, bool fullPlacement);
    void placeItem(const QPixmap &pixmap, bool touchSmoothing);
    void updateMinScale();
    void fitWindow();
    void fitWidth();
    void zoomTo(double scale);
    void setZoomAnchor(const QPointF &viewPoint);
    void zoomAnchored(double scale);
    void stepZoom(double scale);
    void stepZoomAtPointer(double factor);
    // Fit mode, lock and zoom for a picture just placed.
    void fitNewImage();
    void centerIfNecessary();
    void snapToEdges();
    void moveCenterBy(const QPointF &delta);
    QPointF viewCenter() const;
    QPointF sceneCenter() const;
    void saveViewPosition();
    void restoreViewPosition();
    void applySmoothing();
    void updateFitModeAfterZoom();
    void stopScrollAnimations();
    void scroll(QTimeLine *line, QScrollBar *bar, int direction);
    void showCurrentFrame(bool restartTimer);
    QPoint pointerPosition(bool *over) const;
    bool sameScale(double a, double b) const;

    QGraphicsScene *scene = nullptr;
    std::unique_ptr<QPixmap> pixmapData;
    std::unique_ptr<QMovieProxy> movie;
    QGraphicsPixmapItem *pixmapItem = nullptr;
    QTimer *animationTimer = nullptr;
    QTimer *scaleTimer = nullptr;
    QPoint dragRef;
    QPoint pressPoint;
    bool pressInProgress = false;
    bool expandImageFlag = true;
    bool smoothAnimatedImages = true;
    bool smoothUpscaling = true;
    bool forceFastScale = false;
    bool keepFitMode = false;
    bool loopPlaybackFlag = true;
    bool fullscreen = false;
    int dragState = DragIdle;
    int scrollTimeLineUpdateInterval = 7;
    int scrollStep = 220;
    double scrollAcceleration = 1.3;
    int scrollAnimationDuration = 150;
    float scalingRequestLimit = 1.0f;
    int largeViewArea = 2073600;
    int rightDragThreshold = 4;
    int dragOutThreshold = 10;
    double zoomStepValue = 0.2;
    double dpr = 1.0;
    double minScaleValue = 0.01;
    double maxScaleValue = 10.0;
    double fitWindowScaleValue = 0.125;
    double expandLimit = 4.0;
    double lockedScale = 0;
    QPointF lockedViewPos;
    int lockMode = LockNone;
    FrameHook frameHook = nullptr;
    void *frameHookData = nullptr;
    QPointF zoomAnchorItem;
    QPointF zoomAnchorView;
    ImageFitMode imageFitMode = FIT_WINDOW;
    ImageFitMode defaultFitMode = FIT_WINDOW;
    int zoomAnchorMode = 1;
    ScalingFilter filter = QI_FILTER_BILINEAR;
    bool interactionEnabled = true;
    QTimeLine *scrollTimeLineX = nullptr;
    QTimeLine *scrollTimeLineY = nullptr;
    // Where the pointer is while a wheel event is handled (the event knows it exactly).
    QPoint wheelPointer;
    bool wheelInProgress = false;
};
