/*
 * Tests playback, seeking and range decoding of AnimationController on small GIFs that
 * initTestCase writes into a temporary directory before the other tests run. Playback tests attach
 * signal spies before play() and then wait in the event loop for a state or a number of frames.
 * Decoding tests pass the collect callback, which stores its calls in a Delivered record. As frame
 * i of the ten-frame GIF lasts i + 2 centiseconds, a wrong delay or time also shows which frame it
 * was taken from.
 */
#include "tests/common/TestSuite.h"
#include "MediaTestTools.h"

#include "media/AnimationController.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace MediaTestTools;

namespace {

struct Delivered
{
    QList<int> indices;
    QList<int> counts;
    QList<double> times;
    int stopAt = -1;
};

// The user pointer is the caller's Delivered record. Returning true asks decode() to stop, after
// the frame has been recorded, so the frame at stopAt is still in the lists. The default of -1
// matches no index and lets the range run to its end.
bool collect(int index, int count, const QImage &, double time, void *user)
{
    auto *d = static_cast<Delivered *>(user);
    d->indices << index;
    d->counts << count;
    d->times << time;
    return index == d->stopAt;
}

// Takes the first argument of each recorded signal, the frame number, so a whole playback can be
// compared with one list.
QList<int> frameNumbers(const QSignalSpy &spy)
{
    QList<int> numbers;
    for (const QList<QVariant> &args : spy)
        numbers << args.at(0).toInt();
    return numbers;
}

} // namespace

// Qt Test runs the private slots, initTestCase first. The class is declared in a source file, so
// its moc output has to be included at the end.
class tst_AnimationController : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString tenFrames;  // delays 2, 3, ... 11 cs
    QString zeroDelays; // three frames, delay 0

