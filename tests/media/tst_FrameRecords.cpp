/*
 * Runs the two loader threads over small pictures made in a temporary directory and compares what
 * their signals deliver with the expected records and images. Apart from the paced test, the
 * frame-loader tests go through runLoader, which connects a receiver on the GUI thread, blocks
 * until the loader ends and then drains the event queue. The tests that connect by themselves must
 * drain it too before they check what arrived. The test functions share the temporary directory
 * and the counter for RAW names, so each uses file names of its own.
 */
#include "tests/common/MemoryBounds.h"
#include "tests/common/TestSuite.h"
#include "MediaTestTools.h"

#include "media/IQLoadFrameThread.h"
#include "media/IQLoadImageThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace MediaTestTools;

namespace {

// One signal as it arrived. A Report shares ownership of its record, so a list of them keeps the
// records alive.
struct Report
{
    QString signal;
    int index;
    QSharedPointer<IQAnimFrame> frame;
    // Worked out inside the slot, so it tells which thread the slot ran on, not which one emitted.
    bool onGuiThread;
};

// Runs a loader to its end, collecting what reaches the GUI thread.
QList<Report> runLoader(IQLoadFrameThread &thread)
{
    // The lambdas fill this list by reference. The receiver is declared after it and so destroyed
    // first, which cuts the connections before the list can go.
    QList<Report> reports;
    // Lives on the calling thread, so signals emitted from the loader's thread are queued to it
    // instead of being run at once.
    QObject receiver;
    QObject::connect(&thread, &IQLoadFrameThread::loading, &receiver,
                     [&](int i, QSharedPointer<IQAnimFrame> f) {
                         reports << Report { QStringLiteral("loading"), i, f, QThread::currentThread() == qApp->thread() };
                     });
    QObject::connect(&thread, &IQLoadFrameThread::loaded, &receiver,
                     [&](int i, QSharedPointer<IQAnimFrame> f) {
                         reports << Report { QStringLiteral("loaded"), i, f, QThread::currentThread() == qApp->thread() };
                     });
    // The wait blocks without running the event loop, so the list stays empty until processEvents
    // below. A timeout only warns; the callers notice it by the number of reports.
    thread.start();
    // A spy on finished could miss a thread that ends before the wait begins.
    if (!thread.wait(20000))
        qWarning("loader did not finish");
    QCoreApplication::processEvents(); // deliver what was queued before finished
    return reports;
}

} // namespace

