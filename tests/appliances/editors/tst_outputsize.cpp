// The output size of the three editors follows one rule: each editor is driven through the real
// main window and workflow, its size controls used as a user does, and the GIF read back.

#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Workflow.h"
#include "appliances/CanvasAppliance.h"
#include "appliances/GifAppliance.h"
#include "appliances/PhotoAppliance.h"
#include "appliances/VideoAppliance.h"
#include "imageformats/ImportPlugins.h"
#include "media/GIFEncoder.h"
#include "media/MPVController.h"

#include "tests/app/TestSupport.h"
#include "tests/common/TestSuite.h"
#include "tests/mpv/mpvhooks.h"

#include <QAction>
#include <QCheckBox>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The values index editorNames, so the two lists must stay in the same order. They also travel
// through the test tables as plain int and are cast back with Editor(editor).
enum Editor { GifEditor, PhotoEditor, VideoEditor };
const char *const editorNames[] = {"GIF", "Photo", "Video"};

// Reads "300x168" as 300 by 168. A side that is missing or not a number becomes 0.
QSize sizeOf(const QString &text)
{
    const QStringList sides = text.split(QLatin1Char('x'));
    return QSize(sides.value(0).toInt(), sides.value(1).toInt());
}

} // namespace

// QtTest runs init() and cleanup() around every data row, so each row gets its own window and
// dialog driver, while the made sources are kept for the whole run.
class tst_OutputSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneRule_data();
    void oneRule();
    void oversizedOutputIsRefused_data();
    void oversizedOutputIsRefused();

private:
    // A source of that size for the editor: a GIF, a video or a picture.
    QString source(Editor editor, const QSize &size);
    bool openEditor(Editor editor, const QSize &size);
    bool openAnother(Editor editor, const QSize &size);
    // Runs one step: "w=N", "h=N", "free=WxH" (typed with "Scale Proportionally" off), a menu
    // entry's text, or "open=WxH" (another source of that size).
    bool step(Editor editor, const QString &what);
    QString exportGif(const QString &name);
    // Looks the widget up by object name anywhere below the current window. The warning names what
    // is absent before null goes back to the caller.
    template<typename T> T *find(const char *name) const
    {
        T *widget = window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }

    QTemporaryDir media;
    // Maps a key such as "GIF-480x270" to the file made for it in the temporary directory, which
    // lives as long as this object.
    QMap<QString, QString> made;
    MainWindow *window = nullptr;
    DialogDriver *driver = nullptr;
};

void tst_OutputSize::initTestCase()
{
    QVERIFY(media.isValid());
    Settings::instance()->setGif2gifFirst(false);
    Settings::instance()->setVideo2gifFirst(false);
}

void tst_OutputSize::init()
{
    MpvHooks::reset();
    QVERIFY(showNewMainWindow(window));
    driver = new DialogDriver;
}

void tst_OutputSize::cleanup()
{
    // Only a row that got as far as an editor has one to leave; the Home button is skipped when
    // something else is on top.
    if (Workflow::instance() && dynamic_cast<CanvasAppliance *>(Workflow::instance()->top())) {
        // The answer is set up before the click, so it is ready when leaving the editor asks its
        // question. The window is deleted only after that dialog is dealt with.
        driver->answer(QMessageBox::Yes);
        find<QToolButton>("bHome")->click();
        QTRY_VERIFY_WITH_TIMEOUT(driver->done(), 30000);
    }
    delete driver;
    driver = nullptr;
    delete window;
    window = nullptr;
}

