// What the three editors share, driven as a user drives it: the real main window and workflow,
// the editor's own buttons and dialogs, and the exported GIF read back. Each test runs as one
// table over "GIF Editor", "Photo to GIF" and "Video to GIF".

#include "app/HomeAppliance.h"
#include "app/MainWindow.h"
#include "app/SceneView.h"
#include "app/Settings.h"
#include "app/Workflow.h"
#include "appliances/CanvasAppliance.h"
#include "appliances/VideoAppliance.h"
#include "canvas/AbstractContent.h"
#include "canvas/Canvas.h"
#include "canvas/RichTextEditor.h"
#include "canvas/RichTextEditorDialog.h"
#include "canvas/TextContent.h"
#include "media/MPVController.h"
#include "widgets/QPopupColorWidget.h"
#include "widgets/QColorWidget.h"
#include "widgets/TrianglePopupWidget.h"
#include "widgets/TrimStrip.h"

#include "tests/app/TestSupport.h"
#include "tests/common/TestSuite.h"
#include "tests/mpv/mpvhooks.h"
#include "imageformats/ImportPlugins.h"
#include "MediaTestTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace MediaTestTools;

namespace {

enum class Kind { Gif, Photo, Video };

struct Source
{
    QList<QColor> colours; // one per source frame (a video: one per stretch of framesPerColour)
    QList<QSize> sizes;    // per frame; a single size stands for all
    QSize size(int frame) const { return sizes.value(frame, sizes.first()); }
};

QString quotedList(const QStringList &paths)
{
    QStringList quoted;
    for (const QString &path : paths)
        quoted << QLatin1Char('"') + path + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

// Where a frame of `source` lies in an output of `out`: aspect-fitted and centred.
QRect fittedRect(const QSize &source, const QSize &out)
{
    const QSize fitted = source.scaled(out, Qt::KeepAspectRatio);
    return QRect(QPoint((out.width() - fitted.width()) / 2, (out.height() - fitted.height()) / 2), fitted);
}

constexpr int kVideoFps = 10;
constexpr int kFramesPerColour = 5;

} // namespace

Q_DECLARE_METATYPE(Kind)

class tst_Editors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backgroundColourKeepsTheFrames_data();
    void backgroundColourKeepsTheFrames();
    void textColourBoxesKeepTheFocus_data();
    void textColourBoxesKeepTheFocus();
    void firstRunHintsLetTheUserWork_data();
    void firstRunHintsLetTheUserWork();
    void anotherFileKeepsTheContentsOnIt_data();
    void anotherFileKeepsTheContentsOnIt();
    void smallestWindowShowsEveryControl_data();
    void smallestWindowShowsEveryControl();

private:
    void addRows();
    // Opens the editor of `kind` on its test source from the home screen.
    CanvasAppliance *openEditor(Kind kind);
    CanvasAppliance *editor() const;
    QString exportTo(const QString &name);
    template<typename T> T *find(const char *name) const
    {
        T *widget = window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }

    QTemporaryDir media;
    QString gif, video, tallGif, tallVideo;
    QStringList photos;
    Source gifSource, photoSource, videoSource;
    MainWindow *window = nullptr;
    DialogDriver *driver = nullptr;
};

