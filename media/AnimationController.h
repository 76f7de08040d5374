#pragma once

#include "media/BaseAnimationDecoder.h"

#include <QList>
#include <QObject>

class AnimationMovie;
class QTimer;

// Plays an animated picture between a start and an end frame, with the file's own delays or a
// fixed interval; also decodes a frame range for the GIF export.
class AnimationController : public QObject, public BaseAnimationDecoder
{
    Q_OBJECT
    Q_INTERFACES(BaseAnimationDecoder)
public:
    enum PlayState { Playing = 0, Paused = 1, Stopped = 2 };
    Q_ENUM(PlayState)

    AnimationController();
    ~AnimationController() override;

    bool open(const QString &fileName, const QString &format) override;
    void decode(AnimationFrameCallback callback, void *user, qint64 startFrame, qint64 endFrame) override;
    void close() override;

    virtual void startPlaying();
    virtual void pausePlaying();

    int frameCount() const;
    // Presentation times in seconds of the frames start..end, from 0, as decode gives them.
    QList<double> frameTimestamps(int start, int end);
    // The delay in milliseconds of each readable frame of start..end; as many entries as
    // decode delivers frames.
    QList<int> frameDelays(int start, int end);
    // The delay in milliseconds of the frame shown now (after decode: the last frame delivered).
    int currentFrameDelay() const;

    PlayState playState() const { return state; }

public slots:
    void play();
    void pause();
    void nextFrame();
    void prevFrame();
    bool seekFrame(int frame);
    void setLoopPlayback(bool mode);
    int currentFrame();
    void setStartFrame(int frame);
    void setEndFrame(int frame);
    void setDuration(double duration, bool restart = true);

signals:
    void stateChanged(AnimationController::PlayState state);
    void frameChanged(int frame, const QImage &image);

protected slots:
    void onAnimationTimer();

private:
    void seekQuietly(int frame);

    AnimationMovie *movie = nullptr;
    QTimer *timer = nullptr;
    bool loop = true;
    PlayState state = Paused;
    int startFrame = 0;
    int endFrame = 0;
    double duration = -1;
};
