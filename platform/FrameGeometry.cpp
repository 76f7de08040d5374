/*
 * Finds which part of a window's resize band a point lies on, and converts native pixel measures
 * to logical ones. The code that borderHitTest returns is what edgesOfHit turns into window edges.
 * The functions work on their arguments alone, so point and rectangle must come in the same pixel
 * units.
 */
#include "platform/FrameGeometry.h"

#include <cstdlib>

int borderHitTest(const QRect &r, const QPoint &p, int bw, bool canW, bool canH)
{
    // r is used with exclusive right/bottom: left + width, top + height.
    const int left = r.x();
    const int top = r.y();
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    const int x = p.x();
    const int y = p.y();
    const bool inLeft = x >= left && x < left + bw;
    const bool inRight = x >= right - bw && x < right;
    const bool inTop = y >= top && y < top + bw;
    const bool inBottom = y >= bottom - bw && y < bottom;

    int result = HitNone;
    // Later matches overwrite earlier ones: in a window 6 wide with a band of 4, x = 3 lies in
    // both side bands and counts as right.
    if (canW) {
        if (inLeft)
            result = HitLeft;
        if (inRight)
            result = HitRight;
    }
    if (canH) {
        if (inBottom)
            result = HitBottom;
        if (inTop)
            result = HitTop;
    }
    // Corners come last to replace the side found above. With a fixed height, the top-left corner
    // stays HitLeft.
    if (canW && canH) {
        if (inLeft && inBottom)
            result = HitBottomLeft;
        if (inRight && inBottom)
            result = HitBottomRight;
        if (inLeft && inTop)
            result = HitTopLeft;
        if (inRight && inTop)
            result = HitTopRight;
    }
    return result;
}

QPoint nativeToLogical(const QPoint &point, qreal dpr)
{
    // The cut goes toward zero: -3 at a ratio of 2 gives -1, not -2.
    return QPoint(int(point.x() / dpr), int(point.y() / dpr));
}

QMargins maximizedFrameMargins(int left, int, int right, int bottom, qreal dpr)
{
    // The sign is dropped before rounding: -7 at a ratio of 1.5 gives 4.67 + 0.5, cut to 5.
    auto scaled = [dpr](int v) { return int(std::abs(v) / dpr + 0.5); };
    return QMargins(scaled(left), scaled(bottom), scaled(right), scaled(bottom));
}

void systemFrameRect(int *left, int *top, int *right, int *bottom)
{
    *left = *top = *right = *bottom = 0;
}

Qt::Edges edgesOfHit(int hit)
{
    switch (hit) {
    case HitLeft: return Qt::LeftEdge;
    case HitRight: return Qt::RightEdge;
    case HitTop: return Qt::TopEdge;
    case HitBottom: return Qt::BottomEdge;
    case HitTopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitTopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitBottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitBottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}
