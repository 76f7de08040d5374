#pragma once

#include <QString>

#include "media/BaseVideoInfo.h"

// Opens a video with the FFmpeg capture and reads its size, orientation, frame count, duration
// and frame rate. False (and info untouched) when the file cannot be opened as a video.
bool probeVideo(const QString &file, tagBaseVideoInfo *info);