// Qt Test runs the private slots as tests. rawPicture stands in a plain private section so that it
// is not taken for one.
class tst_FrameRecords : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // QStandardPaths then gives test locations instead of the user's own directories. It has
        // to be set before the first loader runs.
        QStandardPaths::setTestModeEnabled(true);
    }

    // These defaults are also what a file that can't be read must still show after loading, as the
    // later tests check.
    void newRecordDefaults()
    {
        IQAnimFrame frame(QStringLiteral("/p/a.jpg"));
        QCOMPARE(frame.sourcePath, QStringLiteral("/p/a.jpg"));
        QCOMPARE(frame.duration, 1.0);
        QCOMPARE(frame.imageSize, QSize(-1, -1));
        QCOMPARE(frame.frameCount, 0);
        QVERIFY(!frame.animated && !frame.ownTiming && frame.cachePath.isEmpty() && frame.thumbnail.isNull());
        QCOMPARE(frame.adjustment.rotation, 0);
    }

    // a.jpg, b.gif (three frames 100, 200, 300 ms), a camera RAW file and a file that is no
    // picture: reported in order on the GUI thread, each record filled.
    void importsMixedFiles()
    {
        const QString jpg = dir.filePath(QStringLiteral("a.jpg"));
        // Twice as wide as high: scaled to 128 wide it is 500 * 128 / 1000 = 64 high, which leaves
        // margins of (128 - 64) / 2 = 32 rows above and below.
        QVERIFY(solidImage(QSize(1000, 500), Qt::red).save(jpg));
        const QString gif = dir.filePath(QStringLiteral("b.gif"));
        QVERIFY(makeGif(gif, { Qt::red, Qt::green, Qt::blue }, { 10, 20, 30 }, QSize(500, 1000)));
        const QString raw = rawPicture();
        // The suffix promises a PNG, so only the content can show that this is no picture.
        const QString text = dir.filePath(QStringLiteral("notes.png"));
        QFile bad(text);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("this is not a picture");
        bad.close();

        IQLoadFrameThread thread({ jpg, gif, raw, text });
        const QList<Report> reports = runLoader(thread);
        // Two reports for each of the four files; the unreadable one is reported like the others.
        QCOMPARE(reports.size(), 8);
        for (int i = 0; i < 8; ++i) {
            // Even positions are loading, odd ones loaded, and i / 2 is the file: report 5 is
            // loaded for file 2, the RAW picture.
            QCOMPARE(reports.at(i).signal, QString(i % 2 ? "loaded" : "loading"));
            QCOMPARE(reports.at(i).index, i / 2);
            QVERIFY(reports.at(i).onGuiThread);
        }
        const IQAnimFrame &a = *reports.at(1).frame;
        QCOMPARE(a.format, QStringLiteral("jpg"));
        QCOMPARE(a.frameCount, 1);
        QVERIFY(!a.animated);
        QCOMPARE(a.imageSize, QSize(1000, 500));
        // The thumbnail is square although the picture is not, and needs an alpha channel for the
        // empty margins.
        QCOMPARE(a.thumbnail.size(), QSize(128, 128));
        QCOMPARE(a.thumbnail.format(), QImage::Format_ARGB32);
        // Drawn at (0, 32) in 128 x 64 on transparency.
        QCOMPARE(qAlpha(a.thumbnail.pixel(64, 31)), 0);
        // The picture fills rows 32 to 95. JPEG is lossy, so the red is compared with near and not
        // for equality.
        QVERIFY(near(a.thumbnail.pixelColor(64, 33), Qt::red));
        QVERIFY(near(a.thumbnail.pixelColor(64, 94), Qt::red));
        QCOMPARE(qAlpha(a.thumbnail.pixel(64, 96)), 0);

        const IQAnimFrame &b = *reports.at(3).frame;
        QVERIFY(b.animated && b.ownTiming);
        QCOMPARE(b.frameCount, 3);
        // The mean delay: (0.1 + 0.2 + 0.3) / 3 = 0.2 s. The first delay alone would give 0.1 and
        // the sum 0.6.
        QVERIFY(qAbs(b.duration - 0.2) < 1e-6);
        QCOMPARE(b.format, QStringLiteral("gif"));
        QCOMPARE(qAlpha(b.thumbnail.pixel(31, 64)), 0);   // at (32, 0) in 64 x 128
        // Red is the first of the three frames, so the thumbnail must come from that one.
        QVERIFY(near(b.thumbnail.pixelColor(33, 64), Qt::red));

        const IQAnimFrame &c = *reports.at(5).frame;
        // rawPicture may return a .dng or a .cr2, so the expected format is taken from the path.
        // It stays the source's format although the cached copy is a BMP.
        QCOMPARE(c.format, QFileInfo(raw).suffix());
        QVERIFY(!c.cachePath.isEmpty());
        QCOMPARE(QFileInfo(c.cachePath).dir().path(), IQLoadFrameThread::cacheDir(QStringLiteral("cache")));
        QVERIFY(c.cachePath.endsWith(QLatin1String(".bmp")));
        // The reader looks at the content, so this proves more than the suffix test above.
        QCOMPARE(QImageReader(c.cachePath).format(), QByteArray("bmp"));
        QVERIFY(!c.animated);

        const IQAnimFrame &d = *reports.at(7).frame;
        // The record of the text file keeps the values of a new one.
        QCOMPARE(d.frameCount, 0);
        QCOMPARE(d.imageSize, QSize(-1, -1));
        QVERIFY(d.thumbnail.isNull());
        QCOMPARE(d.duration, 1.0);
    }

    void cachedCopyGoesWithItsRecord()
    {
        // A RAW picture is used because its record gets a cached copy.
        IQLoadFrameThread thread({ rawPicture() });
        QList<Report> reports = runLoader(thread);
        QCOMPARE(reports.size(), 2);
        QSharedPointer<IQAnimFrame> frame = reports.at(1).frame;
        const QString copy = frame->cachePath;
        QVERIFY(QFile::exists(copy));
        // Both reports and the local pointer hold the record, so all must be released before the
        // file can be expected to go.
        reports.clear();
        frame.reset();
        QVERIFY(!QFile::exists(copy));
    }

    void abortFinishesCurrentFile()
    {
        QStringList files;
        for (int i = 0; i < 5; ++i) {
            files << dir.filePath(QStringLiteral("p%1.png").arg(i));
            QVERIFY(solidImage(QSize(8, 8), Qt::blue).save(files.last()));
        }
        // The connection below must be direct: it calls abort on the loader's thread at the moment
        // file 1 is announced. A queued call would wait for the event loop, which runLoader blocks
        // until the thread has ended.
        IQLoadFrameThread thread(files);
        // Cancel while the second file is read.
        connect(&thread, &IQLoadFrameThread::loading, &thread,
                [&thread](int i) { if (i == 1) thread.abort(); }, Qt::DirectConnection);
        const QList<Report> reports = runLoader(thread);
        // Files 0 and 1 with two reports each. File 1 is still finished after the abort, and files
        // 2 to 4 are not begun.
        QCOMPARE(reports.size(), 4);
        QCOMPARE(reports.last().signal, QStringLiteral("loaded"));
        QCOMPARE(reports.last().index, 1);
    }

    // Pictures that would cost gigabytes (a 22000 x 22000 grey PNG of 470 KB, a 54-byte GIF on
    // an 8193 x 20993 screen) and a camera-RAW file that crashes the RAW library: both loaders
    // report them unreadable, quickly and without the memory they claim.
    void hostilePicturesAreUnreadable_data()
    {
        QTest::addColumn<QString>("path");
        const QString data = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/data/");
        const QString grey = dir.filePath(QStringLiteral("grey-22000.png"));
        // Searches /usr/bin only, not PATH, and gives an empty string when nothing is found.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), { QStringLiteral("/usr/bin") });
        QVERIFY(run(python, { QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/grey_png.py"), grey, "22000", "22000" }));
        // Decoded in full this is 484 million pixels, 484 MB at one byte each and about 1.9 GB at
        // four.
        QTest::newRow("22000 x 22000 grey PNG") << grey;
        QTest::newRow("GIF on a huge screen") << data + QStringLiteral("gif-runaway-memory.gif");
        QTest::newRow("DNG that crashes the RAW library") << data + QStringLiteral("raw-probe-crash.dng");
    }

    void hostilePicturesAreUnreadable()
    {
        QFETCH(QString, path);
        // The starting value and the reset of the peak must come before both loaders, so that the
        // growth measured at the end covers them together.
        const qint64 before = membound::residentMb();
        QVERIFY(membound::resetPeak());
        QElapsedTimer clock;
        clock.start();

        IQLoadFrameThread frames({ path });
        const QList<Report> reports = runLoader(frames);
        QCOMPARE(reports.size(), 2);
        const IQAnimFrame &record = *reports.at(1).frame;
        QCOMPARE(record.imageSize, QSize(-1, -1));
        QCOMPARE(record.frameCount, 0);
        QVERIFY(record.thumbnail.isNull());

        IQLoadImageThread images({ path });
        // Starts as a real 1 x 1 image, so the null check below passes only if the loader
        // delivered a null image. A signal that never came would leave this one in place.
        QImage image(1, 1, QImage::Format_RGB32);
        QObject receiver;
        connect(&images, &IQLoadImageThread::loaded, &receiver, [&](int, const QString &, const QImage &img) { image = img; });
        images.start();
        QVERIFY(images.wait(20000));
        QCoreApplication::processEvents();
        QVERIFY(image.isNull());

        // The limit holds for both loaders together and is tighter than the 20 s each wait allows.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        const qint64 grown = membound::peakMb() - before;
        // 300 MB is less than the grey PNG needs even at one byte per pixel, so a full decode
        // can't slip through.
        QVERIFY2(grown < 300, qPrintable(QStringLiteral("%1 MB more at the peak").arg(grown)));
    }

    // Paced, the loader reads a picture only once the one before was taken; an abort also ends
    // the wait for a receiver that never takes it.
    void pacedLoaderWaitsForTheReceiver()
    {
        QStringList files;
        for (int i = 0; i < 4; ++i) {
            files << dir.filePath(QStringLiteral("paced%1.png").arg(i));
            QVERIFY(solidImage(QSize(8, 8), Qt::red).save(files.last()));
        }
        IQLoadFrameThread thread(files);
        // Set before start, so that pacing holds from the first picture on.
        thread.setPaced(true);
        QList<int> loaded;
        // Only picture 0 is taken. The loader may therefore go on to picture 1, but must then wait
        // and not read picture 2.
        connect(&thread, &IQLoadFrameThread::loaded, this, [&](int i) {
            loaded << i;
            if (i == 0)
                thread.taken();
        });
        thread.start();
        // Runs the event loop while it waits, which is what delivers the queued signals here.
        QTRY_COMPARE(loaded, (QList<int> { 0, 1 }));
        // Gives a wrongly read picture 2 time to arrive. That the thread still runs afterwards
        // shows it is waiting, not finished.
        QTest::qWait(100);
        QCOMPARE(loaded, (QList<int> { 0, 1 }));
        QVERIFY(thread.isRunning());
        thread.abort();
        QVERIFY(thread.wait(5000));
        // Anything queued around the abort is delivered now, so a late third picture would show up
        // in the last comparison.
        QCoreApplication::processEvents();
        QCOMPARE(loaded, (QList<int> { 0, 1 }));
    }

    void imageLoaderReportsEachFile()
    {
        const QString good = dir.filePath(QStringLiteral("good.png"));
        QVERIFY(solidImage(QSize(6, 4), Qt::green).save(good));
        const QString missing = dir.filePath(QStringLiteral("missing.png"));
        IQLoadImageThread thread({ good, missing });
        QList<QPair<int, QImage>> images;
        // Both signals queue to the same receiver, so the entries keep the order in which the
        // loader emitted them.
        QStringList order;
        // Turns false for good at the first call on another thread.
        bool onGui = true;
        QObject receiver;
        connect(&thread, &IQLoadImageThread::loading, &receiver, [&](int i, const QString &f) {
            order << QStringLiteral("loading %1 %2").arg(i).arg(QFileInfo(f).fileName());
            onGui = onGui && QThread::currentThread() == qApp->thread();
        });
        connect(&thread, &IQLoadImageThread::loaded, &receiver, [&](int i, const QString &, const QImage &img) {
            order << QStringLiteral("loaded %1").arg(i);
            images << qMakePair(i, img);
        });
        thread.start();
        QVERIFY(thread.wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(order, (QStringList { "loading 0 good.png", "loaded 0", "loading 1 missing.png", "loaded 1" }));
        QVERIFY(onGui);
        QCOMPARE(images.at(0).second.size(), QSize(6, 4));
        // A missing file is reported in its turn, with a null image, and does not end the run.
        QVERIFY(images.at(1).second.isNull());
    }

private:
    // A camera RAW picture (a small DNG written by tifffile) when the RAW reader decodes it;
    // otherwise a PNG under a RAW suffix, which the loader treats alike (decode once, cache as BMP).
    QString rawPicture()
    {
        // Each attempt takes a new number: if c0.dng can't be used, the fallback is c1.cr2 and the
        // next call begins with c2.dng.
        const QString dng = dir.filePath(QStringLiteral("c%1.dng").arg(rawCounter++));
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), { QStringLiteral("/usr/bin") });
        // Passed with -c, so the output path that follows it arrives as sys.argv[1] and needs no
        // quoting inside the script.
        static const char script[] =
            "import sys, numpy as np, tifffile\n"
            "raw = np.zeros((32, 48), dtype=np.uint16)\n"
            "raw[0::2, 0::2] = 3000; raw[0::2, 1::2] = 800; raw[1::2, 0::2] = 800; raw[1::2, 1::2] = 300\n"
            "tags = [(271, 's', 0, 'Test', True), (272, 's', 0, 'Cam', True), (50706, 'B', 4, (1, 4, 0, 0), True),\n"
            "        (50708, 's', 0, 'Test Cam', True), (33421, 'H', 2, (2, 2), True), (33422, 'B', 4, (0, 1, 1, 2), True),\n"
            "        (50717, 'I', 1, 4095, True), (50778, 'H', 1, 21, True),\n"
            "        (50721, '2i', 9, (10000, 10000, 0, 10000, 0, 10000, 0, 10000, 10000, 10000, 0, 10000, 0, 10000, 0, 10000, 10000, 10000), True)]\n"
            "tifffile.imwrite(sys.argv[1], raw, photometric=32803, extratags=tags, subfiletype=0)\n";
        // Writing the file is not enough: Qt must also decode it to an image, or the fallback is
        // used.
        if (!python.isEmpty() && run(python, { QStringLiteral("-c"), QString::fromLatin1(script), dng })
            && !QImageReader(dng).read().isNull())
            return dng;
        qInfo("camera RAW reader not available: caching a PNG under a RAW suffix instead");
        const QString path = dir.filePath(QStringLiteral("c%1.cr2").arg(rawCounter++));
        // The format is named because save would otherwise choose it by the suffix, and .cr2 is
        // not one Qt writes.
        if (!solidImage(QSize(40, 30), Qt::yellow).save(path, "png"))
            return QString();
        return path;
    }
    int rawCounter = 0;
};

VG_AREA_TEST(tst_FrameRecords)
#include "tst_FrameRecords.moc"
