#pragma once

#include "media/IQAnimFrame.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

#include <QListWidget>
class QListWidgetItem;
class QScrollBar;
class QWidget;

// The thumbnail strip of Photo to GIF: the list widget, the frame records in row order, the
// import of pictures and the removal of a frame.
//
// Every row carries the key of its record, and after any change of the rows (insertion, removal,
// a move reported as rowsMoved, or a drop that arrives as an insertion followed by the removal of
// the source row) the record list is rebuilt from the rows. So the records always follow the
// rows, whichever way the view carries out a move, and the last current row follows its frame.
class PhotoFrameStrip : public QObject
{
    Q_OBJECT
public:
    explicit PhotoFrameStrip(QObject *parent = nullptr);
    ~PhotoFrameStrip() override;

    QListWidget *frameList() const { return list; }
    const QList<QSharedPointer<IQAnimFrame>> &frames() const { return records; }
    int count() const { return records.size(); }

    // The record of the current row, null without one.
    QSharedPointer<IQAnimFrame> currentFrame() const;
    // The row of the frame that was current last; follows removals and moves, -1 when that
    // frame is gone.
    int lastFrameRow() const { return lastRow; }

    // Loads the pictures on a loader thread under a window-modal progress dialog titled
    // "Import" and appends the readable ones; returns the paths that could not be read (the
    // caller tells the user). Paths of other types are dropped before. Returns when the loader
    // has finished, also after Cancel.
    QStringList importFrames(const QStringList &paths, QWidget *dialogParent);
    // Appends one frame: the list item, its overlay widget and the record.
    void addFrameItem(const QSharedPointer<IQAnimFrame> &frame);
    // The overlay of one thumbnail: the remove button (top right) and the number (bottom right).
    QWidget *createFrameItemWidget(const QString &number);

    // The strip's own horizontal scroll bar stands in for the list's hidden one.
    void setScrollBar(QScrollBar *bar);

    void selectPrevious();
    void selectNext();
    // Asks (unless the user turned the question off) and removes the current row.
    void removeCurrentFrame();

    // The remove question is asked until the user ticks "Don't show again." and answers Yes;
    // it is asked again after a restart.
    static bool askBeforeRemove;

signals:
    // The current row changed to a frame.
    void frameSelected(const QSharedPointer<IQAnimFrame> &frame);
    // The number of frames changed (after every addition and removal).
    void countChanged(int count);

private slots:
    void slotCurrentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void slotRowsChanged();
    void slotRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void slotScrollRangeChanged(int min, int max);

private:
    QSharedPointer<IQAnimFrame> frameOf(const QListWidgetItem *item) const;
    void ensureItemWidget(QListWidgetItem *item, int row);
    void setRemoveButtonVisible(QListWidgetItem *item, bool visible);

    QPointer<QListWidget> list;
    QScrollBar *scrollBar = nullptr;
    QList<QSharedPointer<IQAnimFrame>> records;
    QHash<quint64, QSharedPointer<IQAnimFrame>> byKey;
    quint64 nextKey = 1;
    quint64 lastKey = 0;
    quint64 previousKey = 0;    // the current row before the last change
    quint64 movedCurrentKey = 0; // the current row is the source of a drop: its copy becomes current
    int lastRow = -1;
};
