/*
 * Decodes small videos made with ffmpeg and checks which frames reach the callback, how they are
 * numbered and how they look. Each test opens a decoder, passes a Delivered record through the
 * callback's user pointer and compares what collect stored there. The same record also tells
 * collect when to stop or abort, so one callback serves the range, rotation, abort and
 * damaged-file tests. Where the range is decoded to its end, countFrames is held against the
 * number that arrived. The last test covers extractPreviewFrame, which needs no decoder from the
 * caller.
 */
#include "tests/common/TestSuite.h"
#include "MediaTestTools.h"

#include "media/FFMPEGVideoDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace MediaTestTools;

namespace {

struct Delivered
{
    QList<int> indices;
    QList<int> counts;
    QImage first;
    // No frame has the index -1, so by default the callback never asks to stop.
    int stopAt = -1;
    FFMPEGVideoDecoder *abortAt = nullptr; // abort from another thread at index 2
};

// Records one frame, and returns true to end the decoding. The frame is stored before the
// decision, so the one that stops is counted too: stopping at 3 leaves the four indices 0 to 3.
bool collect(int index, int count, const QImage &frame, void *user)
{
    auto *d = static_cast<Delivered *>(user);
    if (d->indices.isEmpty())
        d->first = frame;
    d->indices << index;
    d->counts << count;
    if (d->abortAt && index == 2) {
        QThread *other = QThread::create([decoder = d->abortAt] { decoder->abort(); });
        other->start();
        // Waiting makes the test exact: the abort has been made before the callback returns, so no
        // frame after index 2 may follow. It also requires abort() to return while decode() is
        // still inside the callback; if it waited for the decoding to end, both threads would hang
        // here.
        other->wait();
        delete other;
    }
    return index == d->stopAt;
}

// Delivered indices are compared with this list, so a gap, a repeat or a wrong order fails. They
// count from 0 at the start of the range, not of the video.
QList<int> upTo(int n)
{
    QList<int> list;
    for (int i = 0; i < n; ++i)
        list << i;
    return list;
}

} // namespace

class tst_VideoDecoder : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString hundred; // 100 frames at 25 fps

