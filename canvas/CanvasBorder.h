#pragma once

#include <QColor>
#include <QMetaType>

// The border a canvas draws over its backdrop: the sides that are on, in the colour with the
// given alpha, width pixels wide.
struct CanvasBorder
{
    int alpha = 128;
    int width = 25;
    QColor color = Qt::red;
    bool top = false;
    bool left = false;
    bool bottom = false;
    bool right = false;
};

Q_DECLARE_METATYPE(CanvasBorder)
