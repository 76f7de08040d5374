#pragma once

#include "viewers/IQFileItem.h"

// A browser entry for a picture file, read with the image readers (orientation from the file).
// The process-wide allocation limit of the readers is left as the program set it.
class IQImageFileItem : public IQFileItem
{
public:
    explicit IQImageFileItem(const QString &path, const QDateTime &dateTime = QDateTime());

    QImage thumbnail(const QSize &size) const override;
    QString name() const override;
    QImage image() const override;
};
