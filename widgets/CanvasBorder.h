#pragma once

#include <QColor>
#include <QMetaType>

// The border of a canvas: which sides carry it, its colour, opacity (0..255) and width.
struct CanvasBorder
{
    int alpha = 128;
    int width = 25;
    QColor color = Qt::red;
    bool top = false;
    bool left = false;
    bool bottom = false;
    bool right = false;

    bool operator==(const CanvasBorder &other) const
    {
        return alpha == other.alpha && width == other.width && color == other.color
            && top == other.top && left == other.left && bottom == other.bottom
            && right == other.right;
    }
};

Q_DECLARE_METATYPE(CanvasBorder)