void tst_Editors::initTestCase()
{
    QVERIFY(media.isValid());
    Settings::instance()->setGif2gifFirst(false);
    Settings::instance()->setVideo2gifFirst(false);

    gifSource = { { QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0), QColor(0, 200, 200),
                    QColor(0, 160, 0), QColor(255, 128, 0) },
                  { QSize(320, 240) } };
    gif = media.filePath(QStringLiteral("six.gif"));
    QVERIFY(makeGif(gif, gifSource.colours, {}, gifSource.size(0)));

    // Photos as a camera gives them: JPEG, one upright, one on its side.
    photoSource = { { QColor(255, 0, 0), QColor(0, 0, 255) }, { QSize(1200, 900), QSize(900, 1200) } };
    for (int i = 0; i < 2; ++i) {
        photos << media.filePath(QStringLiteral("photo%1.jpg").arg(i));
        QVERIFY(solidImage(photoSource.size(i), photoSource.colours.at(i)).save(photos.last(), "jpg", 92));
    }

    tallGif = media.filePath(QStringLiteral("tall.gif"));
    QVERIFY(makeGif(tallGif, { Qt::green, Qt::blue }, {}, QSize(160, 320)));
    tallVideo = media.filePath(QStringLiteral("tall.mp4"));
    QVERIFY(run(QStringLiteral("ffmpeg"), { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=180x320:rate=10",
                                           "-frames:v", "20", "-pix_fmt", "yuv420p", tallVideo }));

    videoSource = { { QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0), QColor(0, 200, 200) },
                    { QSize(320, 240) } };
    QTemporaryDir frames;
    for (int i = 0; i < videoSource.colours.size() * kFramesPerColour; ++i) {
        // A white block moving along the top edge: no two frames are the same, so the encoder
        // keeps each of them.
        QImage frame = solidImage(videoSource.size(0), videoSource.colours.at(i / kFramesPerColour));
        QPainter(&frame).fillRect(i * 12, 0, 12, 12, Qt::white);
        QVERIFY(frame.save(frames.filePath(QStringLiteral("f%1.png").arg(i, 3, 10, QLatin1Char('0')))));
    }
    video = media.filePath(QStringLiteral("colours.mp4"));
    QVERIFY(run(QStringLiteral("ffmpeg"),
                { "-v", "error", "-y", "-framerate", QString::number(kVideoFps), "-i", frames.filePath("f%03d.png"),
                  "-c:v", "libx264", "-crf", "10", "-pix_fmt", "yuv420p", video }));
}

void tst_Editors::init()
{
    MpvHooks::reset();
    QVERIFY(showNewMainWindow(window));
    driver = new DialogDriver;
}

void tst_Editors::cleanup()
{
    if (editor()) {
        driver->answer(QMessageBox::Yes);
        Workflow::instance()->goBack();
        QTRY_VERIFY_WITH_TIMEOUT(dynamic_cast<HomeAppliance *>(Workflow::instance()->top()), 30000);
    }
    delete driver;
    driver = nullptr;
    delete window;
    window = nullptr;
}

CanvasAppliance *tst_Editors::editor() const
{
    Workflow *workflow = Workflow::instance();
    return workflow ? dynamic_cast<CanvasAppliance *>(workflow->top()) : nullptr;
}

CanvasAppliance *tst_Editors::openEditor(Kind kind)
{
    switch (kind) {
    case Kind::Gif:
        driver->chooseFile(gif);
        Workflow::instance()->startGifEditor();
        break;
    case Kind::Photo:
        Workflow::instance()->startPhotosGif();
        break;
    case Kind::Video:
        driver->chooseFile(video);
        Workflow::instance()->startVideoGif();
        break;
    }
    if (!QTest::qWaitFor([this] { return driver->done() && editor(); }, 30000))
        return nullptr;
    if (kind == Kind::Photo) {
        driver->chooseFile(quotedList(photos));
        find<QToolButton>("bAddFrame")->click();
        if (!QTest::qWaitFor([this] { return driver->done(); }, 30000))
            return nullptr;
    }
    if (kind == Kind::Video) {
        auto *videoEditor = dynamic_cast<VideoAppliance *>(editor());
        if (!QTest::qWaitFor([videoEditor] {
                return videoEditor->player() && videoEditor->job().endSec > 0
                    && videoEditor->job().width == videoEditor->videoSize().width();
            }, 30000))
            return nullptr;
    }
    return editor();
}

QString tst_Editors::exportTo(const QString &name)
{
    const QString path = media.filePath(name);
    QFile::remove(path);
    driver->chooseFile(path);
    auto *create = find<QPushButton>("createButn");
    create->click();
    (void)QTest::qWaitFor([this] { return driver->done(); }, 30000);
    (void)QTest::qWaitFor([&] { return exportEnded(window, create) && !editor()->isExporting(); }, 60000);
    return path;
}

void tst_Editors::addRows()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("GIF Editor") << Kind::Gif;
    QTest::newRow("Photo to GIF") << Kind::Photo;
    QTest::newRow("Video to GIF") << Kind::Video;
}

void tst_Editors::backgroundColourKeepsTheFrames_data()
{
    addRows();
}

