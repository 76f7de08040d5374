/*
 * Builds a five-pointed star by alternating points on an outer ellipse and on one of about half
 * its size.
 */
#include "canvas/PentacleFrame.h"

#include "canvas/FrameFactory.h"

#include <QPolygonF>
#include <QVector>
#include <cmath>

PentacleFrame::PentacleFrame()
    : ClipPathFrame(defaultFrameAppearance(6))
{
}

PentacleFrame::PentacleFrame(const FrameAppearance &appearance)
    : ClipPathFrame(appearance)
{
}

int PentacleFrame::classId() const
{
    return 6;
}

QPainterPath PentacleFrame::clipPath(const QRect &rect) const
{
    const int cx = (rect.left() + rect.right()) / 2;
    const int cy = (rect.top() + rect.bottom()) / 2;
    const int outerX = rect.width() / 2;
    const int outerY = rect.height() / 2;
    const int innerX = rect.width() / 4;
    const int innerY = rect.height() / 4;
    const double step = 1.2566370614359172;

    // Points go through single precision before truncation, so that they land on whole pixels
    // the same way on every platform.
    auto point = [&](double angle, int rx, int ry) {
        const float x = float(cx + rx * std::cos(angle));
        const float y = float(cy + ry * std::sin(angle));
        return QPointF(int(x), int(y));
    };

    QVector<QPointF> points;
    for (int i = 0; i < 5; ++i) {
        // Starts straight up, with the inner point 36 degrees further on. A 101 by 101 rectangle
        // at the origin has centre 50 and radii 50 and 25, giving (50, 0) and (64, 29).
        points << point(-1.5707963267948966 + i * step, outerX, outerY);
        points << point(-0.9424777960769379 + i * step, innerX, innerY);
    }
    // addPolygon() leaves a path open, so the first point is repeated to close the outline.
    points << points.at(0) << points.at(1);

    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    return path;
}
