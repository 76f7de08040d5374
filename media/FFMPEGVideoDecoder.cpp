/*
 * Reads video through two paths. The decoder class keeps an OpenCV capture for the pictures and,
 * at open, asks FFmpeg directly for the rate, duration and rotation that the capture may lack or
 * misreport. A time range becomes frame numbers in rangeOf, seekTo moves there, and decode hands
 * upright copies to the callback until the range ends, the callback returns true or an abort is
 * requested. countFrames walks the same range on a capture of its own. extractPreviewFrame shares
 * nothing with the class and picks one frame by its brightness.
 */
#include "media/FFMPEGVideoDecoder.h"

#include <QTransform>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

// What OpenCV's capture does not always tell: the frame rate and the duration as the
// container states them.
struct ContainerFacts
{
    double fps = 0;
    double duration = 0; // seconds
    int rotation = 0;    // clockwise degrees that turn the stored picture upright
};

// Opens the file a second time, apart from the capture, and closes it again. A fact that cannot be
// read stays 0, which the callers take as unknown.
ContainerFacts readContainerFacts(const char *path)
{
    ContainerFacts facts;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, path, nullptr, nullptr) != 0)
        return facts;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index >= 0) {
            const AVStream *stream = format->streams[index];
            // The average rate comes first; the stream's base rate stands in when no average is
            // stated.
            AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
            if (rate.num > 0 && rate.den > 0)
                facts.fps = av_q2d(rate);
            if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
                facts.duration = double(stream->duration) * av_q2d(stream->time_base);
            // The display matrix states a counter-clockwise angle. OpenCV 4.6 reports it as
            // clockwise, which turns such videos the wrong way (players and libmpv disagree).
            if (const uint8_t *matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr)) {
                const double ccw = av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
                // The angle is NaN for a singular matrix. Otherwise the sign flips to clockwise
                // and the result is brought into 0..359: 90 counter-clockwise gives -90, then 270.
                // The added 360 is needed because % keeps the minus sign.
                if (!std::isnan(ccw))
                    facts.rotation = ((-int(std::lround(ccw))) % 360 + 360) % 360;
            }
        }
        // The container's own duration, in AV_TIME_BASE units, serves only when the video stream
        // states none.
        if (facts.duration <= 0 && format->duration != AV_NOPTS_VALUE && format->duration > 0)
            facts.duration = double(format->duration) / AV_TIME_BASE;
    }
    avformat_close_input(&format);
    return facts;
}

// Turns OpenCV's exceptions into a plain false, so callers have one kind of failure to handle.
bool openCapture(cv::VideoCapture &capture, const char *path)
{
    try {
        if (!capture.open(path, cv::CAP_FFMPEG))
            return false;
        // The decoder turns frames upright itself; the capture must not rotate them as well.
        capture.set(cv::CAP_PROP_ORIENTATION_AUTO, 0);
        return true;
    } catch (const cv::Exception &) {
        return false;
    }
}

} // namespace

FFMPEGVideoDecoder::FFMPEGVideoDecoder(QObject *parent)
    : QObject(parent)
{
}

FFMPEGVideoDecoder::~FFMPEGVideoDecoder()
{
    if (capture)
        close();
}

bool FFMPEGVideoDecoder::open(const char *file)
{
    if (capture)
        close();
    // Must come after close(), which sets the flag; left set, it would stop the new file's
    // decoding at once.
    abortRequested = false;
    path = QByteArray(file ? file : "");
    auto created = std::make_unique<cv::VideoCapture>();
    if (path.isEmpty() || !openCapture(*created, path.constData()))
        return false;
    // The capture is kept only once it has opened, so a non-null capture means an open file
    // everywhere else in the class.
    capture = std::move(created);
    const ContainerFacts facts = readContainerFacts(path.constData());
    rotation = facts.rotation;
    containerFps = facts.fps;
    containerDuration = facts.duration;
    return true;
}

void FFMPEGVideoDecoder::close()
{
    abortRequested = true;
    if (capture)
        capture->release();
    capture.reset();
}

void FFMPEGVideoDecoder::abort()
{
    // The flag stays set until the next open: until then decode delivers no frame and countFrames
    // returns 0.
    abortRequested = true;
}

double FFMPEGVideoDecoder::rateOf(cv::VideoCapture &cap) const
{
    const double total = cap.get(cv::CAP_PROP_FRAME_COUNT);
    const double fps = cap.get(cv::CAP_PROP_FPS);
    // Without a frame count the capture has no timing from the container either, and its rate
    // is then the stream's time base (a raw stream gives 1200000): take the container's rate.
    if (!(fps > 0) || (!(total > 0) && containerFps > 0))
        return containerFps > 0 ? containerFps : 0;
    return fps;
}

