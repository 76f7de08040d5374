/*
 * Answers for a browser entry from a stored path, a given time stamp and a user text. Suffix,
 * creation time and tool tip are worked out from the path on each call, through a fresh QFileInfo.
 */
#include "viewers/IQFileItem.h"

#include <QFileInfo>

IQFileItem::IQFileItem(const QString &path, const QDateTime &dateTime)
    : filePath(path), stamp(dateTime)
{
}

QString IQFileItem::suffix() const { return QFileInfo(filePath).suffix(); }
QDateTime IQFileItem::createdTime() const { return QFileInfo(filePath).birthTime(); }
QDateTime IQFileItem::dateTime() const { return stamp; }
QString IQFileItem::path() const { return filePath; }
QString IQFileItem::toolTip() const { return QFileInfo(filePath).fileName(); }
void IQFileItem::setUserText(const QString &userText) { text = userText; }
QImage IQFileItem::image() const { return QImage(); }
QString IQFileItem::userText() const { return text; }
