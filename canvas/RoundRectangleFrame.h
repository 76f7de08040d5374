#pragma once

#include "canvas/ClipPathFrame.h"

// A plate with rounded corners of radius 9 that clips the content to it.
class RoundRectangleFrame : public ClipPathFrame
{
public:
    RoundRectangleFrame();
    explicit RoundRectangleFrame(const FrameAppearance &appearance);

    int classId() const override;
    QPainterPath clipPath(const QRect &rect) const override;
    void paint(QPainter *painter, const QRect &rect, bool selected, bool opaqueContent) override;
};
