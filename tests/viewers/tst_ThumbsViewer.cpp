/*
 * Puts the thumbnail browser and its picture items through loading, selection, removal, filtering
 * and an oversized file, with real pictures on disk. The fixture writes 200 small PNGs once; the
 * tests wrap those paths in fresh items, hand them to a browser and then spin the event loop until
 * loading has settled. SlowItem stretches the work per row so that a test can look at a browser in
 * the middle of loading. The temporary folder, the list of paths and SlowItem's counter are shared
 * between tests, and so is the process-wide image allocation limit, which a test that changes it
 * also puts back.
 */
#include "tests/common/MemoryBounds.h"
#include "tests/common/TestSuite.h"

#include "viewers/IQImageFileItem.h"
#include "viewers/IQThumbsViewer.h"
#include "media/ImageAllocationLimit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardItem>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstdlib>

namespace {

using ItemList = QList<QSharedPointer<IQThumbnailItem>>;

// A picture file that takes its time to scale, and notes where it was scaled.
class SlowItem : public IQImageFileItem
{
public:
    SlowItem(const QString &path, int delayMs) : IQImageFileItem(path), delay(delayMs) {}
    QImage thumbnail(const QSize &size) const override
    {
        // A count instead of an assertion, because this runs on whichever thread the browser uses;
        // the test reads the total once loading is over.
        if (QThread::currentThread() == qApp->thread())
            onGuiThread.fetch_add(1);
        // Sleeping before the real scaling makes each row cost at least the delay, on whichever
        // thread it runs.
        QThread::msleep(delay);
        return IQImageFileItem::thumbnail(size);
    }
    // One counter for all slow items, since a browser sees them through the base pointer. It is
    // atomic because worker threads may raise it, and it keeps its value between tests, so a test
    // that reads it has to zero it first.
    static std::atomic<int> onGuiThread;

private:
    int delay;
};

std::atomic<int> SlowItem::onGuiThread { 0 };

// Samples one pixel 10 above the middle, so (64, 54) in a 128 x 128 pixmap. A decoration without a
// pixmap gives an invalid colour, which compares unequal to any real one.
QColor centreOf(const QVariant &decoration)
{
    const QImage image = decoration.value<QPixmap>().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2 - 10);
}

} // namespace

class TestThumbsViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Index i holds picture i, so a row of an unsorted, unfiltered browser can be matched with its
    // file by number.
    QStringList files;
    // A plain magenta picture. The listed pictures have no channel above 230, so none of them can
    // be mistaken for it.
    QString errorIcon;

    // Builds new items on each call, so two browsers do not share any. A negative count takes the
    // whole list, and one beyond the end is cut to what is there.
    ItemList fileItems(int delayMs = 0, int count = -1) const
    {
        ItemList list;
        for (const QString &f : files.mid(0, count < 0 ? files.size() : count)) {
            if (delayMs > 0)
                list << QSharedPointer<IQThumbnailItem>(new SlowItem(f, delayMs));
            else
                list << QSharedPointer<IQThumbnailItem>(new IQImageFileItem(f));
        }
        return list;
    }

    // Sets the size before showing, since the visible rows follow from it. A failing QVERIFY
    // leaves this helper but not its caller, which carries on with the failure already recorded.
    static void showBrowser(IQThumbsViewer &browser)
    {
        browser.resize(620, 420);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
    }

    // True means that the row is finished, not that its picture was readable: a broken file ends
    // up loaded as well, with the error icon.
    static bool loaded(const IQThumbsViewer &browser, int row)
    {
        return browser.standardItem(row)->data(IQThumbsViewer::LoadedRole).toBool();
    }

    // A null item becomes an empty name, so the result stays as long as the input and positions
    // still match.
    static QStringList names(const ItemList &items)
    {
        QStringList result;
        for (const auto &item : items)
            result << (item ? item->name() : QString());
        return result;
    }