// Makes each editor and size combination once and returns its path, or an empty string if writing
// it fails.
QString tst_OutputSize::source(Editor editor, const QSize &size)
{
    const QString key = QStringLiteral("%1-%2x%3").arg(editorNames[editor]).arg(size.width()).arg(size.height());
    if (made.contains(key))
        return made.value(key);
    QString path;
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::red);
    // Only the top left quarter is blue, so mirroring the picture gives a visibly different second
    // GIF frame.
    QPainter(&frame).fillRect(QRect(QPoint(0, 0), size / 2), Qt::blue);
    if (editor == GifEditor) {
        path = media.filePath(key + QStringLiteral(".gif"));
        GIFEncoder encoder;
        if (encoder.open(size.width(), size.height(), 100, 0, path) != 0)
            return QString();
        encoder.addFrame(0, frame, Qt::black, 0.0);
        encoder.addFrame(1, frame.mirrored(true, false), Qt::black, 0.1);
        encoder.setEndTime(0.2);
        if (encoder.finish() != 0)
            return QString();
    } else if (editor == VideoEditor) {
        // One second at 5 frames a second.
        const QString picture = media.filePath(key + QStringLiteral(".png"));
        // H.264 in yuv420p needs even sides, so a new source size in the tables must be even both
        // ways for the video rows.
        path = media.filePath(key + QStringLiteral(".mp4"));
        if (!frame.save(picture)
            || !runTool(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-loop", "1", "-framerate", "5", "-i", picture,
                                                   "-t", "1", "-c:v", "libx264", "-pix_fmt", "yuv420p", path}))
            return QString();
    } else {
        path = media.filePath(key + QStringLiteral(".png"));
        if (!frame.save(path))
            return QString();
    }
    // Reached only on success: a source that failed is tried again by the next row that wants it.
    made.insert(key, path);
    return path;
}

// Returns true once the editor is ready for size steps. GIF and video are ready when the boxes
// show the source's size; the photo editor does not take its size from the picture, so there the
// enabled create button is the sign.
bool tst_OutputSize::openEditor(Editor editor, const QSize &size)
{
    Workflow *workflow = Workflow::instance();
    if (editor == PhotoEditor) {
        workflow->startPhotosGif();
        // Every new editor starts at 640 x 640; a picture to export comes through "Add Frame".
        if (!QTest::qWaitFor([&] {
                // Polls with findChild directly because the box may not exist yet, and find()
                // would print a warning on every attempt.
                auto *width = window->findChild<QSpinBox *>(QStringLiteral("widthSpinBox"));
                return width && width->value() == 640;
            }, 30000))
            return false;
        driver->chooseFile(source(PhotoEditor, size));
        find<QToolButton>("bAddFrame")->click();
        return QTest::qWaitFor([&] { return driver->done() && find<QPushButton>("createButn")->isEnabled(); }, 30000);
    }
    // The file is queued before the editor starts, so the driver can answer the file dialog as it
    // appears.
    driver->chooseFile(source(editor, size));
    if (editor == GifEditor)
        workflow->startGifEditor();
    else
        workflow->startVideoGif();
    return QTest::qWaitFor([&] {
        // The cast comes first in the condition: until the editor is on top, the size boxes are
        // not looked up.
        auto *top = dynamic_cast<CanvasAppliance *>(workflow->top());
        return top && driver->done() && find<QSpinBox>("widthSpinBox")->value() == size.width()
            && find<QSpinBox>("heightSpinBox")->value() == size.height();
    }, 30000);
}

bool tst_OutputSize::openAnother(Editor editor, const QSize &size)
{
    if (editor == PhotoEditor)
        return false; // Photo to GIF has no source of its own size
    driver->chooseFile(source(editor, size));
    find<QToolButton>(editor == GifEditor ? "bOpenGIF" : "bOpenVideo")->click();
    return QTest::qWaitFor([&] {
        return driver->done() && find<QSpinBox>("widthSpinBox")->value() == size.width()
            && find<QSpinBox>("heightSpinBox")->value() == size.height();
    }, 30000);
}

// Returns false for a step it cannot carry out, such as an unknown menu text, so the calling test
// fails and names that step.
bool tst_OutputSize::step(Editor editor, const QString &what)
{
    const QString value = what.section(QLatin1Char('='), 1);
    if (what.startsWith(QLatin1String("w=")))
        typeInto(find<QSpinBox>("widthSpinBox"), value);
    else if (what.startsWith(QLatin1String("h=")))
        typeInto(find<QSpinBox>("heightSpinBox"), value);
    else if (what.startsWith(QLatin1String("free="))) {
        auto *scale = find<QCheckBox>("scaleCheck");
        // With the box on, typing one side would recompute the other. Switched off, both sides are
        // taken as typed, and the second click restores proportional scaling for the steps that
        // follow.
        scale->click();
        typeInto(find<QSpinBox>("widthSpinBox"), QString::number(sizeOf(value).width()));
        typeInto(find<QSpinBox>("heightSpinBox"), QString::number(sizeOf(value).height()));
        scale->click();
        // Also confirms that the box was on at the start; had it been off, the two clicks would
        // leave it off.
        return scale->isChecked();
    } else if (what.startsWith(QLatin1String("open=")))
        return openAnother(editor, sizeOf(value));
    else if (QAction *entry = actionNamed(find<QPushButton>("sizeButn")->menu(), what))
        entry->trigger();
    else
        return false;
    return true;
}

