/*
 * Plays short lists of stills and animations through a TimelineController in real time and checks
 * which images it reports, in what order and when. The pictures are made once in a temporary
 * directory and shared by the tests. Most tests go through playFor, which connects a recorder,
 * plays, waits in the event loop and pauses, then hands back the recorded list. Timing is checked
 * almost entirely with lower bounds, because a busy machine can delay an image but must not make
 * one come early.
 */
#include "tests/common/TestSuite.h"
#include "MediaTestTools.h"

#include "media/TimelineController.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace MediaTestTools;

namespace {

struct Shown
{
    int frame;
    QString file;
    // Stays invalid when the signal carried a null image, which is how a test recognises an item
    // that could not be read.
    QColor color;
    // Milliseconds since playFor started its clock, just before play().
    qint64 at;
};

// Builds the list entry by hand, with the duration in seconds, so the timeline gets its frame
// count from here and not from a scan of the file.
QSharedPointer<IQAnimFrame> still(const QString &path, double duration)
{
    QSharedPointer<IQAnimFrame> f(new IQAnimFrame(path));
    f->duration = duration;
    f->frameCount = 1;
    return f;
}

QSharedPointer<IQAnimFrame> animation(const QString &path, bool ownTiming, double duration)
{
    QSharedPointer<IQAnimFrame> f(new IQAnimFrame(path));
    f->animated = true;
    // Chooses between the delays stored in the GIF and the item's duration applied to each of its
    // images.
    f->ownTiming = ownTiming;
    f->duration = duration;
    f->format = QStringLiteral("gif");
    f->frameCount = 3;
    return f;
}

} // namespace

class tst_TimelineController : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString red, green, anim;

    // Plays for ms milliseconds, or until stopAfter images were shown.
    QList<Shown> playFor(TimelineController &timeline, int ms, int stopAfter = -1)
    {
        QList<Shown> shown;
        QElapsedTimer clock;
        // The recorder writes to locals by reference. Using this object as the connection's
        // context ends the connection when the function returns, and as it is declared last of the
        // three it goes before the list and the clock do. Without it a second playFor on the same
        // timeline would also call the first recorder.
        QObject receiver;
        connect(&timeline, &TimelineController::frameChanged, &receiver,
                [&](int frame, const QString &file, const QImage &image) {
                    shown << Shown { frame, file, image.isNull() ? QColor() : image.pixelColor(0, 0), clock.elapsed() };
                });
        // The clock starts before play(), so an image reported from within that call already gets
        // a valid time.
        clock.start();
        timeline.play();
        // Bounds the wait when stopAfter is used: with ms at 0, playFor gives up after 3 s and
        // returns the images it has so far.
        QDeadlineTimer deadline(ms + 3000);
        while (!(stopAfter > 0 ? shown.size() >= stopAfter : clock.elapsed() >= ms) && !deadline.hasExpired())
            QTest::qWait(5);
        timeline.pause();
        return shown;
    }

