#include "appliances/PhotoFrameStrip.h"
#include "appliances/WorkerProgressDialog.h"

#include "MediaTestTools.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace MediaTestTools;

// The strip's bookkeeping: records in row order, numbers, the last current row, removal.
class tst_FrameStrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importKeepsReadableInOrder();
    void cancelWaitsForLoader();
    void reorderFollowsRows_data();
    void reorderFollowsRows();
    void removeRenumbersAndFollows();
    void removeQuestion();
    void previousNextWrap();

private:
    // n small pictures of distinct colours, imported into the strip.
    void fill(PhotoFrameStrip &strip, int n);
    static QStringList labels(const PhotoFrameStrip &strip);
    static QStringList order(const PhotoFrameStrip &strip);
    // Answers the next message box with the button, ticking its check box first when asked.
    static void answerBox(QMessageBox::StandardButton button, bool tick, QString *text = nullptr);

    QTemporaryDir dir;
    QStringList pictures;
};

void tst_FrameStrip::initTestCase()
{
    QVERIFY(dir.isValid());
    const QList<QColor> colours = rainbow(4);
    for (int i = 0; i < colours.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.png").arg(i + 1));
        QVERIFY(solidImage(QSize(40 + i, 30), colours.at(i)).save(path));
        pictures << path;
    }
}

void tst_FrameStrip::fill(PhotoFrameStrip &strip, int n)
{
    const QStringList skipped = strip.importFrames(pictures.mid(0, n), nullptr);
    QVERIFY(skipped.isEmpty());
    QCOMPARE(strip.count(), n);
}

QStringList tst_FrameStrip::labels(const PhotoFrameStrip &strip)
{
    QStringList result;
    QListWidget *list = strip.frameList();
    for (int row = 0; row < list->count(); ++row) {
        QWidget *widget = list->itemWidget(list->item(row));
        QLabel *label = widget ? widget->findChild<QLabel *>(QStringLiteral("frameLabel")) : nullptr;
        result << (label ? label->text() : QStringLiteral("-"));
    }
    return result;
}

QStringList tst_FrameStrip::order(const PhotoFrameStrip &strip)
{
    QStringList result;
    QListWidget *list = strip.frameList();
    for (int row = 0; row < strip.count(); ++row) {
        const QString name = QFileInfo(strip.frames().at(row)->sourcePath).baseName();
        // The row shows the same picture as the record it stands for.
        if (list->item(row)->data(Qt::UserRole + 1).toString() != strip.frames().at(row)->sourcePath)
            return { QStringLiteral("row %1 differs").arg(row) };
        result << name;
    }
    return result;
}

void tst_FrameStrip::answerBox(QMessageBox::StandardButton button, bool tick, QString *text)
{
    QTimer::singleShot(50, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (text)
            *text = box->text();
        if (tick && box->checkBox())
            box->checkBox()->setChecked(true);
        box->button(button)->click();
    });
}

void tst_FrameStrip::importKeepsReadableInOrder()
{
    // A damaged picture with a picture suffix and a file of another type among good ones.
    const QString damaged = dir.filePath(QStringLiteral("damaged.png"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, '\x17'));
    file.close();
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(QFile(text).open(QIODevice::WriteOnly));

    PhotoFrameStrip strip;
    QSignalSpy counts(&strip, &PhotoFrameStrip::countChanged);
    const QStringList skipped = strip.importFrames({ pictures[0], damaged, text, pictures[1], pictures[2] }, nullptr);
    QCOMPARE(skipped, QStringList { damaged });
    QCOMPARE(order(strip), (QStringList { "p1", "p2", "p3" }));
    QCOMPARE(labels(strip), (QStringList { "1", "2", "3" }));
    QCOMPARE(counts.size(), 3);
    // Thumbnails, not the pictures, stay with the rows.
    QListWidgetItem *item = strip.frameList()->item(1);
    QVERIFY(!item->icon().isNull());
    QCOMPARE(item->toolTip(), QStringLiteral("p2.png\n41 x 30 Pix"));
    QCOMPARE(strip.frames().at(1)->thumbnail.size(), QSize(128, 128));

    // Nothing of a picture type: no dialog and nothing added.
    QCOMPARE(strip.importFrames({ text }, nullptr), QStringList());
    QCOMPARE(strip.count(), 3);
}

void tst_FrameStrip::cancelWaitsForLoader()
{
    // Large pictures, so that the loader is still busy when Cancel comes.
    const QString large = dir.filePath(QStringLiteral("large.png"));
    QImage noise(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256);
    }
    QVERIFY(noise.save(large));
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << large;
    PhotoFrameStrip strip;
    bool stayedUp = false;
    bool cancelDisabled = false;
    connect(&strip, &PhotoFrameStrip::countChanged, this, [&](int count) {
        auto *dialog = qobject_cast<WorkerProgressDialog *>(QApplication::activeModalWidget());
        if (count != 1 || !dialog)
            return;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Import"));
        dialog->cancelButton()->click();
        // The loader still holds a picture: the dialog stays until it has stopped.
        stayedUp = dialog->isVisible() && !dialog->isFinished();
        cancelDisabled = !dialog->cancelButton()->isEnabled();
    });
    strip.importFrames(many, nullptr);
    QVERIFY(stayedUp);
    QVERIFY(cancelDisabled);
    QVERIFY(strip.count() >= 1);
    QVERIFY(strip.count() < many.size());
    QStringList numbers;
    for (int i = 1; i <= strip.count(); ++i)
        numbers << QString::number(i);
    QCOMPARE(labels(strip), numbers);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_FrameStrip::reorderFollowsRows_data()
{
    QTest::addColumn<bool>("asMove");
    // The view moves a dragged row in place (rowsMoved); a drop that the view does not treat
    // as its own move arrives as a copy of the row followed by the removal of the source.
    QTest::newRow("rows moved") << true;
    QTest::newRow("inserted, then removed") << false;
}

