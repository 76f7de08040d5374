#pragma once

#include "imageformats/apng/ApngLayout.h"
#include "imageformats/apng/ApngStream.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>

#include <memory>

class QIODevice;

// Decodes an APNG (or plain PNG) file lazily, frame by frame, composing every frame onto a
// full-size canvas by its blend and dispose operations, and keeps the composed frames.
class ApngReader : public QObject, private ApngStream::Client
{
    Q_OBJECT

public:
    class ApngFrame : public QImage
    {
    public:
        ApngFrame() = default;
        ApngFrame(const QImage &image, double seconds) : QImage(image), delay(seconds) {}
        int delayMs() const;

        double delay = 0; // seconds
    };

    explicit ApngReader(QObject *parent = nullptr);
    ~ApngReader() override;

    // Binds the reader to the device and reads up to the image header; false when that fails.
    bool prepare(QIODevice *device);
    ApngFrame frame(int index);

    bool isAnimated() const { return animated; }
    QSize imageSize() const { return size; }
    quint32 frameCount() const { return frames; }
    quint32 playCount() const { return plays; }

    // The most bytes the kept frames may take; older frames are dropped and decoded again when
    // asked for. At least one frame is always kept.
    void setFrameBudget(qint64 bytes) { budget = bytes; }

    static bool isPng(QIODevice *device);

private:
    bool start();
    void reset();
    void header(const ApngStream::Header &header) override;
    void frameInfo(const ApngStream::FrameControl &frame) override;
    void frameEnd(int n, const uchar *pixels, qsizetype stride) override;
    void end(const uchar *pixels, qsizetype stride) override;
    void blend(const uchar *pixels, qsizetype stride, bool over);
    void keep(const ApngFrame &frame);

    QIODevice *device = nullptr;
    std::unique_ptr<ApngStream> stream;
    ApngLayout layout;
    qint64 dataStart = 0;
    bool animated = false;
    bool hiddenFirst = false;
    QSize size;
    quint32 frames = 1;
    quint32 plays = 0;
    ApngStream::FrameControl current;
    QImage canvas;
    QList<ApngFrame> kept;  // composed frames from index firstKept on
    int firstKept = 0;
    int composed = 0;       // frames composed since the start of the stream
    qint64 keptBytes = 0;
    qint64 budget = qint64(256) * 1024 * 1024;
};
