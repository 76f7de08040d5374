#pragma once

#include <QString>

#include "media/BaseVideoInfo.h"

// The largest video frame that is opened: 8192 pixels a side and 8192 x 4352 in area.
constexpr int kMaxVideoSide = 8192;
constexpr qint64 kMaxVideoPixels = qint64(8192) * 4352;

// Opens a video with the FFmpeg capture and reads its size, orientation, frame count, duration
// and frame rate. False (and info untouched) when the file cannot be opened as a video or claims
// frames above the size limit.
bool probeVideo(const QString &file, tagBaseVideoInfo *info);
