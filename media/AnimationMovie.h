#pragma once

#include "media/QMovieProxy.h"

class QStdMovie;

// A movie on a named file; valid when it holds at least one frame.
class AnimationMovie : public QMovieProxy
{
public:
    AnimationMovie(const QString &fileName, const QString &format);
    ~AnimationMovie() override;
    AnimationMovie(const AnimationMovie &) = delete;
    AnimationMovie &operator=(const AnimationMovie &) = delete;

    // Opens another file (or format) in place; fileName keeps its value.
    bool reopen(const QString &fileName, const QString &format);

    QRect frameRect() const override;
    QImage currentImage() const override;
    QPixmap currentPixmap() const override;
    bool jumpToFrame(int frameNumber) override;
    int currentFrameNumber() const override;
    int nextFrameDelay() const override;
    int loopCount() const override;
    int frameCount() const override;
    bool isValid() const override;
    bool jumpToNextFrame() override;
    QString lastErrorString() const override;

private:
    QString fileName;
    QStdMovie *movie = nullptr;
};
