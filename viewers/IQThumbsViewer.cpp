/*
 * Shows pictures as a grid of thumbnails; rows added in bulk get theirs only when they come near
 * the visible part. Rows live in a source model, are seen through a sorting and filtering proxy,
 * and find their item in itemMap by the path under KeyRole. Scrolling, resizing and adding lead to
 * loadVisibleThumbs(), which picks a range of proxy rows and hands them to a small thread pool.
 * Results return through the event loop to onThumbnailMade(), which fills the row. A generation
 * counter lets jobs of an outdated range return without decoding.
 */
#include "viewers/IQThumbsViewer.h"

#include "viewers/IQThumbnailItem.h"
#include "viewers/SortFilterModel.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Multiple of the visible row span that is loaded beyond the view; loadVisibleThumbs() adds one
// more span to it.
constexpr int kReadAheadFactor = 2;
constexpr int kIconSize = 120;
constexpr int kMargin = 10;
const QColor kBackground(34, 34, 34);
const QColor kUnloadedCell(39, 39, 39);

} // namespace

IQThumbsViewer::IQThumbsViewer(QWidget *parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setResizeMode(QListView::Adjust);
    setWordWrap(false);
    setDragEnabled(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideMiddle);

    itemModel = new QStandardItemModel(this);
    proxyModel = new SortFilterModel;
    proxyModel->setSourceModel(itemModel);
    proxyModel->setSortRole(NameRole);
    proxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setFilterRole(Qt::DisplayRole);
    // setModel() gives the view a new selection model, so the selection signal can be connected
    // only after this.
    setModel(proxyModel);

    workers = new QThreadPool(this);
    // Leaves a core to the interface where it can, with one or two workers: 1 core gives 1, 2
    // cores give 1, 8 cores give 2.
    workers->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
    // Each resize restarts this timer, so a window being dragged larger loads thumbnails once, 150
    // ms after the last change.
    resizeTimer = new QTimer(this);
    resizeTimer->setSingleShot(true);
    resizeTimer->setInterval(150);
    connect(resizeTimer, &QTimer::timeout, this, [this] { loadVisibleThumbs(verticalScrollBar()->value()); });

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &IQThumbsViewer::loadVisibleThumbs);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &IQThumbsViewer::onSelectionChanged);
    reset();
}

IQThumbsViewer::~IQThumbsViewer()
{
    // No job may post back to a browser that is gone.
    cancelQueued();
    workers->clear();
    // A running job uses this object, so destruction waits for it. Results already posted are
    // discarded by Qt together with their receiver.
    workers->waitForDone();
    setModel(nullptr);
    // The proxy was created without a parent, so it is deleted by hand, after the view has let go
    // of it.
    delete proxyModel;
    itemMap.clear();
}

// ---- items and rows ----------------------------------------------------------------------------

void IQThumbsViewer::setItems(const QList<QSharedPointer<IQThumbnailItem>> &list)
{
    // Also forgets the pending jobs, so a late thumbnail of the old list cannot land in a row of
    // the new one.
    reset();
    itemMap.clear();
    addItems(list);
}

// Builds a row without a picture; the caller adds the decoration and says through LoadedRole
// whether it is final.
QStandardItem *IQThumbsViewer::makeRow(const QSharedPointer<IQThumbnailItem> &item) const
{
    auto *row = new QStandardItem;
    row->setData(item->path(), KeyRole);
    row->setData(item->name(), NameRole);
    row->setData(item->suffix(), SuffixRole);
    row->setData(item->createdTime(), CreatedTimeRole);
    row->setData(item->dateTime(), DateTimeRole);
    row->setData(int(Qt::AlignHCenter | Qt::AlignTop), Qt::TextAlignmentRole);
    // Leaves room for the name under the picture: a side of 120 and a font height of 16 give a
    // cell of 120 x 144.
    row->setSizeHint(QSize(iconSizeValue, iconSizeValue + int(fontMetrics().height() * 1.5)));
    row->setData(item->name(), Qt::DisplayRole);
    return row;
}

