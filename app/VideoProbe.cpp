#include "app/VideoProbe.h"

#include <cmath>

#include <opencv2/videoio.hpp>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

struct StreamTiming
{
    qint64 storedFrames = 0;
    double duration = 0;
    double fps = 0;
};

// The container and stream values the capture does not expose: the stored frame count, the
// container's duration and the stream's time base.
bool readStreamTiming(const QByteArray &path, StreamTiming *timing)
{
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, path.constData(), nullptr, nullptr) < 0)
        return false;
    bool ok = false;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index >= 0) {
            const AVStream *stream = format->streams[index];
            const double timeBase = av_q2d(stream->time_base);
            timing->storedFrames = stream->nb_frames;
            timing->duration = double(format->duration) / 1000000.0;
            if (timing->duration < 0.000025)
                timing->duration = double(stream->duration) * timeBase;
            const AVRational rate = stream->avg_frame_rate;
            timing->fps = (rate.num == 0 || rate.den == 0) ? 0.0 : av_q2d(rate);
            if (timing->fps < 0.000025 && timeBase > 0)
                timing->fps = 1.0 / timeBase;
            ok = true;
        }
    }
    avformat_close_input(&format);
    return ok;
}

} // namespace

bool probeVideo(const QString &file, tagBaseVideoInfo *info)
{
    const QByteArray path = file.toUtf8();
    tagBaseVideoInfo result;
    {
        cv::VideoCapture capture;
        try {
            if (!capture.open(path.toStdString(), cv::CAP_FFMPEG))
                return false;
        } catch (const cv::Exception &) {
            return false;
        }
        // Orientation is reported, not applied: the size is the stored frame size and the editor
        // turns the frames itself.
        capture.set(cv::CAP_PROP_ORIENTATION_AUTO, 0);
        result.width = int(capture.get(cv::CAP_PROP_FRAME_WIDTH));
        result.height = int(capture.get(cv::CAP_PROP_FRAME_HEIGHT));
        result.size = QSize(result.width, result.height);
        result.orientation = int(capture.get(cv::CAP_PROP_ORIENTATION_META));
        capture.release();
    }
    StreamTiming timing;
    if (!readStreamTiming(path, &timing))
        return false;
    result.duration = timing.duration;
    result.fps = timing.fps;
    result.frameCount = timing.storedFrames != 0
                            ? timing.storedFrames
                            : qint64(std::floor(timing.duration * timing.fps + 0.5));
    *info = result;
    return true;
}
