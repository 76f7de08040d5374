/*
 * Plays a movie through a single-shot timer: a tick picks a frame, reads it, emits it and starts
 * the timer again from that frame's delay, so playback ends when a tick does not schedule another.
 * The frame on screen and the movie's read position are kept apart, because filling the reverse
 * cache, listing delays and exporting move the movie without changing what is shown. A movie has
 * to be opened first; until then the methods return without effect or give empty results.
 */
#include "media/AnimationController.h"

#include "media/AnimationMovie.h"

#include <QTimer>

#include <cmath>

namespace {

// What the reverse cache may hold; a range that needs more is read back in blocks.
constexpr qint64 kCacheBytes = 256LL * 1024 * 1024;

} // namespace

AnimationController::AnimationController()
    : QObject(nullptr)
    , timer(new QTimer(this))
{
    // Each tick sets the next interval itself, since delays differ from frame to frame.
    timer->setSingleShot(true);
    // A coarse timer may fire 5 % late, and so would every frame.
    timer->setTimerType(Qt::PreciseTimer);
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
    cache.clear();
    shown = -1;
    startFrame = 0;
    endFrame = movie->frameCount() - 1;
    return movie->frameCount() > 0;
}

void AnimationController::close()
{
    delete movie;
    movie = nullptr;
    cache.clear();
    shown = -1;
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
    showCurrent = true;
    restartClock = true;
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

void AnimationController::setReversePlayback(bool value)
{
    if (reverse == value)
        return;
    reverse = value;
    // Only reverse reading fills the cache, so its images are released when reverse ends.
    if (!reverse)
        cache.clear();
    restartClock = true;
}

void AnimationController::nextFrame()
{
    if (!movie)
        return;
    const int current = currentFrame();
    seekFrame(current + 1 >= movie->frameCount() ? 0 : current + 1);
}

void AnimationController::prevFrame()
{
    if (!movie)
        return;
    const int current = currentFrame();
    seekFrame(current <= 0 ? movie->frameCount() - 1 : current - 1);
}

bool AnimationController::seekFrame(int frame)
{
    if (frame < 0 || !movie || frame >= movie->frameCount())
        return false;
    if (frame == currentFrame())
        return true;
    // Stops at the first frame it cannot read, and shows that one.
    Frame f;
    int reached = frame;
    readFrame(frame, f, reached);
    show(reached, f);
    restartClock = true;
    return true;
}

void AnimationController::setLoopPlayback(bool mode)
{
    loop = mode;
}

int AnimationController::currentFrame()
{
    if (!movie)
        return 0;
    return shown >= 0 ? shown : movie->currentFrameNumber();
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
    // The end is kept at 1 or above; for a one-frame movie lastFrame brings it back to 0 on use.
    if (endFrame <= 0)
        endFrame = 1;
}

void AnimationController::setDuration(double value, bool restart)
{
    duration = value;
    // A waiting tick is replaced by an immediate one, so a new interval does not wait for the old
    // one to run out; paused playback is left paused.
    if (restart && timer->isActive()) {
        timer->stop();
        restartClock = true;
        timer->start(0);
    }
}

int AnimationController::lastFrame() const
{
    return movie ? qMin(endFrame, movie->frameCount() - 1) : 0;
}

int AnimationController::followingFrame(int frame) const
{
    const int last = lastFrame();
    // With a range of 2 to 5, reverse gives 5, 4, 3, 2 and then 5 again; a frame outside the range
    // enters at 5.
    if (reverse)
        return frame <= startFrame || frame > last ? last : frame - 1;
    return frame >= last || frame < startFrame ? startFrame : frame + 1;
}

bool AnimationController::readFrame(int frame, Frame &out, int &reached)
{
    auto cached = cache.constFind(frame);
    // A backward step that misses the cache refills it. If the refill does not get as far as this
    // frame, the direct jump below is tried and reports where it stopped.
    if (cached == cache.cend() && reverse && frame < movie->currentFrameNumber()) {
        fillCache(frame);
        cached = cache.constFind(frame);
    }
    if (cached != cache.cend()) {
        out = *cached;
        reached = frame;
        return true;
    }
    const bool ok = movie->jumpToFrame(frame) && movie->currentFrameNumber() == frame;
    reached = movie->currentFrameNumber();
    out.image = movie->currentImage();
    out.delay = movie->nextFrameDelay();
    return ok;
}

void AnimationController::fillCache(int frame)
{
    const qint64 frameBytes = qMax<qint64>(1, movie->currentImage().sizeInBytes());
    // A 1920x1080 image at 4 bytes per pixel takes 8,294,400 bytes, so 32 fit. The inner qMax
    // keeps the upper bound from falling below the lower one for a one-frame movie.
    const int capacity = int(qBound(qint64(2), kCacheBytes / frameBytes, qint64(qMax(2, movie->frameCount()))));
    const int last = lastFrame();
    // With room for 32 frames, a miss at frame 99 loads 68 to 99, and the next miss, at 67, loads
    // 36 to 67.
    int first = qMax(frame >= startFrame ? startFrame : 0, frame - capacity + 1);
    int upTo = frame;
    if (frame >= startFrame && frame <= last && last - startFrame < capacity) {
        first = startFrame; // the whole range: read once, then played from memory
        upTo = last;
    }
    // Emptied before reading, so that two blocks are not held at once.
    cache.clear();
    if (!movie->jumpToFrame(first) || movie->currentFrameNumber() != first)
        return;
    for (int f = first;; ++f) {
        cache.insert(f, Frame{movie->currentImage(), movie->nextFrameDelay()});
        if (f >= upTo || !movie->jumpToNextFrame())
            break;
    }
}

void AnimationController::show(int frame, const Frame &f)
{
    // Set before the signal, so a slot that asks for currentFrame gets the new frame.
    shown = frame;
    emit frameChanged(frame, f.image);
}

void AnimationController::onAnimationTimer()
{
    if (!movie)
        return;
    int frame = showCurrent ? currentFrame() : followingFrame(currentFrame());
    showCurrent = false;
    Frame f;
    int reached = frame;
    if (!readFrame(frame, f, reached)) {
        // An unreadable frame: a looping range starts over where it can, else playback pauses.
        const int restart = reverse ? lastFrame() : startFrame;
        // When the unreadable frame is itself the restart frame, trying it again would gain
        // nothing.
        if (!loop || frame == restart || !readFrame(restart, f, reached)) {
            pausePlaying();
            return;
        }
        frame = restart;
    }
    show(frame, f);
    const bool atEnd = reverse ? frame <= startFrame : frame >= lastFrame();
    if (atEnd && !loop) {
        state = Stopped;
        emit stateChanged(Stopped);
        return;
    }
    // The frame on screen stays for its own delay.
    scheduleNext(f.delay);
}

void AnimationController::scheduleNext(int frameDelay)
{
    // A duration of -1 selects the file's own delays.
    const double step = qFuzzyCompare(duration, -1.0) ? double(frameDelay) : duration;
    if (restartClock) {
        clock.start();
        due = 0.0;
        restartClock = false;
    }
    // Counting from the previous due time absorbs lateness: with 40 ms delays, a tick handled at
    // 43 ms is due next at 80 and waits 37 ms, not 40.
    due += step;
    const double now = double(clock.elapsed());
    // More than a frame behind (a busy machine, a long read): go on from now instead of
    // catching up in a burst.
    if (due < now - step)
        due = now;
    // Rounded up so that a fractional interval does not fire early: 33.3 ms waits 34. A frame
    // already overdue gets 0.
    timer->start(int(std::ceil(qMax(0.0, due - now))));
}

QList<int> AnimationController::frameDelays(int start, int end)
{
    QList<int> delays;
    // The movie itself is moved; the frame on screen stays what it was.
    if (!movie || !movie->jumpToFrame(start) || movie->currentFrameNumber() != start)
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
        // Each frame starts where the earlier delays end: 100, 50 and 70 ms give 0, 0.1 and 0.15
        // s, and the last delay goes unused.
        times << t;
        t += double(float(delay) / 1000.0f);
    }
    return times;
}

void AnimationController::decode(AnimationFrameCallback callback, void *user, qint64 start, qint64 end)
{
    seekFrame(int(start));
    // The second jump is needed because seekFrame leaves the movie where it is when the frame is
    // already on screen or comes from the cache.
    if (!movie || !movie->jumpToFrame(int(start)) || movie->currentFrameNumber() != start)
        return; // the range's first frame cannot be reached
    if (end >= movie->frameCount())
        end = movie->frameCount() - 1;
    const int first = movie->currentFrameNumber();
    // The count is the requested one; fewer frames are delivered if reading fails midway.
    const int count = int(end - start + 1);
    int elapsed = 0;
    for (int i = 0; first + i <= end; ++i) {
        // A callback that returns true ends the export.
        if (callback && callback(i, count, movie->currentImage(), double(float(elapsed) / 1000.0f), user))
            return;
        // Taken before the jump, after which the movie would report the next frame's delay.
        const int delay = movie->nextFrameDelay();
        // The end is tested before jumping, so the movie stays on the last frame delivered and
        // currentFrameDelay can still give its delay.
        if (first + i == end || !movie->jumpToNextFrame())
            return;
        elapsed += delay;
    }
}