// Adds rows with the loading picture and lets the lazy loader replace it. Null entries are
// skipped.
void IQThumbsViewer::addItems(const QList<QSharedPointer<IQThumbnailItem>> &list)
{
    int added = 0;
    for (const QSharedPointer<IQThumbnailItem> &item : list) {
        if (!item)
            continue;
        itemMap.insert(item->path(), item);
        QStandardItem *row = makeRow(item);
        row->setData(false, LoadedRole);
        row->setBackground(kUnloadedCell);
        row->setData(loadingPixmap, Qt::DecorationRole);
        itemModel->appendRow(row);
        // Long lists let the event loop run after rows 100, 200 and so on, so the window keeps
        // responding; slots may therefore run while the list is still partly filled.
        if (++added % 100 == 0)
            QCoreApplication::processEvents();
    }
    emit countChanged(shownCount());
    // Forgets the last range; otherwise equal row numbers would pass for a range already asked
    // for, and the new rows would stay unloaded.
    rangeFirst = rangeLast = -1;
    loadVisibleThumbs(0);
    if (!itemMap.isEmpty() && selectionModel()->selectedIndexes().isEmpty())
        selectRow(0);
}

// Adds one row with its finished thumbnail, made on the calling thread, so the call lasts as long
// as the decoding. It sends no countChanged; emitCountChanged() is there for that.
void IQThumbsViewer::addItem(const QSharedPointer<IQThumbnailItem> &item)
{
    if (!item)
        return;
    QStandardItem *row = makeRow(item);
    row->setData(true, LoadedRole);
    const int side = thumbnailSide();
    const QImage image = item->thumbnail(QSize(side, side));
    row->setData(image.isNull() ? errorPixmap : thumbnailPixmap(image), Qt::DecorationRole);
    row->setToolTip(item->toolTip());
    itemMap.insert(item->path(), item);
    itemModel->appendRow(row);
}

void IQThumbsViewer::removeSelected(const RemoveCallback &callback)
{
    // Persistent indexes follow the rows, so the rows removed are the ones selected even when
    // the event loop runs in between.
    QList<QPersistentModelIndex> rows;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        const QModelIndex source = proxyModel->mapToSource(index);
        if (source.isValid())
            rows << QPersistentModelIndex(source);
    }
    // Rows are removed from the bottom up: a selection of 2, 5 and 7 is handled as 7, 5, 2.
    // Sorting also brings equal indexes together for the unique step below.
    std::sort(rows.begin(), rows.end(), [](const QPersistentModelIndex &a, const QPersistentModelIndex &b) {
        return a.row() > b.row();
    });
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    int removed = 0;
    for (const QPersistentModelIndex &row : std::as_const(rows)) {
        // The callback and the event loop can remove rows too; an index whose row is gone turns
        // invalid and is passed over.
        if (!row.isValid())
            continue;
        const QString key = row.data(KeyRole).toString();
        const QSharedPointer<IQThumbnailItem> item = itemMap.value(key);
        bool stop = false;
        // The callback gets the item and the number of rows removed so far. Returning false keeps
        // this row and ends the loop, while setting stop still removes this row and ends
        // afterwards.
        if (callback && !callback(item, removed, &stop))
            break;
        itemMap.remove(key);
        itemModel->removeRow(row.row());
        if (stop)
            break;
        ++removed;
        QCoreApplication::processEvents();
    }
    rangeFirst = rangeLast = -1;
    loadVisibleThumbs(0);
    emit countChanged(shownCount());
}

// Returns the items in the reverse of the selection model's order.
QList<QSharedPointer<IQThumbnailItem>> IQThumbsViewer::selectedItems() const
{
    QList<QSharedPointer<IQThumbnailItem>> result;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
        const QModelIndex source = proxyModel->mapToSource(*it);
        result << itemMap.value(source.data(KeyRole).toString());
    }
    return result;
}

