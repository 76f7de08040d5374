/*
 * Drives an Editor through the calls a window would make, with a RecordingContainer as the window
 * and a DialogDriver that answers file dialogs and message boxes. initTestCase writes one real
 * picture into a temporary directory, which the dialog tests share. Answers are queued in the
 * driver before the call that opens the dialog, because the call may not return while the dialog
 * is open. Where the scene is a local, it is declared before the editor, so the editor is
 * destroyed first.
 */
#include <QtTest>

#include <QImage>
#include <QTemporaryDir>

#include "app/SceneView.h"
#include "app/Settings.h"
#include "appliances/CanvasAppliance.h"
#include "canvas/AbstractScene.h"
#include "widgets/QBusyIndicator.h"
#include "widgets/FloatingWidgetContainer.h"
#include "widgets/QWaitingDialog.h"
#include "widgets/ZoomIndicatorOverlay.h"

#include "tests/app/TestSupport.h"

namespace {

class Editor : public CanvasAppliance
{
public:
    explicit Editor(QGraphicsScene *scene)
        : CanvasAppliance(scene, nullptr)
    {
    }
    QString name() override { return QStringLiteral("Editor"); }
    void addPicture() { slotAddPicture(); }
};

} // namespace

class tst_CanvasAppliance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void workspaceShowsTheScene();
    void zoomReadOutFollowsTheView();
    void takeSceneLetsGo();
    void stickerWaitingDialogGoesAway();
    void backgroundPictureReportsUnreadableFiles();

private:
    QTemporaryDir media;
    QString picture;
};

void tst_CanvasAppliance::initTestCase()
{
    QVERIFY(media.isValid());
    picture = media.filePath(QStringLiteral("red.png"));
    // The sides differ, so that a swap of width and height would show in the later size check.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
}

void tst_CanvasAppliance::workspaceShowsTheScene()
{
    AbstractScene scene;
    Editor editor(&scene);
    RecordingContainer window;
    editor.attachContainer(&window);
    QVERIFY(window.content);
    QCOMPARE(window.content, static_cast<QWidget *>(editor.workspace()));
    QCOMPARE(editor.sceneView()->parentWidget(), window.content);
    QCOMPARE(editor.sceneView()->scene(), &scene);
    // A plain scene is no canvas: nothing to lose when leaving.
    QVERIFY(!editor.askBeforeLeaving());
    QVERIFY(!editor.handleCommand(1));
}

void tst_CanvasAppliance::zoomReadOutFollowsTheView()
{
    AbstractScene scene;
    Editor editor(&scene);
    RecordingContainer window;
    editor.attachContainer(&window);
    // A child widget is visible only while its parents are, so the workspace is shown before the
    // overlay is checked.
    editor.workspace()->resize(400, 300);
    editor.workspace()->show();

    editor.sceneView()->setViewScale(2.0);
    ZoomIndicatorOverlay *overlay = editor.workspace()->findChild<ZoomIndicatorOverlay *>();
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->text(), QStringLiteral("200%"));
    // 400 ms, then the fade.
    QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), 2000);

    editor.sceneView()->setViewScale(0.5);
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->text(), QStringLiteral("50%"));
    // The read-out is still up here, so detaching has to hide it at once and not leave that to the
    // timer.
    editor.detachContainer();
    QVERIFY(!overlay->isVisible());
}

void tst_CanvasAppliance::takeSceneLetsGo()
{
    auto *scene = new AbstractScene;
    Editor editor(scene);
    // Gives takeScene a connection to cut: disconnect() returns false later only if this one is
    // already gone.
    connect(scene, &AbstractScene::sceneSizeChanged, &editor, [] {});
    QCOMPARE(editor.takeScene(), scene);
    QVERIFY(!editor.sceneView()->scene());
    QVERIFY(!editor.scene());
    // Nothing of the scene reaches the editor any more.
    QVERIFY(!QObject::disconnect(scene, nullptr, &editor, nullptr));
    // The editor outlives the scene here, so a pointer it still held would be used after deletion
    // by the calls below.
    delete scene;
    QVERIFY(!editor.askBeforeLeaving());
    QVERIFY(!editor.takeScene());
}

void tst_CanvasAppliance::stickerWaitingDialogGoesAway()
{
    AbstractScene scene;
    Editor editor(&scene);
    RecordingContainer window;
    window.show();
    editor.attachContainer(&window);

    DialogDriver driver;
    driver.chooseFile(picture);
    editor.addPicture();
    QTRY_VERIFY(driver.done());
    QCOMPARE(Settings::instance()->stickerDir(), media.path());
    // The dialog is gone, and with it its spinning indicator's timer.
    QCoreApplication::processEvents();
    // A dialog that was hidden but not destroyed would still be found among the children.
    QVERIFY(window.findChildren<QWaitingDialog *>().isEmpty());
    QVERIFY(window.findChildren<QBusyIndicator *>().isEmpty());

    // A cancelled choice changes nothing.
    driver.cancelFileDialog();
    editor.addPicture();
    QVERIFY(driver.done());
    QVERIFY(window.findChildren<QWaitingDialog *>().isEmpty());
}

void tst_CanvasAppliance::backgroundPictureReportsUnreadableFiles()
{
    AbstractScene scene;
    Editor editor(&scene);
    RecordingContainer window;
    window.show();
    editor.attachContainer(&window);

    QList<QSize> sizes;
    // A QCOMPARE that fails in here leaves only the lambda; the size is then not recorded, so the
    // checks outside fail too.
    auto collect = [&sizes](int index, const QString &, const QImage &image) {
        QCOMPARE(index, 0);
        sizes << image.size();
    };
    DialogDriver driver;
    driver.chooseFile(picture);
    editor.chooseBackgroundPicture(collect);
    QCOMPARE(sizes, QList<QSize>({QSize(40, 30)}));
    QCOMPARE(Settings::instance()->lastBackgroundDir(), media.path());

    const QString broken = media.filePath(QStringLiteral("broken.png"));
    // The file exists and can be opened, so loading fails on its contents.
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture here");
    file.close();
    driver.chooseFile(broken);
    driver.answer(QMessageBox::Ok);
    editor.chooseBackgroundPicture(collect);
    QTRY_VERIFY(driver.done());
    QCOMPARE(driver.seen.last(), QStringLiteral("Failed to load file."));
    // Still the one size from the first call: the callback is not run for a picture that cannot be
    // loaded.
    QCOMPARE(sizes.size(), 1);
}

QObject *createCanvasApplianceTest()
{
    return new tst_CanvasAppliance;
}

#include "tst_canvasappliance.moc"
