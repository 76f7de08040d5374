/*
 * Tests canvas items, their frames and their handles against exact numbers and painted pixels. No
 * view is involved: mouse and key events are built by hand and sent to an item through its scene,
 * and the zoom is set on the scene directly. Two pieces of state are global and outlive a test:
 * canvasExporting, which init() clears, and the default frame record, which creating or setting a
 * frame changes. Tests that read that record therefore bring it into a known state first. Items on
 * the stack are declared after their scene, so they are destroyed before it.
 */
#include "canvas/AbstractContent.h"
#include "canvas/AbstractScene.h"
#include "canvas/ButtonItem.h"
#include "canvas/CanvasExporting.h"
#include "canvas/CanvasSizeInfo.h"
#include "canvas/CornerItem.h"
#include "canvas/FrameFactory.h"
#include "canvas/HomeFrame.h"
#include "canvas/PentacleFrame.h"
#include "canvas/HeartFrame.h"
#include "canvas/SizeGripItem.h"
#include "canvas/StandardFrame.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// A content that fills its rectangle with white, so that decorations stand out.
class TestContent : public AbstractContent
{
public:
    // The arguments come in another order than in the base class, so that a test can give the
    // frame class alone. Frame class 0 means no frame.
    explicit TestContent(QGraphicsScene *scene, int frameClass = 0, bool noRescale = false,
                         bool fadeIn = false)
        : AbstractContent(scene, fadeIn, noRescale, frameClass)
    {
    }
    QString contentName() const override { return QStringLiteral("Test"); }
    void drawContent(QPainter *painter, const QRect &rect, Qt::AspectRatioMode) override
    {
        painter->fillRect(rect, Qt::white);
    }
    // A negative heightForWidth makes the content square. Any other value is returned whatever the
    // width, which lets a test dictate the height used when the ratio is kept.
    int contentHeightForWidth(int width) const override
    {
        return heightForWidth < 0 ? width : heightForWidth;
    }
    // Puts a widget into the popup member without opening anything, for the test of what the
    // destructor does with it.
    void adoptShadowColorPopup(QWidget *popup) { m_shadowColorPopup = popup; }

    int heightForWidth = -1;
};

// Counts the calls of the resize hook, to tell a real resize from one that was skipped.
class CountingScene : public AbstractScene
{
public:
    void sceneResized() override { ++hooks; }
    int hooks = 0;
};

// Builds a rectangle from its first and last pixel, as QRect stores it. inclusive(-100, -75, 99,
// 74) is 99 + 100 + 1 = 200 wide and 74 + 75 + 1 = 150 high.
QRect inclusive(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r, b));
}

// Delivers one mouse event straight to an item, without hit testing, so the position may lie
// outside the item. itemPos is in the item's own coordinates, and the scene position is worked out
// from the item's transform at the time of the call. Screen positions and the last positions are
// not filled in.
void sendMouse(QGraphicsScene &scene, QGraphicsItem *item, QEvent::Type type,
               Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPointF &itemPos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(button);
    // buttons() tells what is held after the event, so a release of the only button leaves none.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setModifiers(mods);
    event.setPos(itemPos);
    event.setScenePos(item->mapToScene(itemPos));
    event.setAccepted(false);
    scene.sendEvent(item, &event);
}

// Returns null if the content has no handle at that corner, as is the case for the top left one.
CornerItem *corner(AbstractContent *content, Qt::Corner which)
{
    for (CornerItem *c : content->cornerItems())
        if (c->corner() == which)
            return c;
    return nullptr;
}

// #439cf3 is 67, 156, 243, so its blue leads its red by 176. White and grey have equal parts and
// fail the test, which is why the white content cannot be mistaken for a control.
bool hasControlBlue(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The control colour #439cf3 at any of the alphas it is drawn with.
            if (c.alpha() > 40 && c.blue() > c.red() + 60 && c.blue() > 150)
                return true;
        }
    return false;
}

// The union of every area a scene reported as changed.
QRectF repaintedArea(const QSignalSpy &changed)
{
    // Uniting QRectFs gives their bounding rectangle, so the result may also cover gaps between
    // separate areas. Without any signal it stays null.
    QRectF area;
    for (const QList<QVariant> &args : changed)
        for (const QRectF &r : args.at(0).value<QList<QRectF>>())
            area |= r;
    return area;
}

// Compares all four channels, alpha included, since painting with partial alpha rounds the values.
// With the default tolerance 240 and 243 match, 240 and 244 do not.
bool sameColor(const QColor &a, const QColor &b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

class TestCanvas : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so a flag left set by one test cannot hide
    // the decorations in the next.
    void init() { canvasExporting = false; }

    void sceneResizeRunsHookOnce();
    void sceneSignalsOnlyOnRealChange();
    void sizeInfoDefaults();

    void fadeInAndDispose();
    void opacitySetterEmitsOnChange();

    void frameFactory_data();
    void frameFactory();
    void unknownClassStillResetsRecordAppearance();
    void starAndHeartGeometry();
    void shapesPaintWithDefaultColours_data();
    void shapesPaintWithDefaultColours();
    void invertedRectanglePaintsNothing();
    void standardFrameAlphaAndColour();

    void newContentGeometry();
    void keepRatioCentresVertically();
    void lastShapeBecomesDefault();
    void shapeValues();
    void shapeMarginAnnouncesGeometry();
    void keyMoves_data();
    void keyMoves();
    void perspectiveFromDrag_data();
    void perspectiveFromDrag();
    void shadowEffect();
    void positionKeptInsideScene_data();
    void positionKeptInsideScene();
    void shadowPopupDiesWithItem();

    void cornerDrag_data();
    void cornerDrag();
    void cornerDoubleClickResetsRotation();
    void handlesKeepScreenSizeWhenZoomed_data();
    void handlesKeepScreenSizeWhenZoomed();
    void zoomAnnouncesHandleGeometry();
    void buttonSizeCap_data();
    void buttonSizeCap();
    void removeButtonClick();
    void exportHidesDecorations_data();
    void exportHidesDecorations();

    void sizeGripHandles();
    void ratioScaledPixmapModes_data();
    void ratioScaledPixmapModes();
};

