#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// One entry of the thumbnail browser, found by its path. thumbnail() may be called on a worker
// thread, so implementations keep it free of shared state.
class IQThumbnailItem
{
public:
    // The picture scaled to fit into the size, keeping its aspect ratio; null when unreadable.
    virtual QImage thumbnail(const QSize &size) const = 0;
    virtual QString name() const = 0;
    virtual QString suffix() const = 0;
    virtual QDateTime createdTime() const = 0;
    virtual QDateTime dateTime() const = 0;
    virtual QString path() const = 0;
    virtual QString toolTip() const = 0;
    virtual ~IQThumbnailItem() = default;
    virtual void setUserText(const QString &text) = 0;
    virtual QImage image() const = 0;
    virtual QString userText() const = 0;
};
