#include "canvas/RoundFrame.h"

#include "canvas/FrameFactory.h"

namespace {
FrameAppearance plainRoundAppearance()
{
    // Built without an appearance, a circle keeps some room around its content.
    FrameAppearance a = defaultFrameAppearance(5);
    a.margin = 10;
    return a;
}
} // namespace

RoundFrame::RoundFrame()
    : ClipPathFrame(plainRoundAppearance())
{
}

RoundFrame::RoundFrame(const FrameAppearance &appearance)
    : ClipPathFrame(appearance)
{
}

int RoundFrame::classId() const
{
    return 5;
}

QPainterPath RoundFrame::clipPath(const QRect &rect) const
{
    QPainterPath path;
    path.addEllipse(QRectF(rect.left(), rect.top(), rect.width(), rect.height()));
    return path;
}