// "Background Color" ticked and a text on the canvas: every frame is in the GIF, the colour
// fills only the bands around a frame of another shape, the text lies over the frames.
void tst_Editors::backgroundColourKeepsTheFrames()
{
    QFETCH(Kind, kind);
    CanvasAppliance *current = openEditor(kind);
    QVERIFY(current);
    const Source &source = kind == Kind::Gif ? gifSource : kind == Kind::Photo ? photoSource : videoSource;
    const int frameCount = kind == Kind::Video ? int(source.colours.size()) * kFramesPerColour
                                               : int(source.colours.size());

    // A square GIF out of landscape sources (the photos leave it as it is: 640 x 640).
    QSize out(640, 640);
    if (kind != Kind::Photo) {
        out = QSize(source.size(0).width(), source.size(0).width());
        find<QCheckBox>("scaleCheck")->setChecked(false);
        typeInto(find<QSpinBox>("heightSpinBox"), QString::number(out.height()));
    }
    if (kind == Kind::Video)
        typeInto(find<QComboBox>("framerateComboBox")->lineEdit(), QString::number(kVideoFps));
    QCOMPARE(find<QSpinBox>("widthSpinBox")->value(), out.width());
    QCOMPARE(find<QSpinBox>("heightSpinBox")->value(), out.height());

    // Background Color, then magenta picked in its pop-up.
    const QColor background(255, 0, 255);
    // The swatch says what it is for, in every editor alike.
    QCOMPARE(find<QWidget>("bkColorButn")->toolTip(), QStringLiteral("Select background color"));
    auto *tick = find<QCheckBox>("bkChck");
    QTest::mouseClick(tick, Qt::LeftButton, Qt::NoModifier, QPoint(8, tick->height() / 2));
    QVERIFY(tick->isChecked());
    find<QWidget>("bkColorButn")->setFocus();
    QMetaObject::invokeMethod(find<QWidget>("bkColorButn"), "clicked");
    QPopupColorWidget *popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QPopupColorWidget *>(QApplication::activePopupWidget())));
    popup->colorWidget()->findChild<QSpinBox *>(QStringLiteral("rSpinBox"))->setValue(background.red());
    popup->colorWidget()->findChild<QSpinBox *>(QStringLiteral("gSpinBox"))->setValue(background.green());
    popup->colorWidget()->findChild<QSpinBox *>(QStringLiteral("bSpinBox"))->setValue(background.blue());
    popup->close();
    QVERIFY(tick->isChecked());

    find<QToolButton>("bText")->click();
    QTRY_VERIFY(current->canvas() && !current->canvas()->contents().isEmpty());

    const QString output = exportTo(QStringLiteral("background-%1.gif").arg(int(kind)));
    const QList<QImage> frames = readFrames(output);
    QCOMPARE(frames.size(), frameCount);
    for (int i = 0; i < frames.size(); ++i) {
        const QImage frame = frames.at(i).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), out);
        const QRect area = fittedRect(source.size(kind == Kind::Photo ? i : 0), out);
        const QColor colour = source.colours.at(kind == Kind::Video ? i / kFramesPerColour : i);
        const QString where = QStringLiteral("frame %1").arg(i);
        // The frame's own pixels near its corners, clear of the text in the middle.
        const int dx = area.width() / 8, dy = area.height() / 8;
        for (const QPoint p : { area.topLeft() + QPoint(dx, dy), area.topRight() + QPoint(-dx, dy),
                                area.bottomLeft() + QPoint(dx, -dy), area.bottomRight() + QPoint(-dx, -dy) }) {
            const QColor seen = frame.pixelColor(p);
            // A video frame may lie a frame off the stretch of its colour: any of the two.
            const bool ok = near(seen, colour, 60)
                || (kind == Kind::Video && near(seen, source.colours.value(i / kFramesPerColour + 1), 60))
                || (kind == Kind::Video && i > 0 && near(seen, source.colours.value((i - 1) / kFramesPerColour), 60));
            QVERIFY2(ok, qPrintable(where + QStringLiteral(" at %1,%2 is %3").arg(p.x()).arg(p.y()).arg(seen.name())));
        }
        // The bands around it are the background colour.
        QList<QPoint> bands;
        if (area.top() >= 8)
            bands << QPoint(out.width() / 2, area.top() / 2) << QPoint(out.width() / 2, out.height() - 1 - area.top() / 2);
        if (area.left() >= 8)
            bands << QPoint(area.left() / 2, out.height() / 2) << QPoint(out.width() - 1 - area.left() / 2, out.height() / 2);
        QVERIFY(!bands.isEmpty());
        for (const QPoint p : std::as_const(bands))
            QVERIFY2(near(frame.pixelColor(p), background, 40),
                     qPrintable(where + QStringLiteral(" band at %1,%2 is %3").arg(p.x()).arg(p.y())
                                           .arg(frame.pixelColor(p).name())));
        // The text: in the middle, pixels of neither the frame nor the background.
        int text = 0;
        const QRect middle(area.center() - QPoint(area.width() / 4, area.height() / 6),
                           QSize(area.width() / 2, area.height() / 3));
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                text += !near(frame.pixelColor(x, y), colour, 60) && !near(frame.pixelColor(x, y), background, 60);
        QVERIFY2(text > 20, qPrintable(where + QStringLiteral(": %1 text pixels").arg(text)));
    }
}