void TestCanvas::sceneResizeRunsHookOnce()
{
    CountingScene scene;
    // Before the first resize the size is -1x-1, so even a first resize to a small size counts as
    // a change.
    QCOMPARE(scene.sceneSize(), QSize(-1, -1));
    QSignalSpy sizeSpy(&scene, &AbstractScene::sceneSizeChanged);
    scene.resize(QSize(320, 240));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 320, 240));
    QCOMPARE(scene.hooks, 1);
    scene.resize(QSize(320, 240));
    QCOMPARE(scene.hooks, 1);
    // resize() runs the hook but does not announce the new size. Whoever wants listeners to know
    // has to call emitSceneSizeChanged() as well.
    QCOMPARE(sizeSpy.count(), 0);
    scene.emitSceneSizeChanged();
    QCOMPARE(sizeSpy.count(), 1);
}

void TestCanvas::sceneSignalsOnlyOnRealChange()
{
    AbstractScene scene;
    QSignalSpy perspective(&scene, &AbstractScene::scenePerspectiveChanged);
    QSignalSpy rotation(&scene, &AbstractScene::sceneRotationChanged);
    // 1e-13 is below the 1e-12 that Qt treats as zero in fuzzy comparisons, so it counts as the
    // starting value and no signal is sent.
    scene.setPerspective(QPointF(1e-13, 0));
    QCOMPARE(perspective.count(), 0);
    scene.setPerspective(QPointF(5, 0));
    QCOMPARE(perspective.count(), 1);
    scene.setRotation(0.0);
    QCOMPARE(rotation.count(), 0);
    scene.setRotation(0.5);
    QCOMPARE(rotation.count(), 1);
    // Reading by name shows that rotation is a property, which users such as QPropertyAnimation
    // depend on.
    QCOMPARE(scene.property("rotation").toDouble(), 0.5);
}

void TestCanvas::sizeInfoDefaults()
{
    // Both sizes start as the invalid QSizeF of -1x-1, while the resolution already has a usable
    // value of 72.
    CanvasSizeInfo info;
    QCOMPARE(info.size(), QSizeF(-1, -1));
    QCOMPARE(info.sourceSize(), QSizeF(-1, -1));
    QCOMPARE(info.dpi(), QSizeF(72, 72));
    QCOMPARE(info.mode(), 0);
    info.setDpi(96, 96);
    QCOMPARE(info.dpi(), QSizeF(96, 96));
    QVERIFY(info.devicePixelRatio() > 0);
}

void TestCanvas::fadeInAndDispose()
{
    AbstractScene scene;
    auto *plain = new TestContent(&scene);
    QCOMPARE(plain->contentOpacity(), 1.0);
    QCOMPARE(plain->scale(), 1.0);

    // The item deletes itself after dispose(), so it is watched through a QPointer, which turns
    // null when that happens. Fading in starts at 0.01 and not at 0.
    QPointer<TestContent> fading = new TestContent(&scene, 0, false, true);
    QCOMPARE(fading->contentOpacity(), 0.01);
    QTRY_COMPARE_WITH_TIMEOUT(fading->contentOpacity(), 1.0, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(fading->scale(), 1.0, 2000);

    fading->setContentOpacity(0.4);
    fading->dispose(true);
    // The handles go as soon as dispose() is called, while the item itself lives on for the fade.
    QVERIFY(fading->cornerItems().isEmpty());
    QVERIFY(fading);
    // It fades from where it was, then goes.
    QTRY_VERIFY_WITH_TIMEOUT(fading.isNull() || fading->contentOpacity() < 0.4, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(fading.isNull(), 2000);

    QPointer<TestContent> gone = plain;
    // Without a fade the item may still be deleted from the event loop, so its end is awaited. The
    // raw pointer must not be used after this call.
    plain->dispose(false);
    QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), 1000);
}

void TestCanvas::opacitySetterEmitsOnChange()
{
    AbstractScene scene;
    TestContent item(&scene);
    QSignalSpy spy(&item, &AbstractDisposeable::contentOpacityChanged);
    item.setContentOpacity(1.0);
    QCOMPARE(spy.count(), 0);
    item.setContentOpacity(0.5);
    QCOMPARE(spy.count(), 1);
    // setProperty() returns false for a name that is not a declared property, so this also proves
    // the declaration.
    QVERIFY(item.setProperty("contentOpacity", 0.25));
    QCOMPARE(item.contentOpacity(), 0.25);
}

void TestCanvas::frameFactory_data()
{
    // The columns are the id given to createFrame, the classId() the frame must report, with -1
    // for no frame at all, and whether the frame clips its contents.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("classId");
    QTest::addColumn<bool>("clips");
    QTest::newRow("none") << 0 << -1 << false;
    QTest::newRow("standard") << 1 << 1 << false;
    QTest::newRow("heart") << 2 << 2 << true;
    QTest::newRow("no three") << 3 << -1 << false;
    QTest::newRow("round rectangle") << 4 << 4 << true;
    QTest::newRow("round") << 5 << 5 << true;
    QTest::newRow("pentacle") << 6 << 6 << true;
    // Id 7 reports class 4 but, unlike the real class 4, does not clip. Ids and class ids can
    // therefore not be swapped freely.
    QTest::newRow("home reports 4") << 7 << 4 << false;
    QTest::newRow("unknown") << 8 << -1 << false;
}

