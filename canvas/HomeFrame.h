#pragma once

#include "canvas/StandardFrame.h"

// The dark plate behind a home-screen tile; it reports the rounded-rectangle class.
class HomeFrame : public StandardFrame
{
public:
    HomeFrame();

    int classId() const override;
    void paint(QPainter *painter, const QRect &rect, bool selected, bool opaqueContent) override;
};
