/*
 * Shows one scene and keeps its size and the view's transform in step. Zoom requests from the
 * wheel, from fitting or from the property set the factor, and applyViewScale() then rebuilds the
 * transform, lays the scene out and announces the change. Fit mode is a lasting state: while it is
 * on, each resize fits again, and any other zoom change ends it. The view does not own the scene.
 */
#include "app/SceneView.h"

#include "canvas/AbstractScene.h"
#include "canvas/CanvasSizeInfo.h"

#include <QAction>
#include <QKeySequence>
#include <QPalette>
#include <QResizeEvent>
#include <QTransform>
#include <QWheelEvent>
#include <algorithm>

namespace {
// Factors within a hair of 1.0 become exactly 1.0, so that zooming back lands on full size.
double snapScale(double scale)
{
    // The band is lopsided: 1.01 becomes 1.0, but 0.99, which is one wheel step up and one down
    // from full size, stays.
    return (scale > 0.999 && scale < 1.0111) ? 1.0 : scale;
}
} // namespace

SceneView::SceneView(QWidget *parent)
    : QGraphicsView(parent)
{
    setInteractive(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAcceptDrops(true);
    setFrameStyle(QFrame::NoFrame);

    QPalette pal = palette();
    // Without a base brush the view paints no background of its own.
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::NoBrush));
    setPalette(pal);

    auto *paste = new QAction(tr("Paste"), this);
    paste->setShortcut(QKeySequence(QKeySequence::Paste));
    addAction(paste);
    connect(paste, SIGNAL(triggered()), this, SLOT(slotPasteActionTriggered()));
}

void SceneView::setScene(AbstractScene *scene)
{
    if (scene == m_scene)
        return;
    // Cuts the old scene's signals, so that a scene no longer shown cannot trigger a layout here.
    // The old scene is not deleted.
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    m_scene = scene;
    QGraphicsView::setScene(scene);
    if (!scene)
        return;
    connect(scene, SIGNAL(destroyed(QObject*)), this, SLOT(slotSceneDestroyed(QObject*)));
    connect(scene, SIGNAL(sceneSizeChanged()), this, SLOT(slotLayoutScene()));
    layoutScene();
}

// Detaches the scene and returns it, or null if there was none; its lifetime is the caller's
// concern.
AbstractScene *SceneView::takeScene()
{
    AbstractScene *old = m_scene;
    setScene(nullptr);
    return old;
}

void SceneView::slotLayoutScene()
{
    if (m_scene)
        layoutScene();
}

// Needs a scene; the callers test for one.
void SceneView::layoutScene()
{
    const QSize v = viewport()->contentsRect().size();
    m_scene->resize(v);

    QSize s = m_scene->sceneSize();
    const QTransform t = transform();
    if (!t.isIdentity()) {
        // Dragging depends on the size as seen: a scene of 800 by 600 at a factor of 0.5 counts as
        // 400 by 300.
        const QRectF mapped = t.mapRect(m_scene->sceneRect());
        s = QSize(qRound(mapped.width()), qRound(mapped.height()));
    }
    const bool tooBig = v.width() < s.width() || v.height() < s.height();
    const CanvasSizeInfo *info = m_scene->sizeInfo();
    const bool fixedVideo = info && info->mode() == CanvasSizeInfo::FixedVideo;
    // A fixed video is not draggable, even when it is larger than the viewport.
    setDragMode(tooBig && !fixedVideo ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    viewport()->update();
}

void SceneView::slotUpdateViewTransform()
{
    QTransform t;
    if (m_viewScale != 1.0)
        t.scale(m_viewScale, m_viewScale);
    if (m_scene) {
        const QPointF p = m_scene->perspective();
        const double rotation = m_scene->rotation();
        const QRectF r = m_scene->sceneRect();
        const QPointF c(r.x() + 0.5 * r.width(), r.y() + 0.5 * r.height());
        // QTransform applies the last added step first: a point is moved so that the scene's
        // centre is the origin, tilted, rotated, moved back and then scaled. The centre therefore
        // stays put under rotation, and (400, 300) at a factor of 0.5 lands on (200, 150).
        t.translate(c.x(), c.y());
        if (rotation != 0.0)
            t.rotate(rotation);
        if (p.x() != 0.0 || p.y() != 0.0) {
            t.rotate(p.y(), Qt::XAxis);
            t.rotate(p.x(), Qt::YAxis);
        }
        t.translate(-c.x(), -c.y());
    }
    // False replaces the view's transform; combining would pile up the zoom with each call.
    setTransform(t, false);
    if (m_scene)
        layoutScene();
}

void SceneView::applyViewScale()
{
    slotUpdateViewTransform();
    if (m_scene)
        m_scene->setViewScale(m_viewScale);
    // zoomToFit() comes through here too and sets the flag again afterwards, so listeners to
    // viewScaleChanged() see isFitMode() as false.
    m_fitMode = false;
    emit viewScaleChanged();
}

void SceneView::setViewScale(double scale)
{
    // Compares the value before snapping, so 1.005 at full size still rebuilds and announces 1.0.
    // The wheel's limits are not applied here.
    if (scale == m_viewScale)
        return;
    m_viewScale = snapScale(scale);
    applyViewScale();
}

void SceneView::zoomToFit()
{
    if (!m_scene)
        return;
    const int w = m_scene->sceneWidth();
    const int h = m_scene->sceneHeight();
    const QSize v = viewport()->contentsRect().size();
    // An empty scene or an empty viewport gives nothing to fit: a factor of 0 would make the view
    // transform singular, so the previous factor stays until a later resize can fit again.
    if (w <= 0 || h <= 0 || v.isEmpty()) {
        m_fitMode = true;
        return;
    }
    // The tighter side decides: a scene of 1000 by 800 in a viewport of 500 by 600 gives min(0.75,
    // 0.5) = 0.5.
    const double f = std::min(double(v.height()) / h, double(v.width()) / w);
    // Fitting never enlarges past full size.
    const double next = f > 1.0 ? 1.0 : snapScale(f);
    if (next != m_viewScale) {
        m_viewScale = next;
        applyViewScale();
    }
    m_fitMode = true;
}

void SceneView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Layout comes first because it may change the scene's size, from which the fit is computed.
    if (m_scene)
        layoutScene();
    if (m_fitMode)
        zoomToFit();
}

void SceneView::wheelEvent(QWheelEvent *event)
{
    // Only Ctrl alone zooms; with a further modifier held the event goes to the base class.
    if (event->modifiers() != Qt::ControlModifier || !m_scene || !m_scene->wheelZoomEnabled()) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    event->accept();
    const int d = event->angleDelta().y();
    const double old = m_viewScale;
    double next;
    if (d < 0) {
        if (old <= m_minimumScale)
            return;
        next = snapScale(std::max(0.9 * old, m_minimumScale));
    } else if (d > 0) {
        if (old >= maximumScale)
            return;
        next = 1.1 * old;
        // The last step is cut to the limit: 3.8 * 1.1 = 4.18 becomes 4.0. Likewise 0.054 * 0.9
        // becomes 0.05 on the way down.
        next = next >= maximumScale ? maximumScale : snapScale(next);
    } else {
        return;
    }
    if (next == old)
        return;
    m_viewScale = next;
    applyViewScale();
}

void SceneView::slotPasteActionTriggered()
{
    if (m_scene)
        m_scene->paste();
}

void SceneView::slotSceneDestroyed(QObject *object)
{
    // By the time destroyed() arrives the scene part of the object is gone, so the pointer is only
    // compared, not used.
    if (object == m_scene)
        m_scene = nullptr;
}
