#pragma once

#include <QImage>

namespace cv { class Mat; }

// The user's fine-tune values, rotation and flips for one frame. All fields at their
// defaults leave a frame untouched.
struct FrameAdjustment
{
    int saturation = 0;       // percent, -100..100
    int contrast = 0;         // percent, -100..100
    int brightness = 0;       // added to every colour channel, -100..100
    int rotation = 0;         // degrees, clockwise on screen
    bool flipHorizontal = false;
    bool flipVertical = false;
};

// Returns an adjusted copy of `source`: colour step (saturation, contrast, brightness) on a
// BGR888 copy when any of them is non-zero, then one smooth transform for rotation and flips.
QImage applyFrameAdjustment(const QImage &source, int saturation, int contrast, int brightness,
                            int rotation, bool flipHorizontal, bool flipVertical);

// Convenience overload taking the record.
QImage applyFrameAdjustment(const QImage &source, const FrameAdjustment &adjustment);

// HSL-lightness based saturation change of a CV_8UC3 (B, G, R) matrix by `percent`.
// Grey pixels are skipped: nothing is written to `destination` for them. `destination`
// must have the size and type of `source`; passing the same matrix works in place.
void adjustSaturation(const cv::Mat &source, cv::Mat &destination, int percent);
