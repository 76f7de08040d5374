/*
 * Decides for a proxy model which source rows pass a text filter and which of two items sorts
 * first. Both tests read the source model directly, one through the filter role and the other
 * through the sort role.
 */
#include "viewers/SortFilterModel.h"

#include <QDateTime>

SortFilterModel::SortFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void SortFilterModel::setFilterText(const QString &filter)
{
    text = filter;
}

bool SortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (text.isEmpty())
        return true;
    // Column 0 alone is searched, whatever filter column the proxy is set to.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return sourceModel()->data(index, filterRole()).toString().contains(text, Qt::CaseInsensitive);
}

bool SortFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant l = sourceModel()->data(left, sortRole());
    const QVariant r = sourceModel()->data(right, sortRole());
    if (!l.isValid())
        return QSortFilterProxyModel::lessThan(left, right);
    if (l.metaType().id() == QMetaType::QDateTime)
        return l.toDateTime() < r.toDateTime();
    // The case-sensitive order puts "Zoo" before "apple".
    if (l.metaType().id() == QMetaType::QString)
        return QString::compare(l.toString(), r.toString(), Qt::CaseSensitive) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}
