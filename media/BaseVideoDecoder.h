#pragma once

#include <QImage>
#include <QtPlugin>

// Called once per decoded frame: index from 0, the frame count of the range (0 when the file
// does not tell it), the upright BGR888 frame and the caller's pointer. True stops the decoding.
using VideoFrameCallback = bool (*)(int index, int count, const QImage &frame, void *user);

// The decoder interface of a video file.
class BaseVideoDecoder
{
public:
    virtual ~BaseVideoDecoder() = default;
    virtual bool open(const char *path) = 0;
    virtual void decode(VideoFrameCallback callback, void *user, double start, double end) = 0;
    virtual void close() = 0;
};

#define BaseVideoDecoder_iid "BaseVideoDecoder"
Q_DECLARE_INTERFACE(BaseVideoDecoder, BaseVideoDecoder_iid)
