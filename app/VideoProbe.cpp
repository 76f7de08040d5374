#include "app/VideoProbe.h"

#include <cmath>

#include <opencv2/videoio.hpp>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// The largest frame the highest levels of the common video codecs allow (H.264, HEVC and AV1 all
// stop at 8192 x 4352 in area). A header that claims more is damaged or hostile: its frames would
// cost the player and the decoder gigabytes before anything is shown.
bool plausibleFrameSize(int width, int height)
{
    return width <= kMaxVideoSide && height <= kMaxVideoSide
        && qint64(width) * qint64(height) <= kMaxVideoPixels;
}

// Every video stream of the container within the frame size limit. The container's header
// alone is read: nothing is decoded yet.
bool streamSizesPlausible(const AVFormatContext *format)
{
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters *codec = format->streams[i]->codecpar;
        if (codec->codec_type == AVMEDIA_TYPE_VIDEO && !plausibleFrameSize(codec->width, codec->height))
            return false;
    }
    return true;
}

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
    // The sizes are checked before and after the stream analysis, which decodes a few frames:
    // some containers only know them from the decoded stream.
    if (streamSizesPlausible(format) && avformat_find_stream_info(format, nullptr) >= 0
        && streamSizesPlausible(format)) {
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
    // The container is read first: the capture below decodes a frame of whatever size it claims.
    StreamTiming timing;
    if (!readStreamTiming(path, &timing))
        return false;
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
    if (!plausibleFrameSize(result.width, result.height))
        return false;
    result.duration = timing.duration;
    result.fps = timing.fps;
    result.frameCount = timing.storedFrames != 0
                            ? timing.storedFrames
                            : qint64(std::floor(timing.duration * timing.fps + 0.5));
    *info = result;
    return true;
}
