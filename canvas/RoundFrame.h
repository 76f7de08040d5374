/*
 * Clips content to the ellipse inscribed in its rectangle, a circle when square.
 */
#pragma once

#include "canvas/ClipPathFrame.h"

class RoundFrame : public ClipPathFrame
{
public:
    RoundFrame();
    explicit RoundFrame(const FrameAppearance &appearance);

    int classId() const override;
    QPainterPath clipPath(const QRect &rect) const override;
};