void tst_Editors::textColourBoxesKeepTheFocus_data()
{
    addRows();
}

// A double click on a text opens its editor; 255 typed into R is R = 255, and none of it goes
// into the text.
void tst_Editors::textColourBoxesKeepTheFocus()
{
    QFETCH(Kind, kind);
    CanvasAppliance *current = openEditor(kind);
    QVERIFY(current);
    find<QToolButton>("bText")->click();
    QTRY_VERIFY(!current->canvas()->contents().isEmpty());
    auto *text = qobject_cast<TextContent *>(current->canvas()->contents().last());
    QVERIFY(text);
    QTextDocument document;
    document.setHtml(text->toHtml());
    const QString words = document.toPlainText();
    QVERIFY(!words.isEmpty());

    int typed = -1;
    bool keptFocus = false;
    QString textWhileTyping;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<RichTextEditorDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        answer.stop();
        // No window manager hands the activation over here.
        QApplication::setActiveWindow(dialog);
        if (!QTest::qWaitForWindowActive(dialog, 15000))
            return dialog->reject();
        auto *red = dialog->colorWidget()->findChild<QSpinBox *>(QStringLiteral("rSpinBox"));
        QTest::mouseClick(red, Qt::LeftButton);
        red->selectAll();
        for (const QChar digit : QStringLiteral("255"))
            if (QWidget *focused = QApplication::focusWidget())
                QTest::keyClicks(focused, QString(digit));
        typed = red->value();
        keptFocus = red->hasFocus();
        textWhileTyping = dialog->editor()->toPlainText();
        dialog->accept();
    });
    answer.start(50);
    QGraphicsView *view = current->sceneView();
    const QPoint at = view->mapFromScene(text->sceneBoundingRect().center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // A loaded machine (the video plays in software) may take its time over the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(typed >= 0, 30000);
    QCOMPARE(typed, 255);
    QVERIFY(keptFocus);
    QCOMPARE(textWhileTyping, words);
    QTRY_VERIFY(text->toHtml().contains(QStringLiteral("#ff0000"), Qt::CaseInsensitive));
    document.setHtml(text->toHtml());
    QCOMPARE(document.toPlainText(), words);
}

void tst_Editors::firstRunHintsLetTheUserWork_data()
{
    addRows();
}

// The hints of a first start: each press reaches what it was aimed at, and the first one closes
// every hint. Without a compositor (as here) a hint is opaque, cut to its rounded shape.
void tst_Editors::firstRunHintsLetTheUserWork()
{
    QFETCH(Kind, kind);
    Settings::instance()->setGif2gifFirst(kind == Kind::Gif);
    Settings::instance()->setVideo2gifFirst(kind == Kind::Video);
    Settings::instance()->setPhoto2gifFirst(kind == Kind::Photo);
    QVERIFY(openEditor(kind));
    QTRY_VERIFY(!window->findChildren<TrianglePopupWidget *>().isEmpty());
    const QList<TrianglePopupWidget *> hints = window->findChildren<TrianglePopupWidget *>();
    QCOMPARE(hints.size(), kind == Kind::Photo ? 1 : 2);
    QList<QPointer<TrianglePopupWidget>> guards;
    for (TrianglePopupWidget *hint : hints) {
        QTRY_VERIFY(hint->isVisible());
        QVERIFY(!TrianglePopupWidget::desktopComposites());
        QVERIFY(!hint->testAttribute(Qt::WA_TranslucentBackground));
        // The window is the bubble and its pointer: no square corners around it.
        QVERIFY(hint->mask().contains(QPoint(hint->width() / 2, 10)));
        QVERIFY(!hint->mask().contains(QPoint(0, 0)));
        QVERIFY(!hint->mask().contains(QPoint(hint->width() - 1, hint->height() - 1)));
        guards << hint;
    }
    if (!qEnvironmentVariableIsEmpty("VG_HINT_SCREENSHOT")) {
        QTest::qWait(500);
        run(QStringLiteral("import"), { "-window", "root", qEnvironmentVariable("VG_HINT_SCREENSHOT")
                                                              + QStringLiteral("-%1.png").arg(int(kind)) });
    }

    if (kind == Kind::Photo) {
        // A click on the second picture selects it.
        auto *list = find<QListWidget>("frameList");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(list->currentRow(), 1);
    } else {
        // The very first drag moves the start handle, in small steps as a pointer does.
        auto *strip = window->findChild<Timeline::TrimStrip *>();
        QVERIFY(strip);
        QLabel *handle = strip->leftHandle();
        const QPoint grab(handle->width() / 2, handle->height() / 2);
        const int startX = handle->x() + grab.x();
        const int targetX = startX + strip->width() / 3;
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grab);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(handle, QPoint(startX + (targetX - startX) * i / 10, grab.y()) - handle->pos());
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(targetX, grab.y()) - handle->pos());
        QVERIFY2(strip->beginTime() > 0, qPrintable(QString::number(strip->beginTime())));
    }
    for (const QPointer<TrianglePopupWidget> &hint : std::as_const(guards))
        QTRY_VERIFY(!hint);
}