void TestCanvas::frameFactory()
{
    QFETCH(int, id);
    QFETCH(int, classId);
    QFETCH(bool, clips);
    // The caller owns the frame that createFrame returns.
    std::unique_ptr<Frame> frame(createFrame(id));
    if (classId < 0) {
        QVERIFY(!frame);
        return;
    }
    QVERIFY(frame);
    QCOMPARE(frame->classId(), classId);
    QCOMPARE(frame->clipsContents(), clips);
    // A frame that does not clip returns an empty path, so callers must ask clipsContents() before
    // they clip with it.
    QCOMPARE(frame->clipPath(QRect(0, 0, 50, 50)).isEmpty(), !clips);
    // Shorter than the list of ids that createFrame accepts: 2, 6 and 7 can be created but are not
    // offered.
    QCOMPARE(offeredFrameClasses(), QList<int>({0, 1, 4, 5}));
}

void TestCanvas::unknownClassStillResetsRecordAppearance()
{
    setDefaultFrameClass(5);
    // The frame is deleted at once, because only its trace matters: createFrame leaves the frame's
    // appearance in the default record.
    delete createFrame(1);
    QCOMPARE(defaultFrameRecord().appearance.alpha, 200);
    // Id 3 makes no frame, yet the record is reset to invalid colours, full alpha and no margin,
    // so the values of the frame created before do not linger.
    QVERIFY(!createFrame(3));
    const FrameAppearance a = defaultFrameRecord().appearance;
    QVERIFY(!a.topColor.isValid());
    QVERIFY(!a.bottomColor.isValid());
    QCOMPARE(a.alpha, 255);
    QCOMPARE(a.margin, 0);
    // createFrame touches the appearance only. The default class is still the 5 set at the start,
    // although classes 1 and 3 were asked for since.
    QCOMPARE(defaultFrameClass(), 5u);
    // Class 0 leaves the record entirely alone.
    delete createFrame(2);
    QVERIFY(!createFrame(0));
    // This is the heart's red, left by createFrame(2). Had class 0 reset the record, the colour
    // would be invalid.
    QCOMPARE(defaultFrameRecord().appearance.topColor, QColor(255, 0, 0, 200));
}

void TestCanvas::starAndHeartGeometry()
{
    PentacleFrame star;
    const QPolygonF polygon = star.clipPath(inclusive(-100, -75, 99, 74)).toFillPolygon();
    // The outer tips lie on an ellipse with half axes 100 and 75, cut to whole numbers: the second
    // is at 100 * sin 72° = 95.1 and -75 * cos 72° = -23.2, so (95, -23). Inner and outer points
    // alternate, and after the ten corners the outline repeats its first two points.
    const QList<QPointF> expected = {{0, -75}, {29, -29}, {95, -23}, {47, 11}, {58, 60},
                                     {0, 37},  {-58, 60}, {-47, 11}, {-95, -23}, {-29, -29},
                                     {0, -75}, {29, -29}};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(polygon.at(i), expected.at(i));

    HeartFrame heart;
    const QPainterPath path = heart.clipPath(inclusive(0, 0, 99, 99));
    QCOMPARE(path.elementAt(0).x, 50.0);
    QVERIFY(qAbs(path.elementAt(0).y - 28.3333333) < 1e-6);
    // The outline ends where it began, so the heart is closed. The two points below test its form:
    // one just above the lower tip, one in the empty bottom left corner.
    QCOMPARE(path.currentPosition(), QPointF(path.elementAt(0).x, path.elementAt(0).y));
    QVERIFY(path.contains(QPointF(50, 90)));
    QVERIFY(!path.contains(QPointF(3, 97)));

    StandardFrame margin;
    margin.setMargin(10);
    // The margin is added on all four sides: -100 - 10 = -110 on the left and 99 + 10 = 109 on the
    // right.
    QCOMPARE(margin.frameRect(inclusive(-100, -75, 99, 74)), inclusive(-110, -85, 109, 84));
}

void TestCanvas::shapesPaintWithDefaultColours_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<bool>("cornerEmpty");
    // The expected colours have alpha 200, since the frames are painted onto a transparent image.
    // Only the standard frame reaches into the corner pixel; the others leave it empty.
    QTest::newRow("standard") << 1 << QColor(240, 240, 240, 200) << false;
    QTest::newRow("heart") << 2 << QColor(196, 0, 0, 200) << true;
    QTest::newRow("round rectangle") << 4 << QColor(240, 240, 240, 200) << true;
    QTest::newRow("round") << 5 << QColor(240, 240, 240, 200) << true;
    QTest::newRow("pentacle") << 6 << QColor(240, 240, 0, 200) << true;
    QTest::newRow("home") << 7 << QColor(34, 34, 34, 200) << true;
}

void TestCanvas::shapesPaintWithDefaultColours()
{
    QFETCH(int, id);
    QFETCH(QColor, centre);
    QFETCH(bool, cornerEmpty);
    std::unique_ptr<Frame> frame(createFrame(id));
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        frame->paint(&painter, QRect(0, 0, 100, 100), false, false);
    }
    QVERIFY2(sameColor(image.pixelColor(50, 52), centre),
             qPrintable(image.pixelColor(50, 52).name(QColor::HexArgb)));
    QCOMPARE(image.pixelColor(0, 0).alpha() < 100, cornerEmpty);

    // The chooser previews of the offered shapes are made the same way.
    const QImage preview = frame->preview(64, 64).toImage();
    QCOMPARE(preview.size(), QSize(64, 64));
    // Nearly the same spot as above, scaled to 64 pixels: 50 * 0.64 = 32. The tolerance is wider
    // than for the full-size image.
    QVERIFY(sameColor(preview.pixelColor(32, 34), centre, 6));
}

