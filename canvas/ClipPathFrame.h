#pragma once

#include "canvas/StandardFrame.h"

// A shape whose outline clips the content (heart, circle, star, rounded rectangle): the plate is the outline path.
class ClipPathFrame : public StandardFrame
{
public:
    ClipPathFrame();
    explicit ClipPathFrame(const FrameAppearance &appearance);

    bool clipsContents() const override;
    QPainterPath clipPath(const QRect &rect) const override = 0;
    bool hasShape() const override;
    QPainterPath shapePath(const QRect &rect) const override;
    void paint(QPainter *painter, const QRect &rect, bool selected, bool opaqueContent) override;
};
