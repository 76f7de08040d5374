/*
 * Checks the zooming scene view, the home screen with its three tiles and the path from a tile
 * click to the workflow, by sending Qt events to widgets and reading back state and signals. The
 * view tests put a scene of chosen size into a SceneView, then set the factor, turn the wheel or
 * resize, and compare the result with worked-out numbers. The home tests fetch the tiles by index
 * through tilesOf(), so the order of the tiles matters. The last test builds a Workflow on a
 * container that captures its central widget, then clicks inside that widget.
 */
#include "app/Container.h"
#include "app/HomeAppliance.h"
#include "app/HomeLabel.h"
#include "app/HomeScene.h"
#include "app/SceneView.h"
#include "app/Workflow.h"
#include "canvas/AbstractScene.h"
#include "canvas/CanvasSizeInfo.h"
#include "canvas/CornerItem.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <memory>

namespace {

// A scene whose size can be pinned, with a paste counter and the two answers the view asks.
class TestScene : public AbstractScene
{
public:
    void resize(const QSize &requested) override
    {
        // A default QSize is (-1, -1) and invalid, so the request passes through until a test sets
        // fixedSize. QSize(0, 0) counts as valid, which lets a test pin an empty scene.
        AbstractScene::resize(fixedSize.isValid() ? fixedSize : requested);
    }
    bool wheelZoomEnabled() const override { return wheelZoom; }
    void paste() override { ++pastes; }
    // Ownership stays with the scene. The result is null until a test fills info, so the view also
    // has to work without size information.
    CanvasSizeInfo *sizeInfo() const override { return info.get(); }

    // Assigning this changes nothing by itself: it is read at the next resize(). Tests that change
    // it on a scene already in a view therefore call emitSceneSizeChanged() afterwards.
    QSize fixedSize;
    bool wheelZoom = true;
    int pastes = 0;
    std::unique_ptr<CanvasSizeInfo> info;
};

// The window side of the workflow, keeping the central widget it is given.
class TestContainer : public PlugGui::Container
{
public:
    QWidget *containerWidget() override { return nullptr; }
    void setContainerTitle(const QString &) override {}
    void addContentWidget(QWidget *widget) override { content = widget; }
    void removeContentWidget(QWidget *widget) override
    {
        // Only the widget held now is dropped, so removing an earlier one cannot clear its
        // successor.
        if (content == widget)
            content = nullptr;
    }
    void setTopBarWidgets(const QList<QWidget *> &, int) override {}
    void setBottomBarWidgets(const QList<QWidget *> &, int) override {}
    void setRightBarWidgets(const QList<QWidget *> &) override {}
    void setLeftBarWidgets(const QList<QWidget *> &) override {}
    void setContainerValue(int, const QVariant &) override {}