void TestCanvas::invertedRectanglePaintsNothing()
{
    for (int id : {4, 7}) {
        std::unique_ptr<Frame> frame(createFrame(id));
        QImage image(50, 50, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Top 40 and bottom 10 give a height of 10 - 40 + 1 = -29. Nothing may be drawn then, not
        // even a stray line or corner, so the whole image is compared.
        frame->paint(&painter, inclusive(0, 40, 40, 10), false, false);
        // Ends painting, so that the image is complete when it is compared.
        painter.end();
        QImage empty(50, 50, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        QCOMPARE(image, empty);
    }
}

void TestCanvas::standardFrameAlphaAndColour()
{
    std::unique_ptr<Frame> frame(createFrame(1));
    auto *standard = static_cast<StandardFrame *>(frame.get());
    standard->setAlpha(100, 100);
    QCOMPARE(standard->alpha(), 100);
    // Setting a colour puts the alpha back to 200, so the 100 set above is lost. To have both, set
    // the colour first and the alpha after it.
    standard->setColor(Qt::red);
    QCOMPARE(standard->topColor(), QColor(255, 0, 0, 200));
    QCOMPARE(standard->bottomColor(), QColor(255, 0, 0, 200));
}

void TestCanvas::newContentGeometry()
{
    AbstractScene scene;
    TestContent item(&scene, 1);
    // New content is 200x150 and centred on the item's origin, which is therefore the point it
    // turns and scales around.
    QCOMPARE(item.contentRect(), inclusive(-100, -75, 99, 74));
    QCOMPARE(item.boundingRect(), QRectF(-100, -75, 200, 150));
    // Three corners carry resize handles. The fourth, top left, holds the remove button.
    QCOMPARE(item.cornerItems().size(), 3);
    QCOMPARE(item.buttonItems().size(), 1);
    QCOMPARE(item.buttonItems().first()->pos(), QPointF(-100, -75));
    // Handles sit on the last pixel of the content, 99 and 74, while the bounding rectangle
    // reaches to 100 and 75.
    QCOMPARE(corner(&item, Qt::BottomRightCorner)->pos(), QPointF(99, 74));
    QVERIFY(!corner(&item, Qt::TopLeftCorner));
    QVERIFY(!item.cornerItems().first()->isVisible());
    item.setControlsVisible(true);
    QVERIFY(item.cornerItems().first()->isVisible());
    QVERIFY(item.buttonItems().first()->isVisible());

    // An inverted rectangle is ignored.
    item.resizeContents(inclusive(10, 10, 0, 20));
    // The width would have been 0 - 10 + 1 = -9, so the old rectangle is kept as a whole and not
    // mended edge by edge.
    QCOMPARE(item.contentRect(), inclusive(-100, -75, 99, 74));
}

void TestCanvas::keepRatioCentresVertically()
{
    AbstractScene scene;
    TestContent item(&scene);
    item.heightForWidth = 151;
    // The width stays and the height comes from the content: 151 rows around the old vertical
    // centre 0 run from -75 to 75.
    item.resizeContents(inclusive(-100, -10, 99, 10), true);
    QCOMPARE(item.contentRect(), inclusive(-100, -75, 99, 75));
    // A height of 1 is not applied. The requested rectangle is then used as it is, although the
    // ratio was to be kept.
    item.heightForWidth = 1;
    item.resizeContents(inclusive(-100, -10, 99, 10), true);
    QCOMPARE(item.contentRect(), inclusive(-100, -10, 99, 10));
}

void TestCanvas::lastShapeBecomesDefault()
{
    AbstractScene scene;
    // Constructing an item with a frame is enough to make its class the default, so the next item
    // made from defaultFrameClass() gets the same shape.
    TestContent heart(&scene, 2);
    QCOMPARE(defaultFrameClass(), 2u);
    TestContent next(&scene, int(defaultFrameClass()));
    QCOMPARE(next.frameClass(), 2);
    next.setFrame(createFrame(5));
    QCOMPARE(defaultFrameClass(), 5u);
    // Removing the frame counts as a choice too: the default goes to 0, and later items start
    // without a frame.
    next.setFrame(nullptr);
    QCOMPARE(defaultFrameClass(), 0u);
    TestContent bare(&scene, int(defaultFrameClass()));
    QCOMPARE(bare.frameClass(), 0);
    // The default is taken from classId(), which is 4 for the home frame. The next item made from
    // it would get the frame of id 4, not another home frame.
    bare.setFrame(new HomeFrame);
    QCOMPARE(defaultFrameClass(), 4u);
}

void TestCanvas::shapeValues()
{
    AbstractScene scene;
    TestContent bare(&scene, 0);
    QCOMPARE(bare.shapeAlpha(), 255);
    QCOMPARE(bare.shapeColor(), QColor(Qt::white));
    QCOMPARE(bare.shapeMargin(), 0);
    // Without a frame there is nothing to store the values in. The setters do nothing and the
    // getters keep giving opaque white with no margin.
    bare.setShapeMargin(5);
    bare.setShapeAlpha(10);
    QCOMPARE(bare.shapeMargin(), 0);
    QCOMPARE(bare.shapeAlpha(), 255);

    TestContent framed(&scene, 1);
    framed.setShapeAlpha(100);
    QCOMPARE(framed.shapeAlpha(), 100);
    // As in the frame itself, a new colour resets the alpha to 200. shapeColor() leaves the alpha
    // out and gives opaque red, so both getters are needed for the full picture.
    framed.setShapeColor(Qt::red);
    QCOMPARE(framed.shapeAlpha(), 200);
    QCOMPARE(framed.shapeColor(), QColor(Qt::red));
}

void TestCanvas::shapeMarginAnnouncesGeometry()
{
    // A fine index whose cells are 32 units square: the item's bottom edge lies just above the
    // cell border y = 2048, so the grown margin reaches into cells the old rectangle did not touch.
    AbstractScene scene;
    // A depth of 14 splits each direction seven times, which makes 128 cells of 4096 / 128 = 32
    // units.
    scene.setBspTreeDepth(14);
    scene.resize(QSize(4096, 4096));
    TestContent item(&scene, 1);
    item.setPos(1000, 1970);
    // The index has to hold the item at its old size first. If it were filed only after the margin
    // grew, the test would prove nothing.
    QTest::qWait(50);
    QVERIFY(scene.items(QPointF(1000, 2040)).contains(&item));
    QVERIFY(!scene.items(QPointF(1000, 2052)).contains(&item));
    QSignalSpy changed(&scene, &QGraphicsScene::changed);
    item.setShapeMargin(12);
    // The margin of 12 moves the bottom edge from 1970 + 75 = 2045 to 2057, so the probe at y =
    // 2052 lies outside before and inside after.
    QCOMPARE(item.boundingRect(), QRectF(-112, -87, 224, 174));
    // Hit tests and stacking queries see the grown rectangle.
    QVERIFY(scene.items(QPointF(1000, 2052)).contains(&item));
    QCOMPARE(scene.itemAt(QPointF(1000, 2052), QTransform()), &item);
    // The scene collects changes and reports them from the event loop, so the signal has to be
    // awaited.
    QTRY_VERIFY(changed.count() > 0);
    QVERIFY(repaintedArea(changed).contains(item.sceneBoundingRect()));
}

void TestCanvas::keyMoves_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("removals");
    // An arrow key moves by 10 units, with Shift by 50 and with Control by 1. With both held,
    // Shift wins.
    QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << QPointF(-10, 0) << true << 0;
    QTest::newRow("up shift") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QPointF(0, -50) << true << 0;
    QTest::newRow("right ctrl") << int(Qt::Key_Right) << int(Qt::ControlModifier) << QPointF(1, 0) << true << 0;
    QTest::newRow("down shift ctrl") << int(Qt::Key_Down) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                     << QPointF(0, 50) << true << 0;
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << QPointF() << true << 0;
    // Delete only asks for removal through a signal. The item stays in the scene until someone
    // acts on it.
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << QPointF() << true << 1;
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << QPointF() << false << 0;
}

void TestCanvas::keyMoves()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QPointF, delta);
    QFETCH(bool, accepted);
    QFETCH(int, removals);
    AbstractScene scene;
    // Large enough that no step from (300, 200) reaches an edge, where the position would be
    // pinned and the delta would not match.
    scene.resize(QSize(640, 480));
    TestContent item(&scene);
    item.setPos(300, 200);
    QSignalSpy removal(&item, &AbstractContent::requestRemoval);
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods));
    // A new QKeyEvent starts out accepted. Without this the "letter" row could not tell whether
    // the item took the key.
    event.setAccepted(false);
    scene.sendEvent(&item, &event);
    QCOMPARE(event.isAccepted(), accepted);
    QCOMPARE(item.pos(), QPointF(300, 200) + delta);
    QCOMPARE(removal.count(), removals);

    // Items that cannot be selected (the home tiles) leave keys alone.
    item.setFlag(QGraphicsItem::ItemIsSelectable, false);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    again.setAccepted(false);
    scene.sendEvent(&item, &again);
    QVERIFY(!again.isAccepted());
}

