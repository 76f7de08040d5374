#include "media/Video2GifEncoder.h"

#include "media/AnimationEncoder.h"
#include "media/FFMPEGVideoDecoder.h"

#include <QFileInfo>

#include <opencv2/core.hpp>

namespace {

struct ExportFrameContext
{
    AnimationEncoder *encoder = nullptr;
    Video2GifEncoder *exporter = nullptr;
    VideoExportInfo job;
    int reverseCount = 0; // Reverse: the number of frames the range really holds
    QString sourceName;
    int added = 0;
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
    if (job.direction == Reverse) {
        // The count a container announces can be an estimate: number the reversed frames by
        // what the range really holds, so that the file has no gap.
        context.reverseCount = decoder.countFrames(job.startSec, job.endSec);
        if (context.reverseCount <= 0) {
            if (!aborted())
                reportSourceUnreadable(job.sourcePath);
            return;
        }
    }
    std::unique_ptr<AnimationEncoder> encoder = openEncoder(job);
    if (!encoder)
        return;
    context.encoder = encoder.get();

    decoder.decode(&Video2GifEncoder::frameCallback, &context, job.startSec, job.endSec);
    if (context.added == 0 && !aborted()) {
        reportSourceUnreadable(job.sourcePath);
        return; // the unfinished encoder leaves any file at the target untouched
    }
    finishEncoder(std::move(encoder), job, context.added);
}

bool Video2GifEncoder::frameCallback(int index, int count, const QImage &frame, void *user)
{
    auto *context = static_cast<ExportFrameContext *>(user);
    const VideoExportInfo &job = context->job;
    int number = index;
    int total = count;
    if (job.direction == Reverse) {
        total = context->reverseCount;
        number = total - 1 - index;
        if (number < 0)
            return true; // past the frames that were counted
    }
    const QColor color = job.useBackground ? job.background : QColor(Qt::transparent);
    if (context->encoder->addFrame(unsigned(number), adjustVideoFrame(frame, job), color, number * job.interval) == 1)
        ++context->added;
    context->exporter->reportConverting(context->sourceName, index, total);
    return context->exporter->aborted();
}
