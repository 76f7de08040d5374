#pragma once

#include "media/AnimationEncoder.h"

// Stores the output parameters and builds the output picture of every frame.
class BaseAnimationEncoder : public AnimationEncoder
{
public:
    int open(int width, int height, int quality, int repeat, const QString &outputPath) override;
    void setOverlay(const QImage &overlay) override;

    // The output picture: width x height in `format`, filled with `background`, the frame
    // aspect-fitted and centred, the overlay stretched over the whole picture.
    QImage composeFrame(const QImage &frame, const QColor &background, QImage::Format format) const;

protected:
    int width = 0;
    int height = 0;
    int quality = 0;
    int repeat = 0;
    QString outputPath;
    QImage overlay;
};
