#pragma once

#include <QMetaType>
#include <QSize>

// The facts of a GIF as the GIF reader reports them when it probes a file.
struct tagBaseAnimationFileInfo
{
    QSize size = QSize(-1, -1); // size of the first frame
    qint64 frameCount = 0;
    int loopCount = 0;          // repeat count as stored; 0 = for ever or no repeat extension
    int delay = 0;              // delay of the first frame in milliseconds
};
using BaseAnimationInfo = tagBaseAnimationFileInfo;

Q_DECLARE_METATYPE(tagBaseAnimationFileInfo)
