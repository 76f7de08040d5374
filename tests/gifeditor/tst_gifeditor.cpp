/*
 * Drives the GIF editor through a real main window, as a user would, and then checks the exported
 * files with gifsicle and with Qt's own reader. Test GIFs are generated with one known colour per
 * frame, so a colour read from the canvas or from an exported file tells which source frame it is.
 * A test opens its GIF from the Home screen, types and clicks in the controls, starts an export
 * and waits for both the dialogs and the run to end before it reads the result. Answers for
 * dialogs must be queued in a DialogDriver before the click that brings the dialog up. The window
 * is made anew around every test function and data row, while the temporary folder and the
 * settings carry over from one to the next.
 */
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>

#include "app/HomeAppliance.h"
#include "app/HomeLabel.h"
#include "app/HomeScene.h"
#include "app/MainWindow.h"
#include "app/SceneView.h"
#include "app/Settings.h"
#include "app/Workflow.h"
#include "appliances/GifAppliance.h"
#include "canvas/Canvas.h"
#include "tests/common/MemoryBounds.h"
#include "media/AnimationController.h"
#include "media/GIFEncoder.h"
#include "widgets/FinetuneWidget.h"
#include "widgets/QDoubleSlider.h"
#include "widgets/TrianglePopupWidget.h"

#include "tests/app/TestSupport.h"
#include "tests/common/GifsicleInfo.h"

namespace {

// Frame i: a saturated colour of its own with a white marker in the top-left corner.
const QColor frameColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow,
                               Qt::cyan, Qt::magenta, QColor(255, 128, 0), QColor(128, 0, 255)};

// The frames of a GIF as Qt decodes them; frames and delays have the same length, and delays.at(i)
// belongs to frames.at(i), in milliseconds.
struct ReadBack
{
    QList<QImage> frames;
    QList<int> delays;
    int loop = -2;
};

// Reads until read() fails, so a file damaged half way gives the frames before the damage and no
// error. Callers therefore compare the number of frames with what they expect.
ReadBack readWithQt(const QString &path)
{
    ReadBack r;
    QImageReader reader(path, "gif");
    r.loop = reader.loopCount();
    QImage image;
    while (reader.read(&image)) {
        // RGB32 has no alpha, so the pixel colours compared later are opaque whatever format the
        // reader chose.
        r.frames << image.convertToFormat(QImage::Format_RGB32);
        r.delays << reader.nextImageDelay();
    }
    return r;
}

