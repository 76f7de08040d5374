#pragma once

#include "media/QMovieProxy.h"

#include <QByteArray>

#include <memory>

class QImageReader;

// QMovieProxy over an animation file. It reads the frames itself rather than through QMovie,
// whose frame delays shrink by the time it spent decoding: exports and previews need the
// delays the file states. A delay of 0 is taken as 100 ms.
class QStdMovie : public QMovieProxy
{
public:
    QStdMovie();
    ~QStdMovie() override;
    QStdMovie(const QStdMovie &) = delete;
    QStdMovie &operator=(const QStdMovie &) = delete;

    bool open(const QString &fileName, const QString &format);

    QRect frameRect() const override;
    QImage currentImage() const override;
    QPixmap currentPixmap() const override;
    bool jumpToFrame(int frameNumber) override;
    int currentFrameNumber() const override;
    int nextFrameDelay() const override;
    int loopCount() const override;
    int frameCount() const override;
    bool isValid() const override;
    bool jumpToNextFrame() override;
    QString lastErrorString() const override;

private:
    void rewind();
    bool readNext();

    std::unique_ptr<QImageReader> movie;
    QString fileName;
    QByteArray format;
    QImage image;
    QRect rect;
    int current = -1;
    int delay = 0;
    int count = 0;
};