double FFMPEGVideoDecoder::frameRate()
{
    return capture ? rateOf(*capture) : 0;
}

double FFMPEGVideoDecoder::firstFrameTime(double start)
{
    const double fps = frameRate();
    if (!capture || !(fps > 0))
        return 0;
    // Gives the time of the frame that rangeOf rounds to, not `start` itself: at 25 fps a start of
    // 1.03 becomes frame 26, so 1.04.
    return double(rangeOf(*capture, start, 0).first) / fps;
}

double FFMPEGVideoDecoder::duration()
{
    if (!capture)
        return 0;
    const double fps = rateOf(*capture);
    const double total = capture->get(cv::CAP_PROP_FRAME_COUNT);
    if (fps > 0 && total > 0)
        return total / fps;
    return containerDuration;
}

// Both ends round to the nearest frame and the last one is included: at 25 fps with 100 frames, 1
// to 2 seconds gives first 25, last 50 and count 26. A start past the end, such as 10 seconds,
// gives first 250, last 99 and count 0. Callers tell that empty range from an unknown length by
// last, which is -1 only when the length is unknown.
FFMPEGVideoDecoder::Range FFMPEGVideoDecoder::rangeOf(cv::VideoCapture &cap, double start, double end) const
{
    double total = cap.get(cv::CAP_PROP_FRAME_COUNT);
    const double fps = rateOf(cap);
    // Without a frame count the total is estimated from the duration, so the range can still be
    // bounded and counted.
    if (!(total > 0) && fps > 0 && containerDuration > 0)
        total = std::floor(containerDuration * fps + 0.5);
    Range range;
    if (!(fps > 0))
        return range; // no time scale: the whole stream, from its first frame
    if (start > 0)
        range.first = qint64(start * fps + 0.5);
    range.last = total > 0 ? qint64(total) - 1 : -1;
    if (end > 0) {
        const qint64 endFrame = qint64(end * fps + 0.5);
        // With no known total the requested end stands alone; otherwise it cannot go past the last
        // frame.
        range.last = range.last < 0 ? endFrame : qMin(range.last, endFrame);
    }
    if (range.last >= 0)
        range.count = int(qMax<qint64>(0, range.last - range.first + 1));
    return range;
}

bool FFMPEGVideoDecoder::seekTo(cv::VideoCapture &cap, qint64 frame)
{
    // No seek for frame 0: reading goes on from the capture's current position, which is the first
    // frame right after open.
    if (frame <= 0)
        return true;
    try {
        cap.set(cv::CAP_PROP_POS_FRAMES, double(frame));
        // The capture can claim success and stay where it was (streams without an index): then
        // read forward to the frame. A seek that ends anywhere else delivers nothing.
        double position = cap.get(cv::CAP_PROP_POS_FRAMES);
        while (position < double(frame) && cap.grab())
            position = cap.get(cv::CAP_PROP_POS_FRAMES);
        // Frame numbers are whole, so the exact comparison holds. It also refuses a seek that
        // overshot, since reading forward cannot go back.
        return position == double(frame);
    } catch (const cv::Exception &) {
        return false;
    }
}

void FFMPEGVideoDecoder::decode(VideoFrameCallback callback, void *user, double start, double end)
{
    if (!capture)
        return;
    const Range range = rangeOf(*capture, start, end);
    if (range.last >= 0 && range.count <= 0)
        return; // the range lies beyond the end of the stream
    // A failed seek would deliver frames from the wrong place: deliver none.
    if (!seekTo(*capture, range.first))
        return;

    cv::Mat mat;
    for (int i = 0;; ++i) {
        // The flag is tested after the grab, so an abort that arrives while a frame is being read
        // still drops that frame.
        if (!capture->grab() || abortRequested)
            return;
        // The QImage below takes the buffer as three 8-bit channels, so any other layout ends the
        // decoding.
        if (!capture->retrieve(mat) || mat.empty() || mat.type() != CV_8UC3)
            return;
        // Only borrows the matrix's memory, which the next retrieve may overwrite. Both branches
        // below therefore make an image of their own that the callback can keep.
        const QImage wrapped(mat.data, mat.cols, mat.rows, int(mat.step), QImage::Format_BGR888);
        const QImage frame = rotation % 360 != 0
                ? wrapped.transformed(QTransform().rotate(rotation, Qt::ZAxis), Qt::SmoothTransformation)
                : wrapped.copy();
        if (callback && callback(i, range.count, frame, user))
            return;
        // After a grab the position is the number of the next frame: with last 50 it reads 50
        // after frame 49, which goes on, and 51 after frame 50, which stops.
        if (range.last >= 0 && capture->get(cv::CAP_PROP_POS_FRAMES) > double(range.last))
            return;
        if (abortRequested)
            return;
    }
}

