#include "appliances/PhotoFrameStrip.h"

#include "appliances/WorkerProgressDialog.h"
#include "media/IQLoadFrameThread.h"
#include "media/MediaTypes.h"
#include "widgets/PixmapButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kPathRole = Qt::UserRole + 1;
// The record key travels with the item, also through the drag data of a move.
constexpr int kKeyRole = Qt::UserRole + 2;

const char kListStyle[] =
    "QListWidget::Item{padding:0px;border:1px;border-style:solid;border-color:rgb(64, 64, 64); }"
    "QListWidget::Item:hover{background:rgb(49,49,49); }"
    "QListWidget::Item:selected{border:1px;border-style:solid;border-color:rgb(248, 211, 71) }"
    "QListWidget::item:selected:!active{border-width:1px; border-style:solid;border-color:rgb(128, 128, 128); }";

const char kScrollStyle[] =
    "QScrollBar:horizontal{background:#414141;padding:0px;border-radius:4px;max-height:8px;height:8px;}"
    "QScrollBar::handle:horizontal{background:#bfbfbf;min-width:50px;border-radius:4px;}";

} // namespace

bool PhotoFrameStrip::askBeforeRemove = true;

PhotoFrameStrip::PhotoFrameStrip(QObject *parent)
    : QObject(parent)
    , list(new QListWidget)
{
    list->setObjectName(QStringLiteral("frameList"));
    list->setViewMode(QListView::ListMode);
    list->setWrapping(false);
    list->setFlow(QListView::LeftToRight);
    list->setDragEnabled(true);
    list->setDropIndicatorShown(true);
    list->setAcceptDrops(true);
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->setDefaultDropAction(Qt::MoveAction);
    list->setIconSize(QSize(32, 32));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSpacing(1);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setStyleSheet(QLatin1String(kListStyle));

    connect(list, &QListWidget::currentItemChanged, this, &PhotoFrameStrip::slotCurrentItemChanged);
    QAbstractItemModel *model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &PhotoFrameStrip::slotRowsChanged);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &PhotoFrameStrip::slotRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &PhotoFrameStrip::slotRowsChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &PhotoFrameStrip::slotRowsChanged);
    connect(list->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &PhotoFrameStrip::slotScrollRangeChanged);
}

PhotoFrameStrip::~PhotoFrameStrip()
{
    // Once placed in the editor's bottom bar the list goes with that bar; until then it is ours.
    if (list && !list->parent())
        delete list.data();
}

QSharedPointer<IQAnimFrame> PhotoFrameStrip::currentFrame() const
{
    const int row = list->currentRow();
    if (row < 0 || row >= records.size())
        return {};
    return records.at(row);
}

QSharedPointer<IQAnimFrame> PhotoFrameStrip::frameOf(const QListWidgetItem *item) const
{
    return item ? byKey.value(item->data(kKeyRole).toULongLong()) : QSharedPointer<IQAnimFrame>();
}

QStringList PhotoFrameStrip::importFrames(const QStringList &paths, QWidget *dialogParent)
{
    QStringList accepted;
    for (const QString &path : paths) {
        if (matchesFileTypes(path, ImageFiles))
            accepted.append(path);
    }
    if (accepted.isEmpty())
        return {};

    WorkerProgressDialog dialog(dialogParent, tr("Import"), tr("Cancel"), accepted.size());
    QStringList unreadable;
    auto *thread = new IQLoadFrameThread(accepted);
    connect(thread, &IQLoadFrameThread::loading, &dialog, [&dialog](int index, const QSharedPointer<IQAnimFrame> &frame) {
        dialog.setLabelText(QDir::toNativeSeparators(frame->sourcePath));
        dialog.setValue(index + 1);
    });
    connect(thread, &IQLoadFrameThread::loaded, this, [this, thread, &unreadable](int, const QSharedPointer<IQAnimFrame> &frame) {
        // A picture that cannot be read gets no row: the strip holds only frames that export.
        if (frame->imageSize.isValid() && frame->frameCount > 0)
            addFrameItem(frame);
        else
            unreadable.append(frame->sourcePath);
        thread->taken();
    });
    // The loader keeps pace with the rows added here, so the dialog shows the pictures really
    // in the strip and Cancel leaves at most the picture being read.
    thread->setPaced(true);
    connect(&dialog, &QProgressDialog::canceled, thread, &IQLoadFrameThread::abort, Qt::DirectConnection);
    // finished() is queued behind the last loaded(), so every frame is in before the dialog goes.
    connect(thread, &QThread::finished, &dialog, &WorkerProgressDialog::finishWork);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    dialog.exec();
    return unreadable;
}

