#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

class QWidget;
class GraphicsImageViewer;

namespace ViewerTestTools {

// Four quadrants: red top left, green top right, blue bottom left, white bottom right.
QImage quadrants(int width, int height);
// Each pixel a colour of its own: red = x, green = y (both modulo 256), blue = (x / 256) * 16 + y / 256.
QImage coordinates(int width, int height);
// An animated GIF of solid frames with the given delays (hundredths of a second).
bool makeGif(const QString &path, const QList<QColor> &colors, const QList<int> &delaysCs, int width, int height);
// The colour a widget shows at a point.
QColor shownAt(QWidget *widget, const QPoint &point);
bool near(const QColor &a, const QColor &b, int tolerance = 6);
// The picture's pixel under a view point of the viewer (from the shown rectangle and scale).
QPointF imagePointAt(const GraphicsImageViewer &viewer, const QPointF &viewPoint);

} // namespace ViewerTestTools
