/*
 * Drives the workflow's command queue from a bare recording window and checks which screen ends up
 * on top, which questions are asked and what is remembered in the settings. A test first scripts a
 * DialogDriver with the answers and files to give, then starts a command, then polls with the QTRY
 * macros, because commands and dialogs run through the event loop. Depth is the measure used
 * throughout: 1 is Home alone, 2 is Home with an editor over it, 0 is after quitting. The
 * remaining tests call the GIF and video probes directly and bound the memory used on sources with
 * huge claimed sizes. Sample media are made by command line tools in one folder that lasts for the
 * whole run.
 */
#include <QtTest>

#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>

#include "app/GifProbe.h"
#include "app/HomeAppliance.h"
#include "app/Settings.h"
#include "app/VideoProbe.h"
#include "app/Workflow.h"
#include "media/ImageAllocationLimit.h"
#include "tests/common/MemoryBounds.h"
#include "widgets/QToast.h"

#include "TestSupport.h"

namespace {
// Compared word for word with the toast's label, so a change of the notice in the program has to
// be made here too.
const char cannotOpen[] = "The current file cannot be opened. It is either damaged or unsupported.";
}

class tst_Workflow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAtHome();
    void opensTheGifEditorAfterProbing();
    void refusedLeaveDropsTheQueue();
    void acceptedLeaveRunsTheNextCommand();
    void photoEditorLeavesWithoutQuestion();
    void backToLevel_data();
    void backToLevel();
    void unknownCommandDiscardsTheRest();
    void unreadableGifGivesTheNotice();
    void commandsArrivingDuringADialogWait();
    void quitAsksOnceInAnEditor();
    void opensVideoAfterProbing();
    void gifProbe();
    void videoProbe_data();
    void videoProbe();
    void videoProbeSizeLimit_data();
    void videoProbeSizeLimit();
    void hostileSourcesGiveTheNotice_data();
    void hostileSourcesGiveTheNotice();

private:
    QString makeGif(const QString &name);
    QString makeVideo(const QString &name, const QStringList &extra = {});
    void openGif(DialogDriver &driver);

    // Shared by all tests of the run. The make functions reuse a file already in it, so a name
    // must stand for one content.
    QTemporaryDir media;
    // Both are made in init() and deleted in cleanup(); quitAsksOnceInAnEditor() also replaces the
    // workflow midway.
    RecordingContainer *window = nullptr;
    Workflow *workflow = nullptr;
};

void tst_Workflow::initTestCase()
{
    QVERIFY(media.isValid());
}

// Qt Test calls this before each test function and each data row, so depth, queued commands and
// toasts of one case do not reach the next.
void tst_Workflow::init()
{
    window = new RecordingContainer;
    window->resize(800, 600);
    window->show();
    workflow = new Workflow(window, nullptr);
}

void tst_Workflow::cleanup()
{
    // The workflow was given the window, so it goes first, while the window still exists. The
    // check after it makes sure the destructor clears the global instance, which the next init()
    // sets anew.
    delete workflow;
    QVERIFY(!Workflow::instance());
    delete window;
}

// Three one-colour frames give the values gifProbe() expects: a delay of 10 hundredths of a second
// is 100 ms, and gifsicle rewrites the file in place with a loop count of 3. The second tool runs
// only if the first succeeded.
QString tst_Workflow::makeGif(const QString &name)
{
    const QString path = media.filePath(name);
    if (!QFile::exists(path))
        runTool(QStringLiteral("convert"),
                {QStringLiteral("-size"), QStringLiteral("16x12"), QStringLiteral("-delay"),
                 QStringLiteral("10"), QStringLiteral("xc:red"), QStringLiteral("xc:blue"),
                 QStringLiteral("xc:green"), path})
            && runTool(QStringLiteral("gifsicle"),
                       {QStringLiteral("-b"), QStringLiteral("--loopcount=3"), path});
    return path;
}

