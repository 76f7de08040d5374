/*
 * Declares the heart-shaped frame, which differs from its base by id and outline.
 */
#pragma once

#include "canvas/ClipPathFrame.h"

class HeartFrame : public ClipPathFrame
{
public:
    HeartFrame();
    explicit HeartFrame(const FrameAppearance &appearance);

    int classId() const override;
    QPainterPath clipPath(const QRect &rect) const override;
};