// Returns the path only after the export has ended and the editor no longer reports exporting, so
// the file can be read back. A timeout in either wait gives an empty string.
QString tst_OutputSize::exportGif(const QString &name)
{
    const QString path = media.filePath(name);
    driver->chooseFile(path);
    auto *create = find<QPushButton>("createButn");
    create->click();
    if (!QTest::qWaitFor([&] { return driver->done() && exportEnded(window, create); }, 60000))
        return QString();
    auto *editor = dynamic_cast<CanvasAppliance *>(Workflow::instance()->top());
    return QTest::qWaitFor([&] { return editor && !editor->isExporting(); }, 60000) ? path : QString();
}

void tst_OutputSize::oneRule_data()
{
    QTest::addColumn<int>("editor");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QSize>("output");
    QTest::addColumn<QString>("label"); // "original" for the editor's own entry
    QTest::addColumn<bool>("exported");

    // The typed side fixes the other by the source's shape, cut to a whole number: 300 * 270 / 480
    // = 168.75 gives 168. Typing 480 next must give 270, which proves the shape comes from the
    // source, since 300x168 would give 268. The result is held between 1 and 65535: 50 * 4 / 400 =
    // 0.5 becomes 1, and 7000 * 400 / 40 = 70000 becomes 65535.
    const struct
    {
        const char *name;
        QSize source;
        QStringList steps;
        QSize output;
        // The button's text, which can differ from the menu entry: "320x320" shows as "Fit into
        // 320x320", and any typed size shows as "Custom".
        const char *label;
        // Set for rows whose GIF is written and read back; the others stop at the controls.
        bool exported;
        bool photo; // Photo to GIF has no source size: its rows set one freely first
    } cases[] = {
        {"source beyond 4096 shown as it is", {4500, 40}, {}, {4500, 40}, "original", true, false},
        {"partner truncated as the frame is fitted", {480, 270}, {"w=300"}, {300, 168}, "Custom", true, true},
        {"a width typed back gives its height back", {480, 270}, {"w=300", "w=480"}, {480, 270}, "Custom", false, true},
        {"height typed", {480, 270}, {"h=135"}, {240, 135}, "Custom", false, true},
        {"partner never 0", {400, 4}, {"w=50"}, {50, 1}, "Custom", false, true},
        {"partner never beyond a GIF's largest side", {40, 400}, {"w=7000"}, {7000, 65535}, "Custom", false, true},
        {"long preset name in full", {480, 270}, {"Landscape (1080x566 - 1.91:1)"}, {1080, 566}, "Instagram Landscape", false, true},
        {"preset keeps its shape when typed smaller", {480, 270}, {"Square Photo (1080x1080 - 1:1)", "w=540"}, {540, 540}, "Custom", false, true},
        {"a new source resets size and name", {480, 270}, {"Post (1200x675 - 16:9)", "open=4500x40"}, {4500, 40}, "original", false, false},
        {"fit into a bound", {480, 270}, {"320x320"}, {320, 180}, "Fit into 320x320", false, false},
    };
    for (int editor : {GifEditor, PhotoEditor, VideoEditor}) {
        for (const auto &c : cases) {
            if (editor == PhotoEditor && !c.photo)
                continue;
            QStringList steps = c.steps;
            // Starting from 640x640, the photo editor is first brought to the shape the GIF and
            // video editors get from their source, so the same steps lead to the same output.
            if (editor == PhotoEditor)
                steps.prepend(QStringLiteral("free=%1x%2").arg(c.source.width()).arg(c.source.height()));
            QTest::addRow("%s: %s", editorNames[editor], c.name)
                << editor << c.source << steps << c.output << QString::fromLatin1(c.label) << c.exported;
        }
    }
    // Here the entry sets exactly its size, with no fitting to the picture's 480x270, and the
    // button shows the entry's own text.
    QTest::newRow("Photo: a fixed size") << int(PhotoEditor) << QSize(480, 270) << QStringList{"1440x900"}
                                         << QSize(1440, 900) << "1440x900" << false;
}

