#include "canvas/VideoCanvas.h"

#include "canvas/CanvasExporting.h"
#include "media/MPVController.h"

#include <QOpenGLContext>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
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

const QColor &VideoCanvas::checkerDark()
{
    static const QColor dark(102, 102, 102);
    return dark;
}

void VideoCanvas::paintCheckerboard(QPainter *painter, const QRect &area)
{
    static const QPixmap tile = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(QColor(153, 153, 153));
        QPainter p(&pixmap);
        p.fillRect(0, 0, 8, 8, checkerDark());
        p.fillRect(8, 8, 8, 8, checkerDark());
        return pixmap;
    }();
    painter->drawTiledPixmap(area, tile);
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

    // Only what the player has reported is used from here on: a read from the player would wait
    // for its core, which may itself be waiting for this frame to be drawn.

    // Where the video does not cover the output, the GIF is transparent: show that as image
    // viewers do, unless the frames are laid on a colour.
    if (background().mode == 0) {
        const QSize video = m_player->knownVideoSize();
        if (video.width() > 0 && video.height() > 0) {
            const QSizeF fitted = QSizeF(video).scaled(QSizeF(width, height), Qt::KeepAspectRatio);
            // Rounded inwards: the player's own letterbox has the checkerboard's dark colour, so
            // a pixel left at an edge does not show.
            const int bandX = int(std::floor((width - fitted.width()) / 2.0));
            const int bandY = int(std::floor((height - fitted.height()) / 2.0));
            QRegion bands;
            if (bandX > 0)
                bands = bands.united(QRect(0, 0, bandX, height)).united(QRect(width - bandX, 0, bandX, height));
            if (bandY > 0)
                bands = bands.united(QRect(0, 0, width, bandY)).united(QRect(0, height - bandY, width, bandY));
            for (const QRect &band : bands)
                paintCheckerboard(painter, band);
        }
    }

    if (m_player->knownDuration() > 0 && background().mode == 0 && height > 0) {
        const QSize video = m_player->knownVideoOutSize();
        if (video.height() > 0) {
            const float deviceRatio = float(width) / float(height);
            const float videoRatio = float(video.width()) / float(video.height());
            if (std::fabs(deviceRatio - videoRatio) >= 0.01f)
                drawDashedOutline(painter, exposed.toAlignedRect());
        }
    }
}
