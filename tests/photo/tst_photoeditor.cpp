#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Workflow.h"
#include "appliances/PhotoAppliance.h"
#include "appliances/PhotoFrameStrip.h"
#include "appliances/WorkerProgressDialog.h"
#include "canvas/CPixmap.h"
#include "canvas/Canvas.h"
#include "canvas/PictureContent.h"
#include "widgets/PixmapButton.h"
#include "tests/app/TestSupport.h"
#include "tests/common/MemoryBounds.h"

#include "MediaTestTools.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <opencv2/imgproc.hpp>

#include <ctime>

using namespace MediaTestTools;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 200, 0);
const QColor kYellow(255, 255, 0);

// A picture whose left half and right half differ, to see flips and rotations in the output.
QImage halves(const QSize &size, const QColor &left, const QColor &right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(right);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixelColor(x, y, left);
    return image;
}

// A large picture like a street photo: a sky, a building with rows of small windows, and thin
// cables and posts that break into dots when a reduction samples too few pixels.
QImage photoLike(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(90, 140, 210));
    sky.setColorAt(1, QColor(225, 215, 190));
    p.fillRect(image.rect(), sky);
    const QRect building(size.width() / 2, size.height() / 3, size.width() / 3, size.height());
    p.fillRect(building, QColor(150, 110, 90));
    for (int y = building.top() + 20; y < size.height(); y += 36)
        for (int x = building.left() + 12; x < building.right() - 20; x += 28)
            p.fillRect(x, y, 14, 20, QColor(40, 50, 70));
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 24; ++i) {
        p.setPen(QPen(QColor(30, 30, 30), 3 + i % 3));
        const double y = size.height() * (0.08 + 0.025 * i);
        p.drawLine(QPointF(0, y), QPointF(size.width(), y + size.height() * 0.05 * ((i % 5) - 2)));
    }
    p.setPen(QPen(QColor(60, 60, 60), 7));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(size.width() * (0.05 + 0.07 * i), size.height() * 0.15),
                   QPointF(size.width() * (0.06 + 0.07 * i), size.height()));
    return image;
}

// Structural similarity of two pictures of one size, on their luma (the usual 11 x 11 Gaussian
// window, sigma 1.5).
double ssim(const QImage &a, const QImage &b)
{
    auto grey = [](const QImage &image) {
        const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
        cv::Mat m(g.height(), g.width(), CV_8UC1, const_cast<uchar *>(g.constBits()), size_t(g.bytesPerLine()));
        cv::Mat f;
        m.convertTo(f, CV_64F);
        return f;
    };
    const cv::Mat x = grey(a), y = grey(b);
    const double c1 = 6.5025, c2 = 58.5225;
    auto blur = [](const cv::Mat &m) {
        cv::Mat out;
        cv::GaussianBlur(m, out, cv::Size(11, 11), 1.5);
        return out;
    };
    const cv::Mat mx = blur(x), my = blur(y);
    const cv::Mat mx2 = mx.mul(mx), my2 = my.mul(my), mxy = mx.mul(my);
    const cv::Mat sx = blur(x.mul(x)) - mx2, sy = blur(y.mul(y)) - my2, sxy = blur(x.mul(y)) - mxy;
    cv::Mat numerator = (2 * mxy + c1).mul(2 * sxy + c2);
    cv::Mat denominator = (mx2 + my2 + c1).mul(sx + sy + c2);
    cv::Mat map;
    cv::divide(numerator, denominator, map);
    return cv::mean(map)[0];
}

QString quotedList(const QStringList &paths)
{
    QStringList quoted;
    for (const QString &path : paths)
        quoted << QLatin1Char('"') + path + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

} // namespace

// Photo to GIF as a user works with it: through the main window, the workflow and the editor's
// own buttons and dialogs.
class tst_PhotoEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void importEditExport();
    void playbackLocksEditing();
    void failuresReachTheUser_data();
    void failuresReachTheUser();
    void outputSizeAndSettings();
    void loneTextReachesTheExport_data();
    void largePhotoKeepsItsDetail();
    void roundedSizeIsFilled();
    void importCancelStopsWithinOnePicture();
    void previewOfLargePicturesKeepsTime();
    void loneTextReachesTheExport();
    void hostilePicturesAreRefused_data();
    void hostilePicturesAreRefused();

private:
    void openEditor();
    void importThroughDialog(const QStringList &paths, bool expectWarning);
    void exportThroughDialog(const QString &path, bool expectWarning);
    // Both sides typed into the size boxes, the proportional link switched off.
    void typeOutputSize(int width, int height);
    template<typename T> T *find(const char *name) const
    {
        T *widget = window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }

    QTemporaryDir dir;
    QStringList pictures; // the twelve pictures of mixed formats, one of them damaged
    QString damaged;
    MainWindow *window = nullptr;
    DialogDriver *driver = nullptr;
    PhotoAppliance *editor = nullptr;
};