    // A QPointer turns null by itself when the widget is deleted, so the container never holds a
    // dangling pointer if the widget dies without removeContentWidget().
    QPointer<QWidget> content;
};

// Sends one vertical wheel step to the middle of the viewport. Delivery is synchronous, so the
// caller can check the factor right after the call. A delta of 120 is one notch of an ordinary
// mouse wheel.
void wheel(SceneView &view, int delta, Qt::KeyboardModifiers mods, bool *accepted = nullptr)
{
    const QPointF centre = QRectF(view.viewport()->rect()).center();
    QWheelEvent event(centre, view.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
    // Clearing the flag first makes a later true meaningful: it can only come from a handler that
    // accepted the event.
    event.setAccepted(false);
    QApplication::sendEvent(view.viewport(), &event);
    if (accepted)
        *accepted = event.isAccepted();
}

// Hidden widgets get their resize events only when shown.
bool showAt(QWidget *widget, const QSize &size)
{
    // The size is set before showing, so the first layout already uses it. The result is false if
    // the window is not exposed in time, and callers wrap it in QVERIFY to stop there.
    widget->resize(size);
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

// The cast is unchecked and relies on tileItems() holding nothing but HomeLabel objects. The order
// is kept, and tests count on it: 0 starts photos, 1 video and 2 the editor.
QList<HomeLabel *> tilesOf(HomeScene *scene)
{
    QList<HomeLabel *> tiles;
    for (QGraphicsItem *item : scene->tileItems())
        tiles << static_cast<HomeLabel *>(item);
    return tiles;
}

} // namespace

// Qt Test finds the tests as private slots, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Each test builds its own scene and view, so none
// depends on what another left behind.
class TestHome : public QObject
{
    Q_OBJECT

private slots:
    void wheelZoom_data();
    void wheelZoom();
    void wheelWithoutZoom_data();
    void wheelWithoutZoom();
    void snapOnSet_data();
    void snapOnSet();
    void zoomToFit();
    void zoomToFitEmptySceneKeepsFactor();
    void transformAndSceneScale();
    void dragModeFollowsFit();
    void pasteReachesScene();
    void sceneDestroyed();

    void tileLayout_data();
    void tileLayout();
    void homeLooks();
    void tileSizeFromPicture();
    void tileGrowsUnderPointer();
    void tileGrowsWithFocus();
    void tileSignals_data();
    void tileSignals();
    void clickQueuesWorkflowCommands();
};

void TestHome::wheelZoom_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<double>>("expected");
    // A notch up multiplies the factor by 1.1: 1.0, 1.1, 1.21, 1.331.
    QTest::newRow("in from 1") << 1.0 << QList<int>{120, 120, 120} << QList<double>{1.1, 1.21, 1.331};
    // 3.7 * 1.1 would be 4.07, so the upper limit of 4 applies. The second notch has to leave the
    // factor there.
    QTest::newRow("in to exactly 4") << 3.7 << QList<int>{120, 120} << QList<double>{4.0, 4.0};
    QTest::newRow("out from 1") << 1.0 << QList<int>{-120, -120} << QList<double>{0.9, 0.81};
    // A notch down multiplies by 0.9. Here 0.054 * 0.9 = 0.0486 falls below the lower limit of
    // 0.05.
    QTest::newRow("out to minimum") << 0.054 << QList<int>{-120, -120} << QList<double>{0.05, 0.05};
    // 1.1 * 0.9 = 0.99 lies outside the range that snaps to 1, so a step in and a step out do not
    // return to the start.
    QTest::newRow("in and out is not snapped") << 1.0 << QList<int>{120, -120} << QList<double>{1.1, 0.99};
    // 0.91 * 1.1 = 1.001, close enough to 1 to be stored as exactly 1.
    QTest::newRow("up snaps to 1") << 0.91 << QList<int>{120} << QList<double>{1.0};
    // 1.12 * 0.9 = 1.008, which snaps as well; the range reaches further above 1 than below it.
    QTest::newRow("down snaps to 1") << 1.12 << QList<int>{-120} << QList<double>{1.0};
    QTest::newRow("zero delta") << 1.5 << QList<int>{0} << QList<double>{1.5};
}

void TestHome::wheelZoom()
{
    QFETCH(double, start);
    QFETCH(QList<int>, deltas);
    QFETCH(QList<double>, expected);
    TestScene scene;
    SceneView view;
    view.resize(400, 300);
    view.setScene(&scene);
    view.setViewScale(start);
    // Created after the start factor is set, so that setViewScale() is not counted.
    QSignalSpy spy(&view, &SceneView::viewScaleChanged);
    for (int i = 0; i < deltas.size(); ++i) {
        bool accepted = false;
        wheel(view, deltas.at(i), Qt::ControlModifier, &accepted);
        QVERIFY(accepted);
        // Repeated multiplication leaves rounding errors, hence the small tolerance. The message
        // prints 12 digits to show how far off a failing value is.
        QVERIFY2(qAbs(view.viewScale() - expected.at(i)) < 1e-9,
                 qPrintable(QString::number(view.viewScale(), 'g', 12)));
        // The view has to hand its factor to the scene on each step, so both must agree at once.
        QCOMPARE(scene.viewScale(), view.viewScale());
    }
    // Two equal expected values mark the rows that hit a limit. The first notch changes the factor
    // and the second does not, so one signal shows that viewScaleChanged is sent for real changes
    // only.
    if (deltas.size() == 2 && expected.at(0) == expected.at(1))
        QCOMPARE(spy.count(), 1);
    if (expected.contains(4.0))
        QCOMPARE(view.viewScale(), 4.0);
}

void TestHome::wheelWithoutZoom_data()
{
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("sceneAllows");
    // Zooming needs Ctrl on its own; an added Shift is enough to keep the factor.
    QTest::newRow("ctrl+shift scrolls") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("plain wheel scrolls") << int(Qt::NoModifier) << true;
    QTest::newRow("scene refuses zoom") << int(Qt::ControlModifier) << false;
}

void TestHome::wheelWithoutZoom()
{
    QFETCH(int, mods);
    QFETCH(bool, sceneAllows);
    TestScene scene;
    scene.wheelZoom = sceneAllows;
    SceneView view;
    view.resize(400, 300);
    view.setScene(&scene);
    wheel(view, 120, Qt::KeyboardModifiers(mods));
    // 1.0 is the factor of a fresh view. Had the notch zoomed, it would be 1.1.
    QCOMPARE(view.viewScale(), 1.0);
}

void TestHome::snapOnSet_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");
    // These rows pin both ends of the snapping range: 0.999 itself is outside, while 1.011 is
    // still inside.
    QTest::newRow("0.9995 snaps") << 0.9995 << 1.0;
    QTest::newRow("1.011 snaps") << 1.011 << 1.0;
    QTest::newRow("0.999 stays") << 0.999 << 0.999;
    QTest::newRow("1.0111 stays") << 1.0111 << 1.0111;
}

