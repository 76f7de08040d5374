#pragma once

#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QRect>
#include <QString>

// The small movie interface the players and viewers use, so that they do not depend on QMovie.
class QMovieProxy
{
public:
    virtual ~QMovieProxy() = default;
    virtual QRect frameRect() const = 0;
    virtual QImage currentImage() const = 0;
    virtual QPixmap currentPixmap() const = 0;
    virtual bool jumpToFrame(int frameNumber) = 0;
    virtual int currentFrameNumber() const = 0;
    // Milliseconds the current frame is shown.
    virtual int nextFrameDelay() const = 0;
    // -1 for a valid movie, 0 otherwise.
    virtual int loopCount() const = 0;
    virtual int frameCount() const = 0;
    virtual bool isValid() const = 0;
    // False when there is no next frame or it cannot be read.
    virtual bool jumpToNextFrame() = 0;
    virtual QString lastErrorString() const = 0;
};

Q_DECLARE_METATYPE(QMovieProxy *)
