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
    // Most readers decode the whole picture before they scale it, also those that take a scaled
    // size: a picture beyond the budget is not decoded for a thumbnail either.
    if (!fitsPictureBudget(declaredPictureSize(reader)))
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
