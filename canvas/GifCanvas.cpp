/*
 * Draws the base background and then a dashed outline around the scene, limited to background mode
 * 0, a background picture that holds pixels, and painting outside an export.
 */
#include "canvas/GifCanvas.h"

#include "canvas/CanvasExporting.h"
#include "canvas/CPixmap.h"
#include "canvas/PictureContent.h"

GifCanvas::GifCanvas(int dpiX, int dpiY, QObject *parent)
    : Canvas(dpiX, dpiY, parent)
{
    setVideoCanvas(false);
}

GifCanvas::~GifCanvas() = default;

bool GifCanvas::wheelZoomEnabled() const
{
    return true;
}

void GifCanvas::drawBackground(QPainter *painter, const QRectF &exposed)
{
    Canvas::drawBackground(painter, exposed);
    const PictureContent *picture = backgroundPicture();
    if (picture && picture->picture() && background().mode == 0 && !canvasExporting)
        drawDashedOutline(painter, sceneRect().toAlignedRect());
}
