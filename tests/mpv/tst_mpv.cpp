#include "appliances/MPVGLWidget.h"
#include "media/MPVController.h"
#include "mpvhooks.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// The four quarters of the test video, top-left, top-right, bottom-left, bottom-right.
const QColor kTopLeft(255, 0, 0), kTopRight(0, 0, 255), kBottomLeft(0, 255, 0), kBottomRight(255, 255, 0);

bool near(const QColor &a, const QColor &b, int tolerance = 48)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor &c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Reads a GL widget's framebuffer as the last paint left it (grabbing would paint anew).
QColor sampleFramebuffer(QOpenGLWidget *widget, QPoint at)
{
    widget->makeCurrent();
    uchar rgba[4] = {};
    const qreal ratio = widget->devicePixelRatioF();
    widget->context()->functions()->glReadPixels(int(at.x() * ratio), int((widget->height() - 1 - at.y()) * ratio), 1, 1,
                                                 GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    widget->doneCurrent();
    return QColor(rgba[0], rgba[1], rgba[2]);
}

// Waits until the widget shows `expected` at `at`.
bool waitForFramebufferColor(QOpenGLWidget *widget, QPoint at, const QColor &expected, int timeout = 5000)
{
    QDeadlineTimer deadline(timeout);
    while (!deadline.hasExpired()) {
        if (near(sampleFramebuffer(widget, at), expected))
            return true;
        QTest::qWait(40);
    }
    qWarning() << "at" << at << "saw" << describe(sampleFramebuffer(widget, at)) << "expected" << describe(expected);
    return false;
}

// Paints the player's frame as the scene background, the way the video canvas does.
class FrameScene : public QGraphicsScene
{
public:
    explicit FrameScene(MPVController *controller) : player(controller) {}
    // As the video canvas: the owner hands it a null player before deleting the player.
    void setPlayer(MPVController *p) { player = p; update(); }

protected:
    void drawBackground(QPainter *painter, const QRectF &) override
    {
        if (!player)
            return;
        QPaintDevice *device = painter->device();
        painter->beginNativePainting();
        player->render(QOpenGLContext::currentContext(), device->width(), device->height(),
                       device->devicePixelRatioF());
        painter->endNativePainting();
    }

private:
    MPVController *player;
};

// Clears its framebuffer and has the player draw at a fixed size and pixel ratio.
class FixedSizeRenderer : public QOpenGLWidget
{
public:
    static inline const QColor cleared{0, 255, 255};
    FixedSizeRenderer(MPVController *controller, QSize drawn, double pixelRatio) : player(controller), size(drawn), ratio(pixelRatio) {}

protected:
    void paintGL() override
    {
        QOpenGLFunctions *gl = context()->functions();
        gl->glClearColor(0, 1, 1, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        player->render(context(), size.width(), size.height(), ratio);
    }

private:
    MPVController *player;
    QSize size;
    double ratio;
};

// A player shown in a scene view whose viewport is the video viewport, as in the editor.
struct Viewer
{
    explicit Viewer(QSize size, int startPaused = 0)
        : player(new MPVController(startPaused))
        , scene(player.get())
    {
        viewport = new MPVGLWidget(player.get());
        view.setViewport(viewport);
        view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.setScene(&scene);
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size);
        QObject::connect(player.get(), &MPVController::needUpdate, viewport, [this] { viewport->update(); });
        view.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&view); }

    QColor sample(QPoint at) { return sampleFramebuffer(viewport, at); }
    bool waitForColor(QPoint at, const QColor &expected) { return waitForFramebufferColor(viewport, at, expected); }

    std::unique_ptr<MPVController> player;
    FrameScene scene;
    QGraphicsView view;
    MPVGLWidget *viewport = nullptr;
};