// Shown items come in the proxy's sorted and filtered order, all items in the order they were
// added to the source model.
QList<QSharedPointer<IQThumbnailItem>> IQThumbsViewer::items(bool shownOnly) const
{
    QList<QSharedPointer<IQThumbnailItem>> result;
    if (shownOnly) {
        for (int row = 0; row < proxyModel->rowCount(); ++row)
            result << itemMap.value(proxyModel->index(row, 0).data(KeyRole).toString());
    } else {
        for (int row = 0; row < itemModel->rowCount(); ++row)
            result << itemMap.value(itemModel->index(row, 0).data(KeyRole).toString());
    }
    return result;
}

QSharedPointer<IQThumbnailItem> IQThumbsViewer::item(const QString &key)
{
    return itemMap[key];
}

QSharedPointer<IQThumbnailItem> IQThumbsViewer::itemAt(int row) const
{
    const QStandardItem *entry = standardItem(row);
    return entry ? itemMap.value(entry->data(KeyRole).toString()) : QSharedPointer<IQThumbnailItem>();
}

// Takes a row of the source model, which sorting and filtering do not change, and gives nullptr
// when there is no such row. selectRow() counts rows of the proxy instead.
QStandardItem *IQThumbsViewer::standardItem(int row) const { return itemModel->item(row); }

int IQThumbsViewer::count() const { return itemModel->rowCount(); }

int IQThumbsViewer::shownCount() const { return proxyModel->rowCount(); }

int IQThumbsViewer::lastRow() const { return count() - 1; }

int IQThumbsViewer::selectedCount() const
{
    int n = 0;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        if (proxyModel->mapToSource(index).isValid())
            ++n;
    }
    return n;
}

// ---- current row -------------------------------------------------------------------------------

int IQThumbsViewer::currentRow() const { return currentRowValue; }

void IQThumbsViewer::setCurrentRow(int row) { currentRowValue = std::max(0, row); }

// Gives -1 after the last row: with 5 rows, row 4 leads to -1. previousRow() reaches the same
// value from row 0.
int IQThumbsViewer::nextRow() const
{
    const int next = currentRowValue + 1;
    return next == count() ? -1 : next;
}

int IQThumbsViewer::previousRow() const { return currentRowValue - 1; }

// Picks from 0 to count - 1 and may return the current row again; an empty list gives -1.
int IQThumbsViewer::randomRow() const
{
    const int n = count();
    if (n <= 0)
        return -1;
    return int(QRandomGenerator::global()->bounded(n));
}

// Takes a row as shown. An invalid row clears rememberedIndex but leaves scrolling and selection
// alone.
void IQThumbsViewer::selectRow(int row)
{
    const QModelIndex index = proxyModel->index(row, 0);
    rememberedIndex = index;
    if (index.isValid() && count() > 0) {
        scrollTo(index);
        setCurrentIndex(index);
    }
}

// ---- state -------------------------------------------------------------------------------------

void IQThumbsViewer::reset()
{
    // Emptying the model resets the view, which calls this again.
    if (resetting) {
        QListView::reset();
        return;
    }
    // Set before the model is cleared, because that clearing comes back into this method; the
    // nested call then does only the base class's part.
    resetting = true;
    cancelQueued();
    // Jobs still running find no entry under their number when they report, and their results are
    // dropped.
    queuedJobs.clear();
    if (itemModel)
        itemModel->clear();
    if (proxyModel) {
        // An old filter text would otherwise hide rows of the next list.
        proxyModel->setFilterText(QString());
        proxyModel->invalidate();
    }
    QListView::reset();
    setIconSize(QSize(kIconSize, kIconSize));
    setSpacing(fontMetrics().height());
    if (scrollToTopOnReset)
        scrollToTop();
    rangeFirst = rangeLast = -1;
    resetting = false;
}

