#pragma once

#include "viewers/GraphicsImageViewer.h"

#include <QBoxLayout>
#include <QList>
#include <QMetaObject>
#include <QWidget>

// Two pictures side by side: a main viewer that is always shown and a reference viewer that can
// be shown next to it. While both pictures have the same size a zoom or scroll in one is repeated
// in the other; zoom, scroll, fit and lock commands go to both.
class BAImageViewerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BAImageViewerWidget(QWidget *parent = nullptr);
    // Adopts both viewers (the widget then owns them).
    BAImageViewerWidget(GraphicsImageViewer *reference, GraphicsImageViewer *main, QWidget *parent = nullptr);
    ~BAImageViewerWidget() override;

    QRect viewImageRect() const;
    float currentScale() const;
    QSize sourceSize() const;
    double minScale() const;
    double maxScale() const;
    ImageFitMode fitMode() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    ScalingFilter scalingFilter() const;
    QImage mainImage() const;
    QImage referenceImage() const;
    void setZoomStep(double step);
    void setDirection(QBoxLayout::Direction direction);

    // Shows first in the reference viewer (copied) and second in the main viewer; false and
    // nothing shown when either is null.
    bool showPair(const QPixmap &first, const QPixmap &second);
    void setMainPixmap(const QPixmap &pixmap, bool reset);
    void setReferencePixmap(const QPixmap &pixmap, bool reset);
    bool sameSize() const;
    void setSynchronized(bool on);
    bool isSynchronized() const { return synchronized; }
    void setReferenceVisible(bool show);
    bool isReferenceVisible() const { return referenceShown; }
    void attachViewer(bool withReference);
    void detachViewer();
    bool isAttached() const { return !inactive; }
    void enableInteraction();
    void disableInteraction();
    bool isInteractive() const { return interactive; }

    GraphicsImageViewer *mainViewer() const { return mainView; }
    GraphicsImageViewer *referenceViewer() const { return referenceView; }

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoom(double scale);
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
    void scaleChanged(double scale);
    void scaleRangeChanged(double minScale, double maxScale);

public slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double minScale, double maxScale);
    void onPositionChanged(int x, int y);
    void setFitMode(ImageFitMode mode);
    void closeImage();
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void onFullscreenModeChanged(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setUp(GraphicsImageViewer *reference, GraphicsImageViewer *main);
    void wire(GraphicsImageViewer *viewer);
    void connectPositions();
    void disconnectPositions();
    GraphicsImageViewer *other(QObject *viewer) const;

    QHBoxLayout *layout = nullptr;
    GraphicsImageViewer *mainView = nullptr;
    GraphicsImageViewer *referenceView = nullptr;
    bool inactive = true;
    bool interactive = false;
    bool fullscreen = false;
    bool referenceShown = false;
    bool synchronized = false;
    QList<QMetaObject::Connection> interactionConnections;
    QList<QMetaObject::Connection> positionConnections;
};
