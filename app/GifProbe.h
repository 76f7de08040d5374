#pragma once

#include <QString>

#include "imageformats/gif/BaseAnimationInfo.h"

// Reads a GIF's first frame and its facts. False (and info untouched) when the first frame
// cannot be read.
bool probeGif(const QString &file, BaseAnimationInfo *info);
