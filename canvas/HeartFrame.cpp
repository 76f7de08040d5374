/*
 * Supplies a heart outline made of four cubic curves, running from the notch over the right lobe
 * to the tip and back up the left side.
 */
#include "canvas/HeartFrame.h"

#include "canvas/FrameFactory.h"

HeartFrame::HeartFrame()
    : ClipPathFrame(defaultFrameAppearance(2))
{
}

HeartFrame::HeartFrame(const FrameAppearance &appearance)
    : ClipPathFrame(appearance)
{
}

int HeartFrame::classId() const
{
    return 2;
}

QPainterPath HeartFrame::clipPath(const QRect &rect) const
{
    const double x1 = rect.left();
    const double y1 = rect.top();
    const double w = rect.width();
    const double h = rect.height();
    const double r = x1 + w;
    const double b = y1 + h;
    const double cx = x1 + 0.5 * w;
    // For a 100 by 120 rectangle at the origin, t is 40, the notch lies at (50, 34) and the tip at
    // (50, 120).
    const double t = y1 + h / 3;

    QPainterPath path;
    path.moveTo(cx, t - h / 20);
    path.cubicTo(QPointF(cx, y1), QPointF(r, y1), QPointF(r, t));
    path.cubicTo(QPointF(r, t + h / 4), QPointF(cx, b - h / 4), QPointF(cx, b));
    path.cubicTo(QPointF(cx, b - h / 4), QPointF(x1, t + h / 4), QPointF(x1, t));
    path.cubicTo(QPointF(x1, y1), QPointF(cx, y1), QPointF(cx, t - h / 20));
    return path;
}
