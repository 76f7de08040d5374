#pragma once

#include <QGraphicsScene>
#include <QPointF>
#include <QRectF>
#include <QSize>

class CanvasSizeInfo;

// The graphics scene behind every screen: a logical size in whole pixels, a scene rectangle that
// follows it, the zoom factor of the view that shows it and two view-transform values.
class AbstractScene : public QGraphicsScene
{
    Q_OBJECT
    Q_PROPERTY(QPointF perspective READ perspective WRITE setPerspective)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation)

public:
    explicit AbstractScene(QObject *parent = nullptr);

    virtual void resize(const QSize &size);
    virtual void sceneResized();
    virtual bool isEditorScene() const;
    virtual bool wheelZoomEnabled() const;
    virtual void paste();

    // The size record of an editing canvas; plain scenes have none. The view reads it to keep a
    // fixed-size video canvas from being dragged.
    virtual CanvasSizeInfo *sizeInfo() const;

    QSize sceneSize() const { return m_size; }
    int sceneWidth() const { return m_size.width(); }
    int sceneHeight() const { return m_size.height(); }

    double viewScale() const { return m_viewScale; }
    // Written by the view whenever its zoom factor changes; handles and buttons follow it.
    void setViewScale(double scale);

    QPointF perspective() const { return m_perspective; }
    void setPerspective(const QPointF &perspective);
    double rotation() const { return m_rotation; }
    void setRotation(double rotation);

    void emitSceneSizeChanged();

signals:
    void sceneSizeChanged();
    void scenePerspectiveChanged();
    void sceneRotationChanged();

private:
    QSize m_size{-1, -1};
    QRectF m_rect{0, 0, 0, 0};
    double m_viewScale = 1.0;
    QPointF m_perspective{0, 0};
    double m_rotation = 0.0;
};
