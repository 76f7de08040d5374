#pragma once

#include "canvas/Canvas.h"

// The canvas of Photo to GIF: the shown picture is its hidden background picture.
class PhotoCanvas : public Canvas
{
    Q_OBJECT

public:
    PhotoCanvas(int dpiX, int dpiY, QObject *parent = nullptr);
    ~PhotoCanvas() override;

    bool wheelZoomEnabled() const override;

protected:
    void drawBackground(QPainter *painter, const QRectF &exposed) override;
};
