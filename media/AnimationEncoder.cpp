#include "media/AnimationEncoder.h"

#include "media/GIFEncoder.h"

AnimationEncoder::~AnimationEncoder() = default;

AnimationEncoder *createEncoder(int type)
{
    if (type == 0)
        return new GIFEncoder;
    return nullptr;
}