void TestCanvas::perspectiveFromDrag_data()
{
    QTest::addColumn<int>("mods");
    QTest::addColumn<QPointF>("expected");
    // A plain drag gives a fifth of the distance: 300 / 5 = 60 and -20 / 5 = -4. With Shift both
    // parts come out as whole tens, and with Control the perspective is reset.
    QTest::newRow("plain") << int(Qt::NoModifier) << QPointF(60, -4);
    QTest::newRow("shift") << int(Qt::ShiftModifier) << QPointF(70, -10);
    QTest::newRow("ctrl") << int(Qt::ControlModifier) << QPointF(0, 0);
}

void TestCanvas::perspectiveFromDrag()
{
    QFETCH(int, mods);
    QFETCH(QPointF, expected);
    AbstractScene scene;
    TestContent item(&scene);
    // Starts away from zero, so that the reset in the "ctrl" row is a real change and sends a
    // signal. It also shows that a drag replaces the old value and does not add to it.
    item.setPerspective(QPointF(5, 5));
    QSignalSpy spy(&item, &AbstractContent::perspectiveChanged);
    // The slot is called by name. invokeMethod returns false if the name or the argument types do
    // not match, so a renamed slot fails here and not at compile time.
    QVERIFY(QMetaObject::invokeMethod(&item, "slotSetPerspective", Q_ARG(QPointF, QPointF(300, -20)),
                                      Q_ARG(Qt::KeyboardModifiers, Qt::KeyboardModifiers(mods))));
    QCOMPARE(item.perspective(), expected);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!item.transform().isIdentity() || expected.isNull());
    QVERIFY(QMetaObject::invokeMethod(&item, "slotClearPerspective"));
    QCOMPARE(item.perspective(), QPointF(0, 0));
    QVERIFY(item.transform().isIdentity());
    // Clearing sends a signal only if there is something to clear. In the "ctrl" row the value is
    // already zero, so the count stays at 1.
    QCOMPARE(spy.count(), expected.isNull() ? 1 : 2);
}

void TestCanvas::shadowEffect()
{
    AbstractScene scene;
    TestContent item(&scene);
    QVERIFY(!item.graphicsEffect());
    QSignalSpy radius(&item, &AbstractContent::shadowRadiusChanged);
    // The effect exists only while there is a shadow to show: a radius of 1 creates it, and 0.5
    // further down removes it again.
    item.setShadowRadius(1.0);
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(item.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 1.0);
    QCOMPARE(shadow->offset(), QPointF(1, 1));
    item.setShadowColor(Qt::red);
    // Fetched again because a new colour may come with a new effect object, and the old pointer
    // would then dangle.
    shadow = qobject_cast<QGraphicsDropShadowEffect *>(item.graphicsEffect());
    QCOMPARE(shadow->color(), QColor(Qt::red));
    item.setShadowRadius(0.5);
    QVERIFY(!item.graphicsEffect());
    QCOMPARE(radius.count(), 2);
}

void TestCanvas::positionKeptInsideScene_data()
{
    QTest::addColumn<QSize>("sceneSize");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPointF>("expected");
    // What is kept inside is the item's origin, not its rectangle, so at x = 640 half of the item
    // still sticks out.
    QTest::newRow("pinned right/top") << QSize(640, 480) << QPointF(1000, -50) << QPointF(640, 0);
    QTest::newRow("pinned left/bottom") << QSize(640, 480) << QPointF(-5, 700) << QPointF(0, 480);
    QTest::newRow("inside") << QSize(640, 480) << QPointF(20, 30) << QPointF(20, 30);
    // In a scene of 100x100, smaller than the 200x150 item, positions are not pinned.
    QTest::newRow("small scene lets through") << QSize(100, 100) << QPointF(1000, -50) << QPointF(1000, -50);
}