void PhotoFrameStrip::addFrameItem(const QSharedPointer<IQAnimFrame> &frame)
{
    const quint64 key = nextKey++;
    byKey.insert(key, frame);

    auto *item = new QListWidgetItem;
    item->setData(Qt::DecorationRole, QIcon(QPixmap::fromImage(frame->thumbnail)));
    item->setSizeHint(QSize(60, 40));
    item->setToolTip(QStringLiteral("%1\n%2 x %3 Pix")
                         .arg(QFileInfo(frame->sourcePath).fileName())
                         .arg(frame->imageSize.width())
                         .arg(frame->imageSize.height()));
    item->setData(kPathRole, frame->sourcePath);
    item->setData(kKeyRole, key);
    // Inserting runs the rows handler, which takes the record in and numbers the row.
    list->addItem(item);
}

QWidget *PhotoFrameStrip::createFrameItemWidget(const QString &number)
{
    auto *widget = new QWidget;
    auto *outer = new QHBoxLayout(widget);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    column->setContentsMargins(0, 2, 2, 2);
    outer->addLayout(column);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *remove = new PixmapButton(widget);
    remove->setObjectName(QStringLiteral("deleteFrameButn"));
    remove->setFixedSize(8, 8);
    remove->setIconSize(QSize(8, 8));
    remove->setPixmap(QPixmap(QStringLiteral(":/data/remove-new")));
    remove->setToolTip(tr("Remove"));
    remove->setFocusPolicy(Qt::NoFocus);
    remove->hide();
    top->addWidget(remove);
    column->addLayout(top);
    column->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *label = new QLabel(number, widget);
    label->setObjectName(QStringLiteral("frameLabel"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPointSize(qMax(1, font.pointSize() - 4));
    label->setFont(font);
    column->addWidget(label);

    connect(remove, &QAbstractButton::clicked, this, &PhotoFrameStrip::removeCurrentFrame);
    return widget;
}

void PhotoFrameStrip::ensureItemWidget(QListWidgetItem *item, int row)
{
    QWidget *widget = list->itemWidget(item);
    if (!widget) {
        // A row made by a drop arrives without its overlay.
        widget = createFrameItemWidget(QString::number(row + 1));
        list->setItemWidget(item, widget);
        setRemoveButtonVisible(item, item == list->currentItem());
    }
    if (auto *label = widget->findChild<QLabel *>(QStringLiteral("frameLabel")))
        label->setText(QString::number(row + 1));
}

void PhotoFrameStrip::setRemoveButtonVisible(QListWidgetItem *item, bool visible)
{
    QWidget *widget = item ? list->itemWidget(item) : nullptr;
    if (!widget)
        return;
    if (auto *button = widget->findChild<QWidget *>(QStringLiteral("deleteFrameButn")))
        button->setVisible(visible);
}

void PhotoFrameStrip::setScrollBar(QScrollBar *bar)
{
    scrollBar = bar;
    if (!bar)
        return;
    bar->setStyleSheet(QLatin1String(kScrollStyle));
    bar->hide();
    QScrollBar *own = list->horizontalScrollBar();
    connect(own, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    connect(bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    slotScrollRangeChanged(own->minimum(), own->maximum());
}

void PhotoFrameStrip::slotScrollRangeChanged(int min, int max)
{
    if (!scrollBar)
        return;
    scrollBar->setRange(min, max);
    scrollBar->setVisible(min != max);
}

void PhotoFrameStrip::slotRowsAboutToBeRemoved(const QModelIndex &, int first, int last)
{
    // The selection has already moved off a current row that goes; previousKey is that row.
    movedCurrentKey = 0;
    auto keyAt = [this](int row) { return list->item(row)->data(kKeyRole).toULongLong(); };
    const int current = list->currentRow();
    const quint64 candidate = current >= first && current <= last ? keyAt(current) : previousKey;
    bool inRange = false;
    bool elsewhere = false;
    for (int row = 0; row < list->count(); ++row) {
        if (keyAt(row) != candidate)
            continue;
        if (row >= first && row <= last)
            inRange = true;
        else
            elsewhere = true;
    }
    if (candidate && inRange && elsewhere)
        movedCurrentKey = candidate;
}

void PhotoFrameStrip::slotRowsChanged()
{
    const int before = records.size();
    QList<QSharedPointer<IQAnimFrame>> rows;
    QSet<quint64> present;
    rows.reserve(list->count());
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        const quint64 key = item->data(kKeyRole).toULongLong();
        present.insert(key);
        rows.append(byKey.value(key));
    }
    // While a drop is in progress the moved row exists twice; the source row's removal follows.
    for (auto it = byKey.begin(); it != byKey.end();) {
        if (present.contains(it.key()))
            ++it;
        else
            it = byKey.erase(it);
    }
    records = rows;
    for (int row = 0; row < list->count(); ++row)
        ensureItemWidget(list->item(row), row);

    if (movedCurrentKey) {
        // The dragged frame was current before the drop; it stays current at its new place.
        const quint64 key = std::exchange(movedCurrentKey, 0);
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(kKeyRole).toULongLong() == key) {
                list->setCurrentRow(row);
                break;
            }
        }
    }

    lastRow = -1;
    if (lastKey && byKey.contains(lastKey)) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(kKeyRole).toULongLong() == lastKey) {
                lastRow = row;
                break;
            }
        }
    }
    if (records.size() != before)
        emit countChanged(records.size());
}

