#pragma once

#include "canvas/Canvas.h"
#include "media/MPVController.h"

#include <QPointer>

// The canvas of Video to GIF: under its contents it paints the player's current frame straight
// into the view's OpenGL viewport. The video editor owns the player.
class VideoCanvas : public Canvas
{
    Q_OBJECT

public:
    VideoCanvas(int dpiX, int dpiY, QObject *parent = nullptr);
    ~VideoCanvas() override;

    void setPlayer(MPVController *player);
    MPVController *player() const { return m_player; }

    bool wheelZoomEnabled() const override;

    // The look of a transparent area in the preview: a grey checkerboard of 8-pixel squares, the
    // darker of whose colours the player's own letterbox takes.
    static const QColor &checkerDark();
    static void paintCheckerboard(QPainter *painter, const QRect &area);

protected:
    void drawBackground(QPainter *painter, const QRectF &exposed) override;

private:
    QPointer<MPVController> m_player;
};
