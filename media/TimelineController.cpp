#include "media/TimelineController.h"

#include "media/AnimationController.h"
#include "media/IQLoadImageThread.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace {

// The shortest time an item stays on screen: a duration of 0 must not make the preview spin.
constexpr int kMinimumItemMs = 100;
constexpr int kHandOverMs = 100;
// A still that comes later than this after its time (it was still being read, or the machine
// was busy) gets its whole duration from when it appeared; a smaller lateness is made up, so
// the preview keeps the list's pace.
constexpr qint64 kLateMs = 20;
// Stills read ahead of the one shown, and how many are read at once.
constexpr int kLookAhead = 3;
constexpr int kParallelReads = 2;
// Above this the prepared stills are dropped once shown and read again on the next round.
constexpr qint64 kPreparedBudget = 192LL * 1024 * 1024;

// The still as the preview shows it: read, reduced to fit the box as the export fits it, adjusted.
QImage previewStill(const QString &cachePath, const QString &sourcePath, const FrameAdjustment &adjustment,
                    const QSize &box)
{
    const QString path = QFile::exists(cachePath) ? cachePath : sourcePath;
    // A quarter turn swaps the sides the picture will have.
    const bool quarter = qAbs(adjustment.rotation) % 180 == 90;
    return applyFrameAdjustment(readPreviewPicture(path, quarter ? box.transposed() : box), adjustment);
}

} // namespace

TimelineController::TimelineController(const QList<QSharedPointer<IQAnimFrame>> &list, QObject *parent)
    : QObject(parent)
    , timer(new QTimer(this))
    , frames(list)
{
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &TimelineController::onAnimationTimer, Qt::UniqueConnection);
}

TimelineController::~TimelineController()
{
    stopNestedPlayer();
}

void TimelineController::setPreviewSize(const QSize &box)
{
    if (box == previewBox)
        return;
    previewBox = box;
    ++generation;
    prepared.clear();
    preparedBytes = 0;
    preparing.clear();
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
    playClock.start();
    dueAt = 0;
    timer->start(0);
}

void TimelineController::stopPlaying()
{
    if (frames.isEmpty())
        return;
    stopNestedPlayer();
    waiting = false;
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
    dueAt = playClock.elapsed() + delayMs;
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
    if (item->animated) {
        showAnimation(item);
    } else if (prepared.contains(index)) {
        showStill(index, prepared.value(index));
    } else {
        // Shown as soon as it is ready; meanwhile the window goes on with the item on screen.
        waiting = true;
        prepare(index, true);
    }
    prepareAhead();
}

void TimelineController::prepareAhead()
{
    for (int step = 1; step <= kLookAhead && step < frames.size(); ++step)
        prepare((index + step) % frames.size());
}

void TimelineController::prepare(int position, bool due)
{
    const QSharedPointer<IQAnimFrame> item = frames.value(position);
    if (!item || item->animated || prepared.contains(position) || preparing.contains(position)
        || (!due && preparing.size() >= kParallelReads)) {
        return;
    }
    preparing.insert(position);
    // The result comes back through the application object: the controller may be gone by then,
    // and the guard, read on the GUI thread, tells.
    const QPointer<TimelineController> guard(this);
    const quint64 forGeneration = generation;
    const QSize box = previewBox;
    // The worker gets copies: the record itself belongs to the GUI thread.
    const QString cachePath = item->cachePath;
    const QString sourcePath = item->sourcePath;
    const FrameAdjustment adjustment = item->adjustment;
    QThreadPool::globalInstance()->start([guard, cachePath, sourcePath, adjustment, position, forGeneration, box] {
        const QImage image = previewStill(cachePath, sourcePath, adjustment, box);
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return; // the program is ending
        QMetaObject::invokeMethod(app, [guard, position, forGeneration, image] {
            if (guard)
                guard->stillPrepared(position, forGeneration, image);
        }, Qt::QueuedConnection);
    });
}

void TimelineController::stillPrepared(int position, quint64 forGeneration, const QImage &image)
{
    if (forGeneration != generation)
        return;
    preparing.remove(position);
    prepared.insert(position, image);
    preparedBytes += image.sizeInBytes();
    if (state == Playing && waiting && position == index)
        showStill(position, image);
    if (state == Playing)
        prepareAhead();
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

void TimelineController::showStill(int position, const QImage &image)
{
    waiting = false;
    const qint64 now = playClock.elapsed();
    const qint64 appeared = now - dueAt <= kLateMs ? dueAt : now;
    emit frameChanged(position, frames.at(position)->sourcePath, image);
    if (preparedBytes > kPreparedBudget && prepared.contains(position))
        preparedBytes -= prepared.take(position).sizeInBytes();
    // The duration counts from the moment the still was due (or appeared, when late), not from
    // the end of the work of showing it.
    const int duration = qMax(int(1000 * frames.at(position)->duration), kMinimumItemMs);
    ++index;
    dueAt = appeared + duration;
    timer->start(int(qMax<qint64>(0, dueAt - playClock.elapsed())));
}
