#include "canvas/VideoCanvas.h"

#include "canvas/CanvasExporting.h"
#include "media/MPVController.h"

#include <QOpenGLContext>
#include <QPainter>
#include <QPaintDevice>
#include <cmath>

VideoCanvas::VideoCanvas(int dpiX, int dpiY, QObject *parent)
    : Canvas(dpiX, dpiY, parent)
{
    setVideoCanvas(true);
}

VideoCanvas::~VideoCanvas() = default;

void VideoCanvas::setPlayer(MPVController *player)
{
    m_player = player;
    update();
}

bool VideoCanvas::wheelZoomEnabled() const
{
    return false;
}

void VideoCanvas::drawBackground(QPainter *painter, const QRectF &exposed)
{
    QPaintDevice *device = painter->device();
    if (!device || !m_player)
        return;
    const int width = device->width();
    const int height = device->height();
    if (canvasExporting)
        return;

    if (QOpenGLContext *context = QOpenGLContext::currentContext()) {
        painter->beginNativePainting();
        m_player->render(context, width, height, device->devicePixelRatioF());
        painter->endNativePainting();
    }

    if (m_player->duration() > 0 && background().mode == 0 && height > 0) {
        const QSize video = m_player->videoOutSize();
        if (video.height() > 0) {
            const float deviceRatio = float(width) / float(height);
            const float videoRatio = float(video.width()) / float(video.height());
            if (std::fabs(deviceRatio - videoRatio) >= 0.01f)
                drawDashedOutline(painter, exposed.toAlignedRect());
        }
    }
}