void TestHome::snapOnSet()
{
    QFETCH(double, value);
    QFETCH(double, stored);
    SceneView view;
    // Moves away from the initial 1.0 first. Otherwise a row expecting 1.0 would pass even if the
    // second call did nothing.
    view.setViewScale(0.5);
    view.setViewScale(value);
    QCOMPARE(view.viewScale(), stored);
    // The property must report the snapped value too, not the one passed in.
    QCOMPARE(view.property("viewScale").toDouble(), stored);
}

void TestHome::zoomToFit()
{
    TestScene scene;
    scene.fixedSize = QSize(2000, 1000);
    SceneView view;
    view.setScene(&scene);
    QVERIFY(showAt(&view, QSize(1000, 800)));
    // The spy starts after the view is shown, so factor changes during the first layout are not
    // counted.
    QSignalSpy spy(&view, &SceneView::viewScaleChanged);
    view.zoomToFit();
    // The smaller ratio wins: 1000 / 2000 = 0.5 for the width against 800 / 1000 = 0.8 for the
    // height.
    QCOMPARE(view.viewScale(), 0.5);
    QCOMPARE(scene.viewScale(), 0.5);
    QCOMPARE(spy.count(), 1);
    QVERIFY(view.isFitMode());

    // In fit mode every resize fits again.
    view.resize(500, 800);
    // Now 500 / 2000 = 0.25 for the width decides, while the height still allows 0.8.
    QCOMPARE(view.viewScale(), 0.25);
    QVERIFY(view.isFitMode());

    // A wheel step ends the fit mode.
    wheel(view, 120, Qt::ControlModifier);
    QVERIFY(!view.isFitMode());
    view.resize(1000, 800);
    // 0.25 * 1.1 = 0.275. With fit mode still on, widening the view to 1000 would have brought
    // back 0.5.
    QCOMPARE(view.viewScale(), 0.275);

    // A scene smaller than the view is shown at full size, never enlarged.
    scene.fixedSize = QSize(300, 200);
    scene.emitSceneSizeChanged();
    view.zoomToFit();
    // The ratios are 1000 / 300 and 800 / 200, both above 1, so the factor is capped at 1.
    QCOMPARE(view.viewScale(), 1.0);
}

