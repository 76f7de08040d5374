#pragma once

#include "media/BaseVideoDecoder.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <memory>

namespace cv { class VideoCapture; }

// Delivers the frames of a time range of a video, upright, through FFmpeg.
class FFMPEGVideoDecoder : public QObject, public BaseVideoDecoder
{
    Q_OBJECT
    Q_INTERFACES(BaseVideoDecoder)
public:
    explicit FFMPEGVideoDecoder(QObject *parent = nullptr);
    ~FFMPEGVideoDecoder() override;

    bool open(const char *path) override;
    void decode(VideoFrameCallback callback, void *user, double start, double end) override;
    void close() override;
    virtual void abort();

    // The number of frames decode would deliver for the range, found by reading the stream
    // (the count a container announces can be an estimate). Leaves the open capture alone.
    int countFrames(double start, double end);

    // The frame rate decode times the stream by (0 when the file tells none), and the time in
    // seconds of the first frame decode delivers for a range beginning at `start`. The frame
    // with index i of that range is shown from firstFrameTime + i / frameRate on.
    double frameRate();
    double firstFrameTime(double start);
    // The video's length in seconds as the file states it (its frame count over its rate, or
    // the container's duration); 0 when unknown.
    double duration();

private:
    struct Range
    {
        qint64 first = 0;
        qint64 last = -1;   // -1: to the end of the stream
        int count = 0;      // 0: not known in advance
    };
    Range rangeOf(cv::VideoCapture &capture, double start, double end) const;
    double rateOf(cv::VideoCapture &capture) const;
    static bool seekTo(cv::VideoCapture &capture, qint64 frame);

    std::unique_ptr<cv::VideoCapture> capture;
    std::atomic_bool abortRequested { false };
    QByteArray path;
    // Read from the container at open, where the capture does not tell them.
    int rotation = 0;         // clockwise degrees, from the stream's display matrix
    double containerFps = 0;
    double containerDuration = 0;
};

// The first frame at or after `seconds` whose brightness looks like picture content (not a
// black or white leader); null when the file cannot be opened or decoded.
QImage extractPreviewFrame(const QString &path, double seconds);
