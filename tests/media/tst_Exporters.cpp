/*
 * Runs the GIF, video and photo exporters from source file to finished GIF, then checks the result
 * with gifsicle's report and with pixels read back through Qt. A typical test fills a job, gives
 * it to an exporter, and lets runExporter gather progress and failures in a Reports record. The
 * shared sources come from initTestCase. Colours in the source GIF and grey or counter colours in
 * two of the videos identify the frame, so a decoded pixel tells which source frame is shown.
 * Other tests cover cancelling on a worker thread, fitting a frame into the output, and failures
 * that must leave an existing file untouched.
 */
#include "tests/common/TestSuite.h"
#include "MediaTestTools.h"

#include "media/GIF2GIFEncoder.h"
#include "media/GIFEncoder.h"
#include "media/Photos2GIFEncoder.h"
#include "media/Video2GifEncoder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace MediaTestTools;

namespace {

// Holds the reports of one export in order of arrival. The start of a progress text tells the
// phase, "Converting" or "Compressing", and the helpers filter by it.
struct Reports
{
    QList<QPair<QString, int>> progress;
    QStringList failures;

    QList<int> convertingValues() const
    {
        QList<int> values;
        for (const auto &p : progress)
            if (p.first.startsWith(QLatin1String("Converting")))
                values << p.second;
        return values;
    }
    // Frames handed over in file order: the values follow the encoder's writing, rising to 98
    // (every frame written) before "Compressing".
    bool followsWritingToTheEnd() const
    {
        const QList<int> values = convertingValues();
        // Equal neighbours are accepted, only a drop is refused. Starting at 1 also lets an empty
        // list through to the check below.
        for (int i = 1; i < values.size(); ++i)
            if (values.at(i) < values.at(i - 1))
                return false;
        // isEmpty() has to come first, because first() and last() need at least one element.
        return !values.isEmpty() && values.first() >= 0 && values.last() == 98;
    }
    // Value 99 belongs to this phase, above the 98 where "Converting" ends. The tests expect one
    // such report for a job that wrote its file and none when nothing could be exported.
    int compressing() const
    {
        int n = 0;
        for (const auto &p : progress)
            n += p.first.startsWith(QLatin1String("Compressing")) && p.second == 99;
        return n;
    }
};

// Runs an exporter on the calling thread and gathers what it reports.
Reports runExporter(GifExporterBase &exporter)
{
    // Signals emitted on this thread reach the lambdas directly, so no event loop is needed and
    // the record is filled when run() returns. Use a new exporter for each call, since the
    // connections refer to this local record.
    Reports reports;
    QObject::connect(&exporter, &GifExporterBase::progress, &exporter,
                     [&](const QString &text, int value) { reports.progress << qMakePair(text, value); });
    QObject::connect(&exporter, &GifExporterBase::exportFailed, &exporter,
                     [&](const QString &text) { reports.failures << text; });
    exporter.run();
    return reports;
}

// Sets the fields that the three job types have in common. What is not set here keeps the default
// of the job type, and tests build on that: a job without a startFrame begins at frame 0.
template<typename Info>
void fill(Info &job, const QString &out, QSize size = QSize(16, 16))
{
    job.outputPath = out;
    job.width = size.width();
    job.height = size.height();
    job.quality = 90;
    job.repeat = 0;
}

// One pixel can speak for the whole picture where the frames are a single solid colour. In a 16 x
// 16 image it is pixel (8, 8).
QColor centre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A colour per frame number that survives the video codec and the palette: the low four bits
// in red, the rest in green.
QColor counterColor(int frame)
{
    // Frame 37 gives red 5 * 16 + 8 = 88 and green 2 * 32 + 16 = 80. The offsets 8 and 16 put each
    // value in the middle of its step, so small losses do not change the number. Green has room
    // for eight steps, so frame numbers must stay within 0 to 127.
    return QColor((frame % 16) * 16 + 8, (frame / 16) * 32 + 16, 128);
}

int counterFrame(const QColor &c)
{
    // The inverse of counterColor. Taking off the offset and adding half a step cancel out, so a
    // plain division finds the step: green 80 / 32 = 2 and red 88 / 16 = 5 give 2 * 16 + 5 = 37.
    // Red may be off by 8 downwards or 7 upwards, green by 16 or 15, before another frame is read.
    return qBound(0, (c.green() - 16 + 16) / 32, 7) * 16 + qBound(0, (c.red() - 8 + 8) / 16, 15);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_Exporters : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString source; // ten frames of distinct colours, frame i lasting (i + 2) cs
    QString greyVideo; // 30 frames, frame i of grey level 8 * i
    QString counterVideo; // 4 s at 30 fps, frame i of counterColor(i)
    // A 32 x 16 picture, left half red and right half blue, with a rotation of 90 degrees noted in
    // its metadata.
    QString rotatedVideo;

    // Only builds a path, nothing is created. The directory is deleted together with the test
    // object.
    QString out(const QString &name) { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        source = out(QStringLiteral("source.gif"));
        QList<int> delays;
        for (int i = 0; i < 10; ++i)
            delays << i + 2;
        // The hues stop short of the full circle, so the last frame's colour does not come back to
        // that of the first.
        QVERIFY(makeGif(source, rainbow(10, 300), delays));

        QTemporaryDir frames;
        // Grey rises from 0 to 8 * 29 = 232, so brightness alone gives the order of the frames.
        // The numbers are padded to two digits to match the f%02d pattern given to ffmpeg.
        for (int i = 0; i < 30; ++i)
            QVERIFY(solidImage(QSize(16, 16), QColor(8 * i, 8 * i, 8 * i)).save(frames.filePath(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0')))));
        greyVideo = out(QStringLiteral("grey.mp4"));
        // At 20 fps a frame lasts 0.05 s, so a job with that interval takes each of the 30 frames.
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-framerate", "20", "-i", frames.filePath("f%02d.png"),
                 "-c:v", "mpeg4", "-q:v", "1", "-pix_fmt", "yuv420p", greyVideo }));

        QTemporaryDir counterFrames;
        // Frames 0 to 119 fit within the 128 numbers that counterColor can tell apart.
        for (int i = 0; i < 120; ++i)
            QVERIFY(solidImage(QSize(16, 16), counterColor(i)).save(counterFrames.filePath(QStringLiteral("c%1.png").arg(i, 3, 10, QLatin1Char('0')))));
        counterVideo = out(QStringLiteral("counter.mp4"));
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-framerate", "30", "-i", counterFrames.filePath("c%03d.png"),
                 "-c:v", "mpeg4", "-q:v", "1", "-pix_fmt", "yuv420p", counterVideo }));

        const QString plain = out(QStringLiteral("plain.mp4"));
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-f", "lavfi", "-i",
                 "color=c=red:s=32x16:r=10,drawbox=x=16:y=0:w=16:h=16:color=blue:t=fill",
                 "-frames:v", "3", "-c:v", "mpeg4", "-q:v", "2", plain }));
        rotatedVideo = out(QStringLiteral("rotated.mp4"));
        // The stream is copied, so the coded pixels stay 32 x 16 and a reader has to apply the
        // rotation itself.
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-i", plain, "-c", "copy",
                 "-metadata:s:v:0", "rotate=90", rotatedVideo }));
    }

    void gifJobs_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("sourceTiming");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QList<int>>("order");   // source frame shown by each output frame
        QTest::addColumn<QList<int>>("delays");  // cs, all but the last frame
        QTest::addColumn<int>("loop");           // as gifsicle reports it
        const QList<int> forwards { 5, 6, 7, 8, 9 }, backwards { 9, 8, 7, 6, 5 };
        // With interval timing, 0.1 s gives 10 cs for each frame. With source timing, frame i
        // lasts i + 2 cs: forwards from frame 5 that is 7, 8, 9, 10, and backwards from frame 9 it
        // is 11, 10, 9, 8.
        QTest::newRow("normal, interval") << int(Normal) << false << 0 << forwards << QList<int> { 10, 10, 10, 10 } << 0;
        QTest::newRow("reverse, interval") << int(Reverse) << false << 3 << backwards << QList<int> { 10, 10, 10, 10 } << 3;
        // A repeat of -1 is expected back as loop -2, while 0 and 3 come back unchanged.
        QTest::newRow("normal, source timing") << int(Normal) << true << -1 << forwards << QList<int> { 7, 8, 9, 10 } << -2;
        // Each reversed frame keeps its own delay.
        QTest::newRow("reverse, source timing") << int(Reverse) << true << 0 << backwards << QList<int> { 11, 10, 9, 8 } << 0;
    }
    void gifJobs()
    {
        QFETCH(int, direction);
        QFETCH(bool, sourceTiming);
        QFETCH(int, repeat);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, delays);
        QFETCH(int, loop);
        GifExportInfo job;
        fill(job, out(QStringLiteral("gif-%1-%2.gif").arg(direction).arg(sourceTiming)));
        job.repeat = repeat;
        job.direction = direction;
        job.sourcePath = source;
        job.sourceTiming = sourceTiming;
        job.interval = 0.1;
        // Both ends belong to the range, so 5 to 9 makes five frames.
        job.startFrame = 5;
        job.endFrame = 9;
        GIF2GIFEncoder exporter;
        exporter.setJobs({ job });
        // For the reversed rows, the value expected with frame i of 5 is i * 98 / 5 rounded down:
        // 0, 19, 39, 58, 78.
        const Reports reports = runExporter(exporter);
        QVERIFY2(reports.failures.isEmpty(), qPrintable(reports.failures.join(QLatin1Char('\n'))));
        // Reversed, the frames can only be written at the end: the values count those handed over.
        if (direction == Reverse)
            QCOMPARE(reports.convertingValues(), (QList<int> { 0, 19, 39, 58, 78 }));
        else
            QVERIFY2(reports.followsWritingToTheEnd(), qPrintable(QString::number(reports.convertingValues().size())));
        QCOMPARE(reports.progress.first().first, QStringLiteral("Converting source.gif"));
        QCOMPARE(reports.progress.last(), qMakePair(QStringLiteral("Compressing ") + QFileInfo(job.outputPath).fileName(), 99));

        const GifsicleInfo facts = readWithGifsicle(job.outputPath);
        QCOMPARE(facts.frames, 5);
        QCOMPARE(facts.screen, QSize(16, 16));
        QCOMPARE(facts.delaysCs.mid(0, 4), delays);
        QCOMPARE(facts.loop, loop);
        const QList<QImage> frames = readFrames(job.outputPath);
        QCOMPARE(frames.size(), 5);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(near(centre(frames.at(i)), rainbow(10, 300).at(order.at(i))), qPrintable(QString::number(i)));
    }

    void gifAdjustmentAndLetterbox()
    {
        GifExportInfo job;
        fill(job, out(QStringLiteral("letterbox.gif")), QSize(32, 16));
        job.sourcePath = source;
        job.startFrame = 0;
        job.endFrame = 1;
        job.useBackground = true;
        job.background = Qt::black;
        // The source frames are one solid colour, so the flip must leave both the picture and the
        // bands looking the same.
        job.adjustment.flipHorizontal = true;
        GIF2GIFEncoder exporter;
        exporter.setJobs({ job });
        QVERIFY(runExporter(exporter).failures.isEmpty());
        const QList<QImage> frames = readFrames(job.outputPath);
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(0).size(), QSize(32, 16));
        // The 16 x 16 frame sits in the middle of 32 x 16, which leaves bands of (32 - 16) / 2 = 8
        // columns. Columns 3 and 28 lie in the bands, column 16 in the picture.
        QVERIFY(near(frames.at(0).pixelColor(3, 8), Qt::black));   // band
        QVERIFY(near(frames.at(0).pixelColor(28, 8), Qt::black));  // band
        QVERIFY(near(frames.at(0).pixelColor(16, 8), rainbow(10, 300).at(0)));
    }

    void twoJobsWriteTwoFiles()
    {
        GifExportInfo first, second;
        fill(first, out(QStringLiteral("first.gif")));
        first.sourcePath = source;
        // The range starts at the default 0, so this job has 3 frames, and the second one, 3 to 9,
        // has 7. Different counts and sizes show that neither job takes over the other's settings.
        first.endFrame = 2;
        fill(second, out(QStringLiteral("second.gif")), QSize(8, 8));
        second.sourcePath = source;
        second.startFrame = 3;
        second.endFrame = 9;
        GIF2GIFEncoder exporter;
        exporter.setJobs({ first, second });
        const Reports reports = runExporter(exporter);
        QCOMPARE(reports.compressing(), 2);
        QCOMPARE(readWithGifsicle(first.outputPath).frames, 3);
        QCOMPARE(readWithGifsicle(second.outputPath).frames, 7);
        QCOMPARE(readWithGifsicle(second.outputPath).screen, QSize(8, 8));
    }

    // As the editors run it: on its own thread, progress queued to the GUI thread, Cancel from
    // the dialog. "Compressing" still comes, no second job starts.
    void cancelOnWorkerThread_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("normal") << int(Normal);
        QTest::newRow("reverse") << int(Reverse);
    }
    void cancelOnWorkerThread()
    {
        QFETCH(int, direction);
        GifExportInfo first, second;
        fill(first, out(QStringLiteral("cancelled-%1.gif").arg(direction)));
        first.sourcePath = source;
        first.endFrame = 9;
        first.direction = direction;
        fill(second, out(QStringLiteral("never-%1.gif").arg(direction)));
        second.sourcePath = source;
        // Created without a parent, because an object that has one cannot be moved to another
        // thread.
        auto *exporter = new GIF2GIFEncoder;
        exporter->setJobs({ first, second });
        auto *thread = new QThread;
        exporter->moveToThread(thread);
        QList<QPair<QString, int>> progress;
        bool allOnGui = true;
        // Lives on the GUI thread. As the context object it makes Qt queue the progress calls to
        // this thread, so the list and the flag are used by one thread and need no lock.
        QObject dialog;
        connect(exporter, &GifExporterBase::progress, &dialog, [&](const QString &text, int value) {
            progress << qMakePair(text, value);
            allOnGui = allOnGui && QThread::currentThread() == qApp->thread();
        });
        // The Cancel button. Reversed, the values count the frames handed over: pressed right
        // after the second frame went in. In file order they count the frames written: pressed
        // at the first report, when at most the first frame can be written.
        connect(exporter, &GifExporterBase::progress, exporter, [exporter, direction](const QString &text, int value) {
            // The direct connection runs this inside the emit, on the worker thread, so abort()
            // comes at a fixed point of the export. A queued call would have to wait for the
            // worker's event loop, which is busy until the export returns. Reversed, the second of
            // ten frames reports 1 * 98 / 10 = 9 after rounding down.
            if (text.startsWith(QLatin1String("Converting")) && (direction == Normal || value == 9))
                exporter->abort();
        }, Qt::DirectConnection);
        // The exporter already lives on the new thread, so the export runs there. Nothing here
        // calls quit(), so runInThread has to end the thread as well, or the wait below times out.
        connect(thread, &QThread::started, exporter, &GifExporterBase::runInThread);
        // Qt still carries out deferred deletes when a thread finishes, so the exporter is
        // destroyed without a running event loop.
        connect(thread, &QThread::finished, exporter, &QObject::deleteLater);
        thread->start();
        // isFinished, not a spy on finished: a thread that ends before a spy's wait begins
        // would leave that wait to time out.
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 20000);
        // Delivers progress calls that are still queued for the dialog. Without this the last
        // entries could be absent from the list when it is checked.
        QCoreApplication::processEvents();
        // Allowed only after the thread has finished, since destroying a running QThread ends the
        // program.
        delete thread;
        QVERIFY(allOnGui);
        QCOMPARE(progress.last(), qMakePair(QStringLiteral("Compressing cancelled-%1.gif").arg(direction), 99));
        // Reversed, the reports are "Converting" with 0 and 9, then "Compressing", and the two
        // frames handed over are kept. In file order the first "Converting" report already
        // cancels, so just two reports arrive. A second job that started would add more to either
        // count.
        if (direction == Reverse) {
            QCOMPARE(progress.size(), 3);
            QCOMPARE(readWithGifsicle(first.outputPath).frames, 2);
        } else {
            QCOMPARE(progress.size(), 2);
            // The frame written by then, or none: a cut that leaves nothing writes no file.
            QVERIFY(!QFile::exists(first.outputPath) || readWithGifsicle(first.outputPath).frames == 1);
        }
        QVERIFY(!QFile::exists(second.outputPath));
    }

    void videoReverse()
    {
        VideoExportInfo job;
        fill(job, out(QStringLiteral("reverse.gif")));
        job.sourcePath = greyVideo;
        job.direction = Reverse;
        // The frame time of the 20 fps source, so no frame is skipped or repeated, and each gets 5
        // cs.
        job.interval = 0.05;
        Video2GifEncoder exporter;
        exporter.setJobs({ job });
        const Reports reports = runExporter(exporter);
        QVERIFY(reports.failures.isEmpty());
        const QList<int> values = reports.convertingValues();
        QCOMPARE(values.size(), 30);
        QCOMPARE(values.first(), 0);
        // The last of 30 frames reports 29 * 98 / 30 = 94.7, cut to 94.
        QCOMPARE(values.last(), 94);
        QCOMPARE(reports.progress.first().first, QStringLiteral("Converting grey.mp4"));
        const GifsicleInfo facts = readWithGifsicle(job.outputPath);
        QCOMPARE(facts.frames, 30);
        QCOMPARE(facts.delaysCs.mid(0, 29), QList<int>(29, 5));
        const QList<QImage> frames = readFrames(job.outputPath);
        QCOMPARE(frames.size(), 30);
        // The file starts with video frame 29, grey 8 * 29 = 232, and ends with frame 0, black.
        // GIF frames 15 and 16 show video frames 14 and 13, grey 112 and 104, so the order is
        // checked in the middle too. The margin of 12 allows for losses in codec and palette.
        QVERIFY(qAbs(qGray(centre(frames.first()).rgb()) - 232) < 12);
        QVERIFY(qGray(centre(frames.at(15)).rgb()) > qGray(centre(frames.at(16)).rgb()));
        QVERIFY(qGray(centre(frames.last()).rgb()) < 12);
    }

    // A cut-off video announces more frames than it holds: the reversed file still starts at
    // frame number 0 and has every frame that was there, and the user is told it is short.
    void videoReverseOfCutOffFile()
    {
        const QString full = out(QStringLiteral("full.mkv"));
        QVERIFY(makeVideo(full, 40, 10, QSize(16, 16), { QStringLiteral("-c:v"), QStringLiteral("mpeg4") }));
        const QByteArray data = contents(full);
        const QString cut = out(QStringLiteral("cut.mkv"));
        QFile f(cut);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Matroska has its header at the start, so the first half can still be opened although its
        // later frames are gone.
        f.write(data.left(data.size() / 2));
        f.close();
        VideoExportInfo job;
        fill(job, out(QStringLiteral("cut.gif")));
        job.sourcePath = cut;
        job.direction = Reverse;
        Video2GifEncoder exporter;
        exporter.setJobs({ job });
        const Reports reports = runExporter(exporter);
        QCOMPARE(reports.failures.size(), 1);
        // The whole video lasts 40 / 10 = 4 s, so the time in the message must be below ten
        // seconds whatever the exact place of the cut.
        QVERIFY2(reports.failures.first().startsWith(QStringLiteral("The video ends early, at 00:00:0")),
                 qPrintable(reports.failures.first()));
        // Reversed, a report is made as a frame is handed over, so their number is the number of
        // frames that could be read. It has to match the GIF's frame count below.
        const int delivered = int(reports.convertingValues().size());
        QVERIFY(delivered > 0 && delivered < 40);
        const GifsicleInfo facts = readWithGifsicle(job.outputPath);
        QCOMPARE(facts.frames, delivered);
        // The job sets no interval, and the default comes out as 10 cs per frame, which is also
        // the frame time of this 10 fps video.
        QCOMPARE(facts.delaysCs.mid(0, delivered - 1), QList<int>(delivered - 1, 10));
    }

    // A raw stream announces no frame count: no division by it, and both directions give
    // every frame.
    void videoWithoutFrameCount_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("normal") << int(Normal);
        QTest::newRow("reverse") << int(Reverse);
    }
    void videoWithoutFrameCount()
    {
        QFETCH(int, direction);
        const QString raw = out(QStringLiteral("grey.m4v"));
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-i", greyVideo, "-c:v", "mpeg4", "-q:v", "1", "-f", "m4v", raw }));
        VideoExportInfo job;
        fill(job, out(QStringLiteral("raw-%1.gif").arg(direction)));
        job.sourcePath = raw;
        job.direction = direction;
        job.interval = 0.05; // the video's own rate: every frame
        Video2GifEncoder exporter;
        exporter.setJobs({ job });
        const Reports reports = runExporter(exporter);
        QVERIFY(reports.failures.isEmpty());
        // Reported when the value changes, not once per frame.
        const QList<int> values = reports.convertingValues();
        QVERIFY(!values.isEmpty());
        // Without a known total the exact values are left open. They must only stay within 0 to
        // 98, as 99 belongs to "Compressing".
        for (int v : values)
            QVERIFY(v >= 0 && v <= 98);
        QCOMPARE(readWithGifsicle(job.outputPath).frames, 30);
        const QList<QImage> frames = readFrames(job.outputPath);
        const int first = qGray(centre(frames.first()).rgb()), last = qGray(centre(frames.last()).rgb());
        // The source gets brighter from frame to frame, so a reversed GIF must start lighter than
        // it ends.
        QVERIFY(direction == Reverse ? first > last : first < last);
    }

    // The GIF's frame rate decides its frames: the frame on screen at each step of the chosen
    // rate, so the GIF lasts as long as the stretch at any rate, in both directions.
    void videoFrameRateSamplesTheStretch_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<int>>("shown"); // the video frame of each GIF frame, in file order
        QList<int> tenth;
        // At 30 fps, second 1.0 is video frame 30, and 10 fps takes every third frame: 30, 33, 36,
        // up to 87.
        for (int k = 0; k < 20; ++k)
            tenth << 30 + 3 * k;
        QList<int> tenthReversed(tenth.crbegin(), tenth.crend());
        QList<int> twelfth; // 30 / 12 = 2.5 video frames per GIF frame
        // The factor 2.5 is exact in binary, so plain truncation is enough: 0, 2, 5, 7, 10.
        for (int k = 0; k < 24; ++k)
            twelfth << int(k * 2.5);
        QList<int> fiftieth; // faster than the video: frames repeat
        // Half a second in is frame 15, and 30 / 50 = 0.6 gives 15, 15, 16, 16, 17, 18, 18. As 0.6
        // is not exact in binary, a product that should be whole can land just below it, and
        // truncation would then lose a frame. The 1e-9 prevents that.
        for (int k = 0; k < 50; ++k)
            fiftieth << 15 + int(k * 0.6 + 1e-9);
        QList<int> twentyFifth;
        // 30 / 25 = 1.2 video frames per step gives 60, 61, 62, 63, 64, 66, so one video frame in
        // six is skipped.
        for (int k = 0; k < 25; ++k)
            twentyFifth << 60 + int(k * 1.2 + 1e-9);
        QTest::newRow("10 fps from 1.0 to 3.0") << 10 << 1.0 << 3.0 << int(Normal) << tenth;
        QTest::newRow("10 fps reversed") << 10 << 1.0 << 3.0 << int(Reverse) << tenthReversed;
        QTest::newRow("12 fps from the start") << 12 << 0.0 << 2.0 << int(Normal) << twelfth;
        QTest::newRow("50 fps") << 50 << 0.5 << 1.5 << int(Normal) << fiftieth;
        QTest::newRow("25 fps, a rate short in single precision") << 25 << 2.0 << 3.0 << int(Normal) << twentyFifth;
    }
    void videoFrameRateSamplesTheStretch()
    {
        QFETCH(int, rate);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, direction);
        QFETCH(QList<int>, shown);
        VideoExportInfo job;
        fill(job, out(QStringLiteral("rate-%1-%2.gif").arg(rate).arg(direction)));
        job.sourcePath = counterVideo;
        // In single precision 1 / 25 is slightly less than 0.04. GIF frame 5 then falls just
        // before 2.2 s, where video frame 66 begins, and the expected list still has 66 there. The
        // exporter has to allow for this rounding, or it would show frame 65.
        job.interval = double(1.0f / float(rate)); // as the editor stores it
        job.startSec = start;
        job.endSec = end;
        job.direction = direction;
        Video2GifEncoder exporter;
        exporter.setJobs({ job });
        const Reports reports = runExporter(exporter);
        QVERIFY2(reports.failures.isEmpty(), qPrintable(reports.failures.join(QLatin1Char('\n'))));
        // The encoder folds a frame that repeats the one before into that one's delay.
        QList<int> frames, runs;
        // Turns the list into distinct frames and the number of steps each is shown. At 50 fps,
        // 15, 15, 16, 16, 17, 18, 18 becomes the frames 15, 16, 17, 18 with runs of 2, 2, 1, 2.
        for (int f : shown) {
            if (!frames.isEmpty() && frames.last() == f) {
                ++runs.last();
            } else {
                frames << f;
                runs << 1;
            }
        }
        const GifsicleInfo facts = readWithGifsicle(job.outputPath);
        QCOMPARE(facts.frames, frames.size());
        // The sum may differ from the chosen stretch by one GIF frame at most, 100 / rate in whole
        // centiseconds: 10 at 10 fps, 8 at 12 fps.
        int total = 0;
        for (int d : facts.delaysCs)
            total += d;
        // Centiseconds are rounded per frame; the whole lasts the stretch.
        QVERIFY2(qAbs(total - qRound((end - start) * 100)) <= 100 / rate, qPrintable(QString::number(total)));
        // Exact delays can be foretold only when a step is a whole number of centiseconds: 10, 4
        // or 2 at 10, 25 or 50 fps, but 8.33 at 12 fps. A run of 2 at 50 fps gives 2 * 100 / 50 =
        // 4 cs.
        if (100 % rate == 0) {
            QList<int> delays;
            for (int n : runs)
                delays << n * 100 / rate;
            QCOMPARE(facts.delaysCs, delays);
        }
        QList<int> seen;
        for (const QImage &frame : readFrames(job.outputPath))
            seen << counterFrame(centre(frame));
        // The numbers can be compared exactly, because counterFrame already absorbs small colour
        // errors.
        QCOMPARE(seen, frames);
    }

    void videoRotatedComesOutUpright()
    {
        const QString reference = out(QStringLiteral("upright.png"));
        // ffmpeg applies the noted rotation when it decodes, so its picture serves as the
        // reference for which end is up.
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-i", rotatedVideo, "-frames:v", "1", reference }));
        const QImage upright(reference);
        // Also shows that the rotation reached the file: 32 x 16 has become 16 x 32.
        QCOMPARE(upright.size(), QSize(16, 32));
        VideoExportInfo job;
        fill(job, out(QStringLiteral("upright.gif")), QSize(32, 32));
        job.sourcePath = rotatedVideo;
        job.useBackground = true;
        job.background = Qt::green;
        Video2GifEncoder exporter;
        exporter.setJobs({ job });
        QVERIFY(runExporter(exporter).failures.isEmpty());
        const QList<QImage> frames = readFrames(job.outputPath); // equal frames may be merged
        QVERIFY(!frames.isEmpty());
        const QImage &frame = frames.first();
        QCOMPARE(frame.size(), QSize(32, 32));
        QVERIFY(near(frame.pixelColor(3, 16), Qt::green));  // band left of the 16 x 32 picture
        QVERIFY(near(frame.pixelColor(28, 16), Qt::green)); // and right of it
        // The 16 x 32 picture begins after a band of (32 - 16) / 2 = 8 columns, so GIF column 16
        // is picture column 8. Rows 6 and 26 lie in the upper and the lower half.
        QVERIFY(near(frame.pixelColor(16, 6), upright.pixelColor(8, 6)));
        QVERIFY(near(frame.pixelColor(16, 26), upright.pixelColor(8, 26)));
        // The halves must differ in colour, otherwise the two comparisons above would also pass
        // for a picture turned upside down.
        QVERIFY(!near(frame.pixelColor(16, 6), frame.pixelColor(16, 26)));
    }

    void videoAdjustments()
    {
        VideoExportInfo job;
        fill(job, out(QStringLiteral("adjusted.gif")), QSize(32, 16));
        job.sourcePath = out(QStringLiteral("plain.mp4"));
        job.mirrorH = true;
        job.brightness = 100; // + 250: everything white
        Video2GifEncoder exporter;
        exporter.setJobs({ job });
        QVERIFY(runExporter(exporter).failures.isEmpty());
        // value(0) gives a null image when no frame could be read, where at(0) would need the list
        // to have one.
        const QImage frame = readFrames(job.outputPath).value(0);
        // With 250 added to each channel, red becomes (255, 250, 250) and blue (250, 250, 255).
        // Both are within the tolerance of 20.
        QVERIFY(near(frame.pixelColor(4, 8), QColor(255, 250, 250), 20));
    }

    void photoJob()
    {
        const QString red = out(QStringLiteral("red.png")), green = out(QStringLiteral("green.png"));
        QVERIFY(solidImage(QSize(16, 16), Qt::red).save(red));
        QVERIFY(solidImage(QSize(16, 16), Qt::green).save(green));
        const QString anim = out(QStringLiteral("anim.gif"));
        QVERIFY(makeGif(anim, { Qt::blue, Qt::cyan, Qt::magenta }, { 10, 0, 5 }));

        QSharedPointer<IQAnimFrame> a(new IQAnimFrame(red)), b(new IQAnimFrame(green)), c(new IQAnimFrame(anim));
        a->duration = 1.5;
        a->frameCount = 1;
        b->duration = 2.0;
        b->frameCount = 1;
        // With its own timing the animation uses the delays in its file, where 0 counts as 10 cs.
        // It starts after the two pictures at 1.5 + 2.0 = 3.5 s, and its next frames follow at 3.6
        // and 3.7 s.
        c->animated = c->ownTiming = true;
        c->format = QStringLiteral("gif");
        c->frameCount = 3;
        c->duration = 9; // not used: own timing
        BaseExportInfo info;
        fill(info, out(QStringLiteral("photos.gif")));
        info.repeat = 2;
        Photos2GIFEncoder exporter;
        exporter.setJob({ a, b, c }, info);
        const Reports reports = runExporter(exporter);
        QVERIFY(reports.failures.isEmpty());
        QVERIFY(reports.followsWritingToTheEnd());
        // Here the report gives the picture's full path, while the GIF and video exporters give
        // the bare file name.
        QCOMPARE(reports.progress.first().first, QStringLiteral("Converting ") + red);
        QCOMPARE(reports.compressing(), 1);
        // Times 0, 1.5, 3.5, 3.6, 3.7.
        const GifsicleInfo facts = readWithGifsicle(info.outputPath);
        QCOMPARE(facts.frames, 5);
        QCOMPARE(facts.delaysCs.mid(0, 4), (QList<int> { 150, 200, 10, 10 }));
        QCOMPARE(facts.loop, 2);
        const QList<QImage> frames = readFrames(info.outputPath);
        const QList<QColor> expected { Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta };
        for (int i = 0; i < 5; ++i)
            QVERIFY(near(centre(frames.at(i)), expected.at(i)));
    }

    // The cached copy is read instead of the source; an unreadable picture is left out without a
    // gap in the frame numbers, and the user is told.
    void photoCacheAndUnreadablePicture()
    {
        // No file is written under this name, so a yellow frame in the result can come only from
        // cachePath.
        QSharedPointer<IQAnimFrame> cached(new IQAnimFrame(out(QStringLiteral("photo.cr2"))));
        cached->cachePath = out(QStringLiteral("copy.bmp"));
        QVERIFY(solidImage(QSize(16, 16), Qt::yellow).save(cached->cachePath, "bmp"));
        QSharedPointer<IQAnimFrame> missing(new IQAnimFrame(out(QStringLiteral("missing.png"))));
        QSharedPointer<IQAnimFrame> blue(new IQAnimFrame(out(QStringLiteral("blue.png"))));
        QVERIFY(solidImage(QSize(16, 16), Qt::blue).save(blue->sourcePath));
        cached->duration = 0.5;
        missing->duration = 0.7;
        blue->duration = 0.3;
        blue->adjustment.contrast = -100; // every channel becomes the brightness: black
        BaseExportInfo info;
        fill(info, out(QStringLiteral("cached.gif")));
        Photos2GIFEncoder exporter;
        exporter.setJob({ cached, missing, blue }, info);
        const Reports reports = runExporter(exporter);
        // Only the missing picture is reported. The export goes on and writes the other two.
        QCOMPARE(reports.failures.size(), 1);
        const GifsicleInfo facts = readWithGifsicle(info.outputPath);
        QCOMPARE(facts.frames, 2);
        // The first picture keeps its own 0.5 s. The 0.7 s of the missing one is not added to it.
        QCOMPARE(facts.delaysCs.first(), 50);
        const QList<QImage> frames = readFrames(info.outputPath);
        QVERIFY(near(centre(frames.at(0)), Qt::yellow));
        QVERIFY(near(centre(frames.at(1)), Qt::black));
    }

    // Where the composition draws a frame of one size in an output of another: the opaque part of
    // the output on a transparent background.
    void frameFitsTheOutput_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("output");
        QTest::addColumn<QRect>("drawn");
        // Outputs whose partner side was computed from the frame's aspect and rounded.
        QTest::newRow("width 300 of 480x270") << QSize(480, 270) << QSize(300, 168) << QRect(0, 0, 300, 168);
        // The exact height is 301 * 1080 / 1920 = 169.3, and in the row before it is 300 * 270 /
        // 480 = 168.75. An output less than a pixel away from that is filled completely, without a
        // band.
        QTest::newRow("rounded up") << QSize(1920, 1080) << QSize(301, 169) << QRect(0, 0, 301, 169);
        QTest::newRow("height 300 of 270x480") << QSize(270, 480) << QSize(168, 300) << QRect(0, 0, 168, 300);
        QTest::newRow("enlarged") << QSize(48, 27) << QSize(301, 169) << QRect(0, 0, 301, 169);
        // Another aspect keeps its bands, also when they are only a pixel or two wide.
        QTest::newRow("square in wide") << QSize(640, 640) << QSize(480, 270) << QRect(105, 0, 270, 270);
        // The picture is 168 rows high, which leaves 170 - 168 = 2, one above and one below. For
        // the square, (480 - 270) / 2 = 105 columns remain on each side. In the last row the
        // height is 450 * 3024 / 4032 = 337.5, drawn as 337, and the top band is (600 - 337) / 2 =
        // 131 after rounding down.
        QTest::newRow("two rows off") << QSize(480, 270) << QSize(300, 170) << QRect(0, 1, 300, 168);
        QTest::newRow("photo in portrait") << QSize(4032, 3024) << QSize(450, 600) << QRect(0, 131, 450, 337);
    }

    void frameFitsTheOutput()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, output);
        QFETCH(QRect, drawn);
        GIFEncoder encoder;
        // open() returns 0 on success. It comes before composeFrame, which gets no size of its own
        // and must return a picture of the size given here.
        QCOMPARE(encoder.open(output.width(), output.height(), 90, 0, out(QStringLiteral("fit.gif"))), 0);
        const QImage picture = encoder.composeFrame(solidImage(frame, Qt::red), Qt::transparent,
                                                    QImage::Format_RGBA8888);
        QCOMPARE(picture.size(), output);
        // Starts as a null rectangle, and uniting that with a pixel gives the pixel itself. The
        // result is the bounding box of everything drawn. Faint pixels count too, so a blurred
        // edge outside the expected rectangle would be noticed, and the corner check below asks
        // for full red.
        QRect opaque;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 0)
                    opaque |= QRect(x, y, 1, 1);
        QCOMPARE(opaque, drawn);
        // Fully covered inside, the edge columns and rows included.
        for (const QPoint &p : { drawn.topLeft(), drawn.topRight(), drawn.bottomLeft(), drawn.bottomRight() })
            QCOMPARE(picture.pixelColor(p), QColor(Qt::red));
    }

    void failuresAreReportedAndKeepExistingFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("damaged gif") << "gif";
        QTest::newRow("damaged video") << "video";
        QTest::newRow("unreadable pictures") << "photo";
        QTest::newRow("no such encoder") << "encoder";
    }
    void failuresAreReportedAndKeepExistingFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("keep.gif"));
        // The target exists beforehand, so the test can see that a failed export leaves its bytes
        // as they were.
        QVERIFY(makeGif(target, { Qt::red }, { 10 }));
        const QByteArray before = contents(target);
        const QString damaged = folder.filePath(kind == QLatin1String("video") ? QStringLiteral("bad.mp4") : QStringLiteral("bad.gif"));
        QFile bad(damaged);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The content begins like a GIF and goes on with filler, and it serves as the damaged file
        // for the video and photo rows too. The explicit length 10 is needed because the literal
        // contains zero bytes, which would otherwise end it early.
        bad.write(QByteArray("GIF89a\x10\x00\x10\x00", 10) + QByteArray(64, '\x7f'));
        bad.close();

        // Held through the base type, so the checks at the end are the same for each kind of
        // exporter.
        std::unique_ptr<GifExporterBase> exporter;
        if (kind == QLatin1String("gif") || kind == QLatin1String("encoder")) {
            GifExportInfo job;
            fill(job, target);
            job.sourcePath = kind == QLatin1String("gif") ? damaged : source;
            // This row has an intact source, so the failure can come only from the encoder type 1.
            job.encoderType = kind == QLatin1String("encoder") ? 1 : 0;
            auto *e = new GIF2GIFEncoder;
            e->setJobs({ job });
            exporter.reset(e);
        } else if (kind == QLatin1String("video")) {
            VideoExportInfo job;
            fill(job, target);
            job.sourcePath = damaged;
            auto *e = new Video2GifEncoder;
            e->setJobs({ job });
            exporter.reset(e);
        } else {
            BaseExportInfo info;
            fill(info, target);
            auto *e = new Photos2GIFEncoder;
            // The only picture is unreadable. Other than in a list where some pictures remain,
            // nothing is left to write, so the export fails without reaching "Compressing".
            e->setJob({ QSharedPointer<IQAnimFrame>(new IQAnimFrame(damaged)) }, info);
            exporter.reset(e);
        }
        const Reports reports = runExporter(*exporter);
        QCOMPARE(reports.failures.size(), 1);
        QCOMPARE(reports.compressing(), 0);
        QCOMPARE(contents(target), before);
        // The two files are the target and the damaged one, which is written for each row. Hidden
        // files are listed as well, so a leftover whose name starts with a dot would be counted.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file left
    }

    void unwritableFolderIsReported()
    {
        // A plain file takes the place of the folder, so creating out.gif below it fails even for
        // a user who may write everywhere.
        const QString notAFolder = out(QStringLiteral("plain-file"));
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        GifExportInfo job;
        fill(job, notAFolder + QStringLiteral("/out.gif"));
        job.sourcePath = source;
        job.endFrame = 3;
        GIF2GIFEncoder exporter;
        exporter.setJobs({ job });
        const Reports reports = runExporter(exporter);
        QCOMPARE(reports.failures.size(), 1);
        // The message has to name the output file, so the user can tell which export failed.
        QVERIFY(reports.failures.first().contains(QLatin1String("out.gif")));
        QVERIFY(!QFile::exists(job.outputPath));
    }
};

VG_AREA_TEST(tst_Exporters)
#include "tst_Exporters.moc"