void TestHome::zoomToFitEmptySceneKeepsFactor()
{
    TestScene scene;
    scene.fixedSize = QSize(0, 0);
    SceneView view;
    view.setScene(&scene);
    QVERIFY(showAt(&view, QSize(400, 300)));
    view.setViewScale(0.5);
    QSignalSpy spy(&view, &SceneView::viewScaleChanged);
    // There is no ratio to compute against a size of zero. The old factor must survive without a
    // signal, and the transform must stay invertible, because mapping from view to scene needs its
    // inverse.
    view.zoomToFit();
    QCOMPARE(view.viewScale(), 0.5);
    QCOMPARE(scene.viewScale(), 0.5);
    QCOMPARE(spy.count(), 0);
    QVERIFY(view.transform().isInvertible());

    // Once the scene has a size, the next resize fits it.
    scene.fixedSize = QSize(800, 300);
    scene.emitSceneSizeChanged();
    // One pixel of height is enough to cause a resize event, which an unchanged size would not.
    // The fit is min(400 / 800, 301 / 300) = 0.5, equal to the factor already set.
    view.resize(400, 301);
    QCOMPARE(view.viewScale(), 0.5);
    // 200 / 800 = 0.25 differs from the earlier factor, so this step proves that fitting really
    // takes place.
    view.resize(200, 300);
    QCOMPARE(view.viewScale(), 0.25);
}

void TestHome::transformAndSceneScale()
{
    TestScene scene;
    scene.fixedSize = QSize(400, 200);
    SceneView view;
    view.resize(800, 600);
    view.setScene(&scene);
    view.setViewScale(2.0);
    QCOMPARE(view.transform().m11(), 2.0);
    QCOMPARE(view.transform().m22(), 2.0);
    scene.setRotation(90);
    // The slot is looked up by name at run time, so renaming it still compiles and shows up only
    // when this test fails. Within one thread the call is direct and has finished before the next
    // line.
    QMetaObject::invokeMethod(&view, "slotUpdateViewTransform");
    // Rotated about the scene centre (200, 100), then doubled.
    QCOMPARE(view.transform().map(QPointF(200, 100)), QPointF(400, 200));
    // The centre maps to (400, 200) even without rotation, so this point tests the turn. It lies
    // 100 right of the centre, a quarter turn puts it 100 below at (200, 200), and doubling gives
    // (400, 400).
    QCOMPARE(view.transform().map(QPointF(300, 100)), QPointF(400, 400));
}

void TestHome::dragModeFollowsFit()
{
    TestScene scene;
    scene.fixedSize = QSize(900, 300);
    SceneView view;
    view.setScene(&scene);
    QVERIFY(showAt(&view, QSize(600, 400)));
    // At factor 1 the 900 wide scene exceeds the 600 wide view, so there is something to drag.
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
    scene.fixedSize = QSize(500, 300);
    scene.emitSceneSizeChanged();
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
    // Zoomed in, the same scene no longer fits.
    view.setViewScale(2.0);
    // 500 x 300 doubled is 1000 x 600, larger than the 600 x 400 view in both directions.
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);

    // A fixed-size video canvas is never dragged.
    scene.info = std::make_unique<CanvasSizeInfo>();
    // The factor is still 2, so by size alone the scene could be dragged. The mode of the size
    // information has to take precedence.
    scene.info->setMode(CanvasSizeInfo::FixedVideo);
    scene.emitSceneSizeChanged();
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
}

