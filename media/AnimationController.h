#pragma once

#include "media/BaseAnimationDecoder.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMap>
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

    // Plays the range from its end frame back to its start frame, each frame for its own delay.
    void setReversePlayback(bool reverse);
    bool reversePlayback() const { return reverse; }

public slots:
    void play();
    void pause();
    void nextFrame();
    void prevFrame();
    bool seekFrame(int frame);
    void setLoopPlayback(bool mode);
    // The frame on screen: the last one reported by frameChanged, else the movie's current one.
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
    struct Frame
    {
        QImage image;
        int delay = 0;
    };

    // The last frame playback reaches: the end frame, or the file's last when it ends earlier.
    int lastFrame() const;
    // The frame playback shows after `frame`, wrapping round the range.
    int followingFrame(int frame) const;
    // Reads a frame, from the reverse cache when it holds it; false when the frame cannot be
    // reached (then `reached` tells where reading stopped, and `out` holds that frame).
    bool readFrame(int frame, Frame &out, int &reached);
    // Decodes the frames up to `frame` into the cache, the whole range when it fits.
    void fillCache(int frame);
    void show(int frame, const Frame &f);
    // Starts the timer for the next frame, due one step (the frame's own delay, or the fixed
    // interval) after the one just shown was due.
    void scheduleNext(int frameDelay);

    AnimationMovie *movie = nullptr;
    QTimer *timer = nullptr;
    bool loop = true;
    PlayState state = Paused;
    int startFrame = 0;
    int endFrame = 0;
    double duration = -1;
    bool reverse = false;
    int shown = -1; // the frame on screen, -1 before the first
    // The first tick of a run shows the frame on screen instead of stepping past it.
    bool showCurrent = false;
    // Frames are due at fixed times from the first one of a run, so that the time spent
    // painting them does not add up.
    QElapsedTimer clock;
    double due = 0.0;
    bool restartClock = true;
    // Frames read for reverse playback, which a forward-only reader cannot step back through.
    QMap<int, Frame> cache;
};
