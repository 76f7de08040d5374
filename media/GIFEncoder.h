/*
 * Declares the animation encoder that owns one gifski handle from open until finish, or until its
 * destructor abandons it.
 */
#pragma once

#include "media/BaseAnimationEncoder.h"

struct gifski;

// Writes a GIF through the encoder library in encoder/.
class GIFEncoder : public BaseAnimationEncoder
{
public:
    GIFEncoder();
    ~GIFEncoder() override;
    // A copy would hold the same handle, and both destructors would release it.
    GIFEncoder(const GIFEncoder &) = delete;
    GIFEncoder &operator=(const GIFEncoder &) = delete;

    int open(int width, int height, int quality, int repeat, const QString &outputPath) override;
    int addFrame(unsigned int frameNumber, const QImage &frame, const QColor &background,
                 double presentationTime) override;
    void setEndTime(double presentationTime) override;
    int framesWritten() const override;
    void keepWrittenOnly() override;
    int finish() override;

private:
    // Owned; null before open and after finish.
    gifski *handle = nullptr;
};