void tst_FrameStrip::reorderFollowsRows()
{
    QFETCH(bool, asMove);
    PhotoFrameStrip strip;
    fill(strip, 3);
    QListWidget *list = strip.frameList();
    list->setCurrentRow(0);
    QCOMPARE(strip.lastFrameRow(), 0);
    QSignalSpy selected(&strip, &PhotoFrameStrip::frameSelected);

    // The first item dragged behind the last.
    if (asMove) {
        QVERIFY(list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    } else {
        list->insertItem(3, list->item(0)->clone());
        delete list->takeItem(0);
    }
    QCOMPARE(order(strip), (QStringList { "p2", "p3", "p1" }));
    QCOMPARE(labels(strip), (QStringList { "1", "2", "3" }));
    // The frame that was current is now the last row, and still current.
    QCOMPARE(strip.lastFrameRow(), 2);
    QCOMPARE(list->currentRow(), 2);
    for (int row = 0; row < 3; ++row)
        QVERIFY(list->itemWidget(list->item(row)));

    list->setCurrentRow(0);
    QVERIFY(!selected.isEmpty());
    QCOMPARE(selected.last().at(0).value<QSharedPointer<IQAnimFrame>>()->sourcePath, pictures[1]);
    QCOMPARE(strip.currentFrame()->sourcePath, pictures[1]);
}

void tst_FrameStrip::removeRenumbersAndFollows()
{
    PhotoFrameStrip::askBeforeRemove = false;
    PhotoFrameStrip strip;
    fill(strip, 4);
    QListWidget *list = strip.frameList();
    list->setCurrentRow(1);
    QSignalSpy counts(&strip, &PhotoFrameStrip::countChanged);

    // Removing the current row makes a neighbour current and the records follow.
    strip.removeCurrentFrame();
    QCOMPARE(order(strip), (QStringList { "p1", "p3", "p4" }));
    QCOMPARE(labels(strip), (QStringList { "1", "2", "3" }));
    QCOMPARE(strip.lastFrameRow(), list->currentRow());
    QCOMPARE(strip.currentFrame()->sourcePath, list->currentItem()->data(Qt::UserRole + 1).toString());

    // A row removed before the current one moves that row down.
    list->setCurrentRow(2);
    delete list->takeItem(0);
    QCOMPARE(strip.lastFrameRow(), 1);
    QCOMPARE(strip.frames().at(strip.lastFrameRow())->sourcePath, pictures[3]);

    while (strip.count() > 0) {
        list->setCurrentRow(0);
        strip.removeCurrentFrame();
    }
    QCOMPARE(counts.last().at(0).toInt(), 0);
    QCOMPARE(strip.lastFrameRow(), -1);
    QVERIFY(!strip.currentFrame());
    PhotoFrameStrip::askBeforeRemove = true;
}

void tst_FrameStrip::removeQuestion()
{
    PhotoFrameStrip::askBeforeRemove = true;
    PhotoFrameStrip strip;
    fill(strip, 3);
    strip.frameList()->setCurrentRow(0);

    // No keeps the frame, also with the box ticked, and the question stays on.
    QString text;
    answerBox(QMessageBox::No, true, &text);
    strip.removeCurrentFrame();
    QCOMPARE(text, QStringLiteral("Do you want to remove this frame?"));
    QCOMPARE(strip.count(), 3);
    QVERIFY(PhotoFrameStrip::askBeforeRemove);

    answerBox(QMessageBox::Yes, true);
    strip.removeCurrentFrame();
    QCOMPARE(strip.count(), 2);
    QVERIFY(!PhotoFrameStrip::askBeforeRemove);
    // From now on without a question.
    strip.removeCurrentFrame();
    QCOMPARE(strip.count(), 1);
    PhotoFrameStrip::askBeforeRemove = true;
}

void tst_FrameStrip::previousNextWrap()
{
    PhotoFrameStrip strip;
    fill(strip, 3);
    QListWidget *list = strip.frameList();
    strip.selectNext();
    QCOMPARE(list->currentRow(), 0);
    strip.selectPrevious();
    QCOMPARE(list->currentRow(), 2);
    strip.selectNext();
    QCOMPARE(list->currentRow(), 0);
    // Only the current thumbnail offers removal.
    for (int row = 0; row < 3; ++row) {
        QWidget *button = list->itemWidget(list->item(row))->findChild<QWidget *>(QStringLiteral("deleteFrameButn"));
        QCOMPARE(button->isVisibleTo(list->itemWidget(list->item(row))), row == 0);
    }
}

QObject *createFrameStripTest()
{
    return new tst_FrameStrip;
}

#include "tst_framestrip.moc"
