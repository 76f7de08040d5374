#include "media/Photos2GIFEncoder.h"

#include "media/AnimationEncoder.h"
#include "media/IQLoadImageThread.h"
#include "media/QStdMovie.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

struct Photos2GIFEncoder::Progress
{
    unsigned number = 0;  // next output frame number; only frames the encoder took count
    double time = 0.0;
    int done = 0;         // source frames handled, for the progress value
    int total = 0;
    QStringList unreadable; // pictures left out
};

namespace {

// The files a message names, one a line; a long list ends after the first few.
QString fileList(const QStringList &paths)
{
    constexpr int kShown = 10;
    QStringList lines;
    for (const QString &path : paths.mid(0, kShown))
        lines << QDir::toNativeSeparators(path);
    if (paths.size() > kShown)
        lines << QStringLiteral("\u2026");
    return lines.join(QLatin1Char('\n'));
}

} // namespace

Photos2GIFEncoder::Photos2GIFEncoder(QObject *parent)
    : GifExporterBase(parent)
{
}

void Photos2GIFEncoder::setJob(const QList<QSharedPointer<IQAnimFrame>> &list, const BaseExportInfo &job)
{
    QMutexLocker locker(&mutex);
    abortRequested = false;
    frames = list;
    info = job;
}

void Photos2GIFEncoder::run()
{
    QMutexLocker locker(&mutex);
    EncoderHandle encoder = openEncoder(info, true);
    if (!encoder)
        return;
    Progress state;
    for (const QSharedPointer<IQAnimFrame> &item : qAsConst(frames))
        state.total += item->animated ? qMax(1, item->frameCount) : 1;

    for (const QSharedPointer<IQAnimFrame> &item : qAsConst(frames)) {
        if (abortRequested)
            break;
        if (item->animated)
            addAnimation(*item, state);
        else
            addStill(*item, state);
    }
    if (state.number == 0 && !aborted()) {
        // Nothing to write; any file at the target stays as it was.
        emit exportFailed(translated("The current file cannot be opened. It is either damaged or unsupported.")
                          + QLatin1Char('\n') + fileList(state.unreadable));
        return;
    }
    // The last picture keeps its own duration too.
    encoder->setEndTime(state.time);
    finishEncoder(std::move(encoder), info, int(state.number));
    if (!state.unreadable.isEmpty())
        emit exportFailed(tr("%n picture(s) could not be read and were left out of the GIF.", "",
                             int(state.unreadable.size()))
                          + QLatin1Char('\n') + fileList(state.unreadable));
}

bool Photos2GIFEncoder::submit(const IQAnimFrame &item, const QImage &image,
                               Progress &state)
{
    const QColor color = info.useBackground ? info.background : QColor(Qt::transparent);
    // A frame the encoder refuses takes no number, so the file never has a gap.
    const bool added = !image.isNull()
            && submitFrame(state.number, applyFrameAdjustment(image, item.adjustment), color, state.time) == 1;
    if (added)
        ++state.number;
    reportConverting(item.sourcePath, state.done++, state.total);
    return added;
}

void Photos2GIFEncoder::addAnimation(const IQAnimFrame &item, Progress &state)
{
    QStdMovie movie;
    movie.open(item.sourcePath, item.format);
    if (!movie.jumpToFrame(0)) {
        state.unreadable << item.sourcePath;
        return;
    }
    int added = 0;
    while (!abortRequested) {
        const bool last = movie.currentFrameNumber() == movie.frameCount() - 1;
        if (submit(item, movie.currentImage(), state)) {
            ++added;
            state.time += item.ownTiming ? double(float(movie.nextFrameDelay()) / 1000.0f) : item.duration;
        }
        if (last || !movie.jumpToNextFrame())
            break;
    }
    // An animation that now ends before the pictures it had at the import (cut short or
    // damaged on disk since) is named too: the GIF lacks some of its pictures.
    if (!abortRequested && (added == 0 || added < item.frameCount))
        state.unreadable << item.sourcePath;
}

void Photos2GIFEncoder::addStill(const IQAnimFrame &item, Progress &state)
{
    const QImage image = QFile::exists(item.cachePath) ? QImage(item.cachePath) : readPicture(item.sourcePath);
    if (submit(item, image, state))
        state.time += item.duration;
    else if (!abortRequested) // after a cancel the encoder takes no more frames
        state.unreadable << item.sourcePath;
}
