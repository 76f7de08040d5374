#include "app/VideoProbe.h"

#include <algorithm>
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

// Whether the file holds a picture of the video stream at or after `seconds` (from the stream's
// start). Packets are only read, not decoded.
bool holdsPictureAfter(AVFormatContext *format, int index, double seconds)
{
    const AVStream *stream = format->streams[index];
    const int64_t origin = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    const int64_t wanted = origin + av_rescale_q(int64_t(seconds * AV_TIME_BASE), AV_TIME_BASE_Q, stream->time_base);
    if (av_seek_frame(format, index, wanted, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    AVPacket *packet = av_packet_alloc();
    if (!packet)
        return false;
    bool found = false;
    // A key frame interval of several seconds with sound between is a few thousand packets.
    for (int read = 0; read < 20000 && !found && av_read_frame(format, packet) >= 0; ++read) {
        const int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        found = packet->stream_index == index && !(packet->flags & AV_PKT_FLAG_CORRUPT)
            && time != AV_NOPTS_VALUE && time >= wanted;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return found;
}

// Where the pictures of a file that is cut short end, to a tenth of a second; 0 when the file
// holds pictures up to its stated duration.
double readablePictureEnd(const QByteArray &path, double duration)
{
    if (!(duration > 1.0))
        return 0;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, path.constData(), nullptr, nullptr) < 0)
        return 0;
    double result = 0;
    const int index = avformat_find_stream_info(format, nullptr) >= 0
                          ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0) : -1;
    const double last = duration - 0.5;
    if (index >= 0 && !holdsPictureAfter(format, index, last)) {
        double held = 0, missing = last;
        while (missing - held > 0.1) {
            const double middle = (held + missing) / 2;
            (holdsPictureAfter(format, index, middle) ? held : missing) = middle;
        }
        result = std::max(0.1, std::floor(held * 10.0) / 10.0);
    }
    avformat_close_input(&format);
    return result;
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
    result.readableDuration = readablePictureEnd(path, timing.duration);
    result.frameCount = timing.storedFrames != 0
                            ? timing.storedFrames
                            : qint64(std::floor(timing.duration * timing.fps + 0.5));
    *info = result;
    return true;
}