// Records the player's signals as text, in the order they arrive.
struct SignalLog
{
    explicit SignalLog(MPVController *player)
    {
        QObject::connect(player, &MPVController::durationChanged, player, [this](double) { log << "durationChanged"; });
        QObject::connect(player, &MPVController::positionChanged, player, [this](double) { log << "positionChanged"; });
        QObject::connect(player, &MPVController::videoPaused, player,
                         [this](bool paused) { log << QStringLiteral("videoPaused(%1)").arg(paused); });
        QObject::connect(player, &MPVController::videoLoaded, player, [this] { log << "videoLoaded"; });
        QObject::connect(player, &MPVController::videoFailed, player,
                         [this](const QString &file) { log << "videoFailed(" + QFileInfo(file).fileName() + ")"; });
        QObject::connect(player, &MPVController::stateChanged, player,
                         [this](MPVController::PlayState s) { log << QStringLiteral("stateChanged(%1)").arg(int(s)); });
    }
    // The log without the position and duration reports, which interleave freely.
    QStringList states() const
    {
        QStringList out;
        for (const QString &entry : log)
            if (entry != "positionChanged" && entry != "durationChanged")
                out << entry;
        return out;
    }
    QStringList log;
};

// What an owner of the player does with its set-up failures: catch them and tell the user.
class PlayerOwner : public QWidget
{
public:
    void setupPlayer()
    {
        try {
            player.reset(new MPVController(0));
        } catch (const std::runtime_error &error) {
            message = new QMessageBox(QMessageBox::Warning, QStringLiteral("Video to GIF"),
                                      QStringLiteral("The video player cannot be started."),
                                      QMessageBox::Ok, this);
            message->setInformativeText(QString::fromUtf8(error.what()));
            message->open();
        }
    }
    std::unique_ptr<MPVController> player;
    QPointer<QMessageBox> message;
};

QMessageBox *visibleMessageBox()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

class TestMpv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { MpvHooks::reset(); }
    void cleanup();

    void constructionFailureIsReported_data();
    void constructionFailureIsReported();
    void loopPointReachesPlayer_data();
    void loopPointReachesPlayer();
    void openFailures_data();
    void openFailures();
    void refusedLoadfileIsNoSuccess();
    void messagesGoToTheLogNotTheTerminal();
    void playsInOrderAndShowsPicture();
    void settingsReachPlayer_data();
    void settingsReachPlayer();
    void pictureSettingsShow_data();
    void pictureSettingsShow();
    void loopsBetweenPoints();
    void steps_data();
    void steps();
    void videoSizeFollowsRotation();
    void videoSizeAtLoadIsTheNewFiles();
    void editorSetupOrderShowsPicture();
    void renderSetsUpOnceAndScales();
    void renderSetupFailureIsReported();
    void teardown_data();
    void teardown();

private:
    QString makeVideo(const QString &name, const QStringList &extra = {});
    bool waitLoaded(MPVController *player, int timeout = 8000);

    QTemporaryDir dir;
    QString video;        // 320 x 240, four coloured quarters, 4 s, with a sound track
    QString rotatedVideo; // the same, tagged to be shown turned by 90 degrees
    QString userNumeric;
};

void TestMpv::initTestCase()
{
    QVERIFY(dir.isValid());
    // QApplication took the user's locale from the environment (set up in main below).
    userNumeric = QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr));
    QVERIFY2(userNumeric != "C", qPrintable(userNumeric));

    MPVController::useCNumericLocale();
    QCOMPARE(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)), QStringLiteral("C"));
    // Only the number format is changed; the rest of the user's locale stays.
    QCOMPARE(QString::fromLatin1(std::setlocale(LC_TIME, nullptr)), userNumeric);

    video = makeVideo("quarters.mp4");
    QVERIFY(!video.isEmpty());
    rotatedVideo = dir.filePath("rotated.mp4");
    QCOMPARE(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-i", video, "-c", "copy",
                                          "-metadata:s:v:0", "rotate=90", rotatedVideo}),
             0);
}

void TestMpv::cleanup()
{
    while (QMessageBox *box = visibleMessageBox())
        box->close();
    std::setlocale(LC_NUMERIC, "C");
}

