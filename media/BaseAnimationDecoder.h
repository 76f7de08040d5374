#pragma once

#include <QImage>
#include <QString>
#include <QtPlugin>

// Called once per decoded frame: index from 0, the frame count of the range, the frame, its
// presentation time in seconds and the caller's pointer. Returning true stops the decoding.
using AnimationFrameCallback = bool (*)(int index, int count, const QImage &frame, double time, void *user);

// The decoder interface of an animated picture.
class BaseAnimationDecoder
{
public:
    virtual ~BaseAnimationDecoder() = default;
    virtual bool open(const QString &fileName, const QString &format) = 0;
    virtual void decode(AnimationFrameCallback callback, void *user, qint64 startFrame, qint64 endFrame) = 0;
    virtual void close() = 0;
};

#define BaseAnimationDecoder_iid "BaseAnimationDecoder"
Q_DECLARE_INTERFACE(BaseAnimationDecoder, BaseAnimationDecoder_iid)
