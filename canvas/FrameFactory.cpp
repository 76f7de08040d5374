/*
 * Builds frames from numeric class ids and keeps one process-wide record of the default shape.
 * createDefaultFrame() takes the id from that record and hands it to createFrame(), which looks up
 * the built-in colours, stores them in the record and passes them to most of the frames it makes.
 * Colours or a margin set on the record are therefore overwritten by the next creation, while its
 * class id is left alone.
 */
#include "canvas/FrameFactory.h"

#include "canvas/HeartFrame.h"
#include "canvas/HomeFrame.h"
#include "canvas/PentacleFrame.h"
#include "canvas/RoundFrame.h"
#include "canvas/RoundRectangleFrame.h"
#include "canvas/StandardFrame.h"

void DefaultFrameRecord::setColor(const QColor &color)
{
    appearance.setColor(color);
}

void DefaultFrameRecord::setAlpha(int top, int bottom)
{
    appearance.setAlpha(top, bottom);
}

int DefaultFrameRecord::alpha() const
{
    return appearance.colorAlpha();
}

void DefaultFrameRecord::setMargin(int margin)
{
    appearance.margin = margin;
}

DefaultFrameRecord &defaultFrameRecord()
{
    static DefaultFrameRecord record;
    return record;
}

FrameAppearance defaultFrameAppearance(int frameClass)
{
    FrameAppearance a;
    switch (frameClass) {
    case 1:
    case 4:
    case 5:
        a.topColor = a.bottomColor = QColor(240, 240, 240, 200);
        a.alpha = 200;
        break;
    case 2:
        a.topColor = QColor(255, 0, 0, 200);
        a.bottomColor = QColor(196, 0, 0, 200);
        a.alpha = 200;
        break;
    case 6:
        a.topColor = a.bottomColor = QColor(240, 240, 0, 200);
        a.alpha = 200;
        break;
    case 7:
        a.topColor = a.bottomColor = QColor(34, 34, 34, 200);
        // The colours keep alpha 200; only the separate alpha field, which setColor() would apply,
        // is 0.
        a.alpha = 0;
        break;
    default:
        break;
    }
    return a;
}

Frame *createFrame(int frameClass)
{
    if (frameClass == 0)
        return nullptr;
    const FrameAppearance a = defaultFrameAppearance(frameClass);
    // Happens before the class is matched, so an unknown non-zero id also resets the record, to a
    // plain default appearance.
    defaultFrameRecord().appearance = a;
    switch (frameClass) {
    case 1:
        return new StandardFrame(a);
    case 2:
        return new HeartFrame(a);
    case 4:
        return new RoundRectangleFrame(a);
    case 5:
        return new RoundFrame(a);
    case 6:
        return new PentacleFrame(a);
    case 7:
        return new HomeFrame();
    default:
        return nullptr;
    }
}

QList<int> offeredFrameClasses()
{
    // Heart, pentacle and home can be built by createFrame() but are not offered.
    return {0, 1, 4, 5};
}

unsigned defaultFrameClass()
{
    return defaultFrameRecord().frameClass;
}

void setDefaultFrameClass(unsigned frameClass)
{
    defaultFrameRecord().frameClass = frameClass;
}

Frame *createDefaultFrame()
{
    return createFrame(int(defaultFrameClass()));
}
