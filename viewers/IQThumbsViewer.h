#pragma once

#include <QHash>
#include <QListView>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSharedPointer>

#include <atomic>
#include <functional>

class IQThumbnailItem;
class QStandardItem;
class QStandardItemModel;
class QThreadPool;
class QTimer;
class SortFilterModel;

// A grid of picture thumbnails with their names, filtered by a text. Thumbnails are made lazily,
// only for the rows around the visible part in the direction of scrolling, on a worker thread of
// the browser's own; the rows fill in as the thumbnails arrive.
class IQThumbsViewer : public QListView
{
    Q_OBJECT
public:
    enum Roles {
        KeyRole = Qt::UserRole + 1,
        NameRole,
        SuffixRole,
        CreatedTimeRole,
        DateTimeRole,
        LoadedRole,
        QueuedRole // a thumbnail for the row is on its way
    };

    // Called for each row being removed with its item, the rows removed so far and a stop flag;
    // false keeps the row and ends the removal, a set stop flag ends it after this row.
    using RemoveCallback = std::function<bool(const QSharedPointer<IQThumbnailItem> &, int, bool *)>;

    explicit IQThumbsViewer(QWidget *parent = nullptr);
    ~IQThumbsViewer() override;

    void setItems(const QList<QSharedPointer<IQThumbnailItem>> &list);
    void addItems(const QList<QSharedPointer<IQThumbnailItem>> &list);
    void addItem(const QSharedPointer<IQThumbnailItem> &item);
    void removeSelected(const RemoveCallback &callback = RemoveCallback());
    QList<QSharedPointer<IQThumbnailItem>> selectedItems() const;
    QList<QSharedPointer<IQThumbnailItem>> items(bool shownOnly) const;
    QSharedPointer<IQThumbnailItem> item(const QString &key);
    QSharedPointer<IQThumbnailItem> itemAt(int row) const;
    QStandardItem *standardItem(int row) const;
    int count() const;
    int shownCount() const;
    int lastRow() const;
    int selectedCount() const;
    int currentRow() const;
    void setCurrentRow(int row);
    int nextRow() const;
    int previousRow() const;
    // A row picked at random, or -1 when the list is empty.
    int randomRow() const;
    void selectRow(int row);
    void reset() override;
    void setScrollToTopOnReset(bool on);
    void stopLoading();
    void emitCountChanged();
    void applyDarkStyle();
    void setLoadingIcon(const QString &filePath);
    void setErrorIcon(const QString &filePath);
    static double fitScale(const QSize &size, const QRect &rect, int &outWidth, int &outHeight);

    // True while thumbnails of this browser are being made.
    bool isLoading() const { return !queuedJobs.isEmpty(); }
    int rangeFirstRow() const { return rangeFirst; }
    int rangeLastRow() const { return rangeLast; }
    int firstVisibleRow() const;
    int lastVisibleRow() const;

signals:
    void selectionCountChanged(int selection);
    void countChanged(int count);
    void contextMenu(const QModelIndex &index);

public slots:
    void loadVisibleThumbs(int scrollBarValue = 0);
    void onSelectionChanged(const QItemSelection &selection);
    void invertSelection();
    void applyFilter(const QString &filter);

private slots:
    void loadThumbsRange();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QStandardItem *makeRow(const QSharedPointer<IQThumbnailItem> &item) const;
    int thumbnailSide() const;
    QPixmap thumbnailPixmap(const QImage &image) const;
    QPixmap placeholder(const QString &filePath) const;
    void requestThumbnail(const QModelIndex &sourceIndex, const QSharedPointer<IQThumbnailItem> &item);
    void onThumbnailMade(quint64 job, const QImage &image, bool made);
    void cancelQueued();

    QStandardItemModel *itemModel = nullptr;
    SortFilterModel *proxyModel = nullptr;
    int iconSizeValue = 120;
    QMap<QString, QSharedPointer<IQThumbnailItem>> itemMap;
    QPersistentModelIndex rememberedIndex;
    bool scrollToTopOnReset = false;
    int currentRowValue = 0;
    bool scrollingDown = true;
    int rangeFirst = -1;
    int rangeLast = -1;
    QPixmap loadingPixmap;
    QPixmap errorPixmap;
    int lastScrollValue = 0;
    bool resetting = false;

    QThreadPool *workers = nullptr;
    QTimer *resizeTimer = nullptr;
    std::atomic<quint64> generation { 0 };
    quint64 nextJob = 0;
    QHash<quint64, QPersistentModelIndex> queuedJobs;
};
