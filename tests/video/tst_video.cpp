// Video to GIF as a user drives it: the real main window and workflow, libmpv drawing into the
// OpenGL viewport of the scene view, and the exported GIF read back.

#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Workflow.h"
#include "appliances/EditorFactory.h"
#include "appliances/VideoAppliance.h"
#include "canvas/VideoCanvas.h"
#include "media/MPVController.h"
#include "media/Video2GifEncoder.h"
#include "widgets/QSliderWidget.h"
#include "widgets/QToast.h"
#include "widgets/VideoTrimWidget.h"

#include "../app/TestSupport.h"
#include "../common/GifsicleInfo.h"
#include "../mpv/mpvhooks.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The test video: 640 x 360, 30 fps, 4 s. Top band: colour bars moving 8 pixels a frame;
// middle band: flat grey, where the text goes; bottom band: a red marker block, then the frame
// number in seven white (1) or black (0) blocks, most significant first.
constexpr int kFrames = 120;
constexpr int kGrey = 128;

QImage counterFrame(int n)
{
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter p(&image);
    static const QColor bars[] = { Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black };
    for (int i = -1; i < 9; ++i)
        p.fillRect(i * 80 + (n * 8) % 80, 0, 80, 120, bars[(i + 8) % 8]);
    p.fillRect(0, 120, 640, 120, QColor(kGrey, kGrey, kGrey));
    p.fillRect(0, 240, 80, 120, Qt::red);
    for (int bit = 0; bit < 7; ++bit)
        p.fillRect(80 + bit * 80, 240, 80, 120, (n >> (6 - bit)) & 1 ? Qt::white : Qt::black);
    return image;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAll().constData());
        return false;
    }
    return true;
}

QList<QImage> readFrames(const QString &path)
{
    QList<QImage> frames;
    QImageReader reader(path, "gif");
    QImage image;
    while (reader.read(&image))
        frames << image.convertToFormat(QImage::Format_RGB32);
    return frames;
}

bool near(const QColor &a, const QColor &b, int tolerance = 48)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The frame number a GIF frame of the counter video shows, or -1 when its marker is not where
// it should be. `mirrored`: the blocks run from right to left.
int readCounter(const QImage &frame, bool mirrored)
{
    const int block = frame.width() / 8;
    const int y = frame.height() * 300 / 360;
    auto at = [&](int index) {
        const int x = index * block + block / 2;
        return frame.pixelColor(mirrored ? frame.width() - 1 - x : x, y);
    };
    if (!near(at(0), Qt::red, 80))
        return -1;
    int n = 0;
    for (int bit = 0; bit < 7; ++bit)
        n = n * 2 + (qGray(at(1 + bit).rgb()) > 140 ? 1 : 0);
    return n;
}

// The grey most pixels of the middle band have.
int bandGrey(const QImage &frame)
{
    QVector<int> counts(256, 0);
    for (int y = frame.height() * 125 / 360; y < frame.height() * 235 / 360; ++y)
        for (int x = 0; x < frame.width(); ++x)
            ++counts[qGray(frame.pixel(x, y))];
    return int(std::max_element(counts.cbegin(), counts.cend()) - counts.cbegin());
}

// Pixels of the grey band that are not the band's grey: what the text drew.
int textPixels(const QImage &frame, int grey)
{
    int count = 0;
    for (int y = frame.height() * 125 / 360; y < frame.height() * 235 / 360; ++y)
        for (int x = 0; x < frame.width(); ++x)
            count += qAbs(qGray(frame.pixel(x, y)) - grey) > 40;
    return count;
}

