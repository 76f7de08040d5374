#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The frame sink of an export: one encoder writes one animation file.
class AnimationEncoder
{
public:
    virtual ~AnimationEncoder();

    // Prepares the output; 0 when accepted.
    virtual int open(int width, int height, int quality, int repeat, const QString &outputPath) = 0;
    // -1 when not open or the frame is null, 1 when the frame was accepted, 0 when refused.
    virtual int addFrame(unsigned int frameNumber, const QImage &frame, const QColor &background,
                         double presentationTime) = 0;
    // The time in seconds at which the last frame's display ends, so it keeps its own duration;
    // without it the last frame lasts as long as the one before.
    virtual void setEndTime(double presentationTime);
    // The frames written into the file so far (they go in frame-number order); -1 when the
    // encoder cannot tell.
    virtual int framesWritten() const;
    // Leaves out every frame not written yet: finish() then ends the file after those at once.
    virtual void keepWrittenOnly();
    // Waits until the file is written; 0 on success, -1 when not open.
    virtual int finish() = 0;
    // Drawn stretched over every output frame.
    virtual void setOverlay(const QImage &overlay) = 0;
};

// Type 0 gives a new GIF encoder owned by the caller; any other type gives null.
AnimationEncoder *createEncoder(int type);
