/*
 * Fallbacks for encoders that track neither end time nor written frames, and a factory that knows
 * only type 0.
 */
#include "media/AnimationEncoder.h"

#include "media/GIFEncoder.h"

AnimationEncoder::~AnimationEncoder() = default;

void AnimationEncoder::setEndTime(double)
{
}

int AnimationEncoder::framesWritten() const
{
    return -1;
}

void AnimationEncoder::keepWrittenOnly()
{
}

AnimationEncoder *createEncoder(int type)
{
    if (type == 0)
        return new GIFEncoder;
    return nullptr;
}