private slots:
    void initTestCase()
    {
        red = dir.filePath(QStringLiteral("red.png"));
        green = dir.filePath(QStringLiteral("green.png"));
        QVERIFY(solidImage(QSize(8, 8), Qt::red).save(red));
        QVERIFY(solidImage(QSize(8, 8), Qt::green).save(green));
        anim = dir.filePath(QStringLiteral("anim.gif"));
        // GIF delays count hundredths of a second, so these images last 100, 200 and 300 ms.
        QVERIFY(makeGif(anim, { Qt::blue, Qt::cyan, Qt::magenta }, { 10, 20, 30 }, QSize(8, 8)));
    }

    void emptyListDoesNothing()
    {
        TimelineController timeline({});
        QSignalSpy states(&timeline, &TimelineController::stateChanged);
        timeline.play();
        // With nothing to show, play() must not even pass through Playing: no state change is
        // reported at all.
        QCOMPARE(states.size(), 0);
        QCOMPARE(timeline.playState(), TimelineController::Paused);
    }

    void stillsForTheirDurationAndStartOver()
    {
        TimelineController timeline({ still(red, 0.3), still(green, 0.2) });
        QSignalSpy states(&timeline, &TimelineController::stateChanged);
        const QList<Shown> shown = playFor(timeline, 0, 3);
        QCOMPARE(states.first().at(0).value<TimelineController::PlayState>(), TimelineController::Playing);
        QCOMPARE(shown.at(0).frame, 0);
        QCOMPARE(shown.at(1).frame, 1);
        QCOMPARE(shown.at(2).frame, 0);
        QVERIFY(near(shown.at(1).color, Qt::green));
        // The limits are the durations less a tenth: 270 for 300 ms and 180 for 200 ms. Besides
        // the early timer, this allows for the earlier image having come a little late.
        QVERIFY(shown.at(1).at - shown.at(0).at >= 270); // coarse timers may fire 5 % early
        QVERIFY(shown.at(2).at - shown.at(1).at >= 180);
        QCOMPARE(states.last().at(0).value<TimelineController::PlayState>(), TimelineController::Paused);
    }

    void animationBetweenStills_data()
    {
        QTest::addColumn<bool>("ownTiming");
        QTest::addColumn<QList<int>>("minGaps"); // ms between the shown images, from the first still
        QTest::newRow("own delays") << true << QList<int> { 200, 100, 200, 100 };
        QTest::newRow("item duration") << false << QList<int> { 200, 150, 150, 100 };
    }
    void animationBetweenStills()
    {
        QFETCH(bool, ownTiming);
        QFETCH(QList<int>, minGaps);
        TimelineController timeline({ still(red, 0.2), animation(anim, ownTiming, 0.15), still(green, 0.2) });
        const QList<Shown> shown = playFor(timeline, 0, 5);
        QCOMPARE(shown.size(), 5);
        // The reported frame is the index of the item in the list, not of the image within the
        // animation, so three images in a row carry a 1.
        QCOMPARE(shown.at(1).frame, 1);
        QCOMPARE(shown.at(2).frame, 1);
        QCOMPARE(shown.at(3).frame, 1);
        QCOMPARE(shown.at(3).file, anim);
        QVERIFY(near(shown.at(3).color, Qt::magenta));
        QCOMPARE(shown.at(4).frame, 2);
        // Each image is due at a time counted from the first one: a late image shortens the gap
        // to the next, but none comes before its time (coarse timers may fire 5 % early).
        int due = 0;
        // For the row with own delays the due times add up to 200, 300, 500 and 600 ms; the last
        // image may then come no earlier than 570 ms. Summing keeps one late image from failing
        // the next check.
        for (int i = 0; i < minGaps.size(); ++i) {
            due += minGaps.at(i);
            const qint64 at = shown.at(i + 1).at - shown.at(0).at;
            QVERIFY2(at >= due * 0.95, qPrintable(QStringLiteral("image %1 at %2 ms, due at %3").arg(i + 1).arg(at).arg(due)));
        }
    }

    void adjustsAndPrefersCachedCopy()
    {
        // No file is ever written at this source path, so a picture can only come from the cached
        // copy. The signal must still name the source, and the quarter turn makes 8 x 4 into 4 x
        // 8.
        QSharedPointer<IQAnimFrame> item = still(dir.filePath(QStringLiteral("photo.cr2")), 0.2);
        item->cachePath = dir.filePath(QStringLiteral("copy.bmp"));
        QVERIFY(solidImage(QSize(8, 4), Qt::green).save(item->cachePath, "bmp"));
        item->adjustment.rotation = 90;
        TimelineController timeline({ item });
        QImage image;
        QString file;
        connect(&timeline, &TimelineController::frameChanged, this,
                [&](int, const QString &f, const QImage &i) { file = f; image = i; });
        timeline.play();
        QTRY_VERIFY(!image.isNull());
        // The lambda refers to image and file, which are destroyed before the timeline is, so
        // playing has to end here.
        timeline.pause();
        QCOMPARE(file, item->sourcePath);
        QCOMPARE(image.size(), QSize(4, 8));
        QVERIFY(near(image.pixelColor(1, 1), Qt::green));
        item->cachePath.clear(); // the record must not delete the test's file
    }

    // With a preview size the stills come reduced to fit it as the export fits them (a quarter
    // turn fitting the turned picture), and never enlarged.
    void stillsFitThePreviewSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("wide") << QSize(400, 200) << 0 << QSize(100, 50);
        QTest::newRow("wide, quarter turn") << QSize(400, 200) << 90 << QSize(50, 100);
        // The height decides: 56 / 270 gives a width of 99.6, which rounds to 100. Filling the
        // width instead would need a height of 56.25, just over the box.
        QTest::newRow("aspect within rounding") << QSize(480, 270) << 0 << QSize(100, 56);
        QTest::newRow("smaller than the box") << QSize(40, 20) << 0 << QSize(40, 20);
    }
    void stillsFitThePreviewSize()
    {
        QFETCH(QSize, picture);
        QFETCH(int, rotation);
        QFETCH(QSize, shown);
        const QString path = dir.filePath(QStringLiteral("fit%1x%2.png").arg(picture.width()).arg(picture.height()));
        QVERIFY(solidImage(picture, Qt::red).save(path));
        QSharedPointer<IQAnimFrame> item = still(path, 0.2);
        item->adjustment.rotation = rotation;
        TimelineController timeline({ item });
        // The turned row uses a square box, where the turned picture of 200 x 400 is limited by
        // its height and comes out as 50 x 100.
        timeline.setPreviewSize(QSize(100, rotation ? 100 : 56));
        QImage image;
        connect(&timeline, &TimelineController::frameChanged, this, [&](int, const QString &, const QImage &i) { image = i; });
        timeline.play();
        QTRY_VERIFY(!image.isNull());
        timeline.pause();
        QCOMPARE(image.size(), shown);
        // The far corner must hold the colour too, so a picture that fills just part of its image
        // fails.
        QVERIFY(near(image.pixelColor(shown.width() - 1, shown.height() - 1), Qt::red));
    }

    // Neither an unreadable animation nor a zero duration may hold up or spin the preview.
    void unreadableAnimationAndZeroDurationMoveOn()
    {
        const QString broken = dir.filePath(QStringLiteral("broken.gif"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The signature names a GIF, but the file ends inside the screen descriptor, leaving no
        // image to decode.
        file.write("GIF89a\x08\x00");
        file.close();
        TimelineController timeline({ animation(broken, true, 0.1), still(red, 0.0) });
        const QList<Shown> shown = playFor(timeline, 450);
        // At 100 ms per item about five images fit into 450 ms. Fewer than three means the broken
        // item held things up; more than eight means the zero duration was taken literally.
        QVERIFY(shown.size() >= 3);
        QVERIFY(shown.size() <= 8); // 100 ms at least per item
        QCOMPARE(shown.at(0).frame, 0);
        QVERIFY(!shown.at(0).color.isValid());
        QCOMPARE(shown.at(1).frame, 1);
    }

    void pauseRestartsAnimation()
    {
        TimelineController timeline({ animation(anim, false, 0.1) });
        // Stops after blue and cyan. Resuming in place would show magenta next, so blue in the
        // second run proves that the animation began again.
        QList<Shown> first = playFor(timeline, 0, 2);
        QCOMPARE(timeline.playState(), TimelineController::Paused);
        QList<Shown> again = playFor(timeline, 0, 1);
        QVERIFY(near(again.at(0).color, Qt::blue));
        QCOMPARE(again.at(0).frame, 0);
    }
};

VG_AREA_TEST(tst_TimelineController)
#include "tst_TimelineController.moc"
