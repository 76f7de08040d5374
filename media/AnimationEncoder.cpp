#include "media/AnimationEncoder.h"

#include "media/GIFEncoder.h"

AnimationEncoder::~AnimationEncoder() = default;

void AnimationEncoder::setEndTime(double)
{
}

AnimationEncoder *createEncoder(int type)
{
    if (type == 0)
        return new GIFEncoder;
    return nullptr;
}
