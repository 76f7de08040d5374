#pragma once

#include "canvas/Canvas.h"

// The canvas of the GIF editor: the shown frame is its hidden background picture.
class GifCanvas : public Canvas
{
    Q_OBJECT

public:
    GifCanvas(int dpiX, int dpiY, QObject *parent = nullptr);
    ~GifCanvas() override;

    bool wheelZoomEnabled() const override;

protected:
    void drawBackground(QPainter *painter, const QRectF &exposed) override;
};
