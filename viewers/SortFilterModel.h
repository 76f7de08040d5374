#pragma once

#include <QSortFilterProxyModel>

// Filters the browser's rows by a text contained in the filter role (any case) and compares
// names, dates and times for a caller that sorts.
class SortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit SortFilterModel(QObject *parent = nullptr);

    void setFilterText(const QString &text);
    QString filterText() const { return text; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString text;
};