private slots:
    // Runs once before the tests; if a check fails here, Qt Test does not run them.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // 200 small pictures of distinct colours; names pic_000.png to pic_199.png.
        for (int i = 0; i < 200; ++i) {
            QImage image(64, 48, QImage::Format_RGB32);
            // Hues advance by about 1.8, so integer division still gives each picture its own: 0,
            // 1, 3 and so on up to 199 * 359 / 200 = 357.
            image.fill(QColor::fromHsv(i * 359 / 200, 200, 230));
            // Padding to three digits makes name order equal number order and keeps substring
            // filters exact: "_01" finds 010 to 019 but not 001.
            const QString path = dir.filePath(QStringLiteral("pic_%1.png").arg(i, 3, 10, QLatin1Char('0')));
            QVERIFY(image.save(path));
            files << path;
        }
        QImage magenta(32, 32, QImage::Format_RGB32);
        magenta.fill(Qt::magenta);
        errorIcon = dir.filePath(QStringLiteral("error-icon.png"));
        QVERIFY(magenta.save(errorIcon));
    }

    void listsAFolderWithoutBlocking()
    {
        const int limit = QImageReader::allocationLimit();
        // An arbitrary marker value, so that a loader which changes the limit and forgets to
        // restore it is noticed below.
        QImageReader::setAllocationLimit(123);
        SlowItem::onGuiThread = 0;

        IQThumbsViewer browser;
        showBrowser(browser);
        QSignalSpy counts(&browser, &IQThumbsViewer::countChanged);
        QElapsedTimer clock;
        clock.start();
        // At 15 ms each, 200 rows would take 3 seconds if they were made in turn during this call.
        browser.addItems(fileItems(15));
        const qint64 adding = clock.elapsed();
        QCOMPARE(browser.count(), 200);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(counts.first().at(0).toInt(), 200);
        // The rows near the view are asked for and made on the worker while the event loop runs.
        const int wanted = browser.rangeLastRow() - browser.rangeFirstRow() + 1;
        // Guards the time limit that follows: with few rows it would shrink to a handful of
        // milliseconds and fail by chance.
        QVERIFY(wanted >= 10);
        // Making the wanted rows inside addItems would cost at least 15 ms each, and half of that
        // is allowed. For 20 rows that is 300 ms against a limit of 150 ms.
        QVERIFY2(adding < wanted * 15 / 2, qPrintable(QStringLiteral("%1 ms for %2 rows").arg(adding).arg(wanted)));
        QVERIFY(browser.isLoading());
        // The timer fires only when the event loop turns, so several ticks during loading show
        // that the GUI thread was free. The counter is declared before the timer because the
        // lambda keeps a reference to it.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isLoading(), 20000);
        QVERIFY(ticks > 1);
        QCOMPARE(SlowItem::onGuiThread.load(), 0);

        // Rows in the range have their thumbnails (the picture's colour), rows far below have not.
        QCOMPARE(browser.rangeFirstRow(), 0);
        for (int row = 0; row <= browser.rangeLastRow(); ++row)
            QVERIFY2(loaded(browser, row), qPrintable(QString::number(row)));
        // The last row lies far outside the range, so a loaded thumbnail here would mean that the
        // whole folder is read up front.
        QVERIFY(!loaded(browser, 199));
        const QColor firstColour = centreOf(browser.standardItem(0)->data(Qt::DecorationRole));
        QCOMPARE(firstColour, QImage(files.at(0)).pixelColor(0, 0));
        QCOMPARE(browser.standardItem(0)->toolTip(), QStringLiteral("pic_000.png"));
        // Reading thumbnails leaves the program's allocation limit alone.
        QCOMPARE(QImageReader::allocationLimit(), 123);
        QImageReader::setAllocationLimit(limit);

        // Scrolling down reads ahead below the view, scrolling up above it.
        QScrollBar *bar = browser.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        int first = browser.firstVisibleRow(), last = browser.lastVisibleRow();
        QCOMPARE(browser.rangeFirstRow(), first);
        // Three view heights ahead in the direction of travel, cut off at the last row. With rows
        // 80 to 99 in view the range ends at 99 + 3 * 19 = 156.
        QCOMPARE(browser.rangeLastRow(), qMin(199, last + 3 * (last - first)));
        bar->setValue(bar->value() - 150);
        first = browser.firstVisibleRow();
        last = browser.lastVisibleRow();
        // Going up, the long side of the range lies above: rows 72 to 91 in view start it at 72 -
        // 57 = 15, and 10 rows are kept below.
        QCOMPARE(browser.rangeFirstRow(), qMax(0, first - 3 * (last - first)));
        QCOMPARE(browser.rangeLastRow(), qMin(199, last + 10));
        // Remembered before the event loop runs, as the row to look at once loading is over.
        const int firstAsked = browser.rangeFirstRow();
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isLoading(), 20000);
        QVERIFY(loaded(browser, firstAsked));

        // Scrolling to the end loads the last rows.
        bar->setValue(bar->maximum());
        QTRY_VERIFY_WITH_TIMEOUT(loaded(browser, 199) && !browser.isLoading(), 20000);
        QCOMPARE(browser.rangeLastRow(), 199);
    }

    void eachBrowserLoadsOnItsOwn()
    {
        IQThumbsViewer slow;
        showBrowser(slow);
        IQThumbsViewer quick;
        showBrowser(quick);
        // The slow browser gets its work first, so a queue shared by both would make the quick one
        // wait behind it.
        slow.addItems(fileItems(60));
        quick.addItems(fileItems(0, 5));
        QTRY_VERIFY_WITH_TIMEOUT(!quick.isLoading(), 5000);
        for (int row = 0; row < 5; ++row)
            QVERIFY(loaded(quick, row));
        // The other browser is still at work: its loading does not hold this one back.
        QVERIFY(slow.isLoading());
        // Ends the remaining slow work, so the test does not have to wait for it.
        slow.stopLoading();
    }

    void unreadablePictureShowsTheErrorIcon()
    {
        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A genuine PNG signature followed by junk: the file is recognised as PNG and then fails
        // while being decoded.
        file.write("\x89PNG\r\n\x1a\n not really");
        file.close();
        IQThumbsViewer browser;
        browser.setErrorIcon(errorIcon);
        showBrowser(browser);
        browser.addItems({ QSharedPointer<IQThumbnailItem>(new IQImageFileItem(files.at(0))),
                           QSharedPointer<IQThumbnailItem>(new IQImageFileItem(broken)) });
        QTRY_VERIFY_WITH_TIMEOUT(!browser.isLoading() && loaded(browser, 1), 5000);
        QCOMPARE(centreOf(browser.standardItem(1)->data(Qt::DecorationRole)), QColor(Qt::magenta));
    }

    // A 470 KB PNG of 22000 x 22000 grey pixels: its reader can only decode it whole, at
    // gigabytes for a thumbnail. Under the program's limit neither the thumbnail nor the picture
    // is made, and the memory stays where it was.
    void oversizedPictureIsNotDecoded()
    {
        const QString grey = dir.filePath(QStringLiteral("grey-22000.png"));
        // Needs python3 on the path; a start failure, a crash and a script error all give a result
        // other than 0.
        QVERIFY(QProcess::execute(QStringLiteral("python3"),
                                  { QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/grey_png.py"), grey, "22000", "22000" }) == 0);
        const int limit = QImageReader::allocationLimit();
        initImageAllocationLimit();
        // The order matters: take the baseline, reset the peak, then read the pictures, so the
        // difference covers nothing but the reads.
        const qint64 before = membound::residentMb();
        QVERIFY(membound::resetPeak());
        IQImageFileItem item(grey);
        // The results are kept in variables instead of being checked at once, because a failing
        // QVERIFY returns and would leave the changed limit to the tests after this one.
        const bool noThumbnail = item.thumbnail(QSize(128, 128)).isNull();
        const bool noImage = item.image().isNull();
        // The counter-check: a limit that refused everything would pass the two lines above.
        const bool smallOneReads = !IQImageFileItem(files.at(0)).thumbnail(QSize(128, 128)).isNull();
        const qint64 grown = membound::peakMb() - before;
        QImageReader::setAllocationLimit(limit);
        QVERIFY(noThumbnail);
        QVERIFY(noImage);
        QVERIFY(smallOneReads);
        // 22000 x 22000 is 484 million pixels, so even one byte per pixel would go far beyond 100
        // MB.
        QVERIFY2(grown < 100, qPrintable(QStringLiteral("%1 MB more at the peak").arg(grown)));
    }

    void selectsAndSteps()
    {
        IQThumbsViewer browser;
        showBrowser(browser);
        QCOMPARE(browser.randomRow(), -1); // empty: no row, no division by zero
        browser.selectRow(0);
        QCOMPARE(browser.selectedCount(), 0);

        browser.addItems(fileItems(0, 30));
        QCOMPARE(browser.selectedCount(), 1); // the first row is selected on adding
        browser.selectRow(12);
        QCOMPARE(browser.currentIndex().row(), 12);
        QCOMPARE(browser.selectedCount(), 1);
        QCOMPARE(browser.currentRow(), 12);
        QCOMPARE(browser.nextRow(), 13);
        QCOMPARE(browser.previousRow(), 11);
        // The row after the last is -1, not row 0: stepping does not wrap round. The same holds
        // before the first row.
        browser.setCurrentRow(29);
        QCOMPARE(browser.nextRow(), -1);
        // An out-of-range row is pulled to the nearest valid one.
        browser.setCurrentRow(-5);
        QCOMPARE(browser.currentRow(), 0);
        QCOMPARE(browser.previousRow(), -1);
        for (int i = 0; i < 50; ++i) {
            const int row = browser.randomRow();
            QVERIFY(row >= 0 && row < 30);
        }
        // One row was selected among 30, so inverting leaves 29.
        browser.invertSelection();
        QCOMPARE(browser.selectedCount(), 29);
        QCOMPARE(browser.selectedItems().size(), 29);
    }

    void randomRowsLeaveTheGlobalGeneratorAlone()
    {
        // Notes the first number after a fixed seed, seeds again and draws a row in between. Had
        // the browser called rand or srand, the next number would differ.
        std::srand(4242);
        const int expected = std::rand();
        std::srand(4242);
        IQThumbsViewer browser;
        browser.addItems(fileItems(0, 3));
        browser.randomRow();
        QCOMPARE(std::rand(), expected);
    }

    void removesTheSelectedItems_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("select");   // rows as the view shows them
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("unfiltered") << QString() << QList<int> { 3, 7, 150 }
                                    << QStringList { "pic_003.png", "pic_007.png", "pic_150.png" };
        // The filter ignores case and leaves pic_100 to pic_199, so view row 2 is pic_102. A
        // removal that took view rows for list rows would delete pic_002 instead.
        QTest::newRow("filtered") << QStringLiteral("PIC_1") << QList<int> { 0, 2, 50 }
                                  << QStringList { "pic_100.png", "pic_102.png", "pic_150.png" };
    }

    void removesTheSelectedItems()
    {
        QFETCH(QString, filter);
        QFETCH(QList<int>, select);
        QFETCH(QStringList, removed);
        IQThumbsViewer browser;
        showBrowser(browser);
        browser.addItems(fileItems());
        browser.applyFilter(filter);
        // Adding items selects the first row, which would otherwise be removed along with the
        // chosen ones.
        browser.clearSelection();
        // The indexes come from the view's own model, and plain Select adds to the selection
        // instead of replacing it.
        for (int row : select)
            browser.selectionModel()->select(browser.model()->index(row, 0), QItemSelectionModel::Select);
        QCOMPARE(browser.selectedCount(), select.size());
        QStringList selected = names(browser.selectedItems());
        selected.sort();
        QCOMPARE(selected, removed);

        QSignalSpy counts(&browser, &IQThumbsViewer::countChanged);
        QList<int> seen;
        // The callback is asked before each item goes, with the number already handled; returning
        // true lets the removal go on.
        browser.removeSelected([&seen](const QSharedPointer<IQThumbnailItem> &, int done, bool *) {
            seen << done;
            return true;
        });
        QCOMPARE(seen, (QList<int> { 0, 1, 2 }));
        QCOMPARE(browser.count(), 200 - removed.size());
        QCOMPARE(counts.count(), 1);
        // Passing false asks for the items regardless of the filter: 197 remain, although the
        // filtered view shows just 97 of them.
        const QStringList left = names(browser.items(false));
        for (const QString &name : removed)
            QVERIFY2(!left.contains(name), qPrintable(name));
        QCOMPARE(left.size(), 200 - removed.size());
        for (int row = 0; row < browser.count(); ++row)
            QVERIFY(browser.itemAt(row));
    }

    // A refusal keeps the list whole, yet the count is still announced once.
    void removalRefusedByTheCallbackRemovesNothing()
    {
        IQThumbsViewer browser;
        showBrowser(browser);
        browser.addItems(fileItems(0, 10));
        browser.selectRow(4);
        QSignalSpy counts(&browser, &IQThumbsViewer::countChanged);
        browser.removeSelected([](const QSharedPointer<IQThumbnailItem> &, int, bool *) { return false; });
        QCOMPARE(browser.count(), 10);
        QCOMPARE(counts.count(), 1);
        // Removing with nothing in the list does nothing at all.
        IQThumbsViewer empty;
        empty.removeSelected();
        QCOMPARE(empty.count(), 0);
    }

    void filtersAndSorts()
    {
        IQThumbsViewer browser;
        browser.addItems(fileItems(0, 20));
        QSignalSpy counts(&browser, &IQThumbsViewer::countChanged);
        // Of pic_000 to pic_019, the ten from 010 on contain "_01". The signal carries the number
        // shown, not the number held.
        browser.applyFilter(QStringLiteral("_01"));
        QCOMPARE(browser.shownCount(), 10);
        QCOMPARE(counts.last().at(0).toInt(), 10);
        browser.applyFilter(QString());
        QCOMPARE(browser.shownCount(), 20);

        // Names compare case-sensitively: "B" before "a".
        IQThumbsViewer sorted;
        // Neither file exists on disk; sorting and filtering need the names alone. They are added
        // in the wrong order so that an ineffective sort is noticed.
        const QString a = dir.filePath(QStringLiteral("a.jpg")), b = dir.filePath(QStringLiteral("B.jpg"));
        sorted.addItems({ QSharedPointer<IQThumbnailItem>(new IQImageFileItem(a)),
                          QSharedPointer<IQThumbnailItem>(new IQImageFileItem(b)) });
        sorted.model()->sort(0);
        QCOMPARE(sorted.model()->index(0, 0).data().toString(), QStringLiteral("B.jpg"));
        // Filtering ignores case even though sorting does not.
        sorted.applyFilter(QStringLiteral("JPG"));
        QCOMPARE(sorted.shownCount(), 2);
    }
};

VG_AREA_TEST(TestThumbsViewer)
#include "tst_ThumbsViewer.moc"