void TestHome::pasteReachesScene()
{
    TestScene scene;
    SceneView view;
    view.resize(300, 200);
    view.setScene(&scene);
    view.show();
    view.activateWindow();
    // Key sequences reach an action's shortcut only in the active window, so the test waits for
    // activation before sending keys.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    QTest::keySequence(&view, QKeySequence(QKeySequence::Paste));
    QCOMPARE(scene.pastes, 1);
    QCOMPARE(view.actions().size(), 1);
    QCOMPARE(view.actions().first()->text(), QStringLiteral("Paste"));

    // The home scene ignores it.
    HomeScene home;
    view.setScene(&home);
    view.actions().first()->trigger();
    // The count stays at 1 because the action now goes to the scene set last, not to the one it
    // served before.
    QCOMPARE(scene.pastes, 1);
}

void TestHome::sceneDestroyed()
{
    SceneView view;
    auto *scene = new TestScene;
    view.setScene(scene);
    QCOMPARE(view.scene(), scene);
    // The view does not own its scene and must let go of it when someone else deletes it, or
    // scene() would dangle.
    delete scene;
    QVERIFY(!view.scene());
    // The calls from here to the check of the factor run without a scene. The factor belongs to
    // the view, so it can be set and read back regardless.
    view.setScene(nullptr);
    view.zoomToFit();
    view.setViewScale(0.5);
    QCOMPARE(view.viewScale(), 0.5);

    TestScene kept;
    view.setScene(&kept);
    // Hands back the scene and leaves the view empty in one step. The scene is not deleted, which
    // matters here because it lives on the stack.
    QCOMPARE(view.takeScene(), &kept);
    QVERIFY(!view.scene());
    // The old scene no longer drives the view.
    kept.emitSceneSizeChanged();
}

void TestHome::tileLayout_data()
{
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<QSize>("sceneSize");
    QTest::addColumn<QList<QPointF>>("centres");
    QTest::newRow("1000 x 600") << QSize(1000, 600) << QSize(1000, 600)
                                << QList<QPointF>{{180, 292}, {500, 288}, {820, 292}};
    // Each side has its own minimum: 400 is raised to 600 and 150 to 200. The centres follow the
    // raised scene size, not the view.
    QTest::newRow("small view is raised") << QSize(400, 150) << QSize(600, 200)
                                          << QList<QPointF>{{113, 72}, {300, 68}, {486, 72}};
}

void TestHome::tileLayout()
{
    QFETCH(QSize, viewSize);
    QFETCH(QSize, sceneSize);
    QFETCH(QList<QPointF>, centres);
    HomeAppliance home;
    SceneView *view = home.sceneView();
    QVERIFY(showAt(view->parentWidget(), viewSize));
    QCOMPARE(home.homeScene()->sceneSize(), sceneSize);
    const QList<HomeLabel *> tiles = tilesOf(home.homeScene());
    QCOMPARE(tiles.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tiles.at(i)->sceneBoundingRect().center(), centres.at(i));
    // Equal sizes leave nothing to drag. In the raised row the scene is larger than its view, so
    // the hand drag must be on.
    QCOMPARE(view->dragMode(),
             sceneSize == viewSize ? QGraphicsView::NoDrag : QGraphicsView::ScrollHandDrag);
    QCOMPARE(home.name(), QStringLiteral("Home"));
    QVERIFY(!home.homeScene()->isEditorScene());
}

