/*
 * Holds the scene's size, zoom factor and view-transform values behind setters that return early
 * when nothing changes, and gives the virtual hooks plain defaults for subclasses to override.
 */
#include "canvas/AbstractScene.h"

#include "canvas/AbstractContent.h"

AbstractScene::AbstractScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void AbstractScene::resize(const QSize &size)
{
    if (size == m_size)
        return;
    m_size = size;
    m_rect = QRectF(0, 0, size.width(), size.height());
    setSceneRect(m_rect);
    // The hook runs once the size and scene rectangle are in place, so an override can read both.
    // No sceneSizeChanged is emitted here; that takes a call to emitSceneSizeChanged.
    sceneResized();
}

void AbstractScene::sceneResized()
{
}

bool AbstractScene::isEditorScene() const
{
    return true;
}

bool AbstractScene::wheelZoomEnabled() const
{
    return true;
}

void AbstractScene::paste()
{
}

CanvasSizeInfo *AbstractScene::sizeInfo() const
{
    return nullptr;
}

void AbstractScene::setPerspective(const QPointF &perspective)
{
    // QPointF's equality is Qt's fuzzy comparison per coordinate.
    if (perspective == m_perspective)
        return;
    m_perspective = perspective;
    emit scenePerspectiveChanged();
}

void AbstractScene::setRotation(double rotation)
{
    if (rotation == m_rotation)
        return;
    m_rotation = rotation;
    emit sceneRotationChanged();
}

void AbstractScene::emitSceneSizeChanged()
{
    emit sceneSizeChanged();
}

void AbstractScene::setViewScale(double scale)
{
    if (scale == m_viewScale)
        return;
    m_viewScale = scale;
    // The handles' bounding rectangles depend on the factor: let them announce the change.
    const QList<QGraphicsItem *> all = items();
    // The list includes nested items, so content is found at any depth and the cast skips the
    // rest.
    for (QGraphicsItem *item : all) {
        if (auto *content = dynamic_cast<AbstractContent *>(item))
            content->updateControlsSize();
    }
}