QString TestMpv::makeVideo(const QString &name, const QStringList &extra)
{
    const QString path = dir.filePath(name);
    const QString quarters = QStringLiteral(
        "color=c=red:s=160x120:r=25:d=4[a];color=c=blue:s=160x120:r=25:d=4[b];"
        "color=c=lime:s=160x120:r=25:d=4[c];color=c=yellow:s=160x120:r=25:d=4[d];"
        "[a][b]hstack[t];[c][d]hstack[u];[t][u]vstack[v];sine=f=440:d=4[s]");
    QStringList args{"-v", "error", "-y", "-filter_complex", quarters, "-map", "[v]", "-map", "[s]",
                     "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"};
    args << extra << path;
    return QProcess::execute("ffmpeg", args) == 0 ? path : QString();
}

bool TestMpv::waitLoaded(MPVController *player, int timeout)
{
    QSignalSpy loaded(player, &MPVController::videoLoaded);
    return loaded.wait(timeout) || loaded.count() > 0;
}

void TestMpv::constructionFailureIsReported_data()
{
    QTest::addColumn<bool>("userLocale");
    QTest::addColumn<bool>("refuseStart");
    QTest::addColumn<QString>("text");
    QTest::newRow("user's number format") << true << false << "could not create mpv context";
    QTest::newRow("player refuses to start") << false << true << "could not initialize mpv context";
}

void TestMpv::constructionFailureIsReported()
{
    QFETCH(bool, userLocale);
    QFETCH(bool, refuseStart);
    QFETCH(QString, text);
    if (userLocale)
        std::setlocale(LC_NUMERIC, userNumeric.toLatin1().constData());
    MpvHooks::failInitialize = refuseStart;

    // The owner sets the player up from the event loop, as the editor does.
    PlayerOwner owner;
    owner.show();
    QTimer::singleShot(10, &owner, [&owner] { owner.setupPlayer(); });
    QTRY_VERIFY(owner.message);
    QVERIFY(!owner.player);
    QVERIFY(owner.message->isVisible());
    QCOMPARE(owner.message->informativeText(), text);
    if (refuseStart) // the half-started player was ended, with its callback removed first
        QVERIFY(MpvHooks::teardown.playerDestroyed && !MpvHooks::teardown.wakeupCallbackSetAtDestroy);

    // With the locale set right and libmpv willing, the same owner gets a player.
    std::setlocale(LC_NUMERIC, "C");
    MpvHooks::failInitialize = false;
    owner.message->close();
    owner.setupPlayer();
    QVERIFY(owner.player);
}

void TestMpv::loopPointReachesPlayer_data()
{
    QTest::addColumn<double>("pos");
    QTest::addColumn<double>("expected");
    QTest::newRow("hours included") << 3725.5 << 3725.5;
    QTest::newRow("fraction of a millisecond dropped") << 59.9999 << 59.999;
    QTest::newRow("past a day") << 90061.25 << 90061.25;
    QTest::newRow("before the start") << -3.0 << 0.0;
}

void TestMpv::loopPointReachesPlayer()
{
    QFETCH(double, pos);
    QFETCH(double, expected);
    MPVController player(1);
    player.setLoopA(pos);
    player.setLoopB(pos);
    QCOMPARE(player.loopA(), expected);
    QCOMPARE(player.loopB(), expected);
}

void TestMpv::openFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("damaged file") << "damaged" << true;
}

void TestMpv::openFailures()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QString path = dir.filePath("missing.mp4");
    if (kind == "damaged") {
        path = dir.filePath("damaged.mp4");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray junk(64 * 1024, '\0');
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919) ^ (i >> 3));
        file.write(junk);
    }

    Viewer viewer(QSize(320, 240));
    QVERIFY(viewer.exposed());
    QTest::qWait(200); // let the start-up "pause" report pass
    const MPVController::PlayState before = viewer.player->state();
    SignalLog log(viewer.player.get());
    QCOMPARE(viewer.player->open(path), accepted);
    if (!accepted) {
        QTest::qWait(300);
        QVERIFY2(log.log.isEmpty(), qPrintable(log.log.join(' ')));
        QCOMPARE(viewer.player->state(), before);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(log.log.contains("videoFailed(damaged.mp4)"), 8000);
    QVERIFY(!log.log.contains("videoLoaded"));
}

