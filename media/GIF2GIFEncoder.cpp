#include "media/GIF2GIFEncoder.h"

#include "media/AnimationController.h"
#include "media/AnimationEncoder.h"

#include <QFileInfo>

#include <algorithm>

namespace {

struct ExportFrameContext
{
    GIF2GIFEncoder *exporter = nullptr;
    GifExportInfo job;
    const QList<double> *reverseTimes = nullptr; // Reverse: one time per frame that will come
    QList<int> delays; // Reverse: the source frames' own delays in ms, from the range's first
    QString sourceName;
    int added = 0;
    double endTime = 0.0; // when the frame numbered highest so far ends
};

} // namespace

GIF2GIFEncoder::GIF2GIFEncoder(QObject *parent)
    : GifExporterBase(parent)
{
}

void GIF2GIFEncoder::setJobs(const QList<GifExportInfo> &list)
{
    replaceJobs(jobs, list);
}

void GIF2GIFEncoder::run()
{
    runJobs(jobs, [this](const GifExportInfo &job) { runJob(job); });
}

void GIF2GIFEncoder::runJob(const GifExportInfo &job)
{
    AnimationController player;
    if (!player.open(job.sourcePath, QString())) {
        reportSourceUnreadable(job.sourcePath);
        return;
    }
    EncoderHandle encoder = openEncoder(job, job.direction != Reverse);
    if (!encoder)
        return;

    ExportFrameContext context;
    context.exporter = this;
    context.job = job;
    context.sourceName = QFileInfo(job.sourcePath).fileName();

    timestamps.clear();
    if (job.direction == Reverse) {
        // Number the reversed frames by what the file really holds, and show each for its own
        // delay: output frame k holds source frame n-1-k, so its time sums the delays of the
        // source frames shown before it.
        context.delays = player.frameDelays(job.startFrame, job.endFrame);
        const QList<int> &delays = context.delays;
        const int n = int(delays.size());
        double t = 0.0;
        for (int k = 0; k < n; ++k) {
            timestamps << (job.sourceTiming ? t : k * job.interval);
            t += delays.at(n - 1 - k) / 1000.0;
        }
        context.reverseTimes = &timestamps;
    }
    player.decode(&GIF2GIFEncoder::frameCallback, &context, job.startFrame, job.endFrame);
    if (context.added == 0 && !aborted()) {
        reportSourceUnreadable(job.sourcePath);
        return; // the unfinished encoder leaves any file at the target untouched
    }
    // The last frame keeps its own duration too. Forward at the file's timing, the last frame
    // delivered is the one the player shows now.
    if (job.direction != Reverse && job.sourceTiming)
        context.endTime += double(float(player.currentFrameDelay()) / 1000.0f);
    encoder->setEndTime(context.endTime);
    finishEncoder(std::move(encoder), job, context.added);
}

bool GIF2GIFEncoder::frameCallback(int index, int count, const QImage &frame, double time, void *user)
{
    auto *context = static_cast<ExportFrameContext *>(user);
    const GifExportInfo &job = context->job;
    int number = index;
    int total = count;
    if (context->reverseTimes) {
        total = int(context->reverseTimes->size());
        number = total - 1 - index;
        if (number < 0)
            return context->exporter->aborted(); // more frames than were timed: left out
        time = context->reverseTimes->at(number);
    } else if (!job.sourceTiming) {
        time = index * job.interval;
    }
    const QImage adjusted = applyFrameAdjustment(frame, job.adjustment);
    const QColor color = job.useBackground ? job.background : QColor(Qt::transparent);
    if (context->exporter->submitFrame(unsigned(number), adjusted, color, time) == 1)
        ++context->added;
    // When the frame numbered highest so far ends: one interval at a custom rate; reversed at
    // the file's timing, its own delay (index counts the source frames from the range's first);
    // forward at the file's timing its start, the last delay is added at the end.
    double duration = job.interval;
    if (job.sourceTiming)
        duration = context->reverseTimes && index < context->delays.size()
                       ? double(float(context->delays.at(index)) / 1000.0f)
                       : 0.0;
    context->endTime = std::max(context->endTime, time + duration);
    context->exporter->reportConverting(context->sourceName, index, total);
    return context->exporter->aborted();
}