QColor sampleViewport(QOpenGLWidget *viewport, QPoint at)
{
    viewport->makeCurrent();
    uchar rgba[4] = {};
    const qreal ratio = viewport->devicePixelRatioF();
    viewport->context()->functions()->glReadPixels(int(at.x() * ratio), int((viewport->height() - 1 - at.y()) * ratio),
                                                   1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    viewport->doneCurrent();
    return QColor(rgba[0], rgba[1], rgba[2]);
}

// Drags a child of a strip by its point `grab` until that point is at x = `toX` of the strip,
// in small steps as a pointer does: each event is in the child's coordinates where it is then.
void dragChild(QWidget *child, QPoint grab, int toX)
{
    QWidget *strip = child->parentWidget();
    const QPoint start = child->mapTo(strip, grab);
    QTest::mousePress(child, Qt::LeftButton, Qt::NoModifier, grab);
    const int steps = 10;
    QPoint local = grab;
    for (int i = 1; i <= steps; ++i) {
        const QPoint inStrip(start.x() + (toX - start.x()) * i / steps, start.y());
        local = inStrip - child->pos();
        QMouseEvent move(QEvent::MouseMove, local, child->mapToGlobal(local), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(child, &move);
    }
    QTest::mouseRelease(child, Qt::LeftButton, Qt::NoModifier, local);
}

// The frame number of the long test video: sixteen blocks across, most significant first,
// white for 1.
int readBlocks(const QImage &frame)
{
    int n = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const int x = (2 * bit + 1) * frame.width() / 32;
        n = n * 2 + (qGray(frame.pixel(x, frame.height() / 2)) > 128 ? 1 : 0);
    }
    return n;
}

// Seconds of a time shown as "hh:mm:ss.z".
double shownSeconds(const QString &text)
{
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[:.]")));
    if (parts.size() != 4)
        return -1;
    return parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt() + parts[3].toInt() / 10.0;
}

// A GIF of a stretch S..S+L at `interval` from a video of `videoFps` whose last frame is `last`:
// its frames show the video frame on screen every interval from S, the last one until S+L
// (none shorter than 2 hundredths), and its delays add up to L.
QString checkStretch(const QString &gif, double start, double length, double interval, double videoFps, int last,
                     int (*counter)(const QImage &))
{
    QList<int> expected;
    for (int k = 0; k * interval + 0.02 <= length + 1e-6; ++k) {
        const int frame = std::min(last, int(std::floor((start + k * interval) * videoFps + 1e-3)));
        if (expected.isEmpty() || expected.last() != frame) // a repeated picture lengthens the one before
            expected << frame;
    }
    QList<int> shown;
    for (const QImage &frame : readFrames(gif))
        shown << counter(frame);
    const GifsicleInfo facts = readWithGifsicle(gif);
    int total = 0;
    for (int d : facts.delaysCs)
        total += d;
    QStringList faults;
    if (shown.isEmpty() || expected.isEmpty() || shown.first() != expected.first())
        faults << QStringLiteral("first frame %1, expected %2").arg(shown.value(0, -1)).arg(expected.value(0, -1));
    if (shown.isEmpty() || expected.isEmpty() || shown.last() != expected.last())
        faults << QStringLiteral("last frame %1, expected %2").arg(shown.value(shown.size() - 1, -1)).arg(expected.value(expected.size() - 1, -1));
    if (shown != expected)
        faults << QStringLiteral("%1 frames, expected %2").arg(shown.size()).arg(expected.size());
    if (total != int(std::lround(length * 100)))
        faults << QStringLiteral("lasts %1 cs, expected %2").arg(total).arg(std::lround(length * 100));
    return faults.join(QStringLiteral("; "));
}

} // namespace

class tst_Video : public QObject
{
    Q_OBJECT

    QTemporaryDir media;
    QString counterVideo, rotatedVideo;
    QString longVideo; // 160 x 16, 25 fps, 1504 frames: 60.16 s, frame numbers in sixteen blocks
    std::unique_ptr<MainWindow> window;
    DialogDriver *driver = nullptr;