void tst_PhotoEditor::initTestCase()
{
    QVERIFY(dir.isValid());
    auto path = [this](const char *name) { return dir.filePath(QLatin1String(name)); };

    QVERIFY(halves(QSize(64, 48), kRed, kBlue).save(path("a-halves.png")));
    QVERIFY(solidImage(QSize(64, 48), kGreen).save(path("b-green.jpg"), "jpg", 95));
    QVERIFY(solidImage(QSize(48, 48), QColor(0, 200, 200)).save(path("c-cyan.bmp")));
    // HEIC through the system's encoder.
    QVERIFY(solidImage(QSize(64, 64), QColor(200, 0, 200)).save(path("d-source.png")));
    QVERIFY2(run(QStringLiteral("heif-enc"), { "-q", "90", path("d-source.png"), "-o", path("d-magenta.heic") }),
             "heif-enc is needed");
    // A camera RAW file from the image-format tests' fixture builder.
    QVERIFY2(run(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
                 { QStringLiteral(FIXTURE_SCRIPT), dir.path() }),
             "the fixture script needs python3");
    QVERIFY(QFile::copy(path("bitmap_o1.dng"), path("e-camera.dng")));
    // An animated GIF of three pictures with their own delays.
    QVERIFY(makeGif(path("f-anim.gif"), { kRed, kGreen, kBlue }, { 20, 30, 40 }, QSize(32, 32)));
    damaged = path("g-damaged.png");
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300, '\x5a'));
    file.close();
    QVERIFY(halves(QSize(64, 48), kGreen, kYellow).save(path("h-halves.png")));
    QVERIFY(solidImage(QSize(64, 48), QColor(220, 80, 80)).save(path("i-muted.png")));
    QVERIFY(solidImage(QSize(40, 60), QColor(255, 128, 0)).save(path("j-orange.png")));
    QVERIFY(solidImage(QSize(60, 40), QColor(128, 128, 255)).save(path("k-lilac.jpg"), "jpg", 95));
    QVERIFY(solidImage(QSize(50, 50), QColor(255, 255, 255)).save(path("l-white.png")));
    pictures = QStringList { path("a-halves.png"), path("b-green.jpg"), path("c-cyan.bmp"), path("d-magenta.heic"),
                             path("e-camera.dng"), path("f-anim.gif"), damaged, path("h-halves.png"),
                             path("i-muted.png"), path("j-orange.png"), path("k-lilac.jpg"), path("l-white.png") };
}

void tst_PhotoEditor::init()
{
    PhotoFrameStrip::askBeforeRemove = true;
    QVERIFY(showNewMainWindow(window));
    driver = new DialogDriver;
}

void tst_PhotoEditor::cleanup()
{
    delete driver;
    driver = nullptr;
    delete window;
    window = nullptr;
    editor = nullptr;
}

void tst_PhotoEditor::openEditor()
{
    Workflow::instance()->startPhotosGif();
    QTRY_VERIFY((editor = dynamic_cast<PhotoAppliance *>(Workflow::instance()->top())));
    // Every new editor starts at 640 x 640.
    QTRY_COMPARE(find<QSpinBox>("widthSpinBox")->value(), 640);
}

void tst_PhotoEditor::importThroughDialog(const QStringList &paths, bool expectWarning)
{
    driver->chooseFile(quotedList(paths));
    if (expectWarning)
        driver->answer(QMessageBox::Ok);
    find<QToolButton>("bAddFrame")->click();
    QTRY_VERIFY(driver->done());
}

void tst_PhotoEditor::exportThroughDialog(const QString &path, bool expectWarning)
{
    driver->chooseFile(path);
    if (expectWarning)
        driver->answer(QMessageBox::Ok);
    find<QPushButton>("createButn")->click();
    QTRY_VERIFY(driver->done());
}