void TestCanvas::positionKeptInsideScene()
{
    QFETCH(QSize, sceneSize);
    QFETCH(QPointF, target);
    QFETCH(QPointF, expected);
    AbstractScene scene;
    scene.resize(sceneSize);
    TestContent item(&scene);
    item.setPos(target);
    QCOMPARE(item.pos(), expected);

    // ensureInside pins an item that is already outside a given area.
    item.setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // With the flag off, the item is not asked about its new position, so it can be put outside.
    // ensureInside() then has to do the work alone: x goes from -40 to 0, y from 900 to 50.
    item.setPos(-40, 900);
    item.ensureInside(QRectF(0, 0, 50, 50));
    QCOMPARE(item.pos(), QPointF(0, 50));
}

void TestCanvas::shadowPopupDiesWithItem()
{
    AbstractScene scene;
    auto *item = new TestContent(&scene);
    // The popup has no parent, so nothing but the item's destructor can delete it.
    QPointer<QWidget> popup = new QWidget;
    item->adoptShadowColorPopup(popup);
    delete item;
    QVERIFY(popup.isNull());
}

void TestCanvas::cornerDrag_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("noRescale");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("rotation");

    const QRect start = inclusive(-100, -75, 99, 74);
    // The scale is the pointer's distance over the half diagonal: 212.1 / 125 = 1.697. 200 and 150
    // times that, cut to whole numbers, are 339 and 254, hence -169 to 169 and -127 to 126.
    const QRect ratio = inclusive(-169, -127, 169, 126);
    // A free resize puts the edges where the pointer is and mirrors them at the origin: 150 to
    // each side makes 300x300.
    const QRect free = inclusive(-150, -150, 149, 149);
    const QPointF p(150, 150);
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    // The rotation is taken after the resize. The handle then sits at (169, 126), about 36.7
    // degrees, and the pointer at 45 degrees, which leaves about 8.29.
    QTest::newRow("left: scale with ratio and rotate") << left << int(Qt::NoModifier) << false << p << ratio << 8.295;
    QTest::newRow("left+shift: free resize") << left << int(Qt::ShiftModifier) << false << p << free << 0.0;
    QTest::newRow("left+ctrl: scale with ratio") << left << int(Qt::ControlModifier) << false << p << ratio << 0.0;
    // Without a resize the handle stays at (99, 74), which is 36.777 degrees, so turning it to the
    // pointer's 45 degrees takes 8.223.
    QTest::newRow("left+alt: rotate only") << left << int(Qt::AltModifier) << false << p << start << 8.223;
    QTest::newRow("right: scale with ratio") << right << int(Qt::NoModifier) << false << p << ratio << 0.0;
    QTest::newRow("right+shift: free resize") << right << int(Qt::ShiftModifier) << false << p << free << 0.0;
    QTest::newRow("no-rescale left: rotate only") << left << int(Qt::NoModifier) << true << p << start << 8.223;
    QTest::newRow("no-rescale right: nothing") << right << int(Qt::NoModifier) << true << p << start << 0.0;
    QTest::newRow("middle: nothing") << int(Qt::MiddleButton) << int(Qt::NoModifier) << false << p << start << 0.0;
    // The pointer asks for 20x10, which is raised to the minimum of 50x40.
    QTest::newRow("free resize minimum") << left << int(Qt::ShiftModifier) << false << QPointF(10, 5)
                                         << inclusive(-25, -20, 24, 19) << 0.0;
    // The minimum of 50x40 applies here as well, although it does not have the 4:3 ratio of the
    // start.
    QTest::newRow("ratio resize minimum") << right << int(Qt::NoModifier) << false << QPointF(3, 3)
                                          << inclusive(-25, -20, 24, 19) << 0.0;
    // At the origin the pointer has no distance and no direction, so neither a scale nor an angle
    // can be derived from it.
    QTest::newRow("pointer on origin: nothing") << left << int(Qt::NoModifier) << false << QPointF(0, 0)
                                                << start << 0.0;
}

void TestCanvas::cornerDrag()
{
    QFETCH(int, button);
    QFETCH(int, mods);
    QFETCH(bool, noRescale);
    QFETCH(QPointF, pointer);
    QFETCH(QRect, rect);
    QFETCH(double, rotation);

    AbstractScene scene;
    scene.resize(QSize(1000, 1000));
    TestContent item(&scene, 0, noRescale);
    item.setPos(500, 500);
    item.setControlsVisible(true);
    CornerItem *handle = corner(&item, Qt::BottomRightCorner);
    const auto b = Qt::MouseButton(button);
    const auto m = Qt::KeyboardModifiers(mods);

    sendMouse(scene, handle, QEvent::GraphicsSceneMousePress, b, m, QPointF(0, 0));
    // Pressing a handle selects the item it belongs to.
    QVERIFY(item.isSelected());
    // The pointer is given in the item's coordinates and the handle is a child of the item, so its
    // position is subtracted. For (150, 150) and a handle at (99, 74) the event carries (51, 76).
    sendMouse(scene, handle, QEvent::GraphicsSceneMouseMove, b, m, pointer - handle->pos());
    // The handle may have moved by now, so the position is worked out anew: after a free resize to
    // 149 it is (1, 1).
    sendMouse(scene, handle, QEvent::GraphicsSceneMouseRelease, b, m, pointer - handle->pos());

    QCOMPARE(item.contentRect(), rect);
    QVERIFY2(qAbs(item.rotation() - rotation) < 0.01, qPrintable(QString::number(item.rotation())));
    QCOMPARE(handle->pos(), QPointF(rect.right(), rect.bottom()));
    // A drag that changes neither rectangle nor rotation must not mark the item as dirty, or a
    // mere click on a handle would count as an edit.
    QCOMPARE(item.isDirty(), rect != inclusive(-100, -75, 99, 74) || rotation != 0.0);

    // After the release further moves do nothing.
    sendMouse(scene, handle, QEvent::GraphicsSceneMouseMove, b, m, QPointF(300, 300));
    QCOMPARE(item.contentRect(), rect);
}

