/*
 * Declares the star-shaped frame, which takes either its built-in appearance or a given one.
 */
#pragma once

#include "canvas/ClipPathFrame.h"

class PentacleFrame : public ClipPathFrame
{
public:
    PentacleFrame();
    explicit PentacleFrame(const FrameAppearance &appearance);

    int classId() const override;
    QPainterPath clipPath(const QRect &rect) const override;
};