void TestMpv::refusedLoadfileIsNoSuccess()
{
    MPVController player(0);
    SignalLog log(&player);
    MpvHooks::refuseLoadfile = true;
    QVERIFY(!player.open(video));
    QCOMPARE(log.log, QStringList({"stateChanged(4)", "videoFailed(quarters.mp4)"}));
    QCOMPARE(player.state(), MPVController::Loading);
}

// Standard error of the whole process, led into a file while the object lives.
struct StderrCapture
{
    StderrCapture()
    {
        std::fflush(stderr);
        saved = dup(2);
        const int fd = ::open(file.fileName().toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        ::close(fd);
    }
    QByteArray end()
    {
        std::fflush(stderr);
        dup2(saved, 2);
        ::close(saved);
        QFile f(file.fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QFile file{dir.filePath("stderr.txt")};
    int saved = -1;
};

QStringList loggedMessages;
void collectMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    loggedMessages << QStringLiteral("%1 %2").arg(type == QtCriticalMsg ? "critical" : type == QtWarningMsg ? "warning" : "other", text);
}

// Playing prints nothing (libmpv's status line included); the player's errors reach Qt's log.
void TestMpv::messagesGoToTheLogNotTheTerminal()
{
    qputenv("VG_TEST_MPV_MSG_LEVEL", "all=status");
    const QString damaged = dir.filePath("noise.mp4");
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(32 * 1024, '\x5a'));
    }
    loggedMessages.clear();
    StderrCapture capture;
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    {
        Viewer viewer(QSize(320, 240));
        viewer.exposed();
        viewer.player->open(video);
        QTest::qWait(1500);
        QSignalSpy failed(viewer.player.get(), &MPVController::videoFailed);
        viewer.player->open(damaged);
        failed.wait(8000);
    }
    qInstallMessageHandler(previous);
    const QByteArray printed = capture.end();
    qunsetenv("VG_TEST_MPV_MSG_LEVEL");
    QVERIFY2(printed.isEmpty(), printed.left(400).constData());
    bool reported = false;
    for (const QString &message : loggedMessages) {
        QVERIFY2(!message.startsWith("other"), qPrintable(message));
        reported = reported || (message.startsWith("critical mpv [") || message.startsWith("warning mpv ["));
    }
    QVERIFY2(reported, qPrintable(loggedMessages.join('|')));
}

void TestMpv::playsInOrderAndShowsPicture()
{
    Viewer viewer(QSize(320, 240));
    QVERIFY(viewer.exposed());
    QTest::qWait(200);
    MPVController *player = viewer.player.get();
    SignalLog log(player);
    QSignalSpy durations(player, &MPVController::durationChanged);
    QSignalSpy positions(player, &MPVController::positionChanged);

    QVERIFY(player->open(video));
    QCOMPARE(log.log, QStringList({"videoPaused(0)", "stateChanged(0)"}));
    QCOMPARE(player->state(), MPVController::Playing);
    QVERIFY(waitLoaded(player));
    QCOMPARE(player->volume(), 100);

    QTRY_VERIFY(!durations.isEmpty());
    QVERIFY(qAbs(durations.last().at(0).toDouble() - 4.0) < 0.2);
    QTRY_VERIFY(positions.count() > 3 && positions.last().at(0).toDouble() > 0.3);

    QVERIFY(viewer.waitForColor({80, 60}, kTopLeft));
    QVERIFY(near(viewer.sample({240, 60}), kTopRight));
    QVERIFY(near(viewer.sample({80, 180}), kBottomLeft));
    QVERIFY(near(viewer.sample({240, 180}), kBottomRight));

    // A pause reported by the player: the state first, then the pause flag.
    log.log.clear();
    player->setPaused(true);
    QTRY_VERIFY(log.states().contains("videoPaused(1)"));
    QCOMPARE(log.states(), QStringList({"stateChanged(1)", "videoPaused(1)"}));
    QCOMPARE(player->state(), MPVController::Paused);
    const double pausedAt = player->position();
    QTest::qWait(300);
    QCOMPARE(player->position(), pausedAt);

    // Requests only ask the player: repeating one sends nothing and reports nothing.
    log.log.clear();
    player->setPaused(true);
    player->setState(MPVController::Paused);
    QTest::qWait(200);
    QVERIFY(log.states().isEmpty());

    player->pauseResume();
    QTRY_COMPARE(player->state(), MPVController::Playing);
    QCOMPARE(log.states(), QStringList({"stateChanged(0)", "videoPaused(0)"}));
    QCOMPARE(player->getPropertyInt("aid"), 1);

    // Stopping ends the file, but it is no failure, and no event reports a stop.
    QSignalSpy failed(player, &MPVController::videoFailed);
    player->stop();
    QTRY_COMPARE(player->decodedSize(), QSize(0, 0));
    QTest::qWait(200);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(player->state(), MPVController::Playing);
}