void PhotoFrameStrip::slotCurrentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (current)
        ensureItemWidget(current, list->row(current));
    setRemoveButtonVisible(previous, false);
    setRemoveButtonVisible(current, true);
    previousKey = previous ? previous->data(kKeyRole).toULongLong() : 0;
    if (!current)
        return;
    const QSharedPointer<IQAnimFrame> frame = frameOf(current);
    lastKey = current->data(kKeyRole).toULongLong();
    lastRow = list->row(current);
    if (frame)
        emit frameSelected(frame);
}

void PhotoFrameStrip::selectPrevious()
{
    const int count = list->count();
    if (count == 0)
        return;
    const int row = list->currentRow();
    list->setCurrentRow(row <= 0 ? count - 1 : row - 1);
}

void PhotoFrameStrip::selectNext()
{
    const int count = list->count();
    if (count == 0)
        return;
    const int row = list->currentRow();
    list->setCurrentRow(row < 0 || row >= count - 1 ? 0 : row + 1);
}

void PhotoFrameStrip::removeCurrentFrame()
{
    const int row = list->currentRow();
    if (row < 0)
        return;
    if (askBeforeRemove) {
        QMessageBox box;
        auto *check = new QCheckBox(tr("Don't show again."));
        box.setCheckBox(check);
        QPixmap icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(64, 64);
        icon.setDevicePixelRatio(qApp->devicePixelRatio());
        box.setIconPixmap(icon);
        box.setWindowTitle(tr("Remove"));
        box.setText(tr("Do you want to remove this frame?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return;
        askBeforeRemove = !check->isChecked();
    }
    // The question's event loop may have let the current row change; remove the one asked about.
    delete list->takeItem(row);
}