// Two seconds at 10 frames per second make the 20 frames that videoProbe() counts. Output options
// in `extra` are applied in a second step, on a copy of the plain clip.
QString tst_Workflow::makeVideo(const QString &name, const QStringList &extra)
{
    const QString path = media.filePath(name);
    // The name alone decides whether a file is reused; the same name with another `extra` would
    // return the earlier clip.
    if (!QFile::exists(path)) {
        QStringList args = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                            QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("testsrc=size=64x48:rate=10"), QStringLiteral("-t"),
                            QStringLiteral("2"), QStringLiteral("-pix_fmt"),
                            QStringLiteral("yuv420p")};
        if (extra.isEmpty()) {
            runTool(QStringLiteral("ffmpeg"), args << path);
        } else {
            // Stream metadata such as the rotation survives a remux.
            const QString plain = makeVideo(QStringLiteral("plain-") + name);
            runTool(QStringLiteral("ffmpeg"), QStringList({QStringLiteral("-v"), QStringLiteral("error"),
                    QStringLiteral("-i"), plain, QStringLiteral("-c"), QStringLiteral("copy")})
                    << extra << path);
        }
    }
    return path;
}

// Leaves the GIF editor open at depth 2 and one "file dialog" entry in driver.seen, which the
// callers allow for when they count or skip entries. A failed wait returns from this helper, not
// from the calling test.
void tst_Workflow::openGif(DialogDriver &driver)
{
    driver.chooseFile(makeGif(QStringLiteral("three.gif")));
    workflow->startGifEditor();
    QTRY_COMPARE(workflow->depth(), 2);
    QTRY_VERIFY(driver.done());
}

void tst_Workflow::startsAtHome()
{
    QCOMPARE(Workflow::instance(), workflow);
    QCOMPARE(workflow->depth(), 1);
    QVERIFY(dynamic_cast<HomeAppliance *>(workflow->top()));
    QCOMPARE(workflow->currentTitle(), QStringLiteral("Home"));
    QVERIFY(window->content);
    QVERIFY(!workflow->forwardCommand(3));
}

