#include "media/AnimationController.h"

#include "media/AnimationMovie.h"

#include <QTimer>

AnimationController::AnimationController()
    : QObject(nullptr)
    , timer(new QTimer(this))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &AnimationController::onAnimationTimer, Qt::UniqueConnection);
}

AnimationController::~AnimationController()
{
    timer->stop();
    timer->deleteLater();
    delete movie;
}

bool AnimationController::open(const QString &fileName, const QString &format)
{
    delete movie;
    movie = new AnimationMovie(fileName, format);
    startFrame = 0;
    endFrame = movie->frameCount() - 1;
    return movie->frameCount() > 0;
}

void AnimationController::close()
{
    delete movie;
    movie = nullptr;
}

int AnimationController::frameCount() const
{
    return movie ? movie->frameCount() : 0;
}

void AnimationController::play()
{
    if (state == Paused || state == Stopped)
        startPlaying();
}

void AnimationController::pause()
{
    if (state == Playing)
        pausePlaying();
}

void AnimationController::startPlaying()
{
    if (!movie || movie->frameCount() <= 0)
        return;
    state = Playing;
    emit stateChanged(Playing);
    timer->start(0);
}

void AnimationController::pausePlaying()
{
    if (!movie)
        return;
    state = Paused;
    emit stateChanged(Paused);
    timer->stop();
}

void AnimationController::nextFrame()
{
    if (!movie)
        return;
    const int current = movie->currentFrameNumber();
    seekFrame(current + 1 == movie->frameCount() ? 0 : current + 1);
}

void AnimationController::prevFrame()
{
    if (!movie)
        return;
    const int current = movie->currentFrameNumber();
    seekFrame(current == 0 ? movie->frameCount() - 1 : current - 1);
}

bool AnimationController::seekFrame(int frame)
{
    if (frame < 0 || !movie || frame >= movie->frameCount())
        return false;
    if (frame == movie->currentFrameNumber())
        return true;
    // Rewinds when the frame lies behind and stops at the first frame it cannot read.
    movie->jumpToFrame(frame);
    emit frameChanged(movie->currentFrameNumber(), movie->currentImage());
    return true;
}

void AnimationController::seekQuietly(int frame)
{
    const bool blocked = blockSignals(true);
    seekFrame(frame);
    blockSignals(blocked);
}

void AnimationController::setLoopPlayback(bool mode)
{
    loop = mode;
}

int AnimationController::currentFrame()
{
    return movie ? movie->currentFrameNumber() : 0;
}

int AnimationController::currentFrameDelay() const
{
    return movie ? movie->nextFrameDelay() : 0;
}

void AnimationController::setStartFrame(int frame)
{
    startFrame = frame;
}

void AnimationController::setEndFrame(int frame)
{
    if (!movie)
        return;
    endFrame = qMin(frame, movie->frameCount() - 1);
    if (endFrame <= 0)
        endFrame = 1;
}

void AnimationController::setDuration(double value, bool restart)
{
    duration = value;
    if (restart && timer->isActive()) {
        timer->stop();
        timer->start(0);
    }
}

void AnimationController::onAnimationTimer()
{
    if (!movie)
        return;
    const int current = movie->currentFrameNumber();
    // The frame on screen stays for its own delay.
    const int ownDelay = movie->nextFrameDelay();
    // The end of the range: the end frame, or the last frame the file holds when the end
    // frame lies beyond it (a damaged tail, a range set for a longer file).
    const bool atEnd = current == endFrame || current + 1 >= movie->frameCount();
    emit frameChanged(current, movie->currentImage());
    if (atEnd) {
        if (!loop) {
            state = Stopped;
            emit stateChanged(Stopped);
            return;
        }
        seekQuietly(startFrame);
    } else if (!movie->jumpToNextFrame()) {
        // An unreadable frame: a looping range starts over where it can, else playback pauses.
        if (!loop || current == startFrame) {
            pausePlaying();
            return;
        }
        seekQuietly(startFrame);
    }
    const int delay = qFuzzyCompare(duration, -1.0) ? ownDelay : int(duration);
    timer->start(delay);
}

QList<int> AnimationController::frameDelays(int start, int end)
{
    QList<int> delays;
    seekQuietly(start);
    if (!movie || movie->currentFrameNumber() != start)
        return delays;
    end = qMin(end, movie->frameCount() - 1);
    for (int i = start; i <= end; ++i) {
        delays << movie->nextFrameDelay();
        if (i < end && !movie->jumpToNextFrame())
            break;
    }
    return delays;
}

QList<double> AnimationController::frameTimestamps(int start, int end)
{
    QList<double> times;
    double t = 0.0;
    for (int delay : frameDelays(start, end)) {
        times << t;
        t += double(float(delay) / 1000.0f);
    }
    return times;
}

void AnimationController::decode(AnimationFrameCallback callback, void *user, qint64 start, qint64 end)
{
    seekFrame(int(start));
    if (!movie || movie->currentFrameNumber() != start)
        return; // the range's first frame cannot be reached
    if (end >= movie->frameCount())
        end = movie->frameCount() - 1;
    const int first = movie->currentFrameNumber();
    const int count = int(end - start + 1);
    int elapsed = 0;
    for (int i = 0; first + i <= end; ++i) {
        if (callback && callback(i, count, movie->currentImage(), double(float(elapsed) / 1000.0f), user))
            return;
        const int delay = movie->nextFrameDelay();
        if (first + i == end || !movie->jumpToNextFrame())
            return;
        elapsed += delay;
    }
}
