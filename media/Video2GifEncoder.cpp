#include "media/Video2GifEncoder.h"

#include "media/AnimationEncoder.h"
#include "media/FFMPEGVideoDecoder.h"

#include <QFileInfo>
#include <QTime>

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
    FrameSampler(double gifInterval, double videoFps, double firstOffset, double stretchLength)
        : interval(gifInterval > 0 ? gifInterval : 0.1), fps(videoFps), offset(firstOffset), length(stretchLength)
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
public:
    // Whether GIF frame k belongs to the stretch. The last frame lasts until the stretch's end,
    // and no frame is kept that would be on screen for less than 2 hundredths (viewers show
    // such short frames for much longer).
    bool withinLength(int k) const
    {
        return !(length > 0) || time(k) + kShortest <= length + 1e-6;
    }
    // The GIF's end: the stretch's end, or one interval after frame k when the stretch is open.
    double endAfter(int k) const
    {
        return length > 0 && !withinLength(k + 1) ? length : time(k + 1);
    }
    // How many GIF frames the whole stretch has; 0 when it is open.
    int stretchCount() const
    {
        if (!(length > 0))
            return 0;
        int n = int(std::floor((length - kShortest) / interval)) + 1;
        while (n > 0 && !withinLength(n - 1))
            --n;
        while (withinLength(n))
            ++n;
        return n;
    }

private:
    static constexpr double kShortest = 0.02;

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
    int lastIndex = -1;   // the last decoded frame handed over
    bool stopped = false; // the callback ended the decoding (cancel, or every frame in)
    QImage lastDecoded;   // for the few hundredths a stretch may run past the video's end
};

// Adds GIF frames [from, to) of the sampler's numbering, all showing `picture`.
void addSamples(ExportFrameContext &context, int from, int to, const QImage &picture)
{
    const VideoExportInfo &job = context.job;
    const QColor color = job.useBackground ? job.background : QColor(Qt::transparent);
    for (int s = from; s < to; ++s) {
        // Reversed, the last sample of the stretch is the GIF's first frame.
        const int number = job.direction == Reverse ? context.reverseCount - 1 - s : s;
        if (number < 0)
            break; // past the frames that were counted
        if (context.exporter->submitFrame(unsigned(number), picture, color, context.sampler->time(number)) == 1)
            ++context.added;
        context.endTime = std::max(context.endTime, context.sampler->endAfter(number));
    }
}

QString clockText(double seconds)
{
    const qint64 tenths = std::max<qint64>(0, qint64(std::floor(seconds * 10.0 + 1e-6)));
    return QTime::fromMSecsSinceStartOfDay(int(std::min<qint64>(tenths, 863999) / 10 * 1000)).toString(QStringLiteral("hh:mm:ss"))
        + QLatin1Char('.') + QString::number(tenths % 10);
}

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
    // The first frame is the one on screen at the start, also when the start falls within a
    // frame (the decoder would take the nearest one).
    const double rate = decoder.frameRate();
    const double from = rate > 0 && start > 0 ? std::floor(start * rate + 1e-6) / rate : job.startSec;
    context.sampler = std::make_unique<FrameSampler>(job.interval, rate, decoder.firstFrameTime(from) - start, length);
    const double fps = rate;
    // Where the frames of the stretch end: its end, or the video's end when that comes first.
    const double videoEnd = decoder.duration();
    const double wantedEnd = job.endSec > 0 && !(videoEnd > 0 && videoEnd < job.endSec) ? job.endSec : videoEnd;
    // Where the decoded frames end, from the first frame's time and the number of frames.
    const double firstTime = decoder.firstFrameTime(from);
    auto reachedAfter = [&](int decoded) { return fps > 0 ? firstTime + decoded / fps : 0.0; };
    // A file ends early when its pictures stop before that (a few frames of slack for
    // containers that round their length).
    auto endsEarly = [&](int decoded) {
        return fps > 0 && wantedEnd > 0 && reachedAfter(decoded) < wantedEnd - std::max(0.2, 3.0 / fps);
    };
    if (job.direction == Reverse) {
        // The count a container announces can be an estimate: number the reversed frames by
        // what the range really holds, so that the file has no gap.
        context.decodedCount = decoder.countFrames(from, job.endSec);
        context.reverseCount = context.decodedCount > 0 ? context.sampler->countFor(context.decodedCount) : 0;
        // A stretch that runs past the video's last frame by less than a tenth holds that frame.
        if (context.reverseCount > 0 && !endsEarly(context.decodedCount))
            context.reverseCount = std::max(context.reverseCount, context.sampler->stretchCount());
        if (context.reverseCount <= 0) {
            if (!aborted())
                reportSourceUnreadable(job.sourcePath);
            return;
        }
    }
    EncoderHandle encoder = openEncoder(job, job.direction != Reverse);
    if (!encoder)
        return;

    decoder.decode(&Video2GifEncoder::frameCallback, &context, from, job.endSec);
    if (context.added == 0 && !aborted()) {
        reportSourceUnreadable(job.sourcePath);
        return; // the unfinished encoder leaves any file at the target untouched
    }
    // Reversed, the frames were counted before; forwards, a decoding that every frame of the
    // stretch ended is complete.
    const bool reversed = job.direction == Reverse;
    if (!aborted() && (reversed || !context.stopped)) {
        const int decoded = reversed ? context.decodedCount : context.lastIndex + 1;
        if (endsEarly(decoded)) {
            // The GIF holds what the file has; the user is told it is short.
            emit exportFailed(translated("The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.")
                                  .arg(clockText(reachedAfter(decoded)), clockText(start), clockText(wantedEnd)));
        } else if (!context.lastDecoded.isNull() && !context.stopped) {
            const int total = context.sampler->stretchCount();
            if (total > context.sampler->sample())
                addSamples(context, context.sampler->sample(), total, adjustVideoFrame(context.lastDecoded, job));
        }
    }
    context.lastDecoded = QImage();
    // The last frame is shown for one interval like the others.
    encoder->setEndTime(context.endTime);
    finishEncoder(std::move(encoder), job, context.added);
}

bool Video2GifEncoder::frameCallback(int index, int count, const QImage &frame, void *user)
{
    auto *context = static_cast<ExportFrameContext *>(user);
    const VideoExportInfo &job = context->job;
    FrameSampler &sampler = *context->sampler;
    context->lastIndex = index;
    context->lastDecoded = frame; // shared, not copied: the decoder hands over a frame of its own
    const int samples = sampler.samplesOf(index);
    if (samples > 0) {
        addSamples(*context, sampler.sample(), sampler.sample() + samples, adjustVideoFrame(frame, job));
        sampler.advance(samples);
    }
    context->exporter->reportConverting(context->sourceName, index, count > 0 ? count : context->decodedCount);
    if ((job.direction == Reverse && sampler.sample() >= context->reverseCount)
        || (sampler.stretchCount() > 0 && sampler.sample() >= sampler.stretchCount())) {
        context->stopped = true; // every frame of the stretch is in
        return true;
    }
    context->stopped = context->exporter->aborted();
    return context->stopped;
}
