/*
 * Reads a list of picture files one after another on a worker thread and fills a shared record for
 * each. run announces the record, lets fill read the picture, its timing and its thumbnail, and
 * announces it again. When paced, it then waits until the receiver calls taken(); pending, guarded
 * by pendingMutex, links the two threads.
 */
#include "media/IQLoadFrameThread.h"

#include "media/IQLoadImageThread.h"
#include "media/MediaTypes.h"
#include "media/QStdMovie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QUuid>

namespace {

// Fits the picture into a transparent square, centred: 4000 x 3000 becomes 128 x 96 with 16 empty
// rows above and below. Smaller pictures are enlarged.
QImage makeThumbnail(const QImage &image)
{
    const QSize fitted = image.size().scaled(128, 128, Qt::KeepAspectRatio);
    QImage thumbnail(128, 128, QImage::Format_ARGB32);
    thumbnail.fill(Qt::transparent);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect((128 - fitted.width()) / 2, (128 - fitted.height()) / 2, fitted.width(), fitted.height()),
                      image, image.rect());
    return thumbnail;
}

} // namespace

IQLoadFrameThread::IQLoadFrameThread(const QStringList &paths)
    : QThread(nullptr)
    , files(paths)
{
}

QString IQLoadFrameThread::cacheDir(const QString &name)
{
    const QString path = storageDir() + QLatin1Char('/') + name;
    QDir dir(path);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    return path;
}

void IQLoadFrameThread::abort()
{
    abortRequested = true;
    // run tests the flag and starts waiting under this mutex, so the wake-up cannot fall between
    // the two and be lost.
    const QMutexLocker locker(&pendingMutex);
    pendingTaken.wakeAll();
}

void IQLoadFrameThread::taken()
{
    const QMutexLocker locker(&pendingMutex);
    // Kept from going below 0, where a surplus call would let the reader run ahead later.
    pending = qMax(0, pending - 1);
    pendingTaken.wakeAll();
}

void IQLoadFrameThread::run()
{
    for (int index = 0; index < files.size(); ++index) {
        if (paced) {
            QMutexLocker locker(&pendingMutex);
            // Tested in a loop, because a wait may end without a reason and abort wakes it too.
            while (pending > 0 && !abortRequested)
                pendingTaken.wait(&pendingMutex);
        }
        if (abortRequested)
            return;
        QSharedPointer<IQAnimFrame> frame(new IQAnimFrame(files.at(index)));
        // The record outlives this thread: it belongs to the GUI thread from the start.
        if (QCoreApplication::instance())
            frame->moveToThread(QCoreApplication::instance()->thread());
        emit loading(index, frame);
        fill(frame.data());
        // Counted before the signal goes out: a receiver quick enough to call taken() first would
        // find 0, and the later increment would leave the thread waiting for good.
        if (paced) {
            const QMutexLocker locker(&pendingMutex);
            ++pending;
        }
        emit loaded(index, frame);
    }
}

void IQLoadFrameThread::fill(IQAnimFrame *frame)
{
    const QString path = frame->sourcePath;
    // An unreadable file leaves the record at its defaults, with a null thumbnail and frameCount
    // 0, and run still emits loaded for it.
    const QImage image = readPicture(path);
    if (image.isNull())
        return;

    frame->format = QFileInfo(path).suffix();
    if (isRawFile(path)) {
        // A camera RAW picture is decoded once; the timeline and the export read the copy.
        const QString copy = cacheDir(QStringLiteral("cache")) + QLatin1Char('/')
                           + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".bmp");
        QImageWriter writer(copy, "bmp");
        // cachePath is set only after a complete write, and a partial file is removed, so readers
        // never get a broken copy.
        if (writer.write(image))
            frame->cachePath = copy;
        else
            QFile::remove(copy);
        frame->animated = false;
    } else {
        frame->animated = isAnimatedImage(path, frame->format);
    }
    if (frame->animated) {
        frame->ownTiming = true;
        QStdMovie movie;
        movie.open(path, frame->format);
        movie.jumpToFrame(0);
        movie.jumpToNextFrame();
        frame->frameCount = movie.frameCount();
        // The delay is in milliseconds: 100 becomes about 0.1 s.
        frame->duration = double(float(movie.nextFrameDelay()) / 1000.0f);
    } else {
        frame->frameCount = 1;
        frame->ownTiming = false;
        frame->duration = 1.0;
    }
    frame->imageSize = image.size();
    frame->thumbnail = makeThumbnail(image);
}