private slots:
    void initTestCase()
    {
        hundred = dir.filePath(QStringLiteral("hundred.mp4"));
        QVERIFY(makeVideo(hundred, 100, 25, QSize(32, 16), { QStringLiteral("-c:v"), QStringLiteral("mpeg4") }));
    }

    void ranges_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("delivered");
        QTest::addColumn<int>("count");
        // An end of 0 stands for the end of the video.
        QTest::newRow("whole video") << 0.0 << 0.0 << -1 << 100 << 100;
        // Both ends belong to the range: at 25 fps it runs from frame 25 to frame 50, which makes
        // 26.
        QTest::newRow("1 s to 2 s") << 1.0 << 2.0 << -1 << 26 << 26;
        // 1.02 * 25 is 25.5, rounded up to 26, so frames 26 to 50 remain.
        QTest::newRow("1.02 s rounds to frame 26") << 1.02 << 2.0 << -1 << 25 << 25;
        // The range is cut at the last frame, leaving 75 to 99, and the announced count is cut
        // with it.
        QTest::newRow("end beyond the video") << 3.0 << 60.0 << -1 << 25 << 25;
        // The count passed along is the size of the range, so it stays 100 although four frames
        // arrive.
        QTest::newRow("callback stops at 3") << 0.0 << 0.0 << 3 << 4 << 100;
    }
    void ranges()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, stopAt);
        QFETCH(int, delivered);
        QFETCH(int, count);
        FFMPEGVideoDecoder decoder;
        QVERIFY(decoder.open(hundred.toUtf8().constData()));
        Delivered d;
        d.stopAt = stopAt;
        decoder.decode(&collect, &d, start, end);
        QCOMPARE(d.indices, upTo(delivered));
        QCOMPARE(d.counts, QList<int>(delivered, count));
        QCOMPARE(d.first.format(), QImage::Format_BGR888);
        QCOMPARE(d.first.size(), QSize(32, 16));
        // Left out when the callback stops early, since countFrames knows nothing of that. It runs
        // on the decoder that has just decoded, so decode() must leave it usable.
        if (stopAt < 0)
            QCOMPARE(decoder.countFrames(start, end), delivered);
    }

    // The picture must come out as a player shows it (ffmpeg's own rotation is the reference),
    // rotated once, not twice.
    void rotatedStreamsComeOutUpright_data()
    {
        QTest::addColumn<int>("rotate");
        QTest::newRow("90") << 90;
        QTest::newRow("270") << 270;
        QTest::newRow("0") << 0;
    }
    void rotatedStreamsComeOutUpright()
    {
        QFETCH(int, rotate);
        const QString plain = dir.filePath(QStringLiteral("plain.mp4"));
        // The left half is red and the right half blue, so a turn the wrong way swaps the colours
        // even where the size comes out right.
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-f", "lavfi", "-i",
                 "color=c=red:s=32x16:r=10,drawbox=x=16:y=0:w=16:h=16:color=blue:t=fill",
                 "-frames:v", "3", "-c:v", "mpeg4", "-q:v", "2", plain }));
        const QString rotated = dir.filePath(QStringLiteral("rot%1.mp4").arg(rotate));
        // Copying the stream leaves the stored pixels unturned and adds just the tag, so the turn
        // is left to whoever decodes it.
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-i", plain, "-c", "copy",
                 "-metadata:s:v:0", QStringLiteral("rotate=%1").arg(rotate), rotated }));
        const QString reference = dir.filePath(QStringLiteral("ref%1.png").arg(rotate));
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-i", rotated, "-frames:v", "1", reference }));
        const QImage expected(reference);
        QVERIFY(!expected.isNull());

        FFMPEGVideoDecoder decoder;
        QVERIFY(decoder.open(rotated.toUtf8().constData()));
        Delivered d;
        decoder.decode(&collect, &d, 0, 0);
        QCOMPARE(d.indices.size(), 3);
        QCOMPARE(d.first.size(), expected.size());
        const QSize s = expected.size();
        // The two points lie in opposite quarters of the picture, one in each colour, for the
        // upright shape as well as the wide one. That tells 90 from 270 degrees, which give the
        // same size. The colours are compared with a tolerance because the video is compressed
        // with loss.
        for (const QPoint &p : { QPoint(s.width() / 4, s.height() / 4), QPoint(s.width() * 3 / 4, s.height() * 3 / 4) })
            QVERIFY2(near(d.first.pixelColor(p), expected.pixelColor(p)),
                     qPrintable(d.first.pixelColor(p).name() + QLatin1Char(' ') + expected.pixelColor(p).name()));
    }

    void abortFromAnotherThread()
    {
        FFMPEGVideoDecoder decoder;
        QVERIFY(decoder.open(hundred.toUtf8().constData()));
        Delivered d;
        d.abortAt = &decoder;
        decoder.decode(&collect, &d, 0, 0);
        // Indices 0, 1 and 2: the frame during which the abort came is the last.
        QCOMPARE(d.indices, upTo(3));
    }

    // A container that announces more frames than it holds (a cut-off file): every frame
    // that is there arrives, and counting finds the real number.
    void announcedCountHigherThanContent()
    {
        const QString full = dir.filePath(QStringLiteral("full.mkv"));
        QVERIFY(makeVideo(full, 30, 10, QSize(32, 16), { QStringLiteral("-c:v"), QStringLiteral("mpeg4") }));
        QFile in(full);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QString cut = dir.filePath(QStringLiteral("cut.mkv"));
        QFile out(cut);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The start of the file survives with what it announces, while the later frames are lost.
        out.write(in.read(in.size() / 2));
        // Closing writes out buffered data before the decoder opens the file by its path.
        out.close();
        FFMPEGVideoDecoder decoder;
        QVERIFY(decoder.open(cut.toUtf8().constData()));
        Delivered d;
        decoder.decode(&collect, &d, 0, 0);
        QVERIFY(!d.indices.isEmpty());
        QVERIFY(d.indices.size() < 30);
        // Counting after a full decode must start from the beginning again, not from where the
        // reading ended.
        QCOMPARE(decoder.countFrames(0, 0), int(d.indices.size()));
    }

    // A raw stream tells neither a frame count nor a duration: all of it arrives (count 0, not
    // known), and times are taken at the stream's own frame rate.
    void streamWithoutCount_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("delivered");
        QTest::newRow("whole stream") << 0.0 << 20;
        // At 10 fps, 1 s is frame 10, which leaves 10 of the 20. Taking another rate would give a
        // different number.
        QTest::newRow("from 1 s") << 1.0 << 10;
    }
    void streamWithoutCount()
    {
        QFETCH(double, start);
        QFETCH(int, delivered);
        const QString raw = dir.filePath(QStringLiteral("raw.m4v"));
        QVERIFY(makeVideo(raw, 20, 10, QSize(32, 16), { "-c:v", "mpeg4", "-f", "m4v" }));
        FFMPEGVideoDecoder decoder;
        QVERIFY(decoder.open(raw.toUtf8().constData()));
        Delivered d;
        decoder.decode(&collect, &d, start, 0);
        QCOMPARE(d.indices, upTo(delivered));
        // 0 tells the callback that the total is unknown, so a receiver must not divide by it.
        QCOMPARE(d.counts.first(), 0);
        QCOMPARE(decoder.countFrames(start, 0), delivered);
    }

    void unopenableAndReopen()
    {
        const QString junk = dir.filePath(QStringLiteral("junk.mp4"));
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        FFMPEGVideoDecoder decoder;
        QVERIFY(!decoder.open(junk.toUtf8().constData()));
        Delivered d;
        decoder.decode(&collect, &d, 0, 0); // closed: nothing
        QVERIFY(d.indices.isEmpty());
        QCOMPARE(decoder.countFrames(0, 0), 0);
        QVERIFY(!decoder.open(nullptr));
        // Asks the meta-object by class name, which finds a base class only if it is part of the
        // Qt inheritance chain.
        QVERIFY(decoder.qt_metacast("BaseVideoDecoder") != nullptr);

        QVERIFY(decoder.open(hundred.toUtf8().constData()));
        QVERIFY(decoder.open(hundred.toUtf8().constData())); // the first capture is closed first
        // The record is reused and still empty, as the closed decoder delivered nothing. From 3 s
        // on, frames 75 to 99 make 25.
        decoder.decode(&collect, &d, 3.0, 0);
        QCOMPARE(d.indices.size(), 25);
        decoder.close();
    }

    void previewFrameSkipsDarkLeader()
    {
        const QString video = dir.filePath(QStringLiteral("leader.mp4"));
        // One second of black, then a picture.
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-f", "lavfi", "-i",
                 "color=c=black:s=32x16:r=10:d=1", "-f", "lavfi", "-i", "testsrc=s=32x16:r=10:d=1",
                 "-filter_complex", "[0][1]concat=n=2:v=1", "-c:v", "mpeg4", "-q:v", "2", video }));
        const QImage frame = extractPreviewFrame(video, 0);
        QCOMPARE(frame.format(), QImage::Format_RGB888);
        QCOMPARE(frame.size(), QSize(32, 16));
        // The frames of the first second are black, with a grey value near 0, so passing this
        // limit means a later frame was chosen.
        QVERIFY(qGray(frame.pixel(16, 8)) > 60);
        QVERIFY(extractPreviewFrame(dir.filePath(QStringLiteral("none.mp4")), 0).isNull());
    }
};

VG_AREA_TEST(tst_VideoDecoder)
#include "tst_VideoDecoder.moc"