int FFMPEGVideoDecoder::countFrames(double start, double end)
{
    if (!capture)
        return 0;
    cv::VideoCapture counter;
    if (!openCapture(counter, path.constData()))
        return 0;
    const Range range = rangeOf(counter, start, end);
    if ((range.last >= 0 && range.count <= 0) || !seekTo(counter, range.first))
        return 0;
    int frames = 0;
    // Grabs without retrieving, which spares the conversion to BGR, and stops by the same rule as
    // decode. An abort returns the count reached so far.
    while (!abortRequested && counter.grab()) {
        ++frames;
        if (range.last >= 0 && counter.get(cv::CAP_PROP_POS_FRAMES) > double(range.last))
            break;
    }
    return frames;
}

// Decodes with FFmpeg alone and tests each frame until one is accepted. Every failure after
// opening falls through to the shared release at the end, with the result still null.
QImage extractPreviewFrame(const QString &file, double seconds)
{
    const QByteArray path = file.toUtf8();
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, path.constData(), nullptr, nullptr) != 0)
        return QImage();
    QImage result;
    AVCodecContext *codec = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    const AVCodec *decoder = nullptr;
    const int stream = avformat_find_stream_info(format, nullptr) >= 0
            ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0) : -1;
    if (stream >= 0 && decoder && packet && frame && (codec = avcodec_alloc_context3(decoder))
        && avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) >= 0
        && avcodec_open2(codec, decoder, nullptr) >= 0) {
        // Stream index -1 makes the time count in AV_TIME_BASE units, so 2.5 seconds becomes
        // 2500000.
        if (seconds > 0)
            av_seek_frame(format, -1, qint64(seconds * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
        bool done = false;
        while (!done && av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0) {
                // One packet can yield no frame or several, so the codec is drained before the
                // next packet is read.
                while (!done && avcodec_receive_frame(codec, frame) >= 0) {
                    // Sample every third byte of the first plane; skip leaders that are all
                    // black, all white or flat.
                    const int rowBytes = qMin(frame->linesize[0], frame->width);
                    // Rounded up because position 0 is sampled: 10 bytes give 4 samples, at 0, 3,
                    // 6 and 9.
                    const qint64 totalSamples = (qint64(rowBytes) * frame->height + 2) / 3;
                    qint64 sum = 0, head = 0, samples = 0, position = 0;
                    for (int y = 0; y < frame->height; ++y) {
                        const uint8_t *row = frame->data[0] + qint64(y) * frame->linesize[0];
                        // The position runs on across rows, so the sampled columns shift when the
                        // row length is not a multiple of 3: at 640 bytes the second row starts at
                        // column 2.
                        for (int x = 0; x < rowBytes; ++x, ++position) {
                            if (position % 3 != 0)
                                continue;
                            sum += row[x];
                            if (samples < totalSamples / 6)
                                head += row[x];
                            ++samples;
                        }
                    }
                    const qint64 mean = samples ? sum / samples : 0;
                    // The first sixth of the samples is the top of the picture. With fewer than
                    // six samples the mean stands in, and the frame is refused as flat.
                    const qint64 headMean = totalSamples / 6 ? head / (totalSamples / 6) : mean;
                    // The comparison with the top catches what the limits let through: an even 235
                    // lies within 49..239, but both means are 235.
                    const bool accept = mean >= 49 && mean <= 239 && mean != headMean;
                    if (!accept)
                        continue;
                    // Source and target sizes are equal, so this converts only the pixel format.
                    SwsContext *scale = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format),
                                                       frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_BICUBIC,
                                                       nullptr, nullptr, nullptr);
                    if (scale) {
                        QImage image(frame->width, frame->height, QImage::Format_RGB888);
                        uint8_t *dst[4] = { image.bits(), nullptr, nullptr, nullptr };
                        // QImage pads rows to four bytes, so the stride is not always three times
                        // the width: 5 pixels take 16 bytes, not 15.
                        int dstStride[4] = { int(image.bytesPerLine()), 0, 0, 0 };
                        sws_scale(scale, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
                        sws_freeContext(scale);
                        result = image;
                    }
                    // Also set when no converter could be made: the result then stays null and no
                    // later frame is tried.
                    done = true;
                }
            }
            // Each packet read holds a reference, including those of other streams, and must give
            // it up before the next read.
            av_packet_unref(packet);
        }
    }
    // These calls accept pointers that are still null, so one exit serves every stage reached.
    avcodec_free_context(&codec);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
    return result;
}
