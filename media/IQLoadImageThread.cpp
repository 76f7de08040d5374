#include "media/IQLoadImageThread.h"

#include "imageformats/ImageLimits.h"
#include "media/ImageScaling.h"

#include <QImageReader>

QImage readPicture(const QString &path)
{
    // The allocation limit is the one set at start-up; a worker never changes it. A picture too
    // large for it in all its working copies is refused like one the reader cannot decode.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return readWithinBudget(reader);
}

QImage readPreviewPicture(const QString &path, const QSize &box)
{
    const QImage image = readPicture(path);
    if (image.isNull() || !box.isValid() || box.isEmpty())
        return image;
    const QSize fitted = fittedSize(image.size(), box);
    if (fitted.width() >= image.width() || fitted.height() >= image.height())
        return image;
    return resampled(image, fitted);
}

IQLoadImageThread::IQLoadImageThread(const QStringList &paths)
    : QThread(nullptr)
    , files(paths)
{
}

void IQLoadImageThread::abort()
{
    abortRequested = true;
}

void IQLoadImageThread::run()
{
    for (int index = 0; index < files.size() && !abortRequested; ++index) {
        const QString file = files.at(index);
        emit loading(index, file);
        emit loaded(index, file, readPicture(file));
    }
}