    template<typename T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }

    VideoAppliance *editor() const
    {
        Workflow *workflow = Workflow::instance();
        return workflow ? dynamic_cast<VideoAppliance *>(workflow->top()) : nullptr;
    }

    QOpenGLWidget *viewport() const
    {
        // The scene view's viewport, once the player is set up.
        for (auto *view : window->findChildren<QGraphicsView *>())
            if (auto *gl = qobject_cast<QOpenGLWidget *>(view->viewport()); gl && view->isVisible())
                return gl;
        return nullptr;
    }

    // Home, "Video to GIF", the file: the editor with the video loaded and playing.
    bool openEditor(const QString &file)
    {
        driver->chooseFile(file);
        Workflow::instance()->startVideoGif();
        if (!QTest::qWaitFor([&] { return editor() && editor()->player() && editor()->job().endSec > 0; }, 30000))
            return false;
        return QTest::qWaitFor([&] { return editor()->job().width == editor()->videoSize().width(); }, 30000);
    }

    // The output size preset of the size menu with this platform and description.
    QAction *sizePreset(const QString &platform, const QString &description) const
    {
        for (QAction *entry : child<QPushButton>("sizeButn")->menu()->actions())
            if (entry->menu() && entry->text() == platform)
                for (QAction *preset : entry->menu()->actions())
                    if (preset->property("desc").toString() == description)
                        return preset;
        return nullptr;
    }

    void leaveEditor()
    {
        if (!editor())
            return;
        driver->answer(QMessageBox::Yes);
        child<QToolButton>("bHome")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!editor(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(driver->done(), 30000);
    }

    // "Export GIF" into `path`; waits until the export has ended. `then` queues the answers to
    // the dialogs that follow the file dialog.
    QString exportTo(const QString &path, const std::function<void()> &then = {})
    {
        driver->chooseFile(path);
        if (then)
            then();
        auto *create = child<QPushButton>("createButn");
        create->click();
        // The callers check what the export left behind, also after a wait that ran out.
        (void)QTest::qWaitFor([&] { return driver->done(); }, 30000);
        (void)QTest::qWaitFor([&] { return exportEnded(window.get(), create); }, 60000);
        return path;
    }

private slots:
    void initTestCase()
    {
        QTemporaryDir frames;
        for (int i = 0; i < kFrames; ++i)
            QVERIFY(counterFrame(i).save(frames.filePath(QStringLiteral("f%1.png").arg(i, 3, 10, QLatin1Char('0')))));
        counterVideo = media.filePath(QStringLiteral("counter.mp4"));
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-framerate", "30", "-i", frames.filePath("f%03d.png"),
                 "-c:v", "libx264", "-crf", "12", "-pix_fmt", "yuv420p", counterVideo }));
        rotatedVideo = media.filePath(QStringLiteral("rotated.mp4"));
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-i", counterVideo, "-c", "copy",
                 "-metadata:s:v:0", "rotate=90", rotatedVideo }));
        longVideo = media.filePath(QStringLiteral("long.mp4"));
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-f", "lavfi", "-i",
                 "color=c=black:s=160x16:r=25,geq=lum='255*mod(floor(N/pow(2\\,15-floor(X/10)))\\,2)':cb=128:cr=128",
                 "-frames:v", "1504", "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-g", "50",
                 "-pix_fmt", "yuv420p", "-movflags", "+faststart", longVideo }));
        Settings::instance()->setVideo2gifFirst(false);
    }

    void init()
    {
        MpvHooks::reset();
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        driver = new DialogDriver;
    }

    void cleanup()
    {
        leaveEditor();
        delete driver;
        driver = nullptr;
        window.reset();
        QVERIFY(!Workflow::instance());
    }

    // The whole road: open, see it play, trim, set the GIF up, add a text, export, read back.
    void exportsTheTrimmedStretch()
    {
        QVERIFY(openEditor(counterVideo));
        VideoAppliance *video = editor();
        QCOMPARE(video->videoSize(), QSize(640, 360));

        // The viewport's framebuffer shows the video: the marker and the grey band.
        QOpenGLWidget *gl = viewport();
        QVERIFY(gl);
        QTRY_VERIFY_WITH_TIMEOUT(near(sampleViewport(gl, QPoint(gl->width() / 16, gl->height() * 300 / 360)), Qt::red), 30000);
        QVERIFY(near(sampleViewport(gl, QPoint(gl->width() / 2, gl->height() / 2)), QColor(kGrey, kGrey, kGrey)));

        // Start 1.0 s and end 3.0 s on the trim strip: drag the two handles.
        auto *strip = window->findChild<Timeline::VideoTrimWidget *>();
        QVERIFY(strip);
        const QList<QLabel *> handles = strip->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(handles.size(), 2);
        QLabel *left = handles.at(0)->x() < handles.at(1)->x() ? handles.at(0) : handles.at(1);
        QLabel *right = left == handles.at(0) ? handles.at(1) : handles.at(0);
        const double step = (strip->width() - 20) / 4.0; // pixels per second of the 4 s video
        const int leftTarget = int(std::ceil(step));
        dragChild(left, QPoint(5, 10), leftTarget + 5); // the handle's x becomes leftTarget
        QVERIFY2(video->job().startSec >= 1.0 && video->job().startSec < 1.01, qPrintable(QString::number(video->job().startSec)));
        const int rightTarget = int(std::floor(10 + step * (video->job().startSec + 2.0)));
        dragChild(right, QPoint(5, 10), rightTarget + 5);
        const double length = video->job().endSec - video->job().startSec;
        QVERIFY2(length > 1.99 && length <= 2.0, qPrintable(QString::number(length)));
        QCOMPARE(child<QTimeEdit>("startTimeEdit")->text(), QStringLiteral("00:00:01.0"));
        QCOMPARE(child<QTimeEdit>("endTimeEdit")->text(), QStringLiteral("00:00:03.0"));
        QCOMPARE(child<QLabel>("trimLabel")->text(), VideoAppliance::timeText(length));

        // For the README: the editor playing, with its panels set up.
        if (const QString shot = qEnvironmentVariable("VG_SCREENSHOT"); !shot.isEmpty()) {
            QTest::qWait(800);
            run(QStringLiteral("import"), { "-window", "root", "-crop", QStringLiteral("%1x%2+0+0").arg(window->width()).arg(window->height()), shot });
        }

        // Frame rate 10, width 320 with the height following, mirrored, brighter, a text.
        typeInto(child<QComboBox>("framerateComboBox")->lineEdit(), QStringLiteral("10"));
        QCOMPARE(video->job().interval, double(1.0f / 10.0f));
        typeInto(child<QSpinBox>("widthSpinBox"), QStringLiteral("320"));
        QCOMPARE(QSize(video->job().width, video->job().height), QSize(320, 180));
        QCOMPARE(child<QSpinBox>("heightSpinBox")->value(), 180);
        QMenu *mirror = child<QToolButton>("bMirror")->menu();
        QVERIFY(mirror);
        mirror->actions().at(0)->trigger();
        QVERIFY(video->job().mirrorH);
        auto *brightness = child<QSliderWidget>("brightnessWidget");
        typeInto(brightness->findChild<QSpinBox *>(), QStringLiteral("20"));
        QCOMPARE(video->job().brightness, 10);
        child<QToolButton>("bText")->click();
        auto *canvas = Workflow::instance()->findChild<VideoCanvas *>();
        QVERIFY(canvas);
        QTRY_COMPARE_WITH_TIMEOUT(canvas->contents().size(), 1, 30000);

        const QString forwards = exportTo(media.filePath(QStringLiteral("forwards.gif")));
        const GifsicleInfo facts = readWithGifsicle(forwards);
        QCOMPARE(facts.frames, 20);
        QCOMPARE(facts.screen, QSize(320, 180));
        QCOMPARE(facts.delaysCs, QList<int>(20, 10));
        const QList<QImage> frames = readFrames(forwards);
        QCOMPARE(frames.size(), 20);
        QList<int> shown, expected;
        for (int k = 0; k < 20; ++k)
            expected << 30 + 3 * k; // the frames at 1.0, 1.1, ... 2.9 s
        for (const QImage &frame : frames)
            shown << readCounter(frame, true);
        QCOMPARE(shown, expected);
        // Brightness +20: the grey band is lighter (the slider's half, 2.5 levels a step);
        // the text drew over it.
        const QImage &first = frames.first();
        const int band = bandGrey(first);
        QVERIFY2(qAbs(band - (kGrey + 25)) <= 8, qPrintable(QString::number(band)));
        QVERIFY(textPixels(first, band) > 200);

        // Reverse: the same frames the other way round.
        child<QRadioButton>("reverseRadio")->click();
        QCOMPARE(video->job().direction, int(Reverse));
        const QString backwards = exportTo(media.filePath(QStringLiteral("backwards.gif")));
        QCOMPARE(readWithGifsicle(backwards).frames, 20);
        shown.clear();
        for (const QImage &frame : readFrames(backwards))
            shown << readCounter(frame, true);
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(shown, expected);

        // The player stays paused after an export.
        QCOMPARE(video->player()->state(), MPVController::Paused);
    }

    // What the edits and the length show is what the GIF holds: its first frame at the start,
    // its last frame the one on screen just before the end, its length the shown length.
    void shownStretchIsExported_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("fps");
        for (const char *how : { "dragged, then Up", "typed", "to the video's end" })
            for (int fps : { 10, 12, 25 })
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 fps").arg(how).arg(fps))) << QString::fromLatin1(how) << fps;
    }

    void shownStretchIsExported()
    {
        QFETCH(QString, how);
        QFETCH(int, fps);
        QVERIFY(openEditor(counterVideo));
        auto *strip = window->findChild<Timeline::VideoTrimWidget *>();
        auto *startEdit = child<QTimeEdit>("startTimeEdit");
        auto *endEdit = child<QTimeEdit>("endTimeEdit");
        const double step = (strip->width() - 20) / 4.0;
        if (how == "dragged, then Up") {
            dragChild(strip->leftHandle(), QPoint(5, 10), int(10 + step * 1.27) - 10 + 5);
            dragChild(strip->rightHandle(), QPoint(5, 10), int(10 + step * 2.56) + 5);
            QCOMPARE(endEdit->text(), QStringLiteral("00:00:02.6"));
            endEdit->setFocus();
            endEdit->setCurrentSection(QDateTimeEdit::SecondSection);
            QTest::keyClick(endEdit, Qt::Key_Up);
            QCOMPARE(endEdit->text(), QStringLiteral("00:00:03.6"));
        } else if (how == "typed") {
            typeInto(startEdit, QStringLiteral("00:00:00.7"));
            typeInto(endEdit, QStringLiteral("00:00:03.3"));
        } else {
            typeInto(startEdit, QStringLiteral("00:00:02.5"));
            // A quick drag past the strip's end still puts the handle on the video's end.
            const QPoint grab(5, 10);
            QTest::mousePress(strip->rightHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
            QTest::mouseMove(strip->rightHandle(), QPoint(-60, 10));
            QMouseEvent flick(QEvent::MouseMove, grab + QPoint(400, 0), strip->rightHandle()->mapToGlobal(grab + QPoint(400, 0)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(strip->rightHandle(), &flick);
            QTest::mouseRelease(strip->rightHandle(), Qt::LeftButton, Qt::NoModifier, grab);
            QCOMPARE(endEdit->text(), QStringLiteral("00:00:04.0"));
            endEdit->setFocus();
            endEdit->setCurrentSection(QDateTimeEdit::MSecSection);
            QTest::keyClick(endEdit, Qt::Key_Up); // nothing past the end
            QCOMPARE(endEdit->text(), QStringLiteral("00:00:04.0"));
        }
        if (const QString dir = qEnvironmentVariable("VG_SCREENSHOT_DIR"); !dir.isEmpty() && fps == 12) {
            QTest::qWait(500);
            run(QStringLiteral("import"), { "-window", "root", "-crop", QStringLiteral("%1x%2+0+0").arg(window->width()).arg(window->height()),
                 dir + QStringLiteral("/trim-%1.png").arg(how.left(5)) });
        }
        typeInto(child<QComboBox>("framerateComboBox")->lineEdit(), QString::number(fps));
        const double start = shownSeconds(startEdit->text());
        const double end = shownSeconds(endEdit->text());
        const double length = shownSeconds(child<QLabel>("trimLabel")->text());
        QVERIFY2(qAbs(end - start - length) < 1e-6, qPrintable(startEdit->text() + " " + endEdit->text()));
        QCOMPARE(editor()->job().startSec, start);
        QCOMPARE(editor()->job().endSec, end);
        const QString out = exportTo(media.filePath(QStringLiteral("stretch-%1-%2.gif").arg(how.left(5)).arg(fps)));
        const QString faults = checkStretch(out, start, length, 1.0 / fps, 30, kFrames - 1,
                                            [](const QImage &f) { return readCounter(f, false); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // A video whose length is no whole number of tenths, over a minute: the whole of it can be
    // chosen, the edits step across the minutes, and the GIF ends with the video's last frame.
    void endOfALongVideo()
    {
        QVERIFY(openEditor(longVideo));
        auto *strip = window->findChild<Timeline::VideoTrimWidget *>();
        auto *startEdit = child<QTimeEdit>("startTimeEdit");
        auto *endEdit = child<QTimeEdit>("endTimeEdit");
        QCOMPARE(endEdit->text(), QStringLiteral("00:01:00.2"));
        dragChild(strip->rightHandle(), QPoint(5, 10), strip->width() / 2);
        QVERIFY(editor()->job().endSec < 40);
        dragChild(strip->rightHandle(), QPoint(5, 10), strip->width() + 200);
        QCOMPARE(endEdit->text(), QStringLiteral("00:01:00.2"));

        // Down in the seconds carries into the minutes, and back up.
        typeInto(endEdit, QStringLiteral("00:01:00.0"));
        endEdit->setCurrentSection(QDateTimeEdit::SecondSection);
        QTest::keyClick(endEdit, Qt::Key_Down);
        QCOMPARE(endEdit->text(), QStringLiteral("00:00:59.0"));
        QTest::keyClick(endEdit, Qt::Key_Up);
        QCOMPARE(endEdit->text(), QStringLiteral("00:01:00.0"));
        // A minute typed over the seconds' carry is taken, and held to the video's end.
        typeInto(endEdit, QStringLiteral("00:00:45.0"));
        endEdit->setFocus();
        endEdit->setSelectedSection(QDateTimeEdit::MinuteSection);
        QTest::keyClicks(endEdit, QStringLiteral("01"));
        QTest::keyClick(endEdit, Qt::Key_Return);
        QCOMPARE(endEdit->text(), QStringLiteral("00:01:00.2"));
        typeInto(startEdit, QStringLiteral("00:00:58.0"));

        for (int fps : { 10, 12, 25 }) {
            typeInto(child<QComboBox>("framerateComboBox")->lineEdit(), QString::number(fps));
            const QString out = exportTo(media.filePath(QStringLiteral("end-%1.gif").arg(fps)));
            const QString faults = checkStretch(out, 58.0, 2.2, 1.0 / fps, 25, 1503, readBlocks);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 fps: %2").arg(fps).arg(faults)));
        }
        // Its last frame is the video's last.
        QCOMPARE(readBlocks(readFrames(media.filePath(QStringLiteral("end-25.gif"))).last()), 1503);
    }

    // A file cut short: the user is told at once where its pictures end, and the stretch is
    // chosen within them; an export that runs out of pictures says where.
    void truncatedVideoIsReported()
    {
        const QString cut = media.filePath(QStringLiteral("cut.mp4"));
        QFile::remove(cut);
        QVERIFY(QFile::copy(longVideo, cut));
        QFile file(cut);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() * 2 / 5));
        file.close();

        driver->chooseFile(cut);
        driver->answer(QMessageBox::Ok);
        Workflow::instance()->startVideoGif();
        QTRY_VERIFY_WITH_TIMEOUT(editor() && editor()->player() && editor()->job().endSec > 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(driver->done(), 30000);
        QVERIFY2(driver->seen.last().startsWith(QStringLiteral("This video ends early: its pictures stop at ")),
                 qPrintable(driver->seen.join('|')));
        const double end = editor()->job().endSec;
        QVERIFY2(end > 5 && end < 50, qPrintable(QString::number(end)));
        QVERIFY(driver->seen.last().contains(VideoAppliance::timeText(end)));
        QCOMPARE(child<QTimeEdit>("endTimeEdit")->text(), VideoAppliance::timeText(end));

        // Exported within what it holds: complete, without a message.
        typeInto(child<QTimeEdit>("startTimeEdit"), VideoAppliance::timeText(end - 1.5));
        typeInto(child<QComboBox>("framerateComboBox")->lineEdit(), QStringLiteral("10"));
        const QString out = exportTo(media.filePath(QStringLiteral("cut.gif")));
        const int before = driver->seen.size();
        QTest::qWait(300);
        QCOMPARE(driver->seen.size(), before);
        QVERIFY(!window->findChild<QMessageBox *>());
        const QString faults = checkStretch(out, end - 1.5, 1.5, 0.1, 25, 1503, readBlocks);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        // The same file asked for its whole stated length, as a file the probe cannot see into
        // would be: the export says where the pictures ran out.
        VideoExportInfo job = editor()->job();
        job.startSec = 0;
        job.endSec = 60.2;
        job.outputPath = media.filePath(QStringLiteral("cut-all.gif"));
        Video2GifEncoder exporter;
        QStringList messages;
        connect(&exporter, &GifExporterBase::exportFailed, this, [&](const QString &m) { messages << m; });
        exporter.setJobs({ job });
        exporter.run();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("The video ends early, at 00:00:")), qPrintable(messages.first()));
        QVERIFY(QFileInfo(job.outputPath).size() > 0);
    }

    // A 16:9 video in a square GIF: the bands the GIF leaves transparent show as a
    // checkerboard in the preview, and in the background colour once that is ticked.
    void letterboxShowsWhatTheGifHolds()
    {
        QVERIFY(openEditor(counterVideo));
        QAction *square = sizePreset(QStringLiteral("Instagram"), QStringLiteral("Instagram Square"));
        QVERIFY(square);
        square->trigger();
        QCOMPARE(QSize(editor()->job().width, editor()->job().height), QSize(1080, 1080));
        QOpenGLWidget *gl = viewport();
        QVERIFY(gl);
        QTRY_COMPARE_WITH_TIMEOUT(gl->width(), gl->height(), 10000);
        // The video fills the middle 9/16 of the height; the checkerboard's squares are 8 pixels.
        const int top = gl->height() * 7 / 32;
        QTRY_VERIFY_WITH_TIMEOUT(near(sampleViewport(gl, QPoint(gl->width() / 2, gl->height() / 2)), QColor(kGrey, kGrey, kGrey)), 30000);
        const QColor dark(102, 102, 102), light(153, 153, 153);
        QTRY_VERIFY_WITH_TIMEOUT(near(sampleViewport(gl, QPoint(4, 4)), dark, 10), 10000);
        if (const QString dir = qEnvironmentVariable("VG_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QTest::qWait(500);
            run(QStringLiteral("import"), { "-window", "root", "-crop", QStringLiteral("%1x%2+0+0").arg(window->width()).arg(window->height()), dir + "/letterbox.png" });
        }
        QTRY_VERIFY_WITH_TIMEOUT(near(sampleViewport(gl, QPoint(12, 4)), light, 10), 10000);
        QVERIFY(near(sampleViewport(gl, QPoint(4, 12)), light, 10));
        // The whole band, up to the video's edge.
        const QColor edge = sampleViewport(gl, QPoint(gl->width() - 5, top - 3));
        QVERIFY(near(edge, light, 10) || near(edge, dark, 10));
        QVERIFY(near(sampleViewport(gl, QPoint(gl->width() / 2, gl->height() - 4)), dark, 60));

        // The GIF: transparent there.
        typeInto(child<QComboBox>("framerateComboBox")->lineEdit(), QStringLiteral("1"));
        const QString out = exportTo(media.filePath(QStringLiteral("square.gif")));
        QImageReader reader(out, "gif");
        const QImage first = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(first.size(), QSize(1080, 1080));
        QCOMPARE(qAlpha(first.pixel(540, 20)), 0);
        QCOMPARE(qAlpha(first.pixel(540, 540)), 255);

        // With the background colour, the bands show it.
        child<QCheckBox>("bkChck")->click();
        QTRY_VERIFY_WITH_TIMEOUT(near(sampleViewport(gl, QPoint(4, 4)), Qt::white, 10), 10000);
        QVERIFY(near(sampleViewport(gl, QPoint(12, 4)), Qt::white, 10));
    }

    // Painting and dragging the trim ask the player nothing: a read waits for the player's core,
    // which a huge frame can keep busy for minutes, or which may itself wait for the frame to be
    // drawn. The letterbox and its outline are painted all the same.
    void paintingDoesNotWaitForThePlayer()
    {
        QVERIFY(openEditor(counterVideo));
        QAction *square = sizePreset(QStringLiteral("Instagram"), QStringLiteral("Instagram Square"));
        QVERIFY(square);
        square->trigger();
        QOpenGLWidget *gl = viewport();
        QVERIFY(gl);
        QTRY_COMPARE_WITH_TIMEOUT(gl->width(), gl->height(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(near(sampleViewport(gl, QPoint(4, 4)), VideoCanvas::checkerDark(), 10), 30000);

        MpvHooks::guiThreadPropertyReads = 0;
        for (int i = 0; i < 3; ++i)
            gl->repaint();
        VideoAppliance *video = editor();
        for (double at = 0.5; at <= 2.0; at += 0.5) {
            video->setStartTime(at);
            video->setEndTime(at + 1.5);
        }
        gl->repaint();
        QCOMPARE(MpvHooks::guiThreadPropertyReads, 0);
        // The bands are still drawn (the frame may take a moment to reach the screen).
        QTRY_VERIFY_WITH_TIMEOUT(near(sampleViewport(gl, QPoint(4, 4)), VideoCanvas::checkerDark(), 10), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(near(sampleViewport(gl, QPoint(12, 4)), QColor(153, 153, 153), 10), 10000);
        // The trim reached the player: it loops within the last stretch.
        QCOMPARE(video->player()->loopA(), 2.0);
        QCOMPARE(video->player()->loopB(), 3.5);
    }

    // libmpv refusing to start costs the preview only: the user is told, and the editor still
    // exports.
    void previewCannotBeShown()
    {
        MpvHooks::failInitialize = true;
        driver->chooseFile(counterVideo);
        driver->answer(QMessageBox::Ok);
        Workflow::instance()->startVideoGif();
        QTRY_VERIFY_WITH_TIMEOUT(editor() && driver->done(), 30000);
        QVERIFY(driver->seen.contains(QStringLiteral("The video preview cannot be shown.")));
        QVERIFY(!editor()->player());
        typeInto(child<QComboBox>("framerateComboBox")->lineEdit(), QStringLiteral("4"));
        const QString out = exportTo(media.filePath(QStringLiteral("without-preview.gif")));
        QCOMPARE(readWithGifsicle(out).frames, 16); // 4 s at 4 frames a second
    }

    // "Open Video" with a file the player refuses: the old video stays, with its stretch.
    void openVideoThatFailsKeepsTheOld()
    {
        QVERIFY(openEditor(counterVideo));
        VideoAppliance *video = editor();
        video->setStartTime(1.0);
        auto *sizeButton = child<QPushButton>("sizeButn");
        for (QAction *platform : sizeButton->menu()->actions())
            if (platform->text() == QLatin1String("Twitter"))
                platform->menu()->actions().first()->trigger();
        QCOMPARE(QSize(video->job().width, video->job().height), QSize(1200, 675));
        MpvHooks::refuseLoadfile = true;
        driver->chooseFile(rotatedVideo);
        driver->answer(QMessageBox::Ok, [] { MpvHooks::refuseLoadfile = false; });
        child<QToolButton>("bOpenVideo")->click();
        QTRY_VERIFY_WITH_TIMEOUT(driver->done(), 30000);
        QVERIFY(driver->seen.last().startsWith(QStringLiteral("The current file cannot be opened.")));
        QCOMPARE(video->job().sourcePath, counterVideo);
        // The player has the old video again, and the stretch is back.
        QTRY_COMPARE_WITH_TIMEOUT(video->job().startSec, 1.0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(video->player()->loopA() - 1.0) < 0.01, 30000);
        QCOMPARE(video->videoSize(), QSize(640, 360));
        // The size the user chose is back, and named as before.
        QCOMPARE(QSize(video->job().width, video->job().height), QSize(1200, 675));
        QCOMPARE(sizeButton->text(), QStringLiteral("Twitter Post"));
    }

    // Another video replaces the first once it has loaded: its size, a fresh stretch without
    // the old loop points, and its rotation applied to the export.
    void openAnotherVideo()
    {
        QVERIFY(openEditor(counterVideo));
        VideoAppliance *video = editor();
        video->setStartTime(1.0);
        video->setEndTime(2.0);
        driver->chooseFile(rotatedVideo);
        child<QToolButton>("bOpenVideo")->click();
        QTRY_COMPARE_WITH_TIMEOUT(video->job().sourcePath, rotatedVideo, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(video->videoSize(), QSize(360, 640), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(child<QSpinBox>("widthSpinBox")->value(), 360, 30000);
        QCOMPARE(child<QSpinBox>("heightSpinBox")->value(), 640);
        QCOMPARE(video->job().startSec, 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(video->job().endSec > 3.9, 30000);
        QCOMPARE(video->player()->loopA(), 0.0);
        QCOMPARE(video->player()->loopB(), 0.0);

        typeInto(child<QComboBox>("framerateComboBox")->lineEdit(), QStringLiteral("1"));
        const QString out = exportTo(media.filePath(QStringLiteral("upright.gif")));
        const QImage frame = readFrames(out).value(0);
        QCOMPARE(frame.size(), QSize(360, 640));
        const QString reference = media.filePath(QStringLiteral("upright.png"));
        QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-i", rotatedVideo, "-frames:v", "1", reference }));
        const QImage upright(reference);
        QCOMPARE(upright.size(), QSize(360, 640));
        for (const QPoint p : { QPoint(60, 40), QPoint(300, 40), QPoint(60, 600), QPoint(300, 600), QPoint(180, 320) })
            QVERIFY2(near(frame.pixelColor(p), upright.pixelColor(p), 60),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    // "Scale Proportionally": the partner side keeps the video's shape, also beyond 4096, and
    // the boxes show it as the job gets it.
    void proportionalPartnerIsShownAsExported()
    {
        QVERIFY(openEditor(counterVideo));
        VideoAppliance *video = editor();
        typeInto(child<QSpinBox>("heightSpinBox"), QStringLiteral("4096"));
        QCOMPARE(QSize(video->job().width, video->job().height), QSize(7281, 4096));
        QCOMPARE(child<QSpinBox>("widthSpinBox")->value(), 7281);
        typeInto(child<QSpinBox>("widthSpinBox"), QStringLiteral("960"));
        QCOMPARE(QSize(video->job().width, video->job().height), QSize(960, 540));
    }

    // A folder nobody can write to: the user is told once the run has ended.
    void unwritableFolderIsReported()
    {
        QVERIFY(openEditor(counterVideo));
        typeInto(child<QComboBox>("framerateComboBox")->lineEdit(), QStringLiteral("1"));
        exportTo(QStringLiteral("/proc/vandrel.gif"), [this] { driver->answer(QMessageBox::Ok); });
        QTRY_VERIFY_WITH_TIMEOUT(driver->done(), 30000);
        QVERIFY2(driver->seen.last().startsWith(QStringLiteral("The GIF file cannot be written:")),
                 qPrintable(driver->seen.join(QLatin1Char('|'))));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    MPVController::useCNumericLocale();
    QApplication::setApplicationName(QStringLiteral("Vandrel GIF"));
    // The workflow opens the editors through their factory, handed over as the program does.
    const EditorFactory editors{};
    Workflow::setEditorFactory(&editors);
    tst_Video test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_video.moc"