private slots:
    void initTestCase()
    {
        tenFrames = dir.filePath(QStringLiteral("ten.gif"));
        QList<int> delays;
        for (int i = 2; i <= 11; ++i)
            delays << i;
        QVERIFY(makeGif(tenFrames, rainbow(10), delays));
        zeroDelays = dir.filePath(QStringLiteral("zero.gif"));
        QVERIFY(makeGif(zeroDelays, rainbow(3), { 0, 0, 0 }));
    }

    void openSetsRangeAndInterface()
    {
        AnimationController player;
        QVERIFY(player.open(tenFrames, QString()));
        QCOMPARE(player.frameCount(), 10);
        QVERIFY(player.qt_metacast("BaseAnimationDecoder") != nullptr);
        // A failed open leaves nothing of the earlier file in use: frame 0 can no longer be
        // reached, and play() stays Paused.
        QVERIFY(!player.open(dir.filePath(QStringLiteral("missing.gif")), QString()));
        QVERIFY(!player.seekFrame(0));
        player.play();
        QCOMPARE(player.playState(), AnimationController::Paused);
    }

    void playLoopsThroughAllFrames()
    {
        AnimationController player;
        QVERIFY(player.open(tenFrames, QString()));
        player.setDuration(1);
        QSignalSpy states(&player, &AnimationController::stateChanged);
        QSignalSpy frames(&player, &AnimationController::frameChanged);
        player.play();
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).value<AnimationController::PlayState>(), AnimationController::Playing);
        // Thirteen frames are one round of ten plus three, so the wrap from 9 to 0 is covered.
        // More may arrive before the check, hence the cut to 13 below.
        QTRY_VERIFY(frames.size() >= 13);
        QCOMPARE(frameNumbers(frames).mid(0, 13), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2 }));
        player.pause();
        QCOMPARE(player.playState(), AnimationController::Paused);
    }

    void stopsAtEndFrameWithoutLoop()
    {
        AnimationController player;
        QVERIFY(player.open(tenFrames, QString()));
        player.setLoopPlayback(false);
        player.setEndFrame(5);
        player.setDuration(1);
        QSignalSpy states(&player, &AnimationController::stateChanged);
        QSignalSpy frames(&player, &AnimationController::frameChanged);
        player.play();
        QTRY_COMPARE(player.playState(), AnimationController::Stopped);
        QCOMPARE(frameNumbers(frames), (QList<int> { 0, 1, 2, 3, 4, 5 }));
        // Cleared so that the second run is judged alone: it must show frame 5 once and stop, not
        // start again at 0.
        frames.clear();
        player.play(); // from the current frame, which is the end frame
        QTRY_COMPARE(player.playState(), AnimationController::Stopped);
        QCOMPARE(frameNumbers(frames), QList<int> { 5 });
    }

    // Each frame stays on screen for its own delay (20, 30, 40 ms ...), not its neighbour's.
    void playbackUsesEachFramesOwnDelay()
    {
        AnimationController player;
        QVERIFY(player.open(tenFrames, QString()));
        player.setLoopPlayback(false);
        player.setEndFrame(3);
        QList<qint64> at;
        QElapsedTimer clock;
        connect(&player, &AnimationController::frameChanged, this, [&] { at << clock.elapsed(); });
        clock.start();
        player.play();
        QTRY_COMPARE(player.playState(), AnimationController::Stopped);
        // The size is checked first because at(2) and at(3) need four entries. The times have
        // lower bounds only: a busy machine may show a frame late, but an early one means a wrong
        // delay.
        QCOMPARE(at.size(), 4);
        // Frame 2 is shown from 20 + 30 = 50 ms and frame 3 from 90 ms.
        QVERIFY2(at.at(2) >= 48 && at.at(3) >= 88, qPrintable(QStringLiteral("%1 %2").arg(at.at(2)).arg(at.at(3))));
    }

    void seekAndStep()
    {
        AnimationController player;
        QVERIFY(player.open(tenFrames, QString()));
        QSignalSpy frames(&player, &AnimationController::frameChanged);
        QVERIFY(player.seekFrame(7));
        frames.clear();
        QVERIFY(player.seekFrame(3)); // backwards: re-read from frame 0, one signal
        QCOMPARE(frameNumbers(frames), QList<int> { 3 });
        // A seek to the current frame succeeds without another signal.
        QVERIFY(player.seekFrame(3));
        QCOMPARE(frames.size(), 1);
        // Valid numbers are 0 to 9, so 10 and -1 are the nearest ones outside.
        QVERIFY(!player.seekFrame(10));
        QVERIFY(!player.seekFrame(-1));
        player.seekFrame(9);
        player.nextFrame();
        QCOMPARE(player.currentFrame(), 0);
        player.prevFrame();
        QCOMPARE(player.currentFrame(), 9);
    }

    void singleFrameAnimationEnds()
    {
        const QString still = dir.filePath(QStringLiteral("still.gif"));
        QVERIFY(makeGif(still, { Qt::red }, { 10 }));
        AnimationController player;
        QVERIFY(player.open(still, QString()));
        player.setEndFrame(0); // becomes 1, beyond the only frame
        player.setLoopPlayback(false);
        QSignalSpy frames(&player, &AnimationController::frameChanged);
        player.play();
        // The only frame is the end: the player reports the end instead of hanging paused.
        QTRY_COMPARE(player.playState(), AnimationController::Stopped);
        QCOMPARE(frameNumbers(frames), QList<int> { 0 });
    }

    void decodeRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("times");
        // Indices and times count from the start of the range, not of the file. From frame 2 the
        // delays are 4, 5, 6 cs and so on, which gives the times 0, 0.04, 0.09, 0.15. The end is
        // clamped to 9, so the count is 9 - 2 + 1 = 8. An early stop, as in the next row, leaves
        // the announced count at 10.
        QTest::newRow("end clamped") << 2 << 20 << -1 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << 8
                                     << QList<double> { 0, 0.04, 0.09, 0.15, 0.22, 0.30, 0.39, 0.49 };
        QTest::newRow("stop at 3") << 0 << 9 << 3 << QList<int> { 0, 1, 2, 3 } << 10
                                   << QList<double> { 0, 0.02, 0.05, 0.09 };
        QTest::newRow("one frame") << 4 << 4 << -1 << QList<int> { 0 } << 1 << QList<double> { 0 };
    }
    void decodeRange()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, stopAt);
        QFETCH(QList<int>, indices);
        QFETCH(int, count);
        QFETCH(QList<double>, times);
        AnimationController player;
        QVERIFY(player.open(tenFrames, QString()));
        Delivered d;
        d.stopAt = stopAt;
        player.decode(&collect, &d, start, end);
        QCOMPARE(d.indices, indices);
        QCOMPARE(d.counts, QList<int>(indices.size(), count));
        // Guards the loop below, which indexes both lists.
        QCOMPARE(d.times.size(), times.size());
        for (int i = 0; i < times.size(); ++i)
            QVERIFY2(qAbs(d.times.at(i) - times.at(i)) < 1e-6, qPrintable(QString::number(d.times.at(i))));
    }

    void timestampsMatchDecode()
    {
        AnimationController player;
        QVERIFY(player.open(tenFrames, QString()));
        // Delays are in milliseconds: frame 5 lasts 7 cs, so 70.
        QCOMPARE(player.frameDelays(5, 9), (QList<int> { 70, 80, 90, 100, 110 }));
        const QList<double> stamps = player.frameTimestamps(5, 9);
        Delivered d;
        player.decode(&collect, &d, 5, 9);
        QCOMPARE(stamps.size(), d.times.size());
        for (int i = 0; i < stamps.size(); ++i)
            QVERIFY(qAbs(stamps.at(i) - d.times.at(i)) < 1e-6);
    }

    void zeroDelayIsHundredMs()
    {
        AnimationController player;
        QVERIFY(player.open(zeroDelays, QString()));
        // A delay of 0 counts as 100 ms in the list and in decode() alike, so the third frame
        // starts at 0.1 + 0.1 = 0.2 s.
        QCOMPARE(player.frameDelays(0, 2), (QList<int> { 100, 100, 100 }));
        Delivered d;
        player.decode(&collect, &d, 0, 2);
        QCOMPARE(d.times.size(), 3);
        QVERIFY(qAbs(d.times.at(2) - 0.2) < 1e-6);
    }
};

VG_AREA_TEST(tst_AnimationController)
#include "tst_AnimationController.moc"