void TestMpv::settingsReachPlayer_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");
    QTest::newRow("volume") << "volume" << 37;
    QTest::newRow("mute") << "mute" << 1;
    QTest::newRow("brightness") << "brightness" << 20;
    QTest::newRow("contrast") << "contrast" << -30;
    QTest::newRow("saturation") << "saturation" << 45;
}

void TestMpv::settingsReachPlayer()
{
    QFETCH(QString, setting);
    QFETCH(int, value);
    MPVController player(1);
    if (setting == "volume") {
        player.setVolume(value);
        QCOMPARE(player.volume(), value);
        // The next file opens at the volume last given.
        QVERIFY(player.open(video));
        QVERIFY(waitLoaded(&player));
        QCOMPARE(player.volume(), value);
    } else if (setting == "mute") {
        QVERIFY(!player.isMuted());
        player.setMuted(true);
        QVERIFY(player.isMuted());
        player.setMuted(false);
        QVERIFY(!player.isMuted());
    } else {
        if (setting == "brightness")
            player.setBrightness(value);
        else if (setting == "contrast")
            player.setContrast(value);
        else
            player.setSaturation(value);
        QCOMPARE(player.getPropertyInt(setting.toLatin1().constData()), value);
    }
}

void TestMpv::pictureSettingsShow_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("mirrored across") << "hflip" << QSize(320, 240) << QPoint(80, 60) << kTopRight;
    QTest::newRow("mirrored upside down") << "vflip" << QSize(320, 240) << QPoint(80, 60) << kBottomLeft;
    QTest::newRow("no saturation") << "grey" << QSize(320, 240) << QPoint(80, 60) << QColor(76, 76, 76);
    QTest::newRow("default background") << "none" << QSize(480, 240) << QPoint(20, 120) << QColor(0x22, 0x22, 0x22);
    QTest::newRow("chosen background") << "background" << QSize(480, 240) << QPoint(20, 120) << QColor(0, 128, 255);
}

void TestMpv::pictureSettingsShow()
{
    QFETCH(QString, change);
    QFETCH(QSize, viewSize);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    Viewer viewer(viewSize);
    QVERIFY(viewer.exposed());
    MPVController *player = viewer.player.get();
    QVERIFY(player->open(video));
    QVERIFY(waitLoaded(player));
    const int centreX = viewSize.width() / 2;
    QVERIFY(viewer.waitForColor({centreX - 80, 60}, kTopLeft));

    if (change == "hflip" || change == "vflip")
        player->setMirror(change == "hflip", true);
    else if (change == "grey")
        player->setSaturation(-100);
    else if (change == "background")
        player->setBackgroundColor(expected);
    QVERIFY(viewer.waitForColor(at, expected));

    if (change == "hflip" || change == "vflip") {
        // Removing the filter brings the picture back.
        player->setMirror(change == "hflip", false);
        QVERIFY(viewer.waitForColor(at, kTopLeft));
    }
}