void tst_Workflow::opensTheGifEditorAfterProbing()
{
    DialogDriver driver;
    // Set up before the editor opens, so the count of 1 covers the whole step from Home to the
    // editor, probing included.
    QSignalSpy changed(workflow, &Workflow::applianceChanged);
    openGif(driver);
    QCOMPARE(workflow->top()->name(), QStringLiteral("GIF Editor"));
    QCOMPARE(window->titles.last(), QStringLiteral("GIF Editor"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(Settings::instance()->gif2gifDir(), media.path());
    QCOMPARE(workflow->queuedCommands(), 0);
}

void tst_Workflow::refusedLeaveDropsTheQueue()
{
    DialogDriver driver;
    openGif(driver);
    // Home tile "Video to GIF" while the GIF editor is open: [0, 2].
    driver.answer(QMessageBox::Cancel);
    workflow->startVideoGif();
    QTRY_VERIFY(driver.done());
    // Nothing signals that a command did not run, so a wrongly kept one gets time to show itself
    // before the checks.
    QTest::qWait(100);
    QCOMPARE(driver.seen.last(), QStringLiteral("Do you want to leave?"));
    QCOMPARE(driver.defaults.last(), QMessageBox::Yes);
    QCOMPARE(workflow->depth(), 2);
    QCOMPARE(workflow->queuedCommands(), 0);
    // No video dialog was opened.
    QCOMPARE(driver.seen.count(QStringLiteral("file dialog")), 1);
}

void tst_Workflow::acceptedLeaveRunsTheNextCommand()
{
    DialogDriver driver;
    openGif(driver);
    driver.answer(QMessageBox::Yes);
    driver.cancelFileDialog();
    workflow->startVideoGif();
    QTRY_VERIFY(driver.done());
    // mid(1) skips the file dialog of openGif(). The order matters: the question comes first, and
    // the video dialog only after the Yes.
    QCOMPARE(driver.seen.mid(1), QStringList({QStringLiteral("Do you want to leave?"),
                                              QStringLiteral("file dialog")}));
    QCOMPARE(workflow->depth(), 1);
    QVERIFY(dynamic_cast<HomeAppliance *>(workflow->top()));
    // The home screen is attached again.
    QCOMPARE(window->titles.last(), QString());
}

void tst_Workflow::photoEditorLeavesWithoutQuestion()
{
    DialogDriver driver;
    workflow->startPhotosGif();
    QTRY_COMPARE(workflow->depth(), 2);
    QCOMPARE(workflow->top()->name(), QStringLiteral("Photo to GIF"));
    workflow->goBack();
    QTRY_COMPARE(workflow->depth(), 1);
    // No answer was scripted either; an empty list shows that leaving this editor asked nothing.
    QVERIFY(driver.seen.isEmpty());
}

// Command 0 goes back to the level it carries. Each row starts at depth 2: level 5 lies above that
// and changes nothing, while -3 and an invalid value both end at Home, depth 1.
void tst_Workflow::backToLevel_data()
{
    QTest::addColumn<QVariant>("level");
    QTest::addColumn<int>("depth");
    QTest::newRow("5 does nothing") << QVariant(5) << 2;
    QTest::newRow("-3 acts as 1") << QVariant(-3) << 1;
    QTest::newRow("invalid acts as 1") << QVariant() << 1;
    QTest::newRow("uint") << QVariant(uint(1)) << 1;
}

void tst_Workflow::backToLevel()
{
    QFETCH(QVariant, level);
    QFETCH(int, depth);
    DialogDriver driver;
    openGif(driver);
    // A row that stays at depth 2 leaves no editor, so no question is expected and none is
    // scripted.
    if (depth == 1)
        driver.answer(QMessageBox::Yes);
    workflow->enqueueCommand({0, level});
    QTRY_COMPARE(workflow->queuedCommands(), 0);
    QTRY_COMPARE(workflow->depth(), depth);
    QTRY_VERIFY(driver.done());
}

void tst_Workflow::unknownCommandDiscardsTheRest()
{
    workflow->enqueueCommand({7, QVariant()});
    // Command 1 opens the photo editor, so depth 2 would betray that it outlived the unknown
    // command 7 before it.
    workflow->enqueueCommand({1, QVariant()});
    QTRY_COMPARE(workflow->queuedCommands(), 0);
    QTest::qWait(50);
    QCOMPARE(workflow->depth(), 1);
}

void tst_Workflow::unreadableGifGivesTheNotice()
{
    // A folder apart from `media`, so the last check cannot pass on a path remembered by an
    // earlier test.
    QTemporaryDir folder;
    const QString fake = folder.filePath(QStringLiteral("not-a.gif"));
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is plain text, not a picture");
    file.close();

    DialogDriver driver;
    driver.chooseFile(fake);
    workflow->startGifEditor();
    QTRY_VERIFY(driver.done());
    QToast *toast = nullptr;
    // The assignment sits inside the condition so that every retry searches again; the toast may
    // appear some time after the dialog has closed.
    QTRY_VERIFY((toast = window->findChild<QToast *>()));
    auto *label = qobject_cast<QLabel *>(toast->contentWidget());
    QVERIFY(label);
    QCOMPARE(label->text(), QString::fromLatin1(cannotOpen));
    QCOMPARE(toast->durationMs(), 1000);
    QCOMPARE(workflow->depth(), 1);
    // The folder is remembered all the same.
    QCOMPARE(Settings::instance()->gif2gifDir(), folder.path());
}

void tst_Workflow::commandsArrivingDuringADialogWait()
{
    DialogDriver driver;
    openGif(driver);
    // While the leave question waits, another request arrives; the running pass takes it after
    // the answer, in order.
    driver.answer(QMessageBox::Yes, [this] { workflow->enqueueCommand({1, QVariant()}); });
    workflow->goBack();
    QTRY_VERIFY(driver.done());
    QTRY_COMPARE(workflow->depth(), 2);
    // The depth goes from 2 to 1 and back to 2, so it cannot tell the new editor from the old one.
    // The name does.
    QCOMPARE(workflow->top()->name(), QStringLiteral("Photo to GIF"));
    QCOMPARE(workflow->queuedCommands(), 0);
}

void tst_Workflow::quitAsksOnceInAnEditor()
{
    {
        // Confined to its own scope, so this driver is gone before the next one starts to answer
        // dialogs.
        DialogDriver watcher;
        QVERIFY(workflow->quit()); // home only: no question
        QCOMPARE(workflow->depth(), 0);
        QVERIFY(watcher.seen.isEmpty());
    }
    // Quitting emptied the workflow to depth 0, so the second half needs a fresh one. cleanup()
    // deletes whichever is current.
    delete workflow;
    workflow = new Workflow(window, nullptr);
    // Taken while Home is still on top; once the GIF editor opens, top() returns the editor.
    PlugGui::AbstractAppliance *home = workflow->top();
    DialogDriver driver;
    openGif(driver);
    driver.answer(QMessageBox::Cancel);
    QVERIFY(!workflow->quit());
    QCOMPARE(workflow->depth(), 2);
    QCOMPARE(driver.seen.last(), QStringLiteral("Are you sure you want to quit?"));
    QCOMPARE(driver.defaults.last(), QMessageBox::Cancel);

    // Created after the refused quit, so it counts the accepted one alone: going from depth 2 to 0
    // gives a single signal, and it carries Home.
    QSignalSpy changed(workflow, &Workflow::applianceChanged);
    driver.answer(QMessageBox::Yes);
    QVERIFY(workflow->quit());
    QCOMPARE(workflow->depth(), 0);
    // Asked once: no leave question on this path.
    QCOMPARE(driver.seen.count(QStringLiteral("Do you want to leave?")), 0);
    QCOMPARE(changed.size(), 1);
    // Compared by address only: the home appliance is gone by now.
    QCOMPARE(changed.last().first().value<PlugGui::AbstractAppliance *>(), home);
}

void tst_Workflow::opensVideoAfterProbing()
{
    DialogDriver driver;
    driver.chooseFile(makeVideo(QStringLiteral("clip.mp4")));
    workflow->startVideoGif();
    QTRY_COMPARE(workflow->depth(), 2);
    QCOMPARE(workflow->top()->name(), QStringLiteral("Video to GIF"));
    QCOMPARE(Settings::instance()->videoDir(), media.path());

    // A file that is no video gives the notice.
    driver.answer(QMessageBox::Yes);
    const QString text = media.filePath(QStringLiteral("notes.mp4"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("nothing to see");
    file.close();
    driver.chooseFile(text);
    workflow->startVideoGif();
    QTRY_VERIFY(driver.done());
    QTRY_VERIFY(window->findChild<QToast *>());
    QCOMPARE(workflow->depth(), 1);
}

void tst_Workflow::gifProbe()
{
    BaseAnimationInfo info;
    QVERIFY(probeGif(makeGif(QStringLiteral("three.gif")), &info));
    QCOMPARE(info.size, QSize(16, 12));
    QCOMPARE(info.frameCount, qint64(3));
    QCOMPARE(info.loopCount, 3);
    QCOMPARE(info.delay, 100);

    BaseAnimationInfo untouched;
    QVERIFY(!probeGif(media.filePath(QStringLiteral("missing.gif")), &untouched));
    // A default QSize is -1 x -1, so this shows that a failed probe left the caller's structure as
    // it was.
    QCOMPARE(untouched.size, QSize(-1, -1));
}

void tst_Workflow::videoProbe_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<int>("orientation");
    QTest::newRow("plain") << QStringList() << 0;
    QTest::newRow("rotated") << QStringList({QStringLiteral("-metadata:s:v:0"),
                                              QStringLiteral("rotate=90")})
                             << 90;
}

void tst_Workflow::videoProbe()
{
    QFETCH(QStringList, extra);
    QFETCH(int, orientation);
    // The orientation in the name keeps the plain and the rotated clip apart, as makeVideo()
    // reuses files by name.
    const QString path = makeVideo(QStringLiteral("probe-%1.mp4").arg(orientation), extra);
    tagBaseVideoInfo info;
    QVERIFY(probeVideo(path, &info));
    // The stored frame size, not turned by the orientation.
    QCOMPARE(info.size, QSize(64, 48));
    QCOMPARE(info.width, 64);
    QCOMPARE(info.height, 48);
    // The sign depends on the direction of turning, so -90 and 90 both pass.
    QCOMPARE(qAbs(info.orientation), orientation);
    QCOMPARE(info.frameCount, qint64(20));
    QVERIFY(qAbs(info.duration - 2.0) < 0.05);
    QVERIFY(qAbs(info.fps - 10.0) < 0.001);

    tagBaseVideoInfo untouched;
    QVERIFY(!probeVideo(media.filePath(QStringLiteral("missing.mp4")), &untouched));
    QCOMPARE(untouched.width, -1);
}

void tst_Workflow::videoProbeSizeLimit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("opened");
    // One width at 8192 and one 16 pixels wider. The expected result is worked out from
    // kMaxVideoSide, so the rows follow that constant if it changes.
    for (const int width : {8192, 8208}) {
        const QString path = media.filePath(QStringLiteral("wide-%1.mp4").arg(width));
        QVERIFY(runTool(QStringLiteral("ffmpeg"),
                        {"-v", "error", "-f", "lavfi", "-i", QStringLiteral("color=c=gray:size=%1x16:rate=10").arg(width),
                         "-frames:v", "2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path}));
        QTest::addRow("%d x 16", width) << path << (width <= kMaxVideoSide);
    }
    QTest::newRow("header claims 16000 x 16000")
        << QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/data/header-claims-16000x16000.mp4") << false;
}

void tst_Workflow::videoProbeSizeLimit()
{
    QFETCH(QString, path);
    QFETCH(bool, opened);
    // Read before the peak is reset, as the growth below is the new peak less this starting value.
    const qint64 before = membound::residentMb();
    QVERIFY(membound::resetPeak());
    tagBaseVideoInfo info;
    QCOMPARE(probeVideo(path, &info), opened);
    if (!opened) {
        QCOMPARE(info.width, -1);
        // Refused from the container's header, before a frame of the claimed size is decoded.
        const qint64 grown = membound::peakMb() - before;
        // One 4:2:0 frame of 16000 x 16000 takes 16000 * 16000 * 1.5 = 384 million bytes, far over
        // this bound, so decoding even one would fail the test.
        QVERIFY2(grown < 100, qPrintable(QStringLiteral("%1 MB more at the peak").arg(grown)));
    }
}

void tst_Workflow::hostileSourcesGiveTheNotice_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("video");
    const QString data = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/data/");
    QTest::newRow("Video to GIF: header claims 16000 x 16000")
        << data + QStringLiteral("header-claims-16000x16000.mp4") << true;
    // At 4 bytes a pixel this screen would need 8193 * 20993 * 4 bytes, about 688 million, more
    // than twice the 300 MB allowed below.
    QTest::newRow("GIF Editor: 54-byte GIF on an 8193 x 20993 screen")
        << data + QStringLiteral("gif-runaway-memory.gif") << false;
}

// From Home, a source that claims frames of gigabytes is refused with the usual notice, quickly
// and without that memory; the user stays at Home.
void tst_Workflow::hostileSourcesGiveTheNotice()
{
    QFETCH(QString, path);
    QFETCH(bool, video);
    // The limit holds for the whole process, so the old value is kept to be restored after the
    // measurement.
    const int oldLimit = QImageReader::allocationLimit();
    initImageAllocationLimit();
    const qint64 before = membound::residentMb();
    QVERIFY(membound::resetPeak());
    QElapsedTimer clock;
    clock.start();

    DialogDriver driver;
    driver.chooseFile(path);
    if (video)
        workflow->startVideoGif();
    else
        workflow->startGifEditor();
    QTRY_VERIFY(driver.done());
    QToast *toast = nullptr;
    QTRY_VERIFY((toast = window->findChild<QToast *>()));
    const qint64 ms = clock.elapsed();
    const qint64 grown = membound::peakMb() - before;
    // Put back before the comparisons below, since a failing one returns from the test at once.
    QImageReader::setAllocationLimit(oldLimit);

    auto *label = qobject_cast<QLabel *>(toast->contentWidget());
    QVERIFY(label);
    QCOMPARE(label->text(), QString::fromLatin1(cannotOpen));
    QCOMPARE(workflow->depth(), 1);
    QVERIFY2(ms < 10000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QVERIFY2(grown < 300, qPrintable(QStringLiteral("%1 MB more at the peak").arg(grown)));
}

// Lets other code create the test without seeing its class, which is declared in this source
// alone. The object has no parent, so it belongs to the caller.
QObject *createWorkflowTest()
{
    return new tst_Workflow;
}

#include "tst_workflow.moc"