void TestHome::homeLooks()
{
    HomeAppliance home;
    QWidget *widget = home.sceneView()->parentWidget();
    QVERIFY(showAt(widget, QSize(1000, 600)));
    const QImage shot = widget->grab().toImage();
    QCOMPARE(shot.pixelColor(5, 5), QColor(QStringLiteral("#222222")));
    QCOMPARE(shot.pixelColor(995, 595), QColor(QStringLiteral("#222222")));

    // Must match the font of the captions in weight and size, since the width expected below is
    // measured with it.
    QFont font;
    font.setWeight(QFont::Bold);
    font.setPointSize(20);
    const QFontMetrics metrics(font);
    const QColor captionColour(QStringLiteral("#bfbfbf"));
    for (HomeLabel *tile : tilesOf(home.homeScene())) {
        // Moves the tile's own rectangle to scene coordinates. They serve as pixel positions in
        // the screenshot because the scene is as large as the widget and shown at factor 1.
        const QRect content = tile->contentRect().translated(tile->pos().toPoint());
        // The caption sits below the tile's centre: find the span of its pixels.
        const int top = (content.top() + content.bottom()) / 2 + 30;
        // The span starts inverted, so the first matching pixel sets both ends.
        int left = INT_MAX, right = INT_MIN, hits = 0;
        for (int y = top; y < top + metrics.height() && y < shot.height(); ++y)
            for (int x = content.left(); x <= content.right(); ++x)
                if (shot.pixelColor(x, y) == captionColour) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    ++hits;
                }
        // This has to come before the width is computed. Without hits, left and right keep their
        // extreme start values and the subtraction would overflow.
        QVERIFY2(hits > 20, qPrintable(tile->caption()));
        const int expectedWidth = metrics.horizontalAdvance(tile->caption());
        QVERIFY2(qAbs((right - left + 1) - expectedWidth) <= 6,
                 qPrintable(QStringLiteral("%1: %2 vs %3").arg(tile->caption()).arg(right - left + 1).arg(expectedWidth)));
        // Centred on the tile.
        QVERIFY(qAbs((left + right) / 2 - content.center().x()) <= 3);
        QVERIFY(!tile->cornerItems().first()->isVisible());
    }
}

