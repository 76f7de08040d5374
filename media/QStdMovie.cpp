/*
 * Steps through an animation file with a QImageReader that is only ever read forwards. open() has
 * rewind() build the reader and read the first frame at once; later moves go through readNext(),
 * which replaces image, rectangle, delay and position together for the getters to return.
 */
#include "media/QStdMovie.h"

#include <QImageReader>

namespace {

const int movieProxyMetaType = qRegisterMetaType<QMovieProxy *>("QMovieProxy*");

constexpr int kDefaultDelayMs = 100;

} // namespace

QStdMovie::QStdMovie()
{
    Q_UNUSED(movieProxyMetaType);
}

QStdMovie::~QStdMovie() = default;

// Returns true even when no frame could be read; that shows in jumpToFrame(0), which then fails.
bool QStdMovie::open(const QString &file, const QString &readerFormat)
{
    fileName = file;
    format = readerFormat.toUtf8();
    rewind();
    return true;
}

void QStdMovie::rewind()
{
    movie = std::make_unique<QImageReader>(fileName, format);
    count = qMax(0, movie->imageCount());
    current = -1;
    image = QImage();
    rect = QRect();
    delay = 0;
    readNext();
}

bool QStdMovie::readNext()
{
    // With a count of 0 the number of frames is unknown, and reading goes on until a read fails.
    if (!movie || (count > 0 && current + 1 >= count))
        return false;
    // Read into a local, so that a failure leaves the last good frame and its number in place.
    QImage next;
    if (!movie->read(&next) || next.isNull())
        return false;
    image = next;
    rect = movie->currentImageRect().isValid() ? movie->currentImageRect() : next.rect();
    delay = movie->nextImageDelay();
    ++current;
    return true;
}

QRect QStdMovie::frameRect() const { return rect; }
QImage QStdMovie::currentImage() const { return image; }
QPixmap QStdMovie::currentPixmap() const { return image.isNull() ? QPixmap() : QPixmap::fromImage(image); }

bool QStdMovie::jumpToFrame(int frameNumber)
{
    if (!movie || frameNumber < 0 || (count > 0 && frameNumber >= count))
        return false;
    // Going back starts over: from frame 5 to 2, rewind() lands on 0 and two reads follow.
    if (frameNumber < current || current < 0)
        rewind();
    while (current < frameNumber) {
        if (!readNext())
            return false;
    }
    return current == frameNumber;
}

int QStdMovie::currentFrameNumber() const { return movie ? current : 0; }
int QStdMovie::nextFrameDelay() const { return delay == 0 ? kDefaultDelayMs : delay; }
int QStdMovie::loopCount() const { return movie ? -1 : 0; }
int QStdMovie::frameCount() const { return count; }
bool QStdMovie::isValid() const { return movie != nullptr; }
bool QStdMovie::jumpToNextFrame() { return readNext(); }
QString QStdMovie::lastErrorString() const { return movie ? movie->errorString() : QString(); }