void tst_PhotoEditor::typeOutputSize(int width, int height)
{
    find<QCheckBox>("scaleCheck")->setChecked(false);
    for (const auto &[name, value] : { std::pair("widthSpinBox", width), std::pair("heightSpinBox", height) }) {
        auto *box = find<QSpinBox>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(find<QSpinBox>("widthSpinBox")->value(), width);
    QCOMPARE(find<QSpinBox>("heightSpinBox")->value(), height);
}

void tst_PhotoEditor::importEditExport()
{
    openEditor();
    QVERIFY(editor);
    QVERIFY(!editor->askBeforeLeaving());
    auto *list = find<QListWidget>("frameList");
    QVERIFY(!find<QPushButton>("createButn")->isEnabled());

    importThroughDialog(pictures, true);
    // The user was told which picture was left out; the others are listed in order.
    QCOMPARE(driver->seen.size(), 2);
    QVERIFY2(driver->seen.at(1).contains(QFileInfo(damaged).fileName()), qPrintable(driver->seen.at(1)));
    QStringList expected = pictures;
    expected.removeAll(damaged);
    QCOMPARE(list->count(), expected.size());
    for (int row = 0; row < list->count(); ++row) {
        QCOMPARE(list->item(row)->data(Qt::UserRole + 1).toString(), expected.at(row));
        QVERIFY(!list->item(row)->icon().isNull());
    }
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(find<QPushButton>("createButn")->isEnabled());
    QVERIFY(editor->askBeforeLeaving());

    // Reorder: the green and the cyan picture change places.
    QVERIFY(list->model()->moveRow(QModelIndex(), 1, QModelIndex(), 3));
    qSwap(expected[1], expected[2]);
    QCOMPARE(editor->frameStrip()->frames().at(1)->sourcePath, expected.at(1));

    auto *duration = find<QSpinBox>("durationSpinBox");
    auto typeDuration = [duration](const QString &ms) {
        duration->setFocus();
        duration->selectAll();
        QTest::keyClicks(duration, ms);
        QTest::keyClick(duration, Qt::Key_Return);
    };
    auto select = [list](const QString &path) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole + 1).toString() == path) {
                list->setCurrentRow(row);
                return;
            }
        }
        QFAIL("no such row");
    };

    // The first picture: 0.1 s, turned by 90 degrees.
    select(expected.at(0));
    QCOMPARE(duration->value(), 1000);
    typeDuration(QStringLiteral("100"));
    QMenu *rotate = find<QToolButton>("bRotate")->menu();
    QAction *quarter = nullptr;
    for (QAction *action : rotate->actions())
        if (action->data().toInt() == 90)
            quarter = action;
    QVERIFY(quarter);
    quarter->trigger();
    // The second: 0.9 s.
    select(expected.at(1));
    // Another frame shows its own rotation.
    QVERIFY(!quarter->isChecked());
    typeDuration(QStringLiteral("900"));
    // The last one: 0.4 s, which the file must keep as well.
    select(expected.last());
    typeDuration(QStringLiteral("400"));
    // The green and yellow halves, flipped.
    select(pictures.at(7));
    find<QToolButton>("bMirror")->menu()->actions().at(0)->trigger();
    // The muted red loses its colour.
    select(pictures.at(8));
    find<QSpinBox>("saturationSpinBox")->setValue(-100);
    // The animation keeps its own delays.
    select(pictures.at(5));
    QVERIFY(find<QComboBox>("durationOptionComboBox")->isVisible());
    QCOMPARE(find<QComboBox>("durationOptionComboBox")->currentIndex(), 0);
    QVERIFY(!duration->isVisible());

    // Coming back shows what was set.
    select(expected.at(0));
    QCOMPARE(duration->value(), 100);
    QVERIFY(quarter->isChecked());

    // A text on the canvas.
    find<QToolButton>("bText")->click();

    const QString output = dir.filePath(QStringLiteral("out.gif"));
    exportThroughDialog(output, false);
    QCOMPARE(driver->seen.size(), 3);

    // Read back: one picture per still, three for the animation, in the list's order.
    QImageReader reader(output);
    QCOMPARE(reader.size(), QSize(640, 640));
    const QList<QImage> frames = readFrames(output);
    QCOMPARE(frames.size(), expected.size() - 1 + 3);
    const GifsicleInfo info = readWithGifsicle(output);
    QVERIFY(info.ok);
    QCOMPARE(info.screen, QSize(640, 640));
    QCOMPARE(info.loop, 0);
    // Every frame lasts its own duration, the last one included.
    QList<int> delays;
    for (const QString &path : expected) {
        if (path == expected.at(0))
            delays << 10;
        else if (path == expected.at(1))
            delays << 90;
        else if (path == expected.last())
            delays << 40;
        else if (path.endsWith(QLatin1String(".gif")))
            delays << 20 << 30 << 40;
        else
            delays << 100;
    }
    QCOMPARE(info.delaysCs, delays);

    // Orientation: the halves picture turned clockwise stands upright, red above blue.
    const QImage turned = frames.at(0).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(near(turned.pixelColor(320, 100), kRed));
    QVERIFY(near(turned.pixelColor(320, 540), kBlue));
    QCOMPARE(turned.pixelColor(40, 320).alpha(), 0); // 480 x 640 centred: the sides stay clear
    // The flipped picture shows yellow on the left.
    const int flippedIndex = expected.indexOf(pictures.at(7)) + 2;
    const QImage flipped = frames.at(flippedIndex).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(near(flipped.pixelColor(100, 200), kYellow));
    QVERIFY(near(flipped.pixelColor(540, 200), kGreen));
    // Saturation -100 leaves a grey.
    const QColor grey = frames.at(expected.indexOf(pictures.at(8)) + 2).pixelColor(320, 150);
    QVERIFY2(qAbs(grey.red() - grey.green()) < 12 && qAbs(grey.green() - grey.blue()) < 12, qPrintable(grey.name()));
    // The text is drawn over every frame: near the centre of the green frame some pixels are
    // not green.
    const QImage green = frames.at(1).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(expected.at(1), pictures.at(2)); // cyan after the swap
    int marked = 0;
    for (int y = 280; y < 360; ++y)
        for (int x = 200; x < 440; ++x)
            if (!near(green.pixelColor(x, y), QColor(0, 200, 200), 60))
                ++marked;
    QVERIFY2(marked > 100, qPrintable(QString::number(marked)));
    const QColor corner = green.pixelColor(320, 200);
    QVERIFY(near(corner, QColor(0, 200, 200)));

    if (!qEnvironmentVariableIsEmpty("VG_PHOTO_SCREENSHOT")) {
        select(pictures.at(7));
        window->resize(1000, 640);
        // Long enough for the zoom indicator of the new fit to fade.
        QTest::qWait(3000);
        window->grab().save(qEnvironmentVariable("VG_PHOTO_SCREENSHOT"));
    }

    // Leaving asks; the editor's bars go with it.
    QPointer<QWidget> bottom = find<QWidget>("bottomWidget");
    QVERIFY(bottom);
    driver->answer(QMessageBox::Yes);
    find<QToolButton>("bHome")->click();
    QTRY_VERIFY(!dynamic_cast<PhotoAppliance *>(Workflow::instance()->top()));
    QVERIFY(driver->seen.last().contains(QStringLiteral("leave")));
    QVERIFY(!bottom);
}

