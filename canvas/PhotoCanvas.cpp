/*
 * Draws the base background and adds a dashed outline around the scene for background mode 0,
 * except during an export, where it would end up in the output.
 */
#include "canvas/PhotoCanvas.h"

#include "canvas/CanvasExporting.h"

PhotoCanvas::PhotoCanvas(int dpiX, int dpiY, QObject *parent)
    : Canvas(dpiX, dpiY, parent)
{
    setVideoCanvas(false);
}

PhotoCanvas::~PhotoCanvas() = default;

bool PhotoCanvas::wheelZoomEnabled() const
{
    return true;
}

void PhotoCanvas::drawBackground(QPainter *painter, const QRectF &exposed)
{
    Canvas::drawBackground(painter, exposed);
    if (background().mode == 0 && !canvasExporting)
        drawDashedOutline(painter, sceneRect().toAlignedRect());
}
