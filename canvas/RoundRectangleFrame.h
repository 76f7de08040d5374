#pragma once

#include "canvas/StandardFrame.h"

// A plate with rounded corners of radius 9 that clips the content to it.
class RoundRectangleFrame : public StandardFrame
{
public:
    RoundRectangleFrame();
    explicit RoundRectangleFrame(const FrameAppearance &appearance);

    int classId() const override;
    bool clipsContents() const override;
    QPainterPath clipPath(const QRect &rect) const override;
    bool hasShape() const override;
    QPainterPath shapePath(const QRect &rect) const override;
    void paint(QPainter *painter, const QRect &rect, bool selected, bool opaqueContent) override;
};
