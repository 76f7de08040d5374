#pragma once

#include <QMap>
#include <QRect>
#include <QSharedPointer>

// One adjustment of a picture. Ids: 1 flip horizontally, 2 flip vertically, 3 rotation (param in
// degrees), 7 opacity (0..1), 15 saturation, 16 contrast, 17 brightness (-100..100); -1 resets.
struct PictureEffect
{
    int effectId = 0;
    double param = 0.0;
    QRect rect;
    bool enabled = false;
};

// A picture's adjustment table, keyed by effect id.
using PictureEffectMap = QMap<int, QSharedPointer<PictureEffect>>;

Q_DECLARE_METATYPE(PictureEffect)
