#pragma once

#include "media/FrameAdjustment.h"

#include <QColor>
#include <QImage>
#include <QString>

// The export jobs that the editors fill and the exporters read on their worker thread.

enum ExportDirection { Normal = 0, Reverse = 1 };

struct BaseExportInfo
{
    QString outputPath;
    int width = -1;
    int height = -1;
    int quality = 90;
    int repeat = 0;
    int direction = Normal;
    bool useBackground = false;
    QColor background = Qt::white;
    QImage overlay;          // the canvas contents, stretched over every frame; null: nothing
    int encoderType = 0;
};

struct GifExportInfo : BaseExportInfo
{
    QString sourcePath;
    bool sourceTiming = true; // keep the source's delays; else every frame lasts interval
    double interval = 0.1;    // seconds
    int startFrame = 0;
    int endFrame = 0;         // inclusive
    FrameAdjustment adjustment;
};

struct VideoExportInfo : BaseExportInfo
{
    QString sourcePath;
    double interval = 0.1;    // seconds per output frame
    double startSec = 0;      // 0 or less: from the first frame
    double endSec = 0;        // 0 or less: to the last frame
    int saturation = 0;
    int contrast = 0;
    int brightness = 0;       // video scale: 2.5 per step
    bool mirrorH = false;
    bool mirrorV = false;
};