void TestHome::tileSizeFromPicture()
{
    // Tile pictures are drawn for high-density screens: at a ratio of 1 they show at half size.
    QCOMPARE(qApp->devicePixelRatio(), 1.0);
    HomeScene scene;
    QPixmap picture(600, 400);
    picture.fill(Qt::darkCyan);
    HomeLabel tile(QStringLiteral("Tile"), picture, &scene);
    // Half of 600 x 400 is 300 x 200. The rectangle is centred on the item's origin, so it starts
    // at (-150, -100), and growing or shrinking the tile keeps its centre in place.
    QCOMPARE(tile.contentRect(), QRect(-150, -100, 300, 200));
    QCOMPARE(tile.frameClass(), 4);
    QVERIFY(!(tile.flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(tile.flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(tile.flags() & QGraphicsItem::ItemIsFocusable);
}

void TestHome::tileGrowsUnderPointer()
{
    HomeAppliance home;
    SceneView *view = home.sceneView();
    QWidget *widget = view->parentWidget();
    QVERIFY(showAt(widget, QSize(1000, 600)));
    HomeLabel *tile = tilesOf(home.homeScene()).at(1);
    const QPoint centre = view->mapFromScene(tile->sceneBoundingRect().center());

    // Parks the pointer outside the tiles first, so the next move is a real entry, wherever the
    // pointer was before.
    QTest::mouseMove(view->viewport(), QPoint(2, 2));
    QTest::mouseMove(view->viewport(), centre);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(tile->scale() > 1.0, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(tile->scale(), 1.1, 1000);
    // The growth is animated over 300 ms.
    QVERIFY(clock.elapsed() >= 280);
    // The neighbours stay as they were.
    QCOMPARE(tilesOf(home.homeScene()).at(0)->scale(), 1.0);

    QTest::mouseMove(view->viewport(), QPoint(2, 2));
    QTRY_COMPARE_WITH_TIMEOUT(tile->scale(), 1.0, 1000);
}

void TestHome::tileGrowsWithFocus()
{
    HomeAppliance home;
    QWidget *widget = home.sceneView()->parentWidget();
    QVERIFY(showAt(widget, QSize(1000, 600)));
    const QList<HomeLabel *> tiles = tilesOf(home.homeScene());
    home.homeScene()->setFocusItem(tiles.at(2));
    QTRY_COMPARE_WITH_TIMEOUT(tiles.at(2)->scale(), 1.1, 1000);
    // Moving the focus has to do two things: shrink the tile that loses it and grow the one that
    // gains it.
    home.homeScene()->setFocusItem(tiles.at(0));
    QTRY_COMPARE_WITH_TIMEOUT(tiles.at(2)->scale(), 1.0, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(tiles.at(0)->scale(), 1.1, 1000);
}

void TestHome::tileSignals_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("emitted");
    // The lists hold the expected signal counts in the order photo, video, editor.
    QTest::newRow("photo") << 0 << int(Qt::LeftButton) << QList<int>{1, 0, 0};
    QTest::newRow("video") << 1 << int(Qt::LeftButton) << QList<int>{0, 1, 0};
    QTest::newRow("editor") << 2 << int(Qt::LeftButton) << QList<int>{0, 0, 1};
    QTest::newRow("right click does nothing") << 1 << int(Qt::RightButton) << QList<int>{0, 0, 0};
}

void TestHome::tileSignals()
{
    QFETCH(int, tile);
    QFETCH(int, button);
    QFETCH(QList<int>, emitted);
    HomeScene scene;
    SceneView view;
    view.setScene(&scene);
    QVERIFY(showAt(&view, QSize(1000, 600)));
    QSignalSpy photo(&scene, &HomeScene::startPhotosGif);
    QSignalSpy video(&scene, &HomeScene::startVideoGif);
    QSignalSpy editor(&scene, &HomeScene::startGifEditor);
    HomeLabel *label = tilesOf(&scene).at(tile);
    // Puts the tile partway through its growth. A left click must reset it to 1.0, while an
    // ignored right click must leave 1.05 untouched.
    label->setScale(1.05);
    const QPoint at = view.mapFromScene(label->sceneBoundingRect().center());
    QTest::mouseClick(view.viewport(), Qt::MouseButton(button), Qt::NoModifier, at);
    QCOMPARE(QList<int>({int(photo.count()), int(video.count()), int(editor.count())}), emitted);
    QCOMPARE(label->scale(), emitted.contains(1) ? 1.0 : 1.05);
    QVERIFY(!label->isSelected());
    // The centre must not move when the scale is reset, so it still lies at the point that was
    // clicked.
    QCOMPARE(label->sceneBoundingRect().center(), QPointF(view.mapToScene(at)));

    QSignalSpy keys(&scene, &HomeScene::keyPressed);
    // The key goes to the viewport, as keyboard input would, and has to come out of the scene as a
    // signal carrying the key code.
    QTest::keyClick(view.viewport(), Qt::Key_F);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.first().first().toInt(), int(Qt::Key_F));
}

void TestHome::clickQueuesWorkflowCommands()
{
    TestContainer container;
    auto workflow = std::make_unique<Workflow>(&container);
    // The workflow must hand over its widget while it is being constructed; the rest of the test
    // works inside that widget.
    QVERIFY(container.content);
    QWidget *widget = container.content;
    QVERIFY(showAt(widget, QSize(1000, 600)));
    auto *view = widget->findChild<SceneView *>();
    QVERIFY(view);
    auto *scene = qobject_cast<HomeScene *>(view->scene());
    QVERIFY(scene);
    HomeLabel *tile = tilesOf(scene).at(1);
    const QPoint at = view->mapFromScene(tile->sceneBoundingRect().center());

    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    // Checked before the left click, so the two commands counted next can only come from that
    // click.
    QCOMPARE(workflow->queuedCommands(), 0);
    // Checked before the event loop runs: the queue would open the editor.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(workflow->queuedCommands(), 2);
    QCOMPARE(tile->scale(), 1.0);
    // Destroyed by hand to check that the global instance pointer is cleared. The container is
    // declared earlier and so outlives the workflow in any case.
    workflow.reset();
    QVERIFY(!Workflow::instance());
}

// Creates a QApplication, which widgets need, and runs the slots. The moc output is included below
// because the Q_OBJECT class lives in a source file.
QTEST_MAIN(TestHome)
#include "tst_home.moc"
