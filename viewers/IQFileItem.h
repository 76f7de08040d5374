#pragma once

#include "viewers/IQThumbnailItem.h"

// A browser entry for a file; the picture itself is left to subclasses.
class IQFileItem : public IQThumbnailItem
{
public:
    explicit IQFileItem(const QString &path, const QDateTime &dateTime = QDateTime());

    QString suffix() const override;
    QDateTime createdTime() const override;
    QDateTime dateTime() const override;
    QString path() const override;
    QString toolTip() const override;
    void setUserText(const QString &text) override;
    QImage image() const override;
    QString userText() const override;

protected:
    QString filePath;
    QString text;
    QDateTime stamp;
};
