#include "media/TimelineController.h"

#include "media/AnimationController.h"
#include "media/IQLoadImageThread.h"

#include <QFile>
#include <QTimer>

namespace {

// The shortest time an item stays on screen: a duration of 0 must not make the preview spin.
constexpr int kMinimumItemMs = 100;
constexpr int kHandOverMs = 100;

} // namespace

TimelineController::TimelineController(const QList<QSharedPointer<IQAnimFrame>> &list, QObject *parent)
    : QObject(parent)
    , timer(new QTimer(this))
    , frames(list)
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &TimelineController::onAnimationTimer, Qt::UniqueConnection);
}

TimelineController::~TimelineController()
{
    stopNestedPlayer();
}

void TimelineController::play()
{
    if (state == Paused)
        startPlaying();
}

void TimelineController::pause()
{
    if (state == Playing)
        stopPlaying();
}

void TimelineController::startPlaying()
{
    if (frames.isEmpty())
        return;
    state = Playing;
    emit stateChanged(Playing);
    timer->start(0);
}

void TimelineController::stopPlaying()
{
    if (frames.isEmpty())
        return;
    stopNestedPlayer();
    state = Paused;
    emit stateChanged(Paused);
    timer->stop();
}

void TimelineController::stopNestedPlayer()
{
    if (!nested)
        return;
    nested->disconnect(this);
    nested->pause();
    delete nested;
    nested = nullptr;
}

void TimelineController::advance(int delayMs)
{
    ++index;
    timer->start(delayMs);
}

void TimelineController::onAnimationTimer()
{
    if (index >= frames.size()) {
        index = 0;
        timer->start(0);
        return;
    }
    const QSharedPointer<IQAnimFrame> item = frames.at(index);
    if (item->animated)
        showAnimation(item);
    else
        showStill(item);
}

void TimelineController::showAnimation(const QSharedPointer<IQAnimFrame> &item)
{
    stopNestedPlayer();
    nested = new AnimationController;
    const bool opened = nested->open(item->sourcePath, item->format);
    nested->setLoopPlayback(false);
    if (!item->ownTiming)
        nested->setDuration(qMax(item->duration * 1000.0, double(kMinimumItemMs)), false);

    if (!opened) {
        // An animation that cannot be opened is passed over like an unreadable still.
        emit frameChanged(index, item->sourcePath, QImage());
        advance(qMax(int(1000 * item->duration), kMinimumItemMs));
        return;
    }
    // The nested player ends Stopped after its last frame, or Paused at a frame it cannot read;
    // either way the timeline goes on with the next item.
    connect(nested, &AnimationController::stateChanged, this, [this](AnimationController::PlayState s) {
        if (s != AnimationController::Playing)
            advance(kHandOverMs);
    });
    connect(nested, &AnimationController::frameChanged, this, [this](int, const QImage &image) {
        if (index >= frames.size())
            return;
        const QSharedPointer<IQAnimFrame> entry = frames.at(index);
        emit frameChanged(index, entry->sourcePath, applyFrameAdjustment(image, entry->adjustment));
    });
    nested->play();
}

void TimelineController::showStill(const QSharedPointer<IQAnimFrame> &item)
{
    const QString path = QFile::exists(item->cachePath) ? item->cachePath : item->sourcePath;
    const QImage image = readPicture(path);
    emit frameChanged(index, item->sourcePath, applyFrameAdjustment(image, item->adjustment));
    advance(qMax(int(1000 * item->duration), kMinimumItemMs));
}