void tst_OutputSize::oneRule()
{
    QFETCH(int, editor);
    QFETCH(QSize, source);
    QFETCH(QStringList, steps);
    QFETCH(QSize, output);
    QFETCH(QString, label);
    QFETCH(bool, exported);
    QVERIFY(openEditor(Editor(editor), source));
    auto *button = find<QPushButton>("sizeButn");
    auto *width = find<QSpinBox>("widthSpinBox");
    auto *height = find<QSpinBox>("heightSpinBox");
    // Lets pending layout work finish, so the positions measured next are the settled ones.
    QCoreApplication::processEvents();
    const int buttonWidth = button->width();
    const QPoint boxAt = width->mapTo(window, QPoint());

    for (const QString &what : std::as_const(steps))
        QVERIFY2(step(Editor(editor), what), qPrintable(what));

    QCOMPARE(QSize(width->value(), height->value()), output);
    // Only GIF and video rows carry "original", so two names are enough.
    if (label == QLatin1String("original"))
        label = editor == GifEditor ? QStringLiteral("Original GIF Size") : QStringLiteral("Original Video Size");
    // The name in full, in a button as wide as before, the boxes where they were.
    QCOMPARE(button->text(), label);
    QCOMPARE(button->toolTip(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(button->width(), buttonWidth);
    QCOMPARE(width->mapTo(window, QPoint()), boxAt);

    if (exported) {
        // The row's tag becomes the file name, which keeps exports apart: "GIF: partner truncated"
        // turns into "GIF-partner-truncated".
        const QString gif = exportGif(QStringLiteral("%1.gif").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(':')).remove(QLatin1Char('\'')));
        QVERIFY(!gif.isEmpty());
        QImageReader reader(gif, "gif");
        // Checks both the size the reader announces and the size of the first decoded frame.
        QCOMPARE(reader.size(), output);
        QCOMPARE(reader.read().size(), output);
    }
}

void tst_OutputSize::oversizedOutputIsRefused_data()
{
    QTest::addColumn<int>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    for (int editor : {GifEditor, PhotoEditor, VideoEditor}) {
        // 400 million pixels against about 16.8 million in the row below.
        QTest::addRow("%s: 20000x20000", editorNames[editor]) << editor << QStringLiteral("free=20000x20000") << true;
        QTest::addRow("%s: 4096x4096", editorNames[editor]) << editor << QStringLiteral("free=4096x4096") << false;
    }
}

// A size far beyond any picture's is refused before anything of that size is made (the overlay,
// the frames); the largest preset-sized square still goes to the save dialog.
void tst_OutputSize::oversizedOutputIsRefused()
{
    QFETCH(int, editor);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QVERIFY(openEditor(Editor(editor), QSize(64, 36)));
    QVERIFY(step(Editor(editor), typed));
    // Opening the editor may already have logged dialogs; only those after this point belong to
    // the create click.
    const qsizetype before = driver->seen.size();
    if (refused)
        driver->answer(QMessageBox::Ok);
    else
        driver->cancelFileDialog();
    find<QPushButton>("createButn")->click();
    QTRY_VERIFY(driver->done());
    const QStringList seen = driver->seen.mid(before);
    // Exactly one dialog: a refusal must not be followed by a save dialog, nor the save dialog
    // preceded by a message.
    QCOMPARE(seen.size(), 1);
    if (refused)
        QVERIFY2(seen.first().contains(QStringLiteral("too large")), qPrintable(seen.first()));
    else
        QCOMPARE(seen.first(), QStringLiteral("file dialog"));
}

VG_AREA_TEST(tst_OutputSize)

#include "tst_outputsize.moc"