void tst_Editors::anotherFileKeepsTheContentsOnIt_data()
{
    // Photo to GIF has no source file of its own to replace.
    QTest::addColumn<Kind>("kind");
    QTest::newRow("GIF Editor") << Kind::Gif;
    QTest::newRow("Video to GIF") << Kind::Video;
}

// "Open GIF" / "Open Video" with a picture of another shape: a text in the bottom right corner
// stays in that corner, scaled with the picture, and entirely on it.
void tst_Editors::anotherFileKeepsTheContentsOnIt()
{
    QFETCH(Kind, kind);
    CanvasAppliance *current = openEditor(kind);
    QVERIFY(current);
    Canvas *canvas = current->canvas();
    find<QToolButton>("bText")->click();
    QTRY_VERIFY(!canvas->contents().isEmpty());
    AbstractContent *text = canvas->contents().last();
    const QRectF before = canvas->sceneRect();
    // Made a quarter of the picture's width, as with the corner handles.
    const int width = int(before.width() / 4);
    text->resizeContents(QRect(-width / 2, -width / 8, width, width / 4), false);
    const QRect rect = text->contentRect();
    text->setPos(before.right() - 4 - rect.width() / 2.0, before.bottom() - 4 - rect.height() / 2.0);
    const QPointF relative(text->pos().x() / before.width(), text->pos().y() / before.height());

    const QString other = kind == Kind::Gif ? tallGif : tallVideo;
    driver->chooseFile(other);
    find<QToolButton>(kind == Kind::Gif ? "bOpenGIF" : "bOpenVideo")->click();
    QTRY_VERIFY_WITH_TIMEOUT(driver->done(), 30000);
    const QSize tall = kind == Kind::Gif ? QSize(160, 320) : QSize(180, 320);
    QTRY_COMPARE_WITH_TIMEOUT(find<QSpinBox>("widthSpinBox")->value(), tall.width(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(canvas->sceneRect().width() / canvas->sceneRect().height()
                                  - double(tall.width()) / tall.height()) < 0.02, 30000);

    const QRectF after = canvas->sceneRect();
    QVERIFY(canvas->contents().contains(text));
    const QRectF placed = text->mapRectToScene(QRectF(text->contentRect()));
    QVERIFY2(after.adjusted(-1, -1, 1, 1).contains(placed),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6").arg(placed.x()).arg(placed.y()).arg(placed.width())
                            .arg(placed.height()).arg(after.width()).arg(after.height())));
    QVERIFY(qAbs(text->pos().x() / after.width() - relative.x()) < 0.02);
    QVERIFY(qAbs(text->pos().y() / after.height() - relative.y()) < 0.02);
    // Narrower by far: the text shrank with the picture's width.
    QVERIFY(text->contentRect().width() < rect.width());
}

void tst_Editors::smallestWindowShowsEveryControl_data()
{
    addRows();
}

