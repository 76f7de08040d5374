#pragma once

#include <QGraphicsView>

class AbstractScene;

// The graphics view that shows a scene kept at the view's size, with a zoom factor folded
// together with the scene's rotation and perspective into one view transform.
class SceneView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(double viewScale READ viewScale WRITE setViewScale NOTIFY viewScaleChanged)

public:
    explicit SceneView(QWidget *parent = nullptr);

    void setScene(AbstractScene *scene);
    AbstractScene *scene() const { return m_scene; }
    AbstractScene *takeScene();

    double viewScale() const { return m_viewScale; }
    void setViewScale(double scale);
    void zoomToFit();
    bool isFitMode() const { return m_fitMode; }

    static constexpr double maximumScale = 4.0;

signals:
    void viewScaleChanged();

private slots:
    void slotLayoutScene();
    void slotUpdateViewTransform();
    void slotPasteActionTriggered();
    void slotSceneDestroyed(QObject *object);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutScene();
    // Rebuilds the transform, hands the factor to the scene and announces it.
    void applyViewScale();

    double m_viewScale = 1.0;
    double m_minimumScale = 0.05;
    AbstractScene *m_scene = nullptr;
    bool m_fitMode = false;
};