void TestCanvas::cornerDoubleClickResetsRotation()
{
    AbstractScene scene;
    for (bool noRescale : {false, true}) {
        TestContent item(&scene, 0, noRescale);
        item.setRotation(30);
        item.setControlsVisible(true);
        CornerItem *handle = corner(&item, Qt::TopRightCorner);
        sendMouse(scene, handle, QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton,
                  Qt::NoModifier, QPointF());
        // The double click sets the rotation to zero, except on an item made with noRescale, which
        // keeps its 30 degrees.
        QCOMPARE(item.rotation(), noRescale ? 30.0 : 0.0);
    }
}

void TestCanvas::handlesKeepScreenSizeWhenZoomed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("sceneWidth");
    // A handle is 16 units wide at full size. At 0.25 it has to be 16 / 0.25 = 64 scene units to
    // look the same on screen.
    QTest::newRow("zoomed out 0.25") << 0.25 << 64.0;
    QTest::newRow("full size") << 1.0 << 16.0;
    QTest::newRow("zoomed in 4") << 4.0 << 16.0;
}

void TestCanvas::handlesKeepScreenSizeWhenZoomed()
{
    QFETCH(double, zoom);
    QFETCH(double, sceneWidth);
    AbstractScene scene;
    scene.resize(QSize(800, 600));
    TestContent item(&scene);
    item.setPos(400, 300);
    scene.setViewScale(zoom);
    for (CornerItem *handle : item.cornerItems())
        QCOMPARE(handle->boundingRect(), QRectF(-sceneWidth / 2, -sceneWidth / 2, sceneWidth, sceneWidth));
    // Zoomed out the disc stays 16 pixels wide on screen; zoomed in it grows with the content.
    const double onScreen = sceneWidth * zoom;
    QCOMPARE(onScreen, zoom < 1 ? 16.0 : 16.0 * zoom);
    QCOMPARE(item.buttonItems().first()->boundingRect().width(), sceneWidth);
}

void TestCanvas::zoomAnnouncesHandleGeometry()
{
    AbstractScene scene;
    scene.resize(QSize(800, 600));
    TestContent item(&scene);
    item.setPos(400, 300);
    item.setControlsVisible(true);
    // Lets the changes from the setup be reported before the spy starts, so that it sees those of
    // the zoom only.
    QCoreApplication::processEvents();
    CornerItem *handle = corner(&item, Qt::BottomRightCorner);
    QSignalSpy changed(&scene, &QGraphicsScene::changed);
    scene.setViewScale(0.25);
    QTRY_VERIFY(changed.count() > 0);
    QVERIFY(repaintedArea(changed).contains(handle->sceneBoundingRect()));
    // At 0.25 the handle reaches 32 units from its centre, at full size only 8. The probe is 28.3
    // away, so it is hit only if the scene has learned of the new size.
    QCOMPARE(scene.itemAt(handle->scenePos() + QPointF(20, 20), QTransform()), handle);
}

void TestCanvas::buttonSizeCap_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("width");
    QTest::newRow("0.5") << 0.5 << 32;
    // 16 / 0.1 would be 160 units, but the width is capped at 74. Zero and negative factors, which
    // have no useful quotient, give the cap as well.
    QTest::newRow("0.1 capped") << 0.1 << 74;
    QTest::newRow("0 guarded") << 0.0 << 74;
    QTest::newRow("negative guarded") << -1.0 << 74;
    QTest::newRow("2 unchanged") << 2.0 << 16;
}

void TestCanvas::buttonSizeCap()
{
    QFETCH(double, zoom);
    QFETCH(int, width);
    AbstractScene scene;
    TestContent item(&scene);
    scene.setViewScale(zoom);
    QCOMPARE(item.buttonItems().first()->boundingRect().width(), double(width));
    QCOMPARE(item.cornerItems().first()->boundingRect().width(), double(width));
    // Painting at such a factor must not fail either.
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Rendering paints the handles' scene at the factor set above, whatever the painter's own
    // scale is.
    scene.render(&painter);
}

void TestCanvas::removeButtonClick()
{
    AbstractScene scene;
    scene.resize(QSize(400, 400));
    TestContent item(&scene);
    item.setPos(200, 200);
    item.setControlsVisible(true);
    ButtonItem *remove = item.buttonItems().first();
    QSignalSpy removal(&item, &AbstractContent::requestRemoval);

    sendMouse(scene, remove, QEvent::GraphicsSceneMousePress, Qt::LeftButton, Qt::NoModifier, QPointF());
    // Unlike a corner handle, the remove button does not select the item when pressed.
    QVERIFY(!item.isSelected());
    // (2, 2) is within the button, which reaches 8 units from its centre, so this is a click. The
    // signal does not remove the item, and the same button can be used again below.
    sendMouse(scene, remove, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier, QPointF(2, 2));
    QCOMPARE(removal.count(), 1);

    sendMouse(scene, remove, QEvent::GraphicsSceneMousePress, Qt::LeftButton, Qt::NoModifier, QPointF());
    // Released well outside the button, the press is called off.
    sendMouse(scene, remove, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier, QPointF(60, 60));
    QCOMPARE(removal.count(), 1);

    // A release without a press emits nothing.
    sendMouse(scene, remove, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier, QPointF());
    QCOMPARE(removal.count(), 1);
}

void TestCanvas::exportHidesDecorations_data()
{
    QTest::addColumn<int>("frameClass");
    QTest::newRow("no frame") << 0;
    QTest::newRow("standard frame") << 1;
    QTest::newRow("round frame") << 5;
}