void TestMpv::loopsBetweenPoints()
{
    Viewer viewer(QSize(320, 240));
    QVERIFY(viewer.exposed());
    MPVController &player = *viewer.player;
    QVERIFY(player.open(video));
    QVERIFY(waitLoaded(&player));
    QCOMPARE(player.loopA(), 0.0);
    QCOMPARE(player.loopB(), 0.0);

    player.setLoopA(0.5);
    player.setLoopB(1.5);
    QCOMPARE(player.loopA(), 0.5);
    QCOMPARE(player.loopB(), 1.5);
    QCOMPARE(player.knownLoopA(), 0.5);
    QCOMPARE(player.knownLoopB(), 1.5);
    player.seek(0.5);
    // Reports from before the seek may still be on their way: count from the loop's start on.
    QTRY_VERIFY(player.position() >= 0.45 && player.position() < 1.6);
    QTest::qWait(50);

    QList<double> seen;
    connect(&player, &MPVController::positionChanged, &player, [&seen](double pos) { seen << pos; });
    QTest::qWait(2600);
    QVERIFY(seen.size() > 10);
    bool wrapped = false;
    for (int i = 0; i < seen.size(); ++i) {
        QVERIFY2(seen[i] > 0.4 && seen[i] < 1.6, qPrintable(QString::number(seen[i])));
        if (i > 0 && seen[i] < seen[i - 1] - 0.5)
            wrapped = true;
    }
    QVERIFY(wrapped);

    // Loading a file clears both points; the file it replaces ending is no failure.
    QSignalSpy failed(&player, &MPVController::videoFailed);
    QVERIFY(player.open(video));
    QVERIFY(waitLoaded(&player));
    QCOMPARE(player.loopA(), 0.0);
    QCOMPARE(player.loopB(), 0.0);
    QCOMPARE(player.knownLoopA(), 0.0);
    QCOMPARE(player.knownLoopB(), 0.0);
    QTest::qWait(200);
    QCOMPARE(failed.count(), 0);
}

void TestMpv::steps_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("paused") << true;
    QTest::newRow("playing") << false;
}

void TestMpv::steps()
{
    QFETCH(bool, paused);
    Viewer viewer(QSize(320, 240), paused ? 1 : 0);
    QVERIFY(viewer.exposed());
    MPVController &player = *viewer.player;
    QVERIFY(player.open(video));
    QVERIFY(waitLoaded(&player));
    QTRY_COMPARE(player.state(), paused ? MPVController::Paused : MPVController::Playing);
    // Playing moves on while the step is taken: allow for that.
    const double slack = paused ? 0.05 : 0.6;

    player.seek(1.0);
    QTRY_VERIFY(qAbs(player.position() - 1.0) < slack);
    double from = player.position();
    player.forwardStep();
    QTRY_VERIFY(player.position() - from > 2.0 - 0.05 && player.position() - from < 2.0 + slack);
    from = player.position();
    player.backStep();
    QTRY_VERIFY(from - player.position() > 2.0 - slack && from - player.position() < 2.0 + 0.05);
}

void TestMpv::videoSizeFollowsRotation()
{
    Viewer viewer(QSize(320, 240), 1);
    QVERIFY(viewer.exposed());
    MPVController &player = *viewer.player;
    QCOMPARE(player.videoSize(), QSize(0, 0)); // nothing loaded: nothing to read
    QCOMPARE(player.knownVideoSize(), QSize(0, 0));
    QVERIFY(player.open(rotatedVideo));
    QVERIFY(waitLoaded(&player));
    QCOMPARE(player.decodedSize(), QSize(320, 240));
    // Before a frame is out, the decoded size stands in; the turn applies either way.
    QTRY_VERIFY(player.videoRotate() == 90 || player.videoRotate() == 270);
    QCOMPARE(player.videoSize(), QSize(240, 320));
    // What painting uses comes from the player's reports, and says the same.
    QTRY_COMPARE(player.knownVideoSize(), QSize(240, 320));
    QTRY_COMPARE(player.knownVideoOutSize(), player.videoOutSize());
    QTRY_VERIFY(qAbs(player.knownDuration() - player.duration()) < 0.001 && player.knownDuration() > 3.9);
    QTRY_VERIFY(qAbs(player.knownPosition() - player.position()) < 0.001);
}