void IQThumbsViewer::setScrollToTopOnReset(bool on) { scrollToTopOnReset = on; }

void IQThumbsViewer::stopLoading()
{
    // Rows waiting for the worker are dropped; the next scroll asks for its rows afresh.
    cancelQueued();
    rangeFirst = rangeLast = -1;
}

void IQThumbsViewer::emitCountChanged() { emit countChanged(shownCount()); }

void IQThumbsViewer::applyDarkStyle()
{
    setStyleSheet(QStringLiteral("QListView { ")
                  + QStringLiteral("background: rgb(%1, %2, %3); ").arg(kBackground.red()).arg(kBackground.green()).arg(kBackground.blue())
                  + QStringLiteral("background-attachment: fixed; }"));
    // A palette set on the view passes to its children, so the scroll bar's own is kept here and
    // put back at the end.
    const QPalette barPalette = verticalScrollBar()->palette();
    QPalette p = palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        p.setColor(group, QPalette::Text, Qt::white);
    setPalette(p);
    verticalScrollBar()->setPalette(barPalette);
}

// ---- placeholders and thumbnails ---------------------------------------------------------------

int IQThumbsViewer::thumbnailSide() const { return int(iconSizeValue * devicePixelRatioF()); }

// Draws a picture centred on a transparent square, so all cells line up whatever the picture's
// shape. For a side of 180 the picture gets 160 x 160 pixels, with 10 free on the left and right
// and 20 below. It works with pixmaps, so it belongs on the interface thread; the workers deliver
// a QImage.
QPixmap IQThumbsViewer::thumbnailPixmap(const QImage &image) const
{
    const int side = thumbnailSide();
    QPixmap canvas(side, side);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QIcon(QPixmap::fromImage(image)).paint(&painter, QRect(kMargin, 0, side - 2 * kMargin, side - 2 * kMargin),
                                           Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    painter.end();
    return canvas;
}

QPixmap IQThumbsViewer::placeholder(const QString &filePath) const
{
    const QImage image(filePath);
    if (image.isNull())
        return QPixmap();
    return thumbnailPixmap(image);
}

// Rows copy this pixmap when they are added, so it has to be set before addItems() to be seen. An
// unreadable file gives a null pixmap.
void IQThumbsViewer::setLoadingIcon(const QString &filePath) { loadingPixmap = placeholder(filePath); }

void IQThumbsViewer::setErrorIcon(const QString &filePath) { errorPixmap = placeholder(filePath); }

// Shrinks a size to fit and never enlarges it. For 400 x 300 in 200 x 200 the scale is 0.5: the
// output is 200 x 150 and the return value 0.499. Sizes that already fit, or are empty, come back
// unchanged with 1.0.
double IQThumbsViewer::fitScale(const QSize &size, const QRect &rect, int &outWidth, int &outHeight)
{
    if (size.width() > 0 && size.height() > 0 && (rect.width() < size.width() || rect.height() < size.height())) {
        const double scale = std::min(double(rect.width()) / size.width(), double(rect.height()) / size.height());
        outWidth = int(size.width() * scale);
        outHeight = int(size.height() * scale);
        return scale - 0.001;
    }
    outWidth = size.width();
    outHeight = size.height();
    return 1.0;
}

// ---- lazy loading ------------------------------------------------------------------------------

int IQThumbsViewer::firstVisibleRow() const
{
    const QRect area(0, 0, viewport()->width(), viewport()->height());
    for (int row = 0; row < proxyModel->rowCount(); ++row) {
        const QRect r = visualRect(proxyModel->index(row, 0));
        // Only the cell's lower edge matters, as x is fixed at 0. In a viewport 400 pixels high, a
        // row counts when its bottom lies between -2 and 397, so a cell cut off below is left to
        // the read-ahead.
        if (area.contains(QPoint(0, r.bottom() + 2)))
            return row;
    }
    return -1;
}

int IQThumbsViewer::lastVisibleRow() const
{
    const QRect area(0, 0, viewport()->width(), viewport()->height());
    for (int row = proxyModel->rowCount() - 1; row >= 0; --row) {
        const QRect r = visualRect(proxyModel->index(row, 0));
        if (area.contains(QPoint(0, r.bottom() + 2)))
            return row;
    }
    return -1;
}

// Works out which rows to load and repeats until the range stays the same, since loading can
// change the layout. An equal scroll value counts as scrolling down.
void IQThumbsViewer::loadVisibleThumbs(int scrollBarValue)
{
    scrollingDown = scrollBarValue >= lastScrollValue;
    lastScrollValue = scrollBarValue;
    for (;;) {
        int first = firstVisibleRow();
        int last = lastVisibleRow();
        if (first < 0 || last < 0)
            break;
        // With rows 10 to 19 visible, extra is 3 x 9 = 27. Scrolling down loads 10 to 46;
        // scrolling up loads 0 to 29, the start being held at 0. The end is then cut to the last
        // row.
        const int extra = (kReadAheadFactor + 1) * (last - first);
        if (scrollingDown) {
            last += extra;
        } else {
            last += 10;
            first = std::max(0, first - extra);
        }
        if (last >= proxyModel->rowCount())
            last = proxyModel->rowCount() - 1;
        if (first == rangeFirst && last == rangeLast)
            break;
        rangeFirst = first;
        rangeLast = last;
        loadThumbsRange();
    }
}

void IQThumbsViewer::loadThumbsRange()
{
    // A new range takes the place of the rows still waiting for the worker.
    if (isLoading())
        cancelQueued();
    const int rows = proxyModel->rowCount();
    const int step = scrollingDown ? 1 : -1;
    // Rows are queued in the direction of scrolling, so the side the user comes from is requested
    // first.
    const int begin = scrollingDown ? rangeFirst : rangeLast;
    const int end = scrollingDown ? rangeLast : rangeFirst;
    for (int row = begin; row >= 0 && row < rows; row += step) {
        const QModelIndex source = proxyModel->mapToSource(proxyModel->index(row, 0));
        // Queued rows are skipped even if their job has just been outdated: that job still reports
        // back, and onThumbnailMade() asks again if the row lies in the new range.
        if (source.isValid() && !source.data(LoadedRole).toBool() && !source.data(QueuedRole).toBool()) {
            const QSharedPointer<IQThumbnailItem> item = itemMap.value(source.data(KeyRole).toString());
            if (item) {
                requestThumbnail(source, item);
            } else {
                // A row without an item gets the error picture and counts as loaded, so it is not
                // tried on every scroll.
                itemModel->setData(source, errorPixmap, Qt::DecorationRole);
                itemModel->setData(source, true, LoadedRole);
            }
        }
        if (row == end)
            break;
    }
}

// Starts one job for a source row. The job number stands for the row, because model indexes must
// stay on the interface thread; the persistent index kept under it follows the row if others are
// added or removed.
void IQThumbsViewer::requestThumbnail(const QModelIndex &sourceIndex, const QSharedPointer<IQThumbnailItem> &item)
{
    const quint64 job = ++nextJob;
    const quint64 jobGeneration = generation.load();
    const int side = thumbnailSide();
    queuedJobs.insert(job, QPersistentModelIndex(sourceIndex));
    itemModel->setData(sourceIndex, true, QueuedRole);
    // The captured shared pointer keeps the item alive even if its row is removed meanwhile. The
    // side is captured too, so the worker does not query the widget for it.
    workers->start([this, job, jobGeneration, side, item] {
        // Rows dropped by a newer request are left for a later one.
        const bool wanted = generation.load() == jobGeneration;
        const QImage image = wanted ? item->thumbnail(QSize(side, side)) : QImage();
        // The queued call runs in the viewer's thread, where the model and pixmaps may be touched.
        QMetaObject::invokeMethod(this, [this, job, image, wanted] { onThumbnailMade(job, image, wanted); },
                                  Qt::QueuedConnection);
    });
}

// Takes in a job's answer. A picture whose decoding had begun before its range was outdated is
// still used, since made tells only whether the job was current when it started.
void IQThumbsViewer::onThumbnailMade(quint64 job, const QImage &image, bool made)
{
    const QPersistentModelIndex index = queuedJobs.take(job);
    if (!index.isValid())
        return;
    // Cleared before anything else, so the row can be requested again.
    itemModel->setData(index, false, QueuedRole);
    if (!made) {
        // Dropped while waiting, but still wanted by the range asked for since.
        const int row = proxyModel->mapFromSource(index).row();
        const QSharedPointer<IQThumbnailItem> item = itemMap.value(index.data(KeyRole).toString());
        // The test for row >= 0 matters when the filter hides the row, which maps to -1. After
        // stopLoading() the range is -1 to -1, so no row is asked for again.
        if (row >= 0 && row >= rangeFirst && row <= rangeLast && item)
            requestThumbnail(index, item);
        return;
    }
    itemModel->setData(index, image.isNull() ? errorPixmap : thumbnailPixmap(image), Qt::DecorationRole);
    const QSharedPointer<IQThumbnailItem> item = itemMap.value(index.data(KeyRole).toString());
    if (item)
        itemModel->setData(index, item->toolTip(), Qt::ToolTipRole);
    itemModel->setData(index, true, LoadedRole);
}

// Takes nothing out of the pool. Outdated jobs still run, skip the decoding and report back, which
// is how their rows lose the queued mark.
void IQThumbsViewer::cancelQueued()
{
    ++generation;
}

// ---- selection ---------------------------------------------------------------------------------

void IQThumbsViewer::onSelectionChanged(const QItemSelection &)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Several selected rows, or none, leave the current row as it was.
    if (selected.size() == 1)
        currentRowValue = std::max(0, selected.first().row());
    emit selectionCountChanged(int(selected.size()));
}

