#pragma once

#include "canvas/Frame.h"

#include <QList>

// Frame class ids: 0 none, 1 standard, 2 heart, 4 round rectangle, 5 round, 6 pentacle, 7 home.

// The process-wide record of the shape that new contents get.
struct DefaultFrameRecord
{
    unsigned frameClass = 1;
    FrameAppearance appearance;

    void setColor(const QColor &color);
    void setAlpha(int top, int bottom);
    int alpha() const;
    void setMargin(int margin);
};

DefaultFrameRecord &defaultFrameRecord();

// A new frame of the class, owned by the caller; null for 0 and for unknown ids.
Frame *createFrame(int frameClass);
FrameAppearance defaultFrameAppearance(int frameClass);
QList<int> offeredFrameClasses();
unsigned defaultFrameClass();
void setDefaultFrameClass(unsigned frameClass);
Frame *createDefaultFrame();
