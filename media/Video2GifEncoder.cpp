#include "media/Video2GifEncoder.h"

#include "media/AnimationEncoder.h"
#include "media/FFMPEGVideoDecoder.h"

#include <QFileInfo>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Which decoded frames become GIF frames. The GIF shows a frame every `interval` seconds; the
// frame it shows at a moment is the video frame on screen then, so the GIF lasts as long as the
// stretch whatever the two rates are (a frame may be dropped or shown twice).
class FrameSampler
{
public:
    // fps: the decoder's rate (0: unknown, then every decoded frame is one GIF frame);
    // offset: how far the first decoded frame lies after the stretch's start, in seconds;
    // length: the stretch in seconds (0 or less: until the frames run out).
    FrameSampler(double step, double rate, double start, double span)
        : interval(step > 0 ? step : 0.1), fps(rate), offset(start), length(span)
    {
    }

    // The number of GIF frames the decoded frame `index` stands for, the first of which is
    // sample(): 0 when it is skipped.
    int samplesOf(int index)
    {
        if (!(fps > 0))
            return withinLength(next) ? 1 : 0;
        int n = 0;
        while (withinLength(next + n) && shownAt(next + n) <= index)
            ++n;
        return n;
    }
    int sample() const { return next; }
    void advance(int n) { next += n; }
    double time(int sample) const { return sample * interval; }

    // How many GIF frames `decoded` frames give.
    int countFor(int decoded) const
    {
        FrameSampler counter(*this);
        counter.next = 0;
        for (int i = 0; i < decoded; ++i)
            counter.advance(counter.samplesOf(i));
        return counter.next;
    }

private:
    // The decoded frame on screen at GIF frame k; frames before the first decoded one show it.
    qint64 shownAt(int k) const
    {
        // The tolerance keeps a rate stored in single precision (1/25 is a hair short) from
        // falling one frame early.
        return qint64(std::floor((time(k) - offset) * fps + 1e-4));
    }
    bool withinLength(int k) const
    {
        return !(length > 0) || time(k) < length - interval * 1e-3;
    }

    double interval;
    double fps;
    double offset;
    double length;
    int next = 0;
};

struct ExportFrameContext
{
    Video2GifEncoder *exporter = nullptr;
    VideoExportInfo job;
    std::unique_ptr<FrameSampler> sampler;
    int reverseCount = 0; // Reverse: the number of GIF frames, counted before the first is added
    int decodedCount = 0; // Reverse: the decoded frames of the range, for the progress
    QString sourceName;
    int added = 0;
    double endTime = 0.0; // when the frame numbered highest so far ends
};

// The colour and mirror steps of the video export, on the decoder's BGR888 frame.
QImage adjustVideoFrame(const QImage &frame, const VideoExportInfo &job)
{
    QImage result = frame.copy();
    if (job.saturation != 0 || job.contrast != 0 || job.brightness != 0) {
        cv::Mat mat(result.height(), result.width(), CV_8UC3, result.bits(), size_t(result.bytesPerLine()));
        if (job.saturation != 0)
            adjustSaturation(mat, mat, job.saturation);
        if (job.contrast != 0 || job.brightness != 0)
            mat.convertTo(mat, -1, job.contrast * 0.01 + 1.0, job.brightness * 2.5);
    }
    if (job.mirrorH || job.mirrorV)
        result = result.mirrored(job.mirrorH, job.mirrorV);
    return result;
}

} // namespace

Video2GifEncoder::Video2GifEncoder(QObject *parent)
    : GifExporterBase(parent)
{
}

void Video2GifEncoder::setJobs(const QList<VideoExportInfo> &list)
{
    replaceJobs(jobs, list);
}

void Video2GifEncoder::run()
{
    runJobs(jobs, [this](const VideoExportInfo &job) { runJob(job); });
}

void Video2GifEncoder::runJob(const VideoExportInfo &job)
{
    FFMPEGVideoDecoder decoder;
    if (!decoder.open(job.sourcePath.toUtf8().constData())) {
        reportSourceUnreadable(job.sourcePath);
        return;
    }
    ExportFrameContext context;
    context.exporter = this;
    context.job = job;
    context.sourceName = QFileInfo(job.sourcePath).fileName();
    const double start = qMax(0.0, job.startSec);
    const double length = job.endSec > 0 ? job.endSec - start : 0;
    if (job.endSec > 0 && length <= 0) {
        reportSourceUnreadable(job.sourcePath);
        return;
    }
    context.sampler = std::make_unique<FrameSampler>(job.interval, decoder.frameRate(),
                                                     decoder.firstFrameTime(job.startSec) - start, length);
    if (job.direction == Reverse) {
        // The count a container announces can be an estimate: number the reversed frames by
        // what the range really holds, so that the file has no gap.
        context.decodedCount = decoder.countFrames(job.startSec, job.endSec);
        context.reverseCount = context.decodedCount > 0 ? context.sampler->countFor(context.decodedCount) : 0;
        if (context.reverseCount <= 0) {
            if (!aborted())
                reportSourceUnreadable(job.sourcePath);
            return;
        }
    }
    EncoderHandle encoder = openEncoder(job, job.direction != Reverse);
    if (!encoder)
        return;

    decoder.decode(&Video2GifEncoder::frameCallback, &context, job.startSec, job.endSec);
    if (context.added == 0 && !aborted()) {
        reportSourceUnreadable(job.sourcePath);
        return; // the unfinished encoder leaves any file at the target untouched
    }
    // The last frame is shown for one interval like the others.
    encoder->setEndTime(context.endTime);
    finishEncoder(std::move(encoder), job, context.added);
}

bool Video2GifEncoder::frameCallback(int index, int count, const QImage &frame, void *user)
{
    auto *context = static_cast<ExportFrameContext *>(user);
    const VideoExportInfo &job = context->job;
    FrameSampler &sampler = *context->sampler;
    const int samples = sampler.samplesOf(index);
    if (samples > 0) {
        const QImage adjusted = adjustVideoFrame(frame, job);
        const QColor color = job.useBackground ? job.background : QColor(Qt::transparent);
        for (int s = sampler.sample(); s < sampler.sample() + samples; ++s) {
            // Reversed, the last sample of the stretch is the GIF's first frame.
            const int number = job.direction == Reverse ? context->reverseCount - 1 - s : s;
            if (number < 0)
                break; // past the frames that were counted
            if (context->exporter->submitFrame(unsigned(number), adjusted, color, sampler.time(number)) == 1)
                ++context->added;
            context->endTime = std::max(context->endTime, sampler.time(number + 1));
        }
        sampler.advance(samples);
    }
    context->exporter->reportConverting(context->sourceName, index, count > 0 ? count : context->decodedCount);
    if (job.direction == Reverse && sampler.sample() >= context->reverseCount)
        return true; // every counted frame is in
    return context->exporter->aborted();
}