void IQThumbsViewer::invertSelection()
{
    const int rows = proxyModel->rowCount();
    if (rows == 0)
        return;
    // One range over the shown rows is toggled in a single call; rows hidden by the filter are not
    // touched.
    const QItemSelection all(proxyModel->index(0, 0), proxyModel->index(rows - 1, 0));
    selectionModel()->select(all, QItemSelectionModel::Toggle);
}

void IQThumbsViewer::applyFilter(const QString &filter)
{
    proxyModel->setFilterText(filter);
    proxyModel->invalidate();
    emit selectionCountChanged(int(selectionModel()->selectedIndexes().size()));
    emit countChanged(shownCount());
}

// ---- input -------------------------------------------------------------------------------------

void IQThumbsViewer::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    // Each wheel event moves by one icon side, whatever the size of its delta; the bar limits the
    // value to its range, and its change signal starts the loading.
    if (event->angleDelta().y() < 0)
        bar->setValue(bar->value() + iconSizeValue);
    else
        bar->setValue(bar->value() - iconSizeValue);
    event->accept();
}

void IQThumbsViewer::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Handled as a press, so the row under the pointer is selected before the selection is read.
    QListView::mousePressEvent(event);
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Carries an index of the source model, whereas contextMenu below carries one of the proxy.
    if (selected.size() == 1)
        emit doubleClicked(proxyModel->mapToSource(selected.first()));
}

void IQThumbsViewer::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit contextMenu(index);
}

// Left empty on purpose of effect: although dragging is enabled for the view, no drag and drop
// operation begins here.
void IQThumbsViewer::startDrag(Qt::DropActions)
{
}

void IQThumbsViewer::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Rows that come into view by a resize get their thumbnails once the grid is laid out again.
    resizeTimer->start();
}