void tst_PhotoEditor::playbackLocksEditing()
{
    openEditor();
    importThroughDialog(pictures.mid(0, 3), false);
    auto *list = find<QListWidget>("frameList");
    QCOMPARE(list->count(), 3);
    list->setCurrentRow(1);
    auto *play = find<QPushButton>("playPauseButn");
    QVERIFY(play->isEnabled());
    play->click();
    for (const char *name : { "bAddFrame", "bPicture", "bText", "bHome", "bMirror", "bRotate" })
        QVERIFY2(!find<QToolButton>(name)->isEnabled(), name);
    QVERIFY(!find<QPushButton>("createButn")->isEnabled());
    QVERIFY(list->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The highlight runs through the rows from the first.
    QTRY_COMPARE(list->currentRow(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(list->currentRow(), 1, 3000);
    play->click();
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(find<QToolButton>("bAddFrame")->isEnabled());
    QVERIFY(!list->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Removing the current frame makes a neighbour current; stopping playback comes back to
    // that frame, not to the row number it had before the removal.
    PhotoFrameStrip::askBeforeRemove = false;
    list->setCurrentRow(0);
    editor->frameStrip()->removeCurrentFrame();
    const int row = list->currentRow();
    const QString shown = list->currentItem()->data(Qt::UserRole + 1).toString();
    play->click();
    QTRY_VERIFY(list->currentRow() >= 0);
    play->click();
    QCOMPARE(list->currentRow(), row);
    QCOMPARE(list->currentItem()->data(Qt::UserRole + 1).toString(), shown);
    driver->answer(QMessageBox::Yes);
    Workflow::instance()->goBack();
    QTRY_VERIFY(driver->done());
}

void tst_PhotoEditor::failuresReachTheUser_data()
{
    QTest::addColumn<bool>("unwritableTarget");
    QTest::addColumn<int>("damagedOnDisk"); // of the two imported pictures, overwritten after the import
    QTest::addColumn<QString>("expected");  // what the message says
    QTest::addColumn<bool>("cutShort");     // the damaged files lose their second half instead
    QTest::addColumn<int>("written");       // pictures in the GIF; 0: the existing file stays as it was
    QTest::newRow("target cannot be written") << true << 0 << QStringLiteral("cannot be written") << false << 0;
    QTest::newRow("pictures damaged on disk") << false << 2 << QStringLiteral("cannot be opened") << false << 0;
    QTest::newRow("one picture damaged on disk") << false << 1 << QStringLiteral("left out") << false << 1;
    // The still picture and what is left of the animation of three.
    QTest::newRow("animation cut short on disk") << false << 1 << QStringLiteral("left out") << true << 2;
    QTest::newRow("pictures cut short on disk") << false << 2 << QStringLiteral("left out") << true << 1;
}

void tst_PhotoEditor::failuresReachTheUser()
{
    QFETCH(bool, unwritableTarget);
    QFETCH(int, damagedOnDisk);
    QFETCH(QString, expected);
    QFETCH(bool, cutShort);
    QFETCH(int, written);
    QTemporaryDir work;
    // A still picture and, when cut short, the animation.
    const QStringList imported { work.filePath(QStringLiteral("one.png")),
                                 work.filePath(cutShort ? QStringLiteral("two.gif") : QStringLiteral("two.png")) };
    QVERIFY(QFile::copy(pictures.at(0), imported.at(0)));
    QVERIFY(QFile::copy(cutShort ? pictures.at(5) : pictures.at(7), imported.at(1)));
    openEditor();
    importThroughDialog(imported, false);
    QCOMPARE(find<QListWidget>("frameList")->count(), 2);

    const QByteArray before("an existing file the export must not touch");
    QString target = work.filePath(QStringLiteral("existing.gif"));
    QFile existing(target);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write(before);
    existing.close();
    if (unwritableTarget) {
        // A folder where nothing can be created, also not by the superuser.
        target = QStringLiteral("/proc/vandrel-photo-test.gif");
    }
    // The last pictures of the list are overwritten with data that is no picture.
    const QStringList overwritten = imported.mid(imported.size() - damagedOnDisk);
    for (const QString &path : overwritten) {
        QFile picture(path);
        if (cutShort) {
            QVERIFY(picture.resize(picture.size() / 2));
            continue;
        }
        QVERIFY(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
        picture.write("not a picture any more");
    }
    // The save dialog asks before replacing the existing file; the user agrees.
    QString message;
    bool replaced = false;
    QTimer answers;
    connect(&answers, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // Queued: accepting asks whether to replace the file, and that question must find
            // this timer free to answer it (a timer does not fire inside its own handler).
            DialogDriver::typeAndAccept(dialog, target);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->button(QMessageBox::Yes)) {
                replaced = true;
                box->button(QMessageBox::Yes)->click();
            } else if (box->button(QMessageBox::Ok)) {
                message = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    answers.start(30);
    find<QPushButton>("createButn")->click();
    QTRY_VERIFY(!message.isEmpty());
    answers.stop();
    QCOMPARE(replaced, !unwritableTarget);
    QVERIFY2(message.contains(expected), qPrintable(message));
    // The message names every picture that could not be read.
    for (const QString &path : overwritten)
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY(!QFile::exists(QStringLiteral("/proc/vandrel-photo-test.gif")));
    QFile check(work.filePath(QStringLiteral("existing.gif")));
    QVERIFY(check.open(QIODevice::ReadOnly));
    if (written > 0) {
        // What could be read is written; the rest is left out.
        check.close();
        QCOMPARE(readFrames(check.fileName()).size(), written);
    } else {
        QCOMPARE(check.readAll(), before);
    }
    // Nothing half-written beside the target.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files).size(), 3);

    // The next save dialog must not start by listing /proc.
    Settings::instance()->setGifExportDir(dir.path());
    driver->answer(QMessageBox::Yes);
    Workflow::instance()->goBack();
    QTRY_VERIFY(driver->done());
}

void tst_PhotoEditor::outputSizeAndSettings()
{
    openEditor();
    importThroughDialog(pictures.mid(0, 1), false);
    auto *width = find<QSpinBox>("widthSpinBox");
    auto *height = find<QSpinBox>("heightSpinBox");
    auto *scale = find<QCheckBox>("scaleCheck");
    QVERIFY(scale->isChecked());
    scale->setChecked(false);
    typeInto(height, QStringLiteral("480"));
    QCOMPARE(width->value(), 640);
    scale->setChecked(true);
    // Proportional: the height follows the width.
    typeInto(width, QStringLiteral("320"));
    QCOMPARE(height->value(), 240);
    // The boxes show the partner side as the job gets it, beyond 4096 too, in the shape of the
    // size last set freely (640 x 480).
    typeInto(height, QStringLiteral("4096"));
    QCOMPARE(width->value(), 5461);
    typeInto(width, QStringLiteral("64"));
    QCOMPARE(height->value(), 48);
    scale->setChecked(false);
    typeInto(width, QStringLiteral("200"));
    QCOMPARE(height->value(), 48);

    // Loop count: a typed 0 clears the field, so the placeholder shows; nothing above 1000 gets
    // in, not even for a moment while it is being typed.
    auto *loop = find<QLineEdit>("loopLineEdit");
    const struct { const char *typed; const char *shown; } loops[] = {
        { "0", "" }, { "25", "25" }, { "1000", "1000" }, { "1001", "100" }, { "99999", "999" }, { "-5", "5" },
    };
    for (const auto &entry : loops) {
        loop->clear();
        QStringList seen;
        const QMetaObject::Connection watch = connect(loop, &QLineEdit::textChanged, this,
                                                      [&seen](const QString &text) { seen << text; });
        QTest::keyClicks(loop, QLatin1String(entry.typed));
        disconnect(watch);
        QCOMPARE(loop->text(), QLatin1String(entry.shown));
        for (const QString &text : seen)
            QVERIFY2(text.toInt() >= 0 && text.toInt() <= 1000, qPrintable(text));
    }

    driver->answer(QMessageBox::Yes);
    Workflow::instance()->goBack();
    QTRY_VERIFY(driver->done());
}

void tst_PhotoEditor::hostilePicturesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("asSticker"); // through "Sticker" instead of the frame import
    const QString data = QDir::cleanPath(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/data")) + QLatin1Char('/');
    const QString grey = dir.filePath(QStringLiteral("grey-22000.png"));
    QVERIFY(QFile::exists(grey)
            || run(QStringLiteral("python3"), { QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/grey_png.py"), grey, "22000", "22000" }));
    const QList<QPair<const char *, QString>> files {
        { "22000 x 22000 grey PNG", grey },
        { "GIF on a huge screen", data + QStringLiteral("gif-runaway-memory.gif") },
        { "DNG that crashes the RAW library", data + QStringLiteral("raw-probe-crash.dng") },
    };
    for (const auto &[name, path] : files) {
        QTest::addRow("%s, imported", name) << path << false;
        QTest::addRow("%s, as sticker", name) << path << true;
    }
}

// Pictures that would cost gigabytes, or crash the RAW library: refused with a message that
// names them, quickly and within bounded memory; the pictures already in the editor stay.
void tst_PhotoEditor::hostilePicturesAreRefused()
{
    QFETCH(QString, path);
    QFETCH(bool, asSticker);
    openEditor();
    importThroughDialog({ pictures.at(0) }, false);
    auto *list = find<QListWidget>("frameList");
    QCOMPARE(list->count(), 1);
    Canvas *canvas = editor->canvas();
    QVERIFY(canvas);
    // The frame's picture reaches the canvas from a worker.
    QTRY_VERIFY(canvas->backgroundPicture());
    const int contents = canvas->contents().size();

    const qint64 before = membound::residentMb();
    QVERIFY(membound::resetPeak());
    QElapsedTimer clock;
    clock.start();
    driver->chooseFile(path);
    driver->answer(QMessageBox::Ok);
    find<QToolButton>(asSticker ? "bPicture" : "bAddFrame")->click();
    QTRY_VERIFY_WITH_TIMEOUT(driver->done(), 20000);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    const qint64 grown = membound::peakMb() - before;
    QVERIFY2(grown < 300, qPrintable(QStringLiteral("%1 MB more at the peak").arg(grown)));

    const QString message = driver->seen.last();
    if (asSticker)
        QCOMPARE(message, QStringLiteral("Failed to load file."));
    else
        QVERIFY2(message.contains(QStringLiteral("cannot be opened")) && message.contains(QDir::toNativeSeparators(path)),
                 qPrintable(message));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->data(Qt::UserRole + 1).toString(), pictures.at(0));
    QCOMPARE(canvas->contents().size(), contents);

    driver->answer(QMessageBox::Yes);
    Workflow::instance()->goBack();
    QTRY_VERIFY(driver->done());
}

void tst_PhotoEditor::loneTextReachesTheExport_data()
{
    QTest::addColumn<bool>("framePictureOnCanvas");
    QTest::newRow("frame picture on the canvas") << true;
    // As after a frame the canvas could not show: no hidden frame picture among its items.
    QTest::newRow("no frame picture on the canvas") << false;
}

void tst_PhotoEditor::loneTextReachesTheExport()
{
    QFETCH(bool, framePictureOnCanvas);
    openEditor();
    importThroughDialog({ pictures.at(1) }, false);
    // The frame's picture reaches the canvas once it has been read.
    QTRY_VERIFY(editor->canvas()->backgroundPicture());
    if (!framePictureOnCanvas)
        editor->canvas()->removeBackgroundContent();
    find<QToolButton>("bText")->click();
    QTest::keyClicks(find<QLineEdit>("loopLineEdit"), QStringLiteral("25"));

    const QString output = dir.filePath(QStringLiteral("lone-text.gif"));
    QFile::remove(output);
    exportThroughDialog(output, false);
    const QList<QImage> frames = readFrames(output);
    QCOMPARE(frames.size(), 1);
    const GifsicleInfo info = readWithGifsicle(output);
    QVERIFY(info.ok);
    QCOMPARE(info.loop, 25);
    // The one text is drawn over the green picture near the centre; the rest stays green.
    const QImage image = frames.first().convertToFormat(QImage::Format_ARGB32);
    int marked = 0;
    for (int y = 280; y < 360; ++y)
        for (int x = 200; x < 440; ++x)
            if (!near(image.pixelColor(x, y), kGreen, 60))
                ++marked;
    QVERIFY2(marked > 100, qPrintable(QString::number(marked)));
    QVERIFY(near(image.pixelColor(320, 150), kGreen, 30));

    driver->answer(QMessageBox::Yes);
    Workflow::instance()->goBack();
    QTRY_VERIFY(driver->done());
}

// A 4032 x 3024 photo fitted into 450 x 600: the thin lines survive the reduction, close to a
// Lanczos reduction made by another program and well above a nearest-neighbour one.
void tst_PhotoEditor::largePhotoKeepsItsDetail()
{
    QTemporaryDir work;
    const QString photo = work.filePath(QStringLiteral("street.jpg"));
    QVERIFY(photoLike(QSize(4032, 3024)).save(photo, "jpg", 95));
    const QImage source(photo);
    const QSize fitted(450, 337);
    const QString reference = work.filePath(QStringLiteral("reference.png"));
    QVERIFY(run(QStringLiteral("convert"), { photo, "-filter", "Lanczos", "-resize", "450x337!", reference }));
    const QImage lanczos(reference);
    QCOMPARE(lanczos.size(), fitted);

    openEditor();
    importThroughDialog({ photo }, false);
    typeOutputSize(450, 600);
    // The canvas shows the photo reduced for the output, not the whole 12 megapixels.
    const auto canvasPicture = [this] {
        const PictureContent *content = editor->canvas()->backgroundPicture();
        return content && content->picture() ? content->picture()->size() : QSize();
    };
    QTRY_COMPARE(canvasPicture(), QSize(600, 450));
    if (!qEnvironmentVariableIsEmpty("VG_PHOTO_LARGE_SCREENSHOT")) {
        QTest::qWait(3000);
        window->grab().save(qEnvironmentVariable("VG_PHOTO_LARGE_SCREENSHOT"));
    }
    const QString output = work.filePath(QStringLiteral("street.gif"));
    exportThroughDialog(output, false);
    const QList<QImage> frames = readFrames(output);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().size(), QSize(450, 600));
    const QImage picture = frames.first().copy(QRect(QPoint(0, (600 - 337) / 2), fitted));

    const double exported = ssim(picture, lanczos);
    const double nearest = ssim(source.scaled(fitted, Qt::IgnoreAspectRatio, Qt::FastTransformation), lanczos);
    QVERIFY2(exported > 0.95 && exported > nearest + 0.08,
             qPrintable(QStringLiteral("exported %1, nearest %2").arg(exported).arg(nearest)));

    driver->answer(QMessageBox::Yes);
    Workflow::instance()->goBack();
    QTRY_VERIFY(driver->done());
}

// An output size whose height was rounded from the picture's aspect: the picture covers every
// column and row of every frame.
void tst_PhotoEditor::roundedSizeIsFilled()
{
    QTemporaryDir work;
    const QString picture = work.filePath(QStringLiteral("wide.png"));
    QVERIFY(solidImage(QSize(480, 270), kBlue).save(picture));
    openEditor();
    importThroughDialog({ picture }, false);
    typeOutputSize(300, 168);
    const QString output = work.filePath(QStringLiteral("wide.gif"));
    exportThroughDialog(output, false);
    const QList<QImage> frames = readFrames(output);
    QCOMPARE(frames.size(), 1);
    const QImage image = frames.first().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(300, 168));
    for (int y = 0; y < image.height(); ++y)
        for (int x : { 0, 1, 150, 298, 299 })
            QVERIFY2(near(image.pixelColor(x, y), kBlue), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    driver->answer(QMessageBox::Yes);
    Workflow::instance()->goBack();
    QTRY_VERIFY(driver->done());
}

// Cancel in the middle of an import while the window is busy with every row it adds: the dialog
// showed the pictures really in the list, so at most the one being read joins them, and the dialog
// goes at once.
void tst_PhotoEditor::importCancelStopsWithinOnePicture()
{
    QTemporaryDir work;
    QStringList many;
    const QImage picture = photoLike(QSize(800, 600));
    for (int i = 0; i < 80; ++i) {
        many << work.filePath(QStringLiteral("picture%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(picture.save(many.last(), "jpg", 90));
    }
    openEditor();
    auto *list = find<QListWidget>("frameList");
    // A window slower than the loader: each new row costs 20 ms.
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, [] { QThread::msleep(20); });

    int shown = -1;
    int added = -1;
    qint64 closingMs = -1;
    QElapsedTimer clock;
    QPointer<WorkerProgressDialog> progress;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!progress) {
            auto *dialog = qobject_cast<WorkerProgressDialog *>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible() && dialog->value() >= 10) {
                progress = dialog;
                shown = dialog->value();
                added = list->count();
                clock.start();
                connect(dialog, &QObject::destroyed, this, [&] {
                    if (closingMs < 0)
                        closingMs = clock.elapsed();
                });
                dialog->cancelButton()->click();
            }
        } else if (closingMs < 0 && !progress->isVisible()) {
            closingMs = clock.elapsed();
        }
    });
    watch.start(1);
    importThroughDialog(many, false);
    watch.stop();
    QVERIFY(shown >= 10);
    // The value shown counts the picture being read as well.
    QVERIFY2(added >= shown - 1 && added <= shown, qPrintable(QStringLiteral("%1 rows at %2").arg(added).arg(shown)));
    // Cancel stops within one picture: the one being read at the click may still arrive.
    QVERIFY2(list->count() <= shown + 1, qPrintable(QStringLiteral("%1 rows after %2").arg(list->count()).arg(shown)));
    QVERIFY2(closingMs >= 0 && closingMs < 300, qPrintable(QString::number(closingMs)));

    driver->answer(QMessageBox::Yes);
    Workflow::instance()->goBack();
    QTRY_VERIFY(driver->done());
}

// The sequence preview of 4032 x 3024 pictures: the window keeps reacting (no pause of its event
// loop over 100 ms) and every picture stays up for its own duration, within a frame of the screen.
void tst_PhotoEditor::previewOfLargePicturesKeepsTime()
{
    QTemporaryDir work;
    const QImage photo = photoLike(QSize(4032, 3024));
    QStringList files;
    for (int i = 0; i < 6; ++i) {
        files << work.filePath(QStringLiteral("large%1.jpg").arg(i));
        QVERIFY(photo.save(files.last(), "jpg", 90));
    }
    openEditor();
    importThroughDialog(files, false);
    auto *list = find<QListWidget>("frameList");
    QCOMPARE(list->count(), files.size());
    auto *duration = find<QSpinBox>("durationSpinBox");
    const QList<int> durations { 200, 300, 200, 300, 200, 300 };
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        duration->setFocus();
        duration->selectAll();
        QTest::keyClicks(duration, QString::number(durations.at(row)));
        QTest::keyClick(duration, Qt::Key_Return);
    }

    // A fast timer: the longest gap between its ticks is how long the window would not react;
    // it also notes when the highlighted row, the picture shown, changes.
    // The gap is also measured in the GUI thread's own processor time: a loaded machine may keep
    // the thread waiting for a core, which is no work of the window's.
    QList<QPair<int, qint64>> changes;
    qint64 longestStall = 0;
    qint64 longestBusy = 0;
    QElapsedTimer clock;
    QElapsedTimer tick;
    const auto threadMs = [] {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    qint64 busyAt = threadMs();
    QTimer meter;
    meter.setTimerType(Qt::PreciseTimer);
    connect(&meter, &QTimer::timeout, this, [&] {
        longestStall = qMax(longestStall, tick.restart());
        const qint64 busy = threadMs();
        longestBusy = qMax(longestBusy, busy - busyAt);
        busyAt = busy;
        if (changes.isEmpty() || changes.last().first != list->currentRow())
            changes << qMakePair(list->currentRow(), clock.elapsed());
    });
    auto *play = find<PixmapButton>("playPauseButn");
    clock.start();
    tick.start();
    meter.start(2);
    play->click();
    // Play on until the first round, in which each picture is read, and most of a second one
    // are shown: how long reading takes depends on the machine.
    QTRY_VERIFY_WITH_TIMEOUT(changes.size() >= files.size() + 6, 30000);
    play->click();
    QTest::qWait(300);
    meter.stop();

    QVERIFY2(longestBusy < 100, qPrintable(QStringLiteral("event loop busy for %1 ms").arg(longestBusy)));
    QVERIFY2(longestStall < 250, qPrintable(QStringLiteral("event loop stalled %1 ms").arg(longestStall)));
    // From the first picture shown on: rows 0, 1, 2, ... each for its duration. In the first
    // round a picture may come late while it is read for the first time, never early.
    while (!changes.isEmpty() && changes.first().first != 0)
        changes.removeFirst();
    QVERIFY2(changes.size() >= files.size() + 4, qPrintable(QString::number(changes.size())));
    for (int i = 0; i + 2 < changes.size(); ++i) {
        const int row = changes.at(i).first;
        QCOMPARE(changes.at(i + 1).first, (row + 1) % files.size());
        const qint64 shown = changes.at(i + 1).second - changes.at(i).second;
        const qint64 off = shown - durations.at(row);
        QVERIFY2(off >= -20 && (i < files.size() || off <= 20),
                 qPrintable(QStringLiteral("row %1 shown %2 ms for %3 ms").arg(row).arg(shown).arg(durations.at(row))));
    }

    driver->answer(QMessageBox::Yes);
    Workflow::instance()->goBack();
    QTRY_VERIFY(driver->done());
}

QObject *createPhotoEditorTest()
{
    return new tst_PhotoEditor;
}

#include "tst_photoeditor.moc"
