#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

// Hit-test results of a frameless window, numbered as the native non-client codes.
enum FrameHit {
    HitNone = 0,
    HitCaption = 2,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17,
};

// The resize band test. windowRect is in native pixels with right and bottom exclusive
// (left, top, left + width, top + height); border is the band width. canResizeWidth /
// canResizeHeight are false when the minimum and maximum of that side are equal.
int borderHitTest(const QRect &windowRect, const QPoint &point, int border, bool canResizeWidth,
                  bool canResizeHeight);

// A native screen point in logical pixels, each coordinate truncated.
QPoint nativeToLogical(const QPoint &point, qreal devicePixelRatio);

// The extra contents margins of a maximised frameless window from the frame rectangle that the
// system adds around an empty client area (negative left/top, positive right/bottom), rounded
// half up. The top uses the bottom frame thickness, as the top one includes the caption.
QMargins maximizedFrameMargins(int frameLeft, int frameTop, int frameRight, int frameBottom,
                               qreal devicePixelRatio);

// The frame that the window manager adds around an empty client area of a maximised window on
// this platform, as (left, top, right, bottom): none, as it draws no frame around a frameless
// window.
void systemFrameRect(int *left, int *top, int *right, int *bottom);

// The window edges of a border hit, for a system resize; empty for other results.
Qt::Edges edgesOfHit(int hit);
