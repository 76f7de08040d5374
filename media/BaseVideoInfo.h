#pragma once

#include <QSize>

// The facts of a video as the probe reads them from its container and video stream.
struct tagBaseVideoInfo
{
    int width = -1;
    int height = -1;
    QSize size = QSize(-1, -1);
    int orientation = 0;   // rotation from the stream's metadata, in degrees
    qint64 frameCount = 0;
    double duration = 0;   // seconds
    double fps = 0;
    // Where the file's pictures end when it is cut short (seconds); 0 when they are all there.
    double readableDuration = 0;
};