void TestMpv::videoSizeAtLoadIsTheNewFiles()
{
    // When the next file has loaded, its first picture may not be out yet: the video output
    // still reports the file before, and the size read then must be the new file's.
    Viewer viewer(QSize(320, 240), 1);
    QVERIFY(viewer.exposed());
    MPVController &player = *viewer.player;
    QSize atLoad;
    connect(&player, &MPVController::videoLoaded, this, [&] { atLoad = player.videoSize(); });
    const QString files[] = {video, rotatedVideo, video, rotatedVideo};
    const QSize sizes[] = {QSize(320, 240), QSize(240, 320), QSize(320, 240), QSize(240, 320)};
    for (int i = 0; i < 4; ++i) {
        atLoad = QSize();
        QVERIFY(player.open(files[i]));
        QVERIFY(waitLoaded(&player));
        QCOMPARE(atLoad, sizes[i]);
        QTRY_COMPARE(player.knownVideoSize(), sizes[i]);
        QCOMPARE(player.videoSize(), sizes[i]);
    }
}

void TestMpv::editorSetupOrderShowsPicture()
{
    // The editor's order: a view already on screen gets the video viewport, the scene and the
    // player, and only then opens the file.
    FrameScene scene(nullptr);
    scene.setSceneRect(0, 0, 320, 240);
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(320, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    std::unique_ptr<MPVController> player(new MPVController(0));
    auto *viewport = new MPVGLWidget(player.get());
    view.setViewport(viewport);
    view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view.setScene(&scene);
    scene.setPlayer(player.get());
    connect(player.get(), &MPVController::needUpdate, viewport, [viewport] { viewport->update(); });
    QVERIFY(player->open(video));
    QCoreApplication::processEvents();

    QVERIFY(waitForFramebufferColor(viewport, {240, 180}, kBottomRight));
    scene.setPlayer(nullptr);
}

void TestMpv::renderSetsUpOnceAndScales()
{
    // A plain GL widget: nothing has set rendering up before the first frame is drawn.
    MPVController player(0);
    FixedSizeRenderer widget(&player, QSize(100, 50), 1.5);
    widget.resize(200, 100);
    connect(&player, &MPVController::needUpdate, &widget, [&widget] { widget.update(); });
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.grabFramebuffer();
    QCOMPARE(MpvHooks::renderContextsCreated, 1);
    widget.makeCurrent();
    player.initializeGL(widget.context()); // set up already: nothing happens
    widget.doneCurrent();
    QCOMPARE(MpvHooks::renderContextsCreated, 1);

    QVERIFY(player.open(video));
    QVERIFY(waitLoaded(&player));
    // 100 x 50 at ratio 1.5 fills 150 x 75 pixels from the bottom left, upright.
    QImage image;
    QDeadlineTimer deadline(5000);
    do {
        QTest::qWait(50);
        image = widget.grabFramebuffer();
    } while (!deadline.hasExpired() && !near(image.pixelColor(30, 40), kTopLeft));
    QVERIFY2(near(image.pixelColor(30, 40), kTopLeft), qPrintable(describe(image.pixelColor(30, 40))));
    QVERIFY(near(image.pixelColor(120, 40), kTopRight));
    QVERIFY(near(image.pixelColor(30, 90), kBottomLeft));
    QVERIFY(near(image.pixelColor(120, 90), kBottomRight));
    QVERIFY(near(image.pixelColor(160, 50), FixedSizeRenderer::cleared));
    QVERIFY(near(image.pixelColor(30, 20), FixedSizeRenderer::cleared));
}

void TestMpv::renderSetupFailureIsReported()
{
    MpvHooks::failRenderContext = true;
    Viewer viewer(QSize(320, 240));
    QVERIFY(viewer.exposed());
    QCOMPARE(MpvHooks::renderContextsCreated, 1);

    // The viewport caught it; the user is told once the event loop runs again.
    QTRY_VERIFY(visibleMessageBox());
    QCOMPARE(visibleMessageBox()->informativeText(), QStringLiteral("failed to initialize mpv GL context"));

    // Playing and painting go on without a picture and without another attempt.
    QVERIFY(viewer.player->open(video));
    QVERIFY(waitLoaded(viewer.player.get()));
    for (int i = 0; i < 5; ++i) {
        viewer.viewport->update();
        QTest::qWait(30);
    }
    QCOMPARE(MpvHooks::renderContextsCreated, 1);
}

void TestMpv::teardown_data()
{
    QTest::addColumn<QString>("order");
    QTest::newRow("player first, no context current") << "player";
    QTest::newRow("player first, another context current") << "player-other";
    QTest::newRow("player deleted from its own signal") << "player-signal";
    QTest::newRow("viewport first") << "viewport";
}

void TestMpv::teardown()
{
    QFETCH(QString, order);
    auto viewer = std::make_unique<Viewer>(QSize(320, 240));
    QVERIFY(viewer->exposed());
    QVERIFY(viewer->player->open(video));
    QVERIFY(waitLoaded(viewer->player.get()));
    QVERIFY(viewer->waitForColor({80, 60}, kTopLeft));
    QOpenGLContext *viewportContext = viewer->viewport->context();

    QOffscreenSurface otherSurface;
    QOpenGLContext other;
    if (order == "player-other") {
        otherSurface.create();
        QVERIFY(other.create());
        QVERIFY(other.makeCurrent(&otherSurface));
    }

    if (order == "viewport") {
        // The view goes with its viewport; the frames keep coming while it does.
        viewer->view.setViewport(new QWidget);
        QVERIFY(MpvHooks::teardown.renderContextFreed);
        QCOMPARE(MpvHooks::teardown.currentAtFree, viewportContext);
        QVERIFY(!MpvHooks::teardown.updateCallbackSetAtFree);
        QTest::qWait(200);
        viewer->scene.setPlayer(nullptr);
        viewer->player.reset();
    } else if (order == "player-signal") {
        MPVController *player = viewer->player.release();
        FrameScene *scene = &viewer->scene;
        connect(player, &MPVController::positionChanged, player, [player, scene] {
            scene->setPlayer(nullptr);
            delete player;
        });
        QTRY_VERIFY(MpvHooks::teardown.playerDestroyed);
    } else {
        viewer->scene.setPlayer(nullptr);
        viewer->player.reset();
    }

    QVERIFY(MpvHooks::teardown.renderContextFreed);
    QVERIFY(MpvHooks::teardown.playerDestroyed);
    QVERIFY(!MpvHooks::teardown.renderContextAliveAtDestroy);
    QVERIFY(!MpvHooks::teardown.wakeupCallbackSetAtDestroy);
    QVERIFY(!MpvHooks::teardown.updateCallbackSetAtFree);
    if (order != "viewport")
        QCOMPARE(MpvHooks::teardown.currentAtFree, viewportContext);
    // Whatever was current before is current again. (Where Qt's painting or compositing ran just
    // before, it may have left a context of its own current: nothing to check there.)
    if (order == "player" || order == "player-other")
        QCOMPARE(QOpenGLContext::currentContext(), order == "player-other" ? &other : nullptr);
    if (order == "player-other")
        other.doneCurrent();

    QTest::qWait(200); // posted calls from libmpv's threads must not reach the deleted player
    viewer.reset();
}

int main(int argc, char **argv)
{
#ifdef __SANITIZE_ADDRESS__
    // Keep Mesa's software driver loaded to the end, so that the leak report can name (and the
    // suppressions skip) what the driver itself keeps.
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
#endif
    // Run under a user locale with a decimal comma, as a desktop user might: compile one into a
    // private folder when the locale sources are there, else use C.UTF-8 (also not "C").
    QTemporaryDir locales;
    const QString german = locales.filePath("de_DE.UTF-8");
    const QByteArray command = "localedef -i de_DE -f UTF-8 " + QFile::encodeName(german) + " >/dev/null 2>&1";
    if (locales.isValid() && std::system(command.constData()) >= 0 && QFileInfo::exists(german)) {
        qputenv("LOCPATH", QFile::encodeName(locales.path()));
        qputenv("LC_ALL", "de_DE.UTF-8");
    } else {
        qputenv("LC_ALL", "C.UTF-8");
    }
    QApplication app(argc, argv);
    TestMpv test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mpv.moc"
