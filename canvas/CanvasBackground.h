#pragma once

#include <QColor>

// The backdrop fill of a canvas: mode 0 none (transparent, or a checkerboard when checkerboard
// is set), mode 1 the colour; other modes fill nothing.
struct CanvasBackground
{
    int mode = 0;
    QColor color = Qt::transparent;
    bool checkerboard = false;
};