// Which of the saturated colours a pixel is closest to.
int closestColour(const QColor &c)
{
    // The distance is the sum of the three channel differences, at most 765, so the result is in
    // 0..7; on a tie the lower index wins. For example (250, 120, 10) is 135 from red and 23 from
    // (255, 128, 0), which gives 6. White is 255 from yellow, cyan and magenta alike and would be
    // taken for yellow, 3, so callers must sample outside the white marker. Frame 8 has the colour
    // of frame 0: longer GIFs need the frame number modulo 8.
    int best = -1, bestDistance = INT_MAX;
    for (int i = 0; i < 8; ++i) {
        const QColor &f = frameColours[i];
        const int d = qAbs(f.red() - c.red()) + qAbs(f.green() - c.green()) + qAbs(f.blue() - c.blue());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Each of the frame colours has a channel at 0, so none of them can pass for white, while a white
// that palette or compression shifted a little still does.
bool isWhite(const QColor &c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

// Searches the whole tree below parent by object name. The name and the type must both match,
// since callers use the pointer at once. Where a name may occur in several widgets, the search has
// to start from the one meant, as for valueSpinBox inside qualityWidget.
template<typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a partner ending in _data
// once for each row of it. The helpers are kept out of the slots section, or they would be run as
// tests too.
class tst_GifEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editsAndExportsAsAsked();
    void damagedGifIsReported();
    void hugeScreenGifIsRefused();
    void loopCountAsInTheFile_data();
    void loopCountAsInTheFile();
    void outputSize_data();
    void outputSize();
    void leavingAsks();
    void cancelLeavesAShorterGif();
    void cancelIsDisabledWhileCompressing();
    void failedExportKeepsTheTarget_data();
    void failedExportKeepsTheTarget();
    void unwritableFolderIsReported();
    void ownTimingKeepsEveryDelay_data();
    void ownTimingKeepsEveryDelay();
    void previewPlaysAtTheRateShown_data();
    void previewPlaysAtTheRateShown();
    void stepsOneFrameFromTheOneShown_data();
    void stepsOneFrameFromTheOneShown();
    void previewPlaysInTheExportedDirection();
    void readOutsMatchWhatIsShown();
    void previewKeepsTheFileRate_data();
    void previewKeepsTheFileRate();
    void cancelKeepsTheFramesShown_data();
    void cancelKeepsTheFramesShown();

private:
    // Frames of 100 ms each, or of the delays given; gifsicle options are applied afterwards.
    QString makeGif(const QString &name, QSize size, int frames, const QStringList &gifsicle = {},
                    const QList<int> &delaysCs = {});
    QString makeNoiseGif(const QString &name, QSize size, int frames);
    GifAppliance *openEditor(const QString &gif);
    QString exportTo(const QString &path, DialogDriver &driver);
    // The source frame the canvas shows now, by its colour.
    int frameOnCanvas(GifAppliance *editor);
    // The frame the read-out shows, counted from the GIF's first.
    int frameInReadOut();
    void closePopups();
    // Calls act with the export's progress dialog each time its value changes, from the
    // moment the dialog shows until the run has ended.
    void watchProgress(const std::function<void(QProgressDialog *, int)> &act);

    // Shared by the tests of the run and removed with this object. A test that makes a file of a
    // name used before writes over it, so no test may count on a file left by another.
    QTemporaryDir media;
    MainWindow *window = nullptr;
};

void tst_GifEditor::initTestCase()
{
    QVERIFY(media.isValid());
    // makeGif() runs gifsicle to alter its files. A failure here ends the run before the first
    // test, instead of one puzzling failure per test.
    QVERIFY2(!QStandardPaths::findExecutable("gifsicle").isEmpty(), "gifsicle is needed");
}

void tst_GifEditor::init()
{
    QVERIFY(showNewMainWindow(window));
    QVERIFY(Workflow::instance());
}

void tst_GifEditor::cleanup()
{
    // This also runs after a failed test, which may have left popups open, so they are closed
    // while the window still exists. The last check makes sure that the workflow went away with
    // the window and the next init() starts from nothing.
    closePopups();
    delete window;
    window = nullptr;
    QVERIFY(!Workflow::instance());
}

void tst_GifEditor::closePopups()
{
    // activePopupWidget() gives just the topmost popup, and the first editor shows two hints at
    // once, hence the loop.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Gives the path in the temporary folder, or an empty string when encoding or gifsicle failed.
QString tst_GifEditor::makeGif(const QString &name, QSize size, int frames, const QStringList &gifsicle,
                               const QList<int> &delaysCs)
{
    const QString path = media.filePath(name);
    GIFEncoder encoder;
    if (encoder.open(size.width(), size.height(), 100, 0, path) != 0)
        return QString();
    // The encoder takes the moment at which a frame starts, not how long it lasts. With delays of
    // 30, 70 and 150 hundredths the frames start at 0, 0.3 and 1.0 s, and the end time of 2.5 s is
    // what gives the last frame its 150.
    double time = 0.0;
    for (int i = 0; i < frames; ++i) {
        QImage frame(size, QImage::Format_ARGB32);
        frame.fill(frameColours[i % 8]);
        QPainter p(&frame);
        // The marker covers a quarter of the width and of the height, 40x30 on a 160x120 frame.
        // Being off centre, it shows whether a frame was turned or mirrored, which the plain
        // colour cannot.
        p.fillRect(QRect(0, 0, size.width() / 4, size.height() / 4), Qt::white);
        // The painter has to let go of the image before the encoder gets it.
        p.end();
        encoder.addFrame(unsigned(i), frame, Qt::black, time);
        time += i < delaysCs.size() ? delaysCs.at(i) / 100.0 : 0.1;
    }
    encoder.setEndTime(time);
    if (encoder.finish() != 0)
        return QString();
    // With -b gifsicle changes the file in place. An option such as --delay=1 replaces the delays
    // the encoder wrote.
    if (!gifsicle.isEmpty() && !runTool(QStringLiteral("gifsicle"), QStringList{QStringLiteral("-b")} << gifsicle << path))
        return QString();
    return path;
}

// Random pixels hardly compress, which makes exports slow enough to be cancelled half way and
// files large enough to hit a size limit. The frames carry no colour code, so the tests that use
// these GIFs look at counts and bytes, not at colours. An empty string means failure.
QString tst_GifEditor::makeNoiseGif(const QString &name, QSize size, int frames)
{
    const QString path = media.filePath(name);
    GIFEncoder encoder;
    if (encoder.open(size.width(), size.height(), 100, 0, path) != 0)
        return QString();
    // The fixed seed gives the same noise in each run.
    QRandomGenerator random(7);
    for (int i = 0; i < frames; ++i) {
        QImage frame(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            // ARGB32 keeps one 32-bit value per pixel, so a line can be written as quint32; the
            // top byte is set to 0xff to make the random pixel opaque.
            auto *line = reinterpret_cast<quint32 *>(frame.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = random.generate() | 0xff000000u;
        }
        encoder.addFrame(unsigned(i), frame, Qt::black, i * 0.05);
    }
    return encoder.finish() == 0 ? path : QString();
}

// Works from the Home screen alone and gives null when something else is on top, when the click
// missed the tile or when no editor came up within ten seconds.
GifAppliance *tst_GifEditor::openEditor(const QString &gif)
{
    auto *home = dynamic_cast<HomeAppliance *>(Workflow::instance()->top());
    if (!home)
        return nullptr;
    // The file is queued before the click, because the click itself leads to the file dialog.
    DialogDriver driver;
    driver.chooseFile(gif);
    // The third tile is "GIF Editor".
    QSignalSpy tileClicked(home->homeScene(), &HomeScene::startGifEditor);
    auto *tile = static_cast<HomeLabel *>(home->homeScene()->tileItems().at(2));
    // The tile lives in scene coordinates and the click needs those of the viewport, which is the
    // widget that receives a graphics view's mouse events.
    const QPoint at = home->sceneView()->mapFromScene(tile->sceneBoundingRect().center());
    QTest::mouseClick(home->sceneView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (tileClicked.count() != 1)
        return nullptr;
    (void)QTest::qWaitFor([&] { return driver.done() && dynamic_cast<GifAppliance *>(Workflow::instance()->top()); },
                          10000);
    // The outcome of the wait is not looked at: whatever is on top now decides, and a cast that
    // fails gives the caller null.
    return dynamic_cast<GifAppliance *>(Workflow::instance()->top());
}

// Starts the export and does not wait for it. The driver is the caller's because it must live
// until the dialogs are answered; callers wait for driver.done() and for isExporting() to turn
// false before they read the file. The path is handed back unchanged for convenience.
QString tst_GifEditor::exportTo(const QString &path, DialogDriver &driver)
{
    driver.chooseFile(path);
    QTest::mouseClick(child<QPushButton>(window, "createButn"), Qt::LeftButton);
    return path;
}

int tst_GifEditor::frameOnCanvas(GifAppliance *editor)
{
    QWidget *viewport = editor->sceneView()->viewport();
    // grab() paints the viewport afresh, so the picture shows the present state even when a
    // repaint is still pending. The point sampled is half way across and three quarters down: (32,
    // 36) on a 64x48 scene, whose marker ends at 16x12.
    const QImage shot = viewport->grab().toImage();
    // Below the white marker of the frame's top-left quarter.
    const QPointF at = editor->sceneView()->mapFromScene(editor->scene()->sceneRect().center()
                                                         + QPointF(0, editor->scene()->sceneRect().height() / 4));
    return closestColour(shot.pixelColor(at.toPoint()));
}

int tst_GifEditor::frameInReadOut()
{
    // Both numbers count from 1, the label within the trimmed range and the box within the GIF, so
    // 2 is taken off to get a frame counted from 0. Position 2 in a range that starts at 3 is 2 +
    // 3 - 2 = 3, the GIF's fourth frame.
    return child<QLabel>(window, "positionLabel")->text().toInt() + child<QSpinBox>(window, "startSpinBox")->value() - 2;
}

void tst_GifEditor::editsAndExportsAsAsked()
{
    // The setting outlives the window, so the other tests turn it off themselves: a hint is a
    // popup and would catch the clicks meant for the controls.
    Settings::instance()->setGif2gifFirst(true);
    const QString gif = makeGif(QStringLiteral("eight.gif"), QSize(160, 120), 8);
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    // The first editor shows the two trim hints once.
    QTRY_COMPARE(window->findChildren<TrianglePopupWidget *>().size(), 2);
    QCOMPARE(Settings::instance()->gif2gifFirst(), false);
    closePopups();

    // The preview plays.
    auto *position = child<QLabel>(window, "positionLabel");
    QTRY_VERIFY(position->text() != QLatin1String("1"));

    typeInto(child<QSpinBox>(window, "startSpinBox"), QStringLiteral("2"));
    typeInto(child<QSpinBox>(window, "endSpinBox"), QStringLiteral("5"));
    QCOMPARE(child<QLabel>(window, "trimLabel")->text(), QStringLiteral("4"));

    auto *rate = child<QComboBox>(window, "rateComboBox");
    // Entry 1 is the custom rate, which brings up the box typed into below; entry 0 keeps the
    // GIF's own timing.
    rate->setCurrentIndex(1);
    auto *frameRate = child<QComboBox>(window, "framerateComboBox");
    QVERIFY(frameRate->isVisible());
    typeInto(frameRate->lineEdit(), QStringLiteral("10"));

    QVERIFY(child<QCheckBox>(window, "scaleCheck")->isChecked());
    // With the proportions kept, the height follows the width: 80 x 120 / 160 = 60.
    typeInto(child<QSpinBox>(window, "widthSpinBox"), QStringLiteral("80"));
    QCOMPARE(child<QSpinBox>(window, "heightSpinBox")->value(), 60);
    QCOMPARE(child<QPushButton>(window, "sizeButn")->text(), QStringLiteral("Custom"));

    typeInto(child<QSpinBox>(child<QWidget>(window, "qualityWidget"), "valueSpinBox"), QStringLiteral("70"));
    typeInto(child<QLineEdit>(window, "loopLineEdit"), QStringLiteral("3"));
    QTest::mouseClick(child<QRadioButton>(window, "reverseRadio"), Qt::LeftButton);
    // A quarter turn swaps the sides of the output, so 80x60 becomes 60x80 in the boxes.
    actionNamed(child<QToolButton>(window, "bRotate")->menu(), QString::fromUtf8("90°"))->trigger();
    QCOMPARE(child<QSpinBox>(window, "widthSpinBox")->value(), 60);
    QCOMPARE(child<QSpinBox>(window, "heightSpinBox")->value(), 80);
    actionNamed(child<QToolButton>(window, "bMirror")->menu(), QStringLiteral("Flip Horizontal"))->trigger();
    typeInto(child<QSpinBox>(window, "saturationSpinBox"), QStringLiteral("50"));

    auto *canvas = qobject_cast<Canvas *>(editor->scene());
    QVERIFY(canvas);
    QTest::mouseClick(child<QToolButton>(window, "bText"), Qt::LeftButton);
    QCOMPARE(canvas->contents().size(), 2);
    // The new text is selected: the right bar shows its panel instead of the editor's sections.
    QTRY_VERIFY(!child<QWidget>(window, "propertiesBox")->isHidden());
    QVERIFY(child<QWidget>(window, "canvasPropertiesBox")->isHidden());
    // The scene has the size of the output, so this rectangle can be used directly as pixels of
    // the exported frames. It is cut to the 60x80 picture because pixelColor() must not be asked
    // for a point outside.
    const QRect textRect = canvas->contents().last()->sceneBoundingRect().toAlignedRect() & QRect(0, 0, 60, 80);
    QVERIFY(!textRect.isEmpty());

    const GifExportInfo &job = editor->exportInfo();
    // The boxes count from 1 and the job from 0: frames 2 to 5 are 1 to 4 here, both ends
    // included.
    QCOMPARE(job.startFrame, 1);
    QCOMPARE(job.endFrame, 4);
    QVERIFY(!job.sourceTiming);
    // The expected value passes through float as well. 0.1f differs from 0.1 by more than the
    // comparison of doubles tolerates, so a plain 0.1 would fail.
    QCOMPARE(job.interval, double(1.0f / 10));
    QCOMPARE(QSize(job.width, job.height), QSize(60, 80));
    QCOMPARE(job.quality, 70);
    QCOMPARE(job.repeat, 3);
    QCOMPARE(job.direction, int(Reverse));
    QCOMPARE(job.adjustment.rotation, 90);
    QVERIFY(job.adjustment.flipHorizontal);
    QCOMPARE(job.adjustment.saturation, 50);

    DialogDriver driver;
    const QString out = exportTo(media.filePath(QStringLiteral("edited.gif")), driver);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done() && !editor->isExporting(), 30000);
    // The button may come back a little after the run has ended, so this is waited for, not
    // checked once.
    QTRY_VERIFY(child<QPushButton>(window, "createButn")->isEnabled());
    // The driver lists under this name a dialog it had no answer for.
    QVERIFY(driver.seen.count(QStringLiteral("unexpected dialog")) == 0);
    QCOMPARE(Settings::instance()->gifExportDir(), media.path());

    const GifsicleInfo info = readWithGifsicle(out);
    QVERIFY(info.ok);
    QCOMPARE(info.frames, 4);
    QCOMPARE(info.loop, 3);
    QCOMPARE(info.screen, QSize(60, 80));
    QCOMPARE(info.delaysCs, QList<int>({10, 10, 10, 10}));

    const ReadBack back = readWithQt(out);
    QCOMPARE(back.frames.size(), 4);
    for (int k = 0; k < 4; ++k) {
        const QImage &frame = back.frames.at(k);
        QCOMPARE(frame.size(), QSize(60, 80));
        // Reversed: source frames 4, 3, 2, 1; turned a quarter clockwise and mirrored, the marker
        // is back in the top-left corner.
        QCOMPARE(closestColour(frame.pixelColor(45, 70)), 4 - k);
        // Scaled to 80x60 the marker is 20x15. The clockwise turn puts it in the top-right corner,
        // 15 wide and 20 high, and the mirroring moves it to columns 0 to 14. So (5, 8) is white
        // and (52, 8) is not; without the mirroring it would be the other way round.
        QVERIFY(isWhite(frame.pixelColor(5, 8)));
        QVERIFY(!isWhite(frame.pixelColor(52, 8)));
        // The text lies over every frame: its area is not the plain frame any more.
        int changed = 0;
        // This pixel lies clear of the marker and gives the colour of the bare frame. A pixel of
        // the text's rectangle counts as changed when it differs from it and is outside the 15x20
        // marker, which would otherwise count as text.
        const QColor plain = frame.pixelColor(45, 70);
        for (int y = textRect.top(); y <= textRect.bottom(); ++y)
            for (int x = textRect.left(); x <= textRect.right(); ++x)
                changed += frame.pixelColor(x, y) != plain && !QRect(0, 0, 15, 20).contains(x, y);
        QVERIFY2(changed > 10, qPrintable(QString::number(changed)));
    }

    // Home asks; a second editor shows no hint any more.
    DialogDriver leave;
    leave.answer(QMessageBox::Yes);
    QTest::mouseClick(child<QToolButton>(window, "bHome"), Qt::LeftButton);
    QTRY_VERIFY(leave.done());
    QTRY_VERIFY(dynamic_cast<HomeAppliance *>(Workflow::instance()->top()));
    QVERIFY(openEditor(gif));
    // That nothing appears cannot be waited for, so a hint gets 200 ms to show up before its
    // absence is checked.
    QTest::qWait(200);
    QVERIFY(window->findChildren<TrianglePopupWidget *>().isEmpty());
}

void tst_GifEditor::damagedGifIsReported()
{
    Settings::instance()->setGif2gifFirst(false);
    const QString gif = makeGif(QStringLiteral("three.gif"), QSize(40, 30), 3);
    // A good GIF is opened first, so that the test can tell whether the failed opening leaves it
    // in place.
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    const QString damaged = media.filePath(QStringLiteral("damaged.gif"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // This write() stops at the zero byte, so the file gets seven bytes: the signature and the
    // first byte of the screen width. The name and signature are those of a GIF, but the header
    // breaks off.
    file.write("GIF89a\x10\x00");
    file.close();

    DialogDriver driver;
    driver.chooseFile(damaged);
    driver.answer(QMessageBox::Ok);
    QTest::mouseClick(child<QToolButton>(window, "bOpenGIF"), Qt::LeftButton);
    QTRY_VERIFY(driver.done());
    QCOMPARE(driver.seen.last(),
             QStringLiteral("The current file cannot be opened. It is either damaged or unsupported."));
    // The job still names the first GIF and its three frames, the last of which is 2.
    QCOMPARE(editor->exportInfo().sourcePath, gif);
    QCOMPARE(editor->exportInfo().endFrame, 2);
}

// A 54-byte GIF whose two 1x1 frames sit on an 8193 x 20993 screen (found by fuzzing): "Open
// GIF" refuses it at once, without the gigabytes its frames would take; the GIF being edited stays.
void tst_GifEditor::hugeScreenGifIsRefused()
{
    Settings::instance()->setGif2gifFirst(false);
    const QString gif = makeGif(QStringLiteral("three.gif"), QSize(40, 30), 3);
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);

    const qint64 before = membound::residentMb();
    // The peak is a high-water mark: without the reset, memory used earlier in the run would be
    // counted against this file.
    QVERIFY(membound::resetPeak());
    QElapsedTimer clock;
    clock.start();
    DialogDriver driver;
    driver.chooseFile(QDir::cleanPath(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/data/gif-runaway-memory.gif")));
    driver.answer(QMessageBox::Ok);
    QTest::mouseClick(child<QToolButton>(window, "bOpenGIF"), Qt::LeftButton);
    QTRY_VERIFY(driver.done());
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    const qint64 grown = membound::peakMb() - before;
    // One full frame of 8193 x 20993 pixels at four bytes each is about 688 MB, so allocating a
    // single one would break the limit.
    QVERIFY2(grown < 300, qPrintable(QStringLiteral("%1 MB more at the peak").arg(grown)));
    QCOMPARE(driver.seen.last(),
             QStringLiteral("The current file cannot be opened. It is either damaged or unsupported."));
    QCOMPARE(editor->exportInfo().sourcePath, gif);
    QCOMPARE(editor->exportInfo().endFrame, 2);
}

void tst_GifEditor::loopCountAsInTheFile_data()
{
    // shown is the box's text right after opening and kept its text after typing. An empty box
    // stands for what the placeholder says. In exported, 0 is for ever and -2 is a file without a
    // loop count.
    QTest::addColumn<QString>("loopOption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("exported");
    QTest::newRow("no extension") << "--no-loopcount" << "" << "Once" << "" << "" << -2;
    QTest::newRow("for ever") << "--loopcount=forever" << "" << "0 (Infinite)" << "" << "" << 0;
    QTest::newRow("three") << "--loopcount=3" << "3" << "0 (Infinite)" << "" << "3" << 3;
    // A typed 0 is not kept as text but still counts: the GIF that played once is exported to play
    // for ever.
    QTest::newRow("once, then 0 typed") << "--no-loopcount" << "" << "Once" << "0" << "" << 0;
    QTest::newRow("once, then 2 typed") << "--no-loopcount" << "" << "Once" << "2" << "2" << 2;
    // The box never takes a number above 1000: the last digit is refused.
    QTest::newRow("1001 typed") << "--loopcount=3" << "3" << "0 (Infinite)" << "1001" << "100" << 100;
}

void tst_GifEditor::loopCountAsInTheFile()
{
    QFETCH(QString, loopOption);
    QFETCH(QString, shown);
    QFETCH(QString, placeholder);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(int, exported);
    Settings::instance()->setGif2gifFirst(false);
    const QString gif = makeGif(QStringLiteral("loop-%1.gif").arg(QTest::currentDataTag()).replace(' ', '-'),
                                QSize(24, 16), 3, {loopOption});
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    auto *loop = child<QLineEdit>(window, "loopLineEdit");
    QCOMPARE(loop->text(), shown);
    QCOMPARE(loop->placeholderText(), placeholder);
    // With nothing typed the file's own loop count has to pass through the editor to the export
    // unchanged.
    if (!typed.isEmpty())
        typeInto(loop, typed);
    QCOMPARE(loop->text(), kept);
    DialogDriver driver;
    const QString out = exportTo(media.filePath(QStringLiteral("loop-out-%1.gif").arg(QTest::currentDataTag()).replace(' ', '-')), driver);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done() && !editor->isExporting(), 30000);
    QCOMPARE(readWithGifsicle(out).loop, exported);
}

void tst_GifEditor::outputSize_data()
{
    QTest::addColumn<QSize>("gifSize");
    QTest::addColumn<QString>("action");   // a size-menu entry, or "w=N" / "h=N" typed
    QTest::addColumn<QSize>("output");
    QTest::addColumn<QString>("label");
    QTest::newRow("small GIF, original") << QSize(50, 40) << "" << QSize(50, 40) << "Original GIF Size";
    // The picture is scaled to touch the square's nearer side: 400x300 times 0.8 is 320x240. The
    // next row shows that a smaller GIF is enlarged, 100x50 times 3.2 being 320x160.
    QTest::newRow("fit into 320, wide") << QSize(400, 300) << "320x320" << QSize(320, 240) << "Fit into 320x320";
    QTest::newRow("fit into 320, enlarged") << QSize(100, 50) << "320x320" << QSize(320, 160) << "Fit into 320x320";
    // The Instagram entry sets both sides as they are and does not keep the proportions of the
    // GIF.
    QTest::newRow("Instagram Square") << QSize(400, 300) << "Square Photo (1080x1080 - 1:1)" << QSize(1080, 1080) << "Instagram Square";
    QTest::newRow("proportional width") << QSize(400, 300) << "w=200" << QSize(200, 150) << "Custom";
    // The exact partner would be 4 x 50 / 400 = 0.5; a side of 0 would leave no picture, so 1 is
    // the least.
    QTest::newRow("partner never 0") << QSize(400, 4) << "w=50" << QSize(50, 1) << "Custom";
    QTest::newRow("partner beyond 4096") << QSize(40, 400) << "w=2000" << QSize(2000, 20000) << "Custom";
    // Ten times 7000 is 70000, but GIF stores a side in 16 bits. The height stops at 65535 and the
    // width stays as typed, so the proportions give way here.
    QTest::newRow("partner never above a GIF's largest side") << QSize(40, 400) << "w=7000" << QSize(7000, 65535) << "Custom";
}

void tst_GifEditor::outputSize()
{
    QFETCH(QSize, gifSize);
    QFETCH(QString, action);
    QFETCH(QSize, output);
    QFETCH(QString, label);
    Settings::instance()->setGif2gifFirst(false);
    const QString gif = makeGif(QStringLiteral("size-%1x%2.gif").arg(gifSize.width()).arg(gifSize.height()), gifSize, 2);
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    auto *sizeButton = child<QPushButton>(window, "sizeButn");
    // An action is a width to type after "w=", otherwise the name of a menu entry; an empty one
    // leaves the size the editor chose on opening.
    if (action.startsWith(QLatin1String("w=")))
        typeInto(child<QSpinBox>(window, "widthSpinBox"), action.mid(2));
    else if (!action.isEmpty()) {
        if (QAction *entry = actionNamed(sizeButton->menu(), action))
            entry->trigger();
        else
            QFAIL("no such size entry");
    }
    QCOMPARE(QSize(editor->exportInfo().width, editor->exportInfo().height), output);
    // The boxes show the size the export gets.
    QCOMPARE(child<QSpinBox>(window, "widthSpinBox")->value(), output.width());
    QCOMPARE(child<QSpinBox>(window, "heightSpinBox")->value(), output.height());
    // An elided label keeps the whole text in its tool tip.
    QCOMPARE(sizeButton->toolTip().isEmpty() ? sizeButton->text() : sizeButton->toolTip(), label);
    // The scene takes on the output size too. Tests that pick canvas points or pixels by scene
    // coordinates rely on this.
    QCOMPARE(editor->scene()->sceneRect().size().toSize(), output);
}

void tst_GifEditor::leavingAsks()
{
    Settings::instance()->setGif2gifFirst(false);
    const QString gif = makeGif(QStringLiteral("leave.gif"), QSize(40, 30), 2);
    QVERIFY(openEditor(gif));
    DialogDriver driver;
    driver.answer(QMessageBox::Cancel);
    QTest::mouseClick(child<QToolButton>(window, "bHome"), Qt::LeftButton);
    QTRY_VERIFY(driver.done());
    QCOMPARE(driver.seen, QStringList{QStringLiteral("Do you want to leave?")});
    // If Cancel were taken for consent, the switch to Home could come a moment later, so the event
    // loop gets some time before the check.
    QTest::qWait(50);
    QVERIFY(dynamic_cast<GifAppliance *>(Workflow::instance()->top()));
}

void tst_GifEditor::watchProgress(const std::function<void(QProgressDialog *, int)> &act)
{
    // Belongs to the window, so it goes away with it should no dialog ever show.
    auto *poll = new QTimer(window);
    connect(poll, &QTimer::timeout, poll, [poll, act, this] {
        auto *dialog = window->findChild<QProgressDialog *>();
        if (!dialog || !dialog->isVisible())
            return;
        // Polling ends with the first visible dialog, or the bar would be connected again at each
        // tick. The timer is running this very function, so it is deleted later and not at once.
        poll->stop();
        poll->deleteLater();
        // QProgressDialog has no signal for its value, but the bar inside it has. act runs inside
        // the value change itself, so a click made there lands before the export reports further
        // progress. Values set before this connection are not reported. What act captures by
        // reference must live until the run has ended.
        auto *bar = dialog->findChild<QProgressBar *>();
        connect(bar, &QProgressBar::valueChanged, dialog, [dialog, act](int value) { act(dialog, value); });
    });
    poll->start(1);
}

void tst_GifEditor::cancelLeavesAShorterGif()
{
    Settings::instance()->setGif2gifFirst(false);
    const int total = 60;
    const QString gif = makeNoiseGif(QStringLiteral("cancel.gif"), QSize(320, 240), total);
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    // Paused, the preview does not play alongside the export.
    editor->player()->pause();
    auto *exportButton = child<QPushButton>(window, "createButn");

    // Cancel as soon as the dialog shows about half.
    int cancelledAt = -1;
    watchProgress([&cancelledAt](QProgressDialog *dialog, int value) {
        // Acts on the first value from 45 up and just once. The value is stored before the click,
        // because the click can lead to more value changes that come back in here.
        if (cancelledAt >= 0 || value < 45)
            return;
        cancelledAt = value;
        QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
    });
    DialogDriver driver;
    const QString out = exportTo(media.filePath(QStringLiteral("cancelled.gif")), driver);
    QTRY_VERIFY(driver.done());
    // Below 99 the run was still going through frames; 99 is the value shown while compressing,
    // when the button no longer works.
    QVERIFY2(cancelledAt >= 45 && cancelledAt < 99, qPrintable(QString::number(cancelledAt)));
    // The dialog has gone; while the run still finishes its file, no second export can start.
    QVERIFY(!window->findChild<QProgressDialog *>());
    // The run may already be over at this point, so the button is checked just when it is not.
    if (editor->isExporting())
        QVERIFY(!exportButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!editor->isExporting(), 30000);
    QTRY_VERIFY(exportButton->isEnabled());
    QVERIFY(driver.seen.count(QStringLiteral("unexpected dialog")) == 0);

    const GifsicleInfo info = readWithGifsicle(out);
    // A cancelled export still has to be a complete GIF that gifsicle reads without complaint,
    // with at least one frame and fewer than the source has.
    QVERIFY2(info.ok && info.errors.isEmpty(), qPrintable(info.errors));
    QVERIFY2(info.frames > 0 && info.frames < total, qPrintable(QString::number(info.frames)));
    QCOMPARE(readWithQt(out).frames.size(), info.frames);
}

void tst_GifEditor::cancelIsDisabledWhileCompressing()
{
    Settings::instance()->setGif2gifFirst(false);
    const int total = 40;
    const QString gif = makeNoiseGif(QStringLiteral("compress.gif"), QSize(320, 240), total);
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    editor->player()->pause();

    // Once "Compressing" shows, the button is disabled: a click on it changes nothing.
    int checks = 0;
    bool enabledAt99 = false;
    watchProgress([&](QProgressDialog *dialog, int value) {
        if (value != 99)
            return;
        // The dialog can be gone by the time the delayed look happens, and the guarded pointer
        // then turns null.
        QPointer<QPushButton> cancel = dialog->findChild<QPushButton *>();
        // The look is put off to the next turn of the event loop, because the button may be
        // disabled just after the value is set, and a look from within the change would come too
        // early.
        QTimer::singleShot(0, [cancel, &checks, &enabledAt99] {
            if (!cancel || !cancel->isVisible())
                return;
            ++checks;
            enabledAt99 = enabledAt99 || cancel->isEnabled();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
    });
    DialogDriver driver;
    const QString out = exportTo(media.filePath(QStringLiteral("compressed.gif")), driver);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done() && !editor->isExporting(), 30000);
    // Without this the test would pass when the button was never looked at. The full number of
    // frames below then proves that the clicks on it had no effect.
    QVERIFY(checks > 0);
    QVERIFY(!enabledAt99);
    QCOMPARE(readWithGifsicle(out).frames, total);
}

void tst_GifEditor::failedExportKeepsTheTarget_data()
{
    QTest::addColumn<bool>("ontoSource");
    QTest::addColumn<bool>("foreignLink"); // the name chosen is another user's link to the file
    QTest::addColumn<QString>("reason");
    const QString full = QStringLiteral("The disk is full.");
    QTest::newRow("full disk, existing file") << false << false << full;
    QTest::newRow("full disk, the source GIF itself") << true << false << full;
    QTest::newRow("another user's link in a shared folder")
        << false << true
        << QStringLiteral("The name is a link that another user made in a shared folder: it is not "
                          "followed, so that none of your files is replaced through it.");
}

void tst_GifEditor::failedExportKeepsTheTarget()
{
    QFETCH(bool, ontoSource);
    QFETCH(bool, foreignLink);
    QFETCH(QString, reason);
    // Giving the link to another user is the super-user's right, so other users skip that row.
    if (foreignLink && geteuid() != 0)
        QSKIP("making a link of another user needs the super-user");
    Settings::instance()->setGif2gifFirst(false);
    // A folder per row, such as full-10, keeps files of other tests out of the listings compared
    // at the end.
    const QString name = QStringLiteral("full-%1%2").arg(int(ontoSource)).arg(int(foreignLink));
    QDir folder(media.filePath(name));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString gif = makeNoiseGif(name + QStringLiteral("/source.gif"), QSize(64, 48), 8);
    QVERIFY(!gif.isEmpty());
    const QString target = ontoSource ? gif : folder.filePath(QStringLiteral("kept.gif"));
    if (!ontoSource) {
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        // Not a GIF at all, so even a complete and correct export over it would show as a change.
        kept.write("what the user had before");
    }
    QFile before(target);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    // A folder anyone may write to, such as /tmp, where another user linked party.gif to the file.
    QString chosen = target;
    const QString shared = folder.filePath(QStringLiteral("shared"));
    if (foreignLink) {
        QVERIFY(folder.mkdir(QStringLiteral("shared")));
        // Anyone may write here, while the sticky bit lets users remove just their own files, as
        // in /tmp.
        QCOMPARE(chmod(QFile::encodeName(shared).constData(), 01777), 0);
        chosen = shared + QStringLiteral("/party.gif");
        const QByteArray link = QFile::encodeName(chosen);
        QCOMPARE(symlink(QFile::encodeName(target).constData(), link.constData()), 0);
        // lchown() changes the link itself where chown() would follow it and give away the target.
        // The group is left as it is.
        QCOMPARE(lchown(link.constData(), 65534, gid_t(-1)), 0);
    }
    // Both listings are taken after the preparations and before the export, so a temporary file
    // left behind shows up as an extra name.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
    const QStringList sharedEntries = QDir(shared).entryList(QDir::Files | QDir::Hidden | QDir::System);

    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    editor->player()->pause();

    // The disk fills up: no file of this process may grow past 8 KiB.
    struct FullDisk
    {
        FullDisk()
        {
            getrlimit(RLIMIT_FSIZE, &old);
            // Copied to keep the hard limit: with just the soft one lowered, the destructor may
            // raise it again without special rights.
            rlimit full = old;
            full.rlim_cur = 8192;
            // The default action of this signal ends the process. Ignored, it lets the write fail
            // with an error that the export can report, so this must come before the limit is
            // lowered.
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &full);
        }
        // Runs on an early return from a failed check too, so the later tests can write their
        // files again.
        ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old); }
        rlimit old {};
    };
    {
        // The link row fails for another reason and runs without the limit. The block ends before
        // the files are compared, which lifts the limit again.
        std::optional<FullDisk> full;
        if (!foreignLink)
            full.emplace();
        DialogDriver driver;
        driver.chooseFile(chosen, QMessageBox::Yes);
        driver.answer(QMessageBox::Ok);
        QTest::mouseClick(child<QPushButton>(window, "createButn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done() && !editor->isExporting(), 30000);
        // For the link row the message names the link that was chosen and not the file it points
        // to.
        QCOMPARE(driver.seen.last(), QStringLiteral("The GIF file cannot be written:\n") + chosen
                                         + QLatin1Char('\n') + reason);
    }
    QFile after(target);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY(after.readAll() == bytes);
    // No half-written file is left beside it, and the link stays as it was.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), entries);
    QCOMPARE(QDir(shared).entryList(QDir::Files | QDir::Hidden | QDir::System), sharedEntries);
}

void tst_GifEditor::unwritableFolderIsReported()
{
    Settings::instance()->setGif2gifFirst(false);
    GifAppliance *editor = openEditor(makeGif(QStringLiteral("unwritable.gif"), QSize(24, 16), 2));
    QVERIFY(editor);
    // No file can be made here, not even by the super-user.
    const QString target = QStringLiteral("/proc/vandrel-gif-editor-test.gif");
    // The next save dialog must not open in that folder, whose files a dialog's reader can block on.
    const auto restore = qScopeGuard([this] { Settings::instance()->setGifExportDir(media.path()); });
    DialogDriver driver;
    driver.chooseFile(target);
    driver.answer(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>(window, "createButn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done() && !editor->isExporting(), 30000);
    // The system's reason follows the name.
    QVERIFY2(driver.seen.last().startsWith(QStringLiteral("The GIF file cannot be written:\n") + target
                                           + QLatin1Char('\n')),
             qPrintable(driver.seen.last()));
    QVERIFY(!QFile::exists(target));
    // After a failure the editor must be ready for another try.
    QVERIFY(child<QPushButton>(window, "createButn")->isEnabled());
}

void tst_GifEditor::ownTimingKeepsEveryDelay_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QList<int>>("delays");
    QTest::newRow("normal") << false << QList<int>({30, 70, 150});
    QTest::newRow("reversed") << true << QList<int>({150, 70, 30});
}

void tst_GifEditor::ownTimingKeepsEveryDelay()
{
    QFETCH(bool, reverse);
    QFETCH(QList<int>, delays);
    Settings::instance()->setGif2gifFirst(false);
    const QString gif = makeGif(QStringLiteral("timed.gif"), QSize(24, 16), 3, {}, {30, 70, 150});
    // Checks the source first, so that a wrong delay in the input is not blamed on the export.
    QCOMPARE(readWithGifsicle(gif).delaysCs, QList<int>({30, 70, 150}));
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    // The rate box is left alone, so the export uses the GIF's own timing. Played backwards, each
    // frame takes its delay with it.
    if (reverse)
        QTest::mouseClick(child<QRadioButton>(window, "reverseRadio"), Qt::LeftButton);
    DialogDriver driver;
    const QString out = exportTo(media.filePath(QStringLiteral("timed-%1.gif").arg(int(reverse))), driver);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done() && !editor->isExporting(), 30000);
    // The last frame keeps its own delay, not the one before it.
    QCOMPARE(readWithGifsicle(out).delaysCs, delays);
}

void tst_GifEditor::previewPlaysAtTheRateShown_data()
{
    QTest::addColumn<int>("delayCs");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("shown");
    // shown is the rate box's text even in the row where the box is hidden, and intervalMs is the
    // pace expected of the preview.
    QTest::addColumn<int>("intervalMs");
    // 20 ms is the fastest rate offered; a delay of 0 or 1 hundredth is read as 100 ms.
    QTest::newRow("20 ms, custom rate") << 2 << true << "50" << 20;
    QTest::newRow("10 ms, custom rate") << 1 << true << "10" << 100;
    QTest::newRow("0 ms, custom rate") << 0 << true << "10" << 100;
    QTest::newRow("0 ms, the GIF's own timing") << 0 << false << "10" << 100;
}

void tst_GifEditor::previewPlaysAtTheRateShown()
{
    QFETCH(int, delayCs);
    QFETCH(bool, custom);
    QFETCH(QString, shown);
    QFETCH(int, intervalMs);
    Settings::instance()->setGif2gifFirst(false);
    const QString gif = makeGif(QStringLiteral("rate-%1.gif").arg(delayCs), QSize(40, 30), 8,
                                {QStringLiteral("--delay=%1").arg(delayCs)});
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    if (custom)
        child<QComboBox>(window, "rateComboBox")->setCurrentIndex(1);
    auto *frameRate = child<QComboBox>(window, "framerateComboBox");
    QCOMPARE(frameRate->currentText(), shown);
    QCOMPARE(frameRate->isVisible(), custom);

    // Twelve frame changes take at least twelve intervals: a faster preview, a zero-length
    // timer or an infinite one shows here. A busy machine can only make it slower.
    QElapsedTimer clock;
    int changes = 0;
    // The clock starts with the first change, so the thirteenth comes twelve intervals later.
    connect(editor->player(), &AnimationController::frameChanged, this, [&] {
        if (changes++ == 0)
            clock.start();
    });
    QTRY_VERIFY_WITH_TIMEOUT(changes > 12, 30000);
    const qint64 elapsed = clock.elapsed();
    // The function connected uses locals of this test, while the test object and the player
    // outlive them, so it has to be disconnected before the return.
    disconnect(editor->player(), &AnimationController::frameChanged, this, nullptr);
    // At 20 ms this asks for at least 216 ms and at 100 ms for 1080 ms, a tenth less than exact to
    // allow for timer rounding. The upper bound is ten times the exact time.
    QVERIFY2(elapsed >= 12 * intervalMs * 9 / 10, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 12 * intervalMs * 10, qPrintable(QString::number(elapsed)));
}

void tst_GifEditor::stepsOneFrameFromTheOneShown_data()
{
    QTest::addColumn<bool>("pauseFirst");
    QTest::addColumn<QString>("steps"); // n next, p previous
    QTest::addColumn<int>("trimStart");  // 1-based, as the boxes show
    QTest::addColumn<int>("trimEnd");
    QTest::newRow("paused: next, next, previous") << true << "nnp" << 1 << 8;
    QTest::newRow("paused: previous") << true << "p" << 1 << 8;
    QTest::newRow("playing: next") << false << "n" << 1 << 8;
    QTest::newRow("playing: previous") << false << "p" << 1 << 8;
    // Frames 3 to 6 are four, so five steps forward and six back go past an end of the range in
    // both directions, wherever the preview stood.
    QTest::newRow("round the trimmed range") << true << "nnnnnpppppp" << 3 << 6;
}

void tst_GifEditor::stepsOneFrameFromTheOneShown()
{
    QFETCH(bool, pauseFirst);
    QFETCH(QString, steps);
    QFETCH(int, trimStart);
    QFETCH(int, trimEnd);
    Settings::instance()->setGif2gifFirst(false);
    // Long delays: the preview does not move on between a look and a click.
    const QString gif = makeGif(QStringLiteral("steps.gif"), QSize(64, 48), 8, {QStringLiteral("--delay=40")});
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    typeInto(child<QSpinBox>(window, "endSpinBox"), QString::number(trimEnd));
    typeInto(child<QSpinBox>(window, "startSpinBox"), QString::number(trimStart));
    // Let it play past the range's first frame.
    QTRY_VERIFY_WITH_TIMEOUT(frameInReadOut() > trimStart, 10000);
    auto *play = child<QPushButton>(window, "playPauseButn");
    if (pauseFirst) {
        QTest::mouseClick(play, Qt::LeftButton);
        QCOMPARE(editor->player()->playState(), AnimationController::Paused);
    }
    const int first = trimStart - 1, last = trimEnd - 1;
    int shown = frameInReadOut();
    // Read-out and canvas have to agree before the first step, as the expected frames are worked
    // out from the read-out.
    QCOMPARE(frameOnCanvas(editor), shown % 8);
    for (const QChar step : steps) {
        const bool next = step == QLatin1Char('n');
        QTest::mouseClick(child<QPushButton>(window, next ? "forwordSetpButn" : "backSetpButn"), Qt::LeftButton);
        // Stepping wraps at the trimmed range and not at the GIF's ends. With a range of 2 to 5
        // counted from 0, next from 5 gives 2 and previous from 2 gives 5.
        const int expected = next ? (shown == last ? first : shown + 1) : (shown == first ? last : shown - 1);
        QCOMPARE(frameInReadOut(), expected);
        QCOMPARE(frameOnCanvas(editor), expected % 8);
        // Holds for the rows that start while playing as well: a step pauses the preview.
        QCOMPARE(editor->player()->playState(), AnimationController::Paused);
        shown = expected;
    }
}

void tst_GifEditor::previewPlaysInTheExportedDirection()
{
    Settings::instance()->setGif2gifFirst(false);
    const QString gif = makeGif(QStringLiteral("direction.gif"), QSize(64, 48), 8, {QStringLiteral("--delay=3")});
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    typeInto(child<QSpinBox>(window, "startSpinBox"), QStringLiteral("2"));
    typeInto(child<QSpinBox>(window, "endSpinBox"), QStringLiteral("7"));
    QList<int> seen;
    connect(editor->player(), &AnimationController::frameChanged, this, [&] { seen << frameInReadOut(); });
    // Each frame follows the one before in the exported order, round the range 1..6 (from 0).
    auto plays = [&](int step) {
        // Frames seen in the former direction are dropped. Sixteen changes go more than twice
        // round the six frames, so both the steps and the wrap are covered.
        seen.clear();
        if (!QTest::qWaitFor([&] { return seen.size() >= 16; }, 10000))
            return false;
        // The comparison begins with the step from the second frame seen to the third, so the
        // first change after a switch is not held to the new order.
        for (int i = 2; i < seen.size(); ++i) {
            const int expected = step > 0 ? (seen.at(i - 1) == 6 ? 1 : seen.at(i - 1) + 1)
                                          : (seen.at(i - 1) == 1 ? 6 : seen.at(i - 1) - 1);
            if (seen.at(i) != expected) {
                qWarning() << seen;
                return false;
            }
        }
        return true;
    };
    QVERIFY(plays(+1));
    QTest::mouseClick(child<QRadioButton>(window, "reverseRadio"), Qt::LeftButton);
    QVERIFY(plays(-1));
    QTest::mouseClick(child<QRadioButton>(window, "normalRadio"), Qt::LeftButton);
    QVERIFY(plays(+1));
    QTest::mouseClick(child<QRadioButton>(window, "reverseRadio"), Qt::LeftButton);
    // Another GIF opened keeps the direction chosen.
    QVERIFY(editor->loadGifFile(makeGif(QStringLiteral("direction-2.gif"), QSize(64, 48), 8, {QStringLiteral("--delay=3")})));
    // The trim is typed again for the new GIF, since plays() expects the range 1 to 6.
    typeInto(child<QSpinBox>(window, "startSpinBox"), QStringLiteral("2"));
    typeInto(child<QSpinBox>(window, "endSpinBox"), QStringLiteral("7"));
    // Connected anew for the player in use after loading. If the first connection still reported
    // as well, each frame would be listed twice and plays() would fail.
    connect(editor->player(), &AnimationController::frameChanged, this, [&] { seen << frameInReadOut(); });
    QVERIFY(plays(-1));
}

void tst_GifEditor::readOutsMatchWhatIsShown()
{
    Settings::instance()->setGif2gifFirst(false);
    // A GIF of one frame has nothing to trim: both boxes show its only frame.
    GifAppliance *editor = openEditor(makeGif(QStringLiteral("one.gif"), QSize(64, 48), 1));
    QVERIFY(editor);
    auto *start = child<QSpinBox>(window, "startSpinBox");
    auto *end = child<QSpinBox>(window, "endSpinBox");
    QCOMPARE(start->text(), QStringLiteral("1"));
    QCOMPARE(end->text(), QStringLiteral("1"));
    QVERIFY(!start->isEnabled() && !end->isEnabled());
    QCOMPARE(editor->exportInfo().startFrame, 0);
    QCOMPARE(editor->exportInfo().endFrame, 0);
    // The zoom slider stands where the view's scale is, a small GIF at full size too.
    auto *slider = child<QDoubleSlider>(window, "scaleSlider");
    // A 64x48 picture fits the view as it is and is not enlarged to fill it.
    QCOMPARE(editor->sceneView()->viewScale(), 1.0);
    QCOMPARE(slider->value(), 1.0);

    // The position counts within the trimmed range, as the count beside it does.
    QVERIFY(editor->loadGifFile(makeGif(QStringLiteral("readout.gif"), QSize(64, 48), 8, {QStringLiteral("--delay=40")})));
    typeInto(end, QStringLiteral("6"));
    typeInto(start, QStringLiteral("3"));
    QCOMPARE(child<QLabel>(window, "trimLabel")->text(), QStringLiteral("4"));
    QTest::mouseClick(child<QPushButton>(window, "playPauseButn"), Qt::LeftButton);
    auto *position = child<QLabel>(window, "positionLabel");
    auto *next = child<QPushButton>(window, "forwordSetpButn");
    // Stepping goes round the range: to its first frame, then through it.
    for (int i = 0; i < 4 && position->text() != QLatin1String("1"); ++i)
        QTest::mouseClick(next, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k) {
        if (k > 1)
            QTest::mouseClick(next, Qt::LeftButton);
        // The first position is the GIF's third frame, number 2 counted from 0, hence k + 1 on the
        // canvas; position 4 is frame 5.
        QCOMPARE(position->text(), QString::number(k));
        QCOMPARE(frameOnCanvas(editor), k + 1);
    }
    // A large GIF fitted into the view: the slider follows the fit.
    QVERIFY(editor->loadGifFile(makeGif(QStringLiteral("large.gif"), QSize(3000, 2000), 2)));
    QVERIFY(editor->sceneView()->viewScale() < 1.0);
    // The slider may round the scale it is given, so the two are compared with a small tolerance.
    QVERIFY(qAbs(slider->value() - editor->sceneView()->viewScale()) < 1e-3);
}

void tst_GifEditor::previewKeepsTheFileRate_data()
{
    QTest::addColumn<int>("delayCs");
    QTest::addColumn<int>("customRate"); // 0: the GIF's own timing
    QTest::addColumn<double>("fps");
    QTest::newRow("own timing, 70 ms") << 7 << 0 << 1000.0 / 70;
    QTest::newRow("custom 7 fps") << 7 << 7 << 7.0;
}

void tst_GifEditor::previewKeepsTheFileRate()
{
    QFETCH(int, delayCs);
    QFETCH(int, customRate);
    QFETCH(double, fps);
    Settings::instance()->setGif2gifFirst(false);
    const QString gif = makeGif(QStringLiteral("keeps-rate.gif"), QSize(64, 48), 8,
                                {QStringLiteral("--delay=%1").arg(delayCs)});
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    if (customRate > 0) {
        child<QComboBox>(window, "rateComboBox")->setCurrentIndex(1);
        typeInto(child<QComboBox>(window, "framerateComboBox")->lineEdit(), QString::number(customRate));
    }
    // A loaded machine: every frame costs 25 ms to show.
    QList<qint64> at;
    QElapsedTimer clock;
    clock.start();
    connect(editor->player(), &AnimationController::frameChanged, this, [&] {
        // The time is taken before the sleep. If the next interval began after the frame's 25 ms,
        // 70 ms would grow to 95 ms, about 10.5 frames a second instead of 14.3, far outside the 5
        // % allowed below.
        at << clock.elapsed();
        QThread::msleep(25);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!at.isEmpty() && at.last() - at.first() >= 2000, 10000);
    disconnect(editor->player(), &AnimationController::frameChanged, this, nullptr);
    // There is one interval fewer than there are times: 30 changes over 2030 ms are 29 intervals,
    // 14.29 a second.
    const double rate = (at.size() - 1) * 1000.0 / double(at.last() - at.first());
    QVERIFY2(qAbs(rate - fps) <= fps * 0.05, qPrintable(QStringLiteral("%1 fps").arg(rate)));
}

void tst_GifEditor::cancelKeepsTheFramesShown_data()
{
    // cancelAt is the value of the progress dialog, in percent, at which the click on Cancel
    // comes.
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<bool>("reverse");
    QTest::newRow("15 %") << 15 << false;
    QTest::newRow("40 %") << 40 << false;
    QTest::newRow("reversed, 40 %") << 40 << true;
}

void tst_GifEditor::cancelKeepsTheFramesShown()
{
    QFETCH(int, cancelAt);
    QFETCH(bool, reverse);
    Settings::instance()->setGif2gifFirst(false);
    const int total = 490; // five frames a percent
    // Static, so the long GIF is made for the first row and used again by the others; it stays in
    // the temporary folder between them.
    static const QString gif = makeNoiseGif(QStringLiteral("long.gif"), QSize(200, 150), total);
    GifAppliance *editor = openEditor(gif);
    QVERIFY(editor);
    if (reverse)
        QTest::mouseClick(child<QRadioButton>(window, "reverseRadio"), Qt::LeftButton);
    editor->player()->pause();

    // Cancel the moment the dialog shows the value.
    int shown = -1;
    QElapsedTimer sinceCancel;
    watchProgress([&](QProgressDialog *dialog, int value) {
        if (shown >= 0 || value < cancelAt)
            return;
        shown = value;
        // Started before the click, so that the time the click itself takes to close the dialog is
        // included.
        sinceCancel.start();
        QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
    });
    DialogDriver driver;
    const QString out = exportTo(media.filePath(QStringLiteral("long-cancelled-%1.gif").arg(QTest::currentDataTag())), driver);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 60000);
    QVERIFY2(shown >= cancelAt && shown < 90, qPrintable(QString::number(shown)));
    // The dialog has gone at once, and the run ends soon after. Reversed, the frames come last
    // first: none can be written before the cancel, and the ones the dialog showed are all
    // compressed after it (about 200 frames of noise, over a second on a busy machine).
    QVERIFY(!window->findChild<QProgressDialog *>());
    QVERIFY2(sinceCancel.elapsed() < 500, qPrintable(QString::number(sinceCancel.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(!editor->isExporting(), reverse ? 10000 : 1500);

    // The file holds what the dialog showed, give or take the frame on its way.
    const GifsicleInfo info = readWithGifsicle(out);
    QVERIFY2(info.ok && info.errors.isEmpty(), qPrintable(info.errors));
    // The values 0 to 98 stand for the 490 frames, five to a value. Cancelled at 40, the file may
    // hold from 40 x 490 / 98 - 1 = 199 frames up to 207. Adding 97 before the division rounds the
    // frames of the next value up, and 2 more allow for frames on their way.
    const int low = shown * total / 98 - 1;
    const int high = ((shown + 1) * total + 97) / 98 + 2;
    QVERIFY2(info.frames >= low && info.frames <= high,
             qPrintable(QStringLiteral("%1 frames at %2 %").arg(info.frames).arg(shown)));
}

// Lets code elsewhere run these tests without seeing the class. The object has no parent, so the
// caller owns it.
QObject *createGifEditorTest()
{
    return new tst_GifEditor;
}

#include "tst_gifeditor.moc"