void TestCanvas::exportHidesDecorations()
{
    QFETCH(int, frameClass);
    AbstractScene scene;
    scene.resize(QSize(300, 240));
    TestContent item(&scene, frameClass);
    item.setPos(150, 120);
    item.setSelected(true);
    item.setControlsVisible(true);

    // Source and target have the same size, so a scene position is also the pixel position in the
    // image: the item's centre is at (150, 120).
    auto render = [&] {
        QImage image(300, 240, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 300, 240), QRectF(0, 0, 300, 240));
        return image;
    };
    // Shows first that the controls are painted and recognised. Otherwise finding none in the
    // exported image would mean nothing.
    QVERIFY(hasControlBlue(render()));
    canvasExporting = true;
    const QImage exported = render();
    // Cleared before the next check, because a failing QVERIFY leaves the function at once.
    canvasExporting = false;
    QVERIFY(!hasControlBlue(exported));
    // The content itself is still there.
    QCOMPARE(exported.pixelColor(150, 120), QColor(Qt::white));
}

void TestCanvas::sizeGripHandles()
{
    QGraphicsRectItem parent(0, 0, 100, 50);
    // A pen would widen the bounding rectangle by half its width on each side and shift the
    // expected handle positions.
    parent.setPen(Qt::NoPen);
    // The grip is a child of the rectangle and is deleted along with it.
    auto *grip = new SizeGripItem(nullptr, &parent);
    // The handles run clockwise from the top left. The middle ones are at 49 and 24, as the centre
    // of a whole-number rectangle is: (0 + 99) / 2 = 49 and (0 + 49) / 2 = 24.
    const QList<QPointF> expected = {{0, 0}, {49, 0}, {100, 0}, {100, 24},
                                     {100, 50}, {49, 50}, {0, 50}, {0, 24}};
    QCOMPARE(grip->handles().size(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(grip->handles().at(i)->pos(), expected.at(i));
    QVERIFY(!grip->handles().first()->isVisible());
    grip->setHandlesVisible(true);
    QVERIFY(grip->handles().last()->isVisible());

    // Without a resizer an edge setter changes the rectangle only.
    grip->setRight(80);
    QCOMPARE(grip->rect(), QRectF(0, 0, 80, 50));
    // The handle keeps its old place, so after such a call the rectangle and the handles no longer
    // agree.
    QCOMPARE(grip->handles().at(2)->pos(), QPointF(100, 0));

    SizeGripItem::HandleItem *top = grip->handles().at(1);
    // Dragged past the bottom edge, the top handle stops at y = 50. The rectangle becomes flat but
    // is never turned inside out.
    top->setPos(49, 80);
    QCOMPARE(top->pos(), QPointF(49, 50));
    QCOMPARE(grip->rect(), QRectF(0, 50, 80, 0));

    // Writes down the rectangle it is asked for and leaves the item alone, so the test sees just
    // what the grip reports.
    struct Recorder : SizeGripItem::Resizer
    {
        QRectF *last;
        explicit Recorder(QRectF *l) : last(l) {}
        void operator()(QGraphicsItem *, const QRectF &rect) override { *last = rect; }
    };
    QRectF reported;
    QGraphicsRectItem other(0, 0, 100, 50);
    other.setPen(Qt::NoPen);
    auto *resizing = new SizeGripItem(new Recorder(&reported), &other);
    resizing->setBottomRight(QPointF(60, 40));
    QCOMPARE(reported, QRectF(0, 0, 60, 40));
    // With a resizer set, the handles follow the new rectangle: number 4 is the bottom right one.
    QCOMPARE(resizing->handles().at(4)->pos(), QPointF(60, 40));
    resizing->handles().at(0)->setPos(70, 10);
    // The top left handle stops at the right edge, so x is 60 and not 70. The height is what
    // remains below y = 10: 40 - 10 = 30.
    QCOMPARE(reported, QRectF(60, 10, 0, 30));
}

void TestCanvas::ratioScaledPixmapModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("topLeft");
    // The 400x200 source becomes 100x50, which leaves 25 transparent rows above and below, so the
    // pixel at (2, 2) is empty.
    QTest::newRow("keep: centred on transparency") << int(Qt::KeepAspectRatio) << QSize(100, 100) << QColor(Qt::transparent);
    // Scaled to 200x100 and cut to the middle 100 columns, which show source columns 100 to 299.
    // These are all green.
    QTest::newRow("expand: centre crop") << int(Qt::KeepAspectRatioByExpanding) << QSize(100, 100) << QColor(Qt::green);
    // Squeezed to a quarter of its width, the red part still covers the first 25 columns.
    QTest::newRow("ignore: stretched") << int(Qt::IgnoreAspectRatio) << QSize(100, 100) << QColor(Qt::red);
}

void TestCanvas::ratioScaledPixmapModes()
{
    QFETCH(int, mode);
    QFETCH(QSize, size);
    QFETCH(QColor, topLeft);
    // Red left quarter, green middle, blue right quarter.
    QImage source(400, 200, QImage::Format_ARGB32);
    source.fill(Qt::green);
    QPainter painter(&source);
    painter.fillRect(0, 0, 100, 200, Qt::red);
    painter.fillRect(300, 0, 100, 200, Qt::blue);
    // The painter has to let go of the image before it is converted to a pixmap.
    painter.end();
    const QImage out = ratioScaledPixmap(QPixmap::fromImage(source), size, Qt::AspectRatioMode(mode)).toImage();
    QCOMPARE(out.size(), size);
    // Smooth scaling may shift the colours slightly, hence the tolerance of 8.
    QVERIFY2(sameColor(out.pixelColor(2, 2), topLeft, 8), qPrintable(out.pixelColor(2, 2).name(QColor::HexArgb)));
}

// The object has no parent; the test runner deletes it after its run.
QObject *createItemsTest()
{
    return new TestCanvas;
}

#include "tst_canvas.moc"