namespace {

// The controls a user works with under `area`, leaving out parts of a control (the handles of a
// trim strip, the text field of a spin box).
QList<QWidget *> controlsIn(QWidget *area)
{
    QList<QWidget *> controls;
    for (QWidget *w : area->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        // A thumbnail of the picture list carries its own remove button and number.
        if (qobject_cast<QAbstractItemView *>(w->parentWidget()) || qobject_cast<QAbstractItemView *>(w))
            continue;
        bool inList = false;
        for (QWidget *up = w->parentWidget(); up && up != area; up = up->parentWidget())
            inList = inList || qobject_cast<QAbstractItemView *>(up);
        if (inList)
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w) || qobject_cast<QAbstractSpinBox *>(w)
            || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<Timeline::TrimStrip *>(w)
            || (qobject_cast<QLabel *>(w) && !qobject_cast<QLabel *>(w)->text().isEmpty()))
            controls << w;
    }
    QList<QWidget *> outer;
    for (QWidget *w : std::as_const(controls)) {
        bool inside = false;
        for (QWidget *other : std::as_const(controls))
            inside = inside || (other != w && other->isAncestorOf(w));
        if (!inside)
            outer << w;
    }
    return outer;
}

QRect globalRect(QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

// At the window's smallest size nothing covers anything else in the bars, and every section of
// the right panel can be reached; a window made lower still (as with no window manager to stop
// it) shows the panel's scroll bar.
void tst_Editors::smallestWindowShowsEveryControl()
{
    QFETCH(Kind, kind);
    QVERIFY(openEditor(kind));
    window->resize(200, 150);
    QTRY_COMPARE(window->size(), window->minimumSize());
    QVERIFY(window->minimumWidth() >= window->minimumSizeHint().width());
    QTest::qWait(100);
    if (!qEnvironmentVariableIsEmpty("VG_MINSIZE_SCREENSHOT")) {
        QTest::qWait(2500);
        window->grab().save(qEnvironmentVariable("VG_MINSIZE_SCREENSHOT") + QStringLiteral("-%1.png").arg(int(kind)));
    }

    for (const char *bar : { "topBar", "bottomBar" }) {
        const QList<QWidget *> controls = controlsIn(find<QWidget>(bar));
        QVERIFY(controls.size() > 3);
        const QRect shown = globalRect(window);
        for (int i = 0; i < controls.size(); ++i) {
            // Where it is clicked lies in the window (a button's padding may reach past its bar).
            QVERIFY2(shown.contains(globalRect(controls.at(i)).center()), qPrintable(controls.at(i)->objectName()));
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!globalRect(controls.at(i)).intersects(globalRect(controls.at(j))),
                         qPrintable(QStringLiteral("%1 %2").arg(controls.at(i)->objectName(), controls.at(j)->objectName())));
        }
    }
    auto *strip = window->findChild<Timeline::TrimStrip *>();
    if (strip) {
        const QList<Timeline::TrimStrip::ScaleLabel> labels = strip->scaleLabels();
        for (int i = 1; i < labels.size(); ++i)
            QVERIFY(labels.at(i).rect.left() > labels.at(i - 1).rect.right());
    }

    // The panel's last control can be scrolled to, at the smallest size and lower.
    auto *area = find<QScrollArea>("scrollArea");
    QVERIFY(area && area->isVisible());
    QList<QWidget *> sections = controlsIn(area->widget());
    QVERIFY(!sections.isEmpty());
    QWidget *lowest = sections.first();
    for (QWidget *w : std::as_const(sections))
        if (w->mapTo(area->widget(), QPoint(0, w->height())).y() > lowest->mapTo(area->widget(), QPoint(0, lowest->height())).y())
            lowest = w;
    for (int height : { window->height(), 420 }) {
        window->setMinimumSize(0, 0);
        window->resize(window->width(), height);
        QTRY_COMPARE(window->height(), height);
        QTest::qWait(100);
        const bool fits = area->widget()->height() <= area->viewport()->height();
        QCOMPARE(area->verticalScrollBar()->isVisible(), !fits);
        area->ensureWidgetVisible(lowest, 0, 0);
        QVERIFY2(globalRect(area->viewport()).contains(globalRect(lowest)),
                 qPrintable(QStringLiteral("%1 at height %2").arg(lowest->objectName()).arg(height)));
        // The scroll bar takes room of its own: nothing of the panel lies under it.
        if (!fits)
            QVERIFY(area->widget()->width() <= area->viewport()->width());
        if (!qEnvironmentVariableIsEmpty("VG_MINSIZE_SCREENSHOT") && height == 420)
            window->grab().save(qEnvironmentVariable("VG_MINSIZE_SCREENSHOT") + QStringLiteral("-%1-low.png").arg(int(kind)));
    }
}

VG_AREA_TEST(tst_Editors)

#include "tst_editors.moc"
