#include "viewers/IQImageFileItem.h"

#include "imageformats/ImageLimits.h"

#include <QFileInfo>
#include <QImageReader>

IQImageFileItem::IQImageFileItem(const QString &path, const QDateTime &dateTime)
    : IQFileItem(path, dateTime)
{
}

QImage IQImageFileItem::thumbnail(const QSize &size) const
{
    QImageReader reader(filePath);
    reader.setAutoTransform(true);
    const QSize source = reader.size();
    if (source.isValid() && !source.isEmpty() && size.isValid() && !size.isEmpty()) {
        QSize scaled = source.scaled(size, Qt::KeepAspectRatio);
        scaled = scaled.expandedTo(QSize(1, 1));
        reader.setScaledSize(scaled);
    }
    // A reader that cannot decode at a smaller size decodes the whole picture first.
    if (!reader.supportsOption(QImageIOHandler::ScaledSize) && !fitsPictureBudget(source))
        return QImage();
    QImage result = reader.read();
    if (!result.isNull() && (result.width() > size.width() || result.height() > size.height()))
        result = result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return result;
}

QString IQImageFileItem::name() const { return QFileInfo(filePath).fileName(); }

QImage IQImageFileItem::image() const
{
    QImageReader reader(filePath);
    reader.setAutoTransform(true);
    return readWithinBudget(reader);
}
