/*
 * Tests the canvas scene together with its contents, its overlay rendering and its property
 * panels. A test builds its own canvas, usually gives it a fixed size, adds pictures or texts, and
 * drives them through calls, emitted signals or hand-made events sent straight to the scene.
 * Results are read from the list of contents, from rendered pixels, or from the widgets that
 * showPropertiesWidget hands out. Steps that finish later, such as decoding dropped files or
 * fading out removed contents, are awaited with QTRY macros, and modal questions are answered by
 * timers started beforehand. The exporting flag is shared between tests and is therefore reset
 * before them.
 */
#include "canvas/BezierCubicItem.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasExporting.h"
#include "canvas/CanvasSizeInfo.h"
#include "canvas/CPixmap.h"
#include "canvas/FrameFactory.h"
#include "canvas/GifCanvas.h"
#include "canvas/PhotoCanvas.h"
#include "canvas/PictureContent.h"
#include "canvas/TextContent.h"
#include "canvas/VideoCanvas.h"
#include "widgets/ContentProperties.h"
#include "widgets/FinetuneWidget.h"
#include "widgets/QColorSelectorButton.h"
#include "widgets/QPopupColorWidget.h"
#include "widgets/QToolBoxWidget.h"
#include "widgets/SelectionProperties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// RGB32 has no alpha, so these pictures are opaque throughout and their pixels can be compared
// exactly.
QImage solid(const QColor &color, int w = 60, int h = 40)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A canvas of a fixed size, as the editors set it up.
void fixSize(Canvas &canvas, const QSize &size)
{
    // Size and mode must be in place before resize(): in Fixed mode the scene takes its size from
    // this record and not from the argument, as resizeModes() shows.
    canvas.sizeInfo()->setSize(QSizeF(size));
    canvas.sizeInfo()->setMode(CanvasSizeInfo::Fixed);
    canvas.resize(size);
}

// Counts alpha 255 alone, so softened edges of text are left out. The comparison adds 1 or 0 to
// the sum.
int opaquePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) == 255;
    return n;
}

// An image without pixels also passes, because the loops do not run.
bool fullyTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// Answers the next message box with the given button.
void answerNextQuestion(QMessageBox::StandardButton button, bool *asked)
{
    // The timer fires inside the event loop that the modal box runs, so this must be called before
    // the action that opens the box. The flag behind the pointer has to live until the timer has
    // fired.
    QTimer::singleShot(0, [button, asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *asked = true;
        // button() gives null for a button the box does not have, so callers must name one that it
        // offers.
        box->button(button)->click();
    });
}

// Follows the order of contents(), bottom first, so a tidy stack reads 1, 2, 3 and so on.
QList<double> zValues(const Canvas &canvas)
{
    QList<double> out;
    for (AbstractContent *c : canvas.contents())
        out.append(c->zValue());
    return out;
}

} // namespace

// Canvases are local to a test, so contents and selection do not carry over from one test to the
// next.
class TestScene : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row. A test that stopped early
    // with the flag still set would otherwise influence the following ones.
    void init() { canvasExporting = false; }

    void resizeModes();
    void stacking_data();
    void stacking();
    void newContentPosNearCentre();
    void addPictureGrowsSmallPictures_data();
    void addPictureGrowsSmallPictures();
    void overlayMatchesView();
    void overlayKeepsSelection();
    void overlayOfUnsizedCanvas();
    void removedContentLeavesOverlayAtOnce();
    void emptyCanvasOverlayIsTransparent();
    void deleteAsksForSeveral();
    void lastShapeIsNextDefault();
    void adjustmentsReachEverySelectedPicture();
    void backgroundEffectsCarryOver();
    void backgroundPictureReplaced();
    void dragEnterAcceptsPictures_data();
    void dragEnterAcceptsPictures();
    void dropDecodesOffTheGuiThread();
    void droppedUnreadablePicturesAreReported();
    void paste_data();
    void paste();
    void selectionPanels();
    void panelDrivesSelection();
    void shadowColourPopup();
    void destructorBuildsNoPanel();
    void variants();
};

void TestScene::resizeModes()
{
    // The two constructor arguments are the horizontal and vertical dpi.
    Canvas canvas(96, 96);
    QCOMPARE(canvas.sizeInfo()->dpi(), QSizeF(96, 96));
    // The signal has to report the size actually adopted: 500 x 300 in the last call, although 800
    // x 600 was asked for.
    QSignalSpy adapted(&canvas, &Canvas::adaptionSizeChanged);
    canvas.resize(QSize(800, 600));
    QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 800, 600));
    canvas.sizeInfo()->setSize(QSizeF(500, 300));
    canvas.sizeInfo()->setMode(CanvasSizeInfo::Fixed);
    canvas.resize(QSize(800, 600));
    QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 500, 300));
    QCOMPARE(adapted.last().at(0).toSize(), QSize(500, 300));
}

void TestScene::stacking_data()
{
    // which is the index of the content whose slot is called; the slot is given by name so that
    // one test body serves all the moves.
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QList<int>>("order"); // indices of the original contents, bottom first

    // Contents 0, 1, 2 overlap; 3 lies apart.
    QTest::newRow("front") << 0 << QByteArray("slotStackFront") << QList<int>{1, 2, 3, 0};
    QTest::newRow("raise over nearest overlap") << 0 << QByteArray("slotStackRaise") << QList<int>{1, 0, 2, 3};
    // Only content 3 lies above content 2 and it does not overlap, yet the raise still passes it
    // instead of doing nothing.
    QTest::newRow("raise without overlap above") << 2 << QByteArray("slotStackRaise") << QList<int>{0, 1, 3, 2};
    // Content 2 overlaps both contents below it and goes under the nearer one, so it ends between
    // 0 and 1.
    QTest::newRow("lower") << 2 << QByteArray("slotStackLower") << QList<int>{0, 2, 1, 3};
    QTest::newRow("back") << 3 << QByteArray("slotStackBack") << QList<int>{3, 0, 1, 2};
    QTest::newRow("raise topmost") << 3 << QByteArray("slotStackRaise") << QList<int>{0, 1, 2, 3};
    QTest::newRow("lower bottom") << 0 << QByteArray("slotStackLower") << QList<int>{0, 1, 2, 3};
}

void TestScene::stacking()
{
    QFETCH(int, which);
    QFETCH(QByteArray, slot);
    QFETCH(QList<int>, order);
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(1000, 600));
    QList<AbstractContent *> made;
    for (const QPoint &p : {QPoint(200, 200), QPoint(230, 210), QPoint(260, 220), QPoint(800, 400)}) {
        PictureContent *picture = canvas.createPictureContent(p, false);
        QVERIFY(picture->loadImage(QString(), solid(Qt::red), false, false, false));
        made.append(picture);
    }
    // New contents are numbered upwards from 1 in the order they are created.
    QCOMPARE(zValues(canvas), (QList<double>{1, 2, 3, 4}));
    // Give the second content odd z values, so a refused move is seen to renumber nothing.
    made.at(1)->setZValue(2.5);
    // The tag is a plain C string; comparing it with a QByteArray compares the text and not the
    // pointers.
    const bool refused = QTest::currentDataTag() == QByteArray("raise topmost")
        || QTest::currentDataTag() == QByteArray("lower bottom");
    // invokeMethod() returns false for an unknown slot, so a misspelt name in the data table fails
    // here.
    QVERIFY(QMetaObject::invokeMethod(made.at(which), slot.constData()));
    QList<AbstractContent *> expected;
    for (int i : order)
        expected.append(made.at(i));
    // Compares pointers, so the very same items must appear in the new order.
    QCOMPARE(canvas.contents(), expected);
    if (refused)
        QCOMPARE(made.at(1)->zValue(), 2.5);
    else
        QCOMPARE(zValues(canvas), (QList<double>{1, 2, 3, 4}));
}

void TestScene::newContentPosNearCentre()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(640, 480));
    QGraphicsView view(&canvas);
    // The view is larger than the 640 x 480 canvas, so the whole scene fits and no scrolling
    // shifts its centre.
    view.resize(700, 540);
    const QPointF centre = view.mapToScene(view.viewport()->rect().center());
    // Repeated because the position may differ from call to call; each result must stay within the
    // bound, which also has to absorb rounding to whole points.
    for (int i = 0; i < 50; ++i) {
        const QPoint p = canvas.newContentPos();
        QVERIFY(qAbs(p.x() - centre.x()) <= 2.5 && qAbs(p.y() - centre.y()) <= 2.5);
    }
}

void TestScene::addPictureGrowsSmallPictures_data()
{
    QTest::addColumn<QSize>("canvasSize");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("expected");
    // New pictures start 200 wide; the canvas's eighth decides whether they grow.
    QTest::newRow("grows to an eighth") << QSize(2000, 1500) << QSize(4000, 3000) << QSize(250, 187);
    // An eighth of the canvas would be 250 wide, but the image has 100 pixels across and is not
    // enlarged beyond them.
    QTest::newRow("no wider than the image") << QSize(2000, 1500) << QSize(100, 75) << QSize(100, 75);
    // Here the height decides: 4000 / 8 = 500, and the 4:1 image becomes 2000 wide, even wider
    // than the canvas.
    QTest::newRow("tall canvas") << QSize(1000, 4000) << QSize(4000, 1000) << QSize(2000, 500);
    // An eighth is 80 x 60, which the starting size of 200 x 150 already exceeds.
    QTest::newRow("large enough") << QSize(640, 480) << QSize(4000, 3000) << QSize(200, 150);
}

// In the first row a picture starts 200 wide, below 2000 / 8 = 250, and grows to that width. Its
// height is 250 x 3 / 4 = 187.5, cut to 187.
void TestScene::addPictureGrowsSmallPictures()
{
    QFETCH(QSize, canvasSize);
    QFETCH(QSize, image);
    QFETCH(QSize, expected);
    Canvas canvas(96, 96);
    fixSize(canvas, canvasSize);
    QImage picture(image, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(canvas.addPictureAt(QStringLiteral("a.png"), picture, QPoint(300, 200)));
    AbstractContent *added = canvas.contents().last();
    QVERIFY(added->isSelected());
    QCOMPARE(added->contentRect().size(), expected);
    // The content rectangle lies around the item's own origin, so pos() is the centre of a
    // content. The tolerance covers halving an odd width.
    QVERIFY(qAbs(added->contentRect().center().x()) <= 1);
}

void TestScene::overlayMatchesView()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(320, 240));
    QVERIFY(canvas.setBackgroundPicture(QStringLiteral("frame.png"), solid(Qt::darkGreen, 320, 240)));
    PictureContent *picture = canvas.createPictureContent(QPoint(100, 90), false);
    QVERIFY(picture->loadImage(QString(), solid(QColor(230, 40, 40)), true, true, false));
    // A shadow would add partly transparent pixels, which the comparison below leaves out.
    picture->setShadowRadius(0);
    TextContent *text = canvas.createTextContent(QPoint(200, 170));
    text->setHtml(QStringLiteral("<p style=\"color:#2040f0;font-family:'DejaVu Sans';font-size:20pt\">Hi</p>"));
    text->setShadowRadius(0);

    QGraphicsView view(&canvas);
    // No frame, no scroll bars and a viewport as large as the canvas: view pixel and overlay pixel
    // (x, y) then show the same scene point.
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                        | QPainter::SmoothPixmapTransform);
    view.setFixedSize(320, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // On a display with a scale factor of 2 the grab would be 640 x 480, and the loop would
    // compare points that do not match. This check stops the test first.
    QCOMPARE(shown.size(), QSize(320, 240));

    const QImage overlay = canvas.renderToImage(QSize(320, 240), Qt::KeepAspectRatio, true,
                                                QImage::Format_ARGB32);
    QCOMPARE(overlay.size(), QSize(320, 240));
    // Counted so that the loop cannot pass with hardly an opaque pixel to compare.
    int compared = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // Opaque pixels must match the view within 2 per channel, which allows for rounding.
            // Partly transparent ones are skipped, since the view shows them mixed with the frame.
            const QRgb o = overlay.pixel(x, y);
            if (qAlpha(o) == 255) {
                const QRgb s = shown.pixel(x, y);
                QVERIFY2(qAbs(qRed(o) - qRed(s)) <= 2 && qAbs(qGreen(o) - qGreen(s)) <= 2
                             && qAbs(qBlue(o) - qBlue(s)) <= 2,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++compared;
            } else if (qAlpha(o) == 0) {
                // Where the overlay is clear the view shows the frame (the hidden background).
                QCOMPARE(QColor(shown.pixel(x, y)), QColor(Qt::darkGreen));
            }
        }
    // The picture and the text are in the overlay, the frame is not.
    QVERIFY(compared > 2000);
    QCOMPARE(QColor(overlay.pixel(100, 90)), QColor(230, 40, 40));
    QCOMPARE(qAlpha(overlay.pixel(5, 5)), 0);
    // Rendering has to leave the exporting flag cleared, or later painting on screen would still
    // count as exporting.
    QVERIFY(!canvasExporting);
}

void TestScene::overlayKeepsSelection()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(200, 150));
    TextContent *text = canvas.createTextContent(QPoint(100, 75));
    text->setSelected(true);
    // Created after the selection was made, so the panel built for that selection is not counted.
    QSignalSpy panels(&canvas, &Canvas::showPropertiesWidget);
    const QImage selected = canvas.renderToImage(QSize(200, 150), Qt::KeepAspectRatio, true,
                                                 QImage::Format_ARGB32);
    QVERIFY(text->isSelected());
    QCOMPARE(panels.count(), 0);
    text->setSelected(false);
    const QImage plain = canvas.renderToImage(QSize(200, 150), Qt::KeepAspectRatio, true,
                                              QImage::Format_ARGB32);
    // No outline or handle of the selection reaches the overlay.
    QCOMPARE(selected, plain);

    // A curve being edited stays in editing, and its editor stays out of the picture.
    text->setSelected(true);
    // Entering and leaving editing once puts the text into the shape it also has while being
    // edited. The two images that follow could then differ only by the editor itself.
    text->setShapeEditing(true);
    text->setShapeEditing(false);
    const QImage bent = canvas.renderToImage(QSize(200, 150), Qt::KeepAspectRatio, true,
                                             QImage::Format_ARGB32);
    text->setShapeEditing(true);
    const QImage editing = canvas.renderToImage(QSize(200, 150), Qt::KeepAspectRatio, true,
                                                QImage::Format_ARGB32);
    QVERIFY(text->isShapeEditing());
    QVERIFY(text->shapeEditor()->isVisible());
    QCOMPARE(editing, bent);
    // Only the two selection changes made here built panels; the renders built none.
    QCOMPARE(panels.count(), 2);
    // Whoever receives the signal owns the panel, and here nobody is connected but the spy. The
    // deselection before it delivered a null pointer, so this is the one left to delete.
    delete panels.last().at(0).value<QWidget *>();
}

void TestScene::overlayOfUnsizedCanvas()
{
    // Mode 0 and no view yet: the size record still says -1 x -1.
    Canvas canvas(96, 96);
    TextContent *text = canvas.createTextContent(QPoint(150, 100));
    Q_UNUSED(text);
    // With no canvas size recorded, the requested size decides the size of the image.
    const QImage asked = canvas.renderToImage(QSize(320, 240), Qt::KeepAspectRatio, true,
                                              QImage::Format_ARGB32);
    QCOMPARE(asked.size(), QSize(320, 240));
    QVERIFY(opaquePixels(asked) > 100);
    // Passes the recorded -1 x -1 on as the requested size. The result must still be a real image
    // with the text in it, not a null one.
    const QImage unsized = canvas.renderToImage(canvas.sizeInfo()->size().toSize(),
                                                Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    QVERIFY(!unsized.isNull());
    QVERIFY(opaquePixels(unsized) > 100);
}

void TestScene::removedContentLeavesOverlayAtOnce()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(200, 150));
    TextContent *text = canvas.createTextContent(QPoint(100, 75));
    // Turns null when the item is deleted, which tells an item that still exists from one that is
    // gone.
    QPointer<TextContent> guard(text);
    QVERIFY(opaquePixels(canvas.renderToImage(QSize(200, 150), Qt::KeepAspectRatio, true,
                                              QImage::Format_ARGB32)) > 0);
    canvas.removeContent(text);
    QVERIFY(guard); // still fading out on screen
    QVERIFY(fullyTransparent(canvas.renderToImage(QSize(200, 150), Qt::KeepAspectRatio, true,
                                                  QImage::Format_ARGB32)));
    // Rendering may leave the fading item out of the image, but must not hide it on screen.
    QVERIFY(guard->isVisible());
}

void TestScene::emptyCanvasOverlayIsTransparent()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(64, 48));
    // The picture covers the whole canvas, so if it got into the overlay not one pixel would be
    // clear.
    QVERIFY(canvas.setBackgroundPicture(QString(), solid(Qt::yellow, 64, 48)));
    QVERIFY(fullyTransparent(canvas.renderToImage(QSize(64, 48), Qt::KeepAspectRatio, true,
                                                  QImage::Format_ARGB32)));
    // The background colour is the exporter's to draw behind the frames; over them it would
    // hide every frame.
    canvas.setBackground(CanvasBackground{1, Qt::blue, false});
    QVERIFY(fullyTransparent(canvas.renderToImage(QSize(64, 48), Qt::KeepAspectRatio, true,
                                                  QImage::Format_ARGB32)));
    canvas.createTextContent(QPoint(32, 24));
    const QImage withText = canvas.renderToImage(QSize(64, 48), Qt::KeepAspectRatio, true,
                                                 QImage::Format_ARGB32);
    QVERIFY(opaquePixels(withText) > 0);
    // Adding a content does not bring the background along: the corner away from the text stays
    // clear.
    QCOMPARE(qAlpha(withText.pixel(1, 1)), 0);
}

void TestScene::deleteAsksForSeveral()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(400, 300));
    TextContent *a = canvas.createTextContent(QPoint(100, 100));
    TextContent *b = canvas.createTextContent(QPoint(300, 200));
    a->setSelected(true);
    b->setSelected(true);

    bool asked = false;
    // Must come before sendEvent(), which does not return until the question has been answered.
    answerNextQuestion(QMessageBox::No, &asked);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // A text holding the keyboard focus would receive the Delete key itself; without a focus item
    // the scene handles it.
    canvas.clearFocus();
    QApplication::sendEvent(&canvas, &del);
    QVERIFY(asked);
    // Answering No leaves both contents in place, and they are still selected for the second
    // attempt.
    QCOMPARE(canvas.contentCount(), 2);

    asked = false;
    answerNextQuestion(QMessageBox::Yes, &asked);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &again);
    QVERIFY(asked);
    QCOMPARE(canvas.contentCount(), 0);

    // One content goes without a question.
    TextContent *c = canvas.createTextContent(QPoint(100, 100));
    c->setSelected(true);
    asked = false;
    answerNextQuestion(QMessageBox::No, &asked);
    QKeyEvent once(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &once);
    // Lets the pending timer fire while asked still exists. It finds no box and does nothing, so
    // the flag stays false.
    QCoreApplication::processEvents();
    QVERIFY(!asked);
    QCOMPARE(canvas.contentCount(), 0);
    QVERIFY(canvas.isModified() == false); // nothing left on the canvas
}

void TestScene::lastShapeIsNextDefault()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(400, 300));
    PictureContent *first = canvas.createPictureContent(QPoint(100, 100), false);
    // Set on a content that already exists, the shape must still become the starting shape of the
    // next picture.
    first->setFrame(createFrame(5));
    QCOMPARE(canvas.createPictureContent(QPoint(120, 120), false)->frameClass(), 5);
    // A new text has no shape, and neither has the picture after it.
    QCOMPARE(canvas.createTextContent(QPoint(150, 150))->frameClass(), 0);
    QCOMPARE(canvas.createPictureContent(QPoint(140, 140), false)->frameClass(), 0);
}

void TestScene::adjustmentsReachEverySelectedPicture()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(400, 300));
    QList<PictureContent *> pictures;
    for (int i = 0; i < 3; ++i) {
        PictureContent *p = canvas.createPictureContent(QPoint(60 + 120 * i, 150), false);
        QVERIFY(p->loadImage(QString(), solid(QColor(200, 100, 20)), true, true, false));
        pictures.append(p);
    }
    // The third picture stays unselected and serves as the control.
    pictures.at(0)->setSelected(true);
    pictures.at(1)->setSelected(true);
    // Emits the pictures' own signals from different items; the canvas has to pass each change on
    // to the whole selection and not just to the sender.
    emit pictures.at(0)->saturation(40);
    emit pictures.at(1)->brightness(-20);
    emit pictures.at(0)->flipHorizontally();
    for (int i = 0; i < 2; ++i) {
        const PictureEffectMap effects = pictures.at(i)->effects();
        QCOMPARE(effects.value(15)->param, 40.0);
        QCOMPARE(effects.value(17)->param, -20.0);
        // A flip toggles, so it must reach a selected picture once; a second delivery would switch
        // it off again.
        QVERIFY(effects.value(1)->enabled);
    }
    // The map holds a record for these effects even where they are off, so value() can be
    // dereferenced.
    const PictureEffectMap untouched = pictures.at(2)->effects();
    QVERIFY(!untouched.value(15)->enabled && !untouched.value(17)->enabled
            && !untouched.value(1)->enabled);
}

void TestScene::backgroundEffectsCarryOver()
{
    GifCanvas canvas(96, 96);
    fixSize(canvas, QSize(60, 40));
    QVERIFY(canvas.setBackgroundPicture(QStringLiteral("a.gif"), solid(QColor(100, 100, 100))));
    canvas.applyBackgroundEffect(PictureEffect{17, 20, QRect(), true});
    canvas.applyBackgroundEffect(PictureEffect{1, 0, QRect(), true});
    // true carries the effects over to the new frame: 50, 60, 70 plus a brightness of 20 gives 70,
    // 80, 90.
    QVERIFY(canvas.setBackgroundImage(solid(QColor(50, 60, 70)), true));
    const CPixmap *frame = canvas.backgroundPicture()->picture();
    QCOMPARE(QColor(frame->toImage().pixel(3, 3)), QColor(70, 80, 90));
    // On a plain colour a flip changes no pixel, so the map is asked instead.
    QVERIFY(canvas.backgroundPicture()->effects().value(1)->enabled);
    QVERIFY(canvas.setBackgroundImage(solid(QColor(50, 60, 70)), false));
    QCOMPARE(QColor(canvas.backgroundPicture()->picture()->toImage().pixel(3, 3)),
             QColor(50, 60, 70));
}

void TestScene::backgroundPictureReplaced()
{
    PhotoCanvas canvas(96, 96);
    fixSize(canvas, QSize(60, 40));
    QVERIFY(canvas.setBackgroundPicture(QStringLiteral("a.png"), solid(Qt::red)));
    PictureContent *first = canvas.backgroundPicture();
    QVERIFY(!first->isVisible());
    // A null image is refused before anything is replaced: the old item stays, and so does the
    // count.
    QVERIFY(!canvas.setBackgroundPicture(QStringLiteral("bad.png"), QImage()));
    QCOMPARE(canvas.backgroundPicture(), first);
    // The background picture is itself one of the contents, so a canvas with nothing else counts
    // 1.
    QCOMPARE(canvas.contentCount(), 1);
    PictureEffectMap effects = CPixmap::defaultEffects();
    // value() returns a handle to the shared record, so writing through it changes the entry in
    // the map.
    effects.value(17)->param = 30;
    effects.value(17)->enabled = true;
    QVERIFY(canvas.setBackgroundPictureWithEffects(QStringLiteral("b.png"), solid(QColor(10, 10, 10)), effects));
    QCOMPARE(canvas.contentCount(), 1);
    // 10 + 30 = 40: the effects passed in are already applied when the picture is set.
    QCOMPARE(QColor(canvas.backgroundPicture()->picture()->toImage().pixel(1, 1)), QColor(40, 40, 40));
}

void TestScene::dragEnterAcceptsPictures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    // The name decides, whatever the case of its extension. The file does not have to exist,
    // because nothing is opened while dragging.
    QTest::newRow("picture file") << QStringLiteral("file:///tmp/a.PNG") << true;
    // A web address is accepted on entering, although dropDecodesOffTheGuiThread() shows that
    // dropping one adds no content.
    QTest::newRow("web picture") << QStringLiteral("https://example.org/b.jpg") << true;
    QTest::newRow("text file") << QStringLiteral("file:///tmp/notes.txt") << false;
}

void TestScene::dragEnterAcceptsPictures()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    Canvas canvas(96, 96);
    QMimeData data;
    data.setUrls({QUrl(url)});
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(&data);
    QApplication::sendEvent(&canvas, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
}

// Six addresses are dropped and three are readable local pictures, so three contents must appear.
void TestScene::dropDecodesOffTheGuiThread()
{
    QTemporaryDir dir;
    QList<QUrl> urls;
    for (int i = 0; i < 3; ++i) {
        const QString file = dir.filePath(QStringLiteral("p%1.png").arg(i));
        QVERIFY(solid(Qt::cyan).save(file));
        urls.append(QUrl::fromLocalFile(file));
    }
    urls.append(QUrl::fromLocalFile(dir.path()));                 // a folder
    urls.append(QUrl(QStringLiteral("https://example.org/x.png"))); // not local
    urls.append(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.png"))));

    Canvas canvas(96, 96);
    fixSize(canvas, QSize(640, 480));
    QMimeData data;
    data.setUrls(urls);
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&data);
    // Fractions check the rounding: (100.4, 99.6) becomes (100, 100), and the following pictures
    // step 30 right and down.
    drop.setScenePos(QPointF(100.4, 99.6));
    drop.setPossibleActions(Qt::CopyAction);
    drop.setProposedAction(Qt::CopyAction);
    QApplication::sendEvent(&canvas, &drop);
    // Nothing is decoded inside the drop itself.
    QCOMPARE(canvas.contentCount(), 0);
    // Runs the event loop until the pictures arrive or the time limit passes; a plain comparison
    // would still see none.
    QTRY_COMPARE(canvas.contentCount(), 3);
    // The pictures keep the order of the dropped addresses, whichever is decoded first.
    QCOMPARE(canvas.contents().at(0)->pos(), QPointF(100, 100));
    QCOMPARE(canvas.contents().at(1)->pos(), QPointF(130, 130));
    QCOMPARE(canvas.contents().at(2)->pos(), QPointF(160, 160));
}

// Dropped files that are no picture are left out, and the user is told once for the drop.
void TestScene::droppedUnreadablePicturesAreReported()
{
    QTemporaryDir dir;
    QList<QUrl> urls;
    const QString good = dir.filePath(QStringLiteral("good.png"));
    QVERIFY(solid(Qt::cyan).save(good));
    urls.append(QUrl::fromLocalFile(good));
    // Both names carry picture extensions, so it takes an attempt to decode them to find out.
    for (const char *name : {"notes.png", "damaged.dng"}) {
        // Local to the loop body: the file is closed, and its data written out, before the drop
        // reads it.
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("II*\0 this is not a picture");
        urls.append(QUrl::fromLocalFile(file.fileName()));
    }

    Canvas canvas(96, 96);
    fixSize(canvas, QSize(640, 480));
    QStringList messages;
    // A repeating timer, unlike answerNextQuestion(), so that a second box would also be answered
    // and recorded.
    QTimer answers;
    connect(&answers, &QTimer::timeout, this, [&messages] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Noted before the click, while the box is certain to exist.
            messages << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answers.start(20);
    QMimeData data;
    data.setUrls(urls);
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&data);
    drop.setPossibleActions(Qt::CopyAction);
    drop.setProposedAction(Qt::CopyAction);
    QApplication::sendEvent(&canvas, &drop);
    QTRY_COMPARE(messages, QStringList { QStringLiteral("Failed to load file.") });
    // The readable file is added in spite of the two that failed.
    QCOMPARE(canvas.contentCount(), 1);
    // Ten more ticks of the answering timer, giving a late second message the chance to show up.
    QTest::qWait(200);
    QCOMPARE(messages.size(), 1);
}

void TestScene::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("contents");
    QTest::addColumn<QString>("text");
    QTest::newRow("white space") << QStringLiteral("  \n\t ") << 0 << QString();
    QTest::newRow("leading spaces kept") << QStringLiteral("  hello") << 1 << QStringLiteral("  hello");
    // The four bytes form one character that takes two UTF-16 units. It starts at the last place
    // within the limit, so cutting at exactly the limit would split it; the expected text is
    // therefore one unit short.
    QString longText = QString(Canvas::kMaxPastedTextLength - 1, QLatin1Char('a'));
    longText += QString::fromUtf8("\xF0\x9F\x91\x8D") + QStringLiteral("tail");
    QTest::newRow("bounded, whole characters")
        << longText << 1 << QString(Canvas::kMaxPastedTextLength - 1, QLatin1Char('a'));
}

void TestScene::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(int, contents);
    QFETCH(QString, text);
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(300, 200));
    QApplication::clipboard()->setText(clipboard);
    canvas.paste();
    QCOMPARE(canvas.contentCount(), contents);
    // White space alone adds nothing, so that row has no item to look at.
    if (contents) {
        auto *pasted = dynamic_cast<TextContent *>(canvas.contents().first());
        QCOMPARE(pasted->document()->toPlainText(), text);
        // With no view attached, the text lands in the middle of the canvas: 300 / 2 and 200 / 2.
        QCOMPARE(pasted->pos(), QPointF(150, 100));
    }
}

namespace {
// The section titles of a content panel, top to bottom.
QStringList sectionTitles(QWidget *panel)
{
    QStringList titles;
    auto *content = qobject_cast<ContentProperties *>(panel);
    // A null panel or one of another type gives an empty list, so the caller's comparison fails
    // instead of crashing.
    if (!content)
        return titles;
    // Spacers in the layout have no widget; the cast then gives null and they are skipped.
    for (int i = 0; i < content->scrollLayout->count(); ++i)
        if (auto *section = qobject_cast<QToolBoxWidget *>(content->scrollLayout->itemAt(i)->widget()))
            titles << section->title();
    return titles;
}
} // namespace

void TestScene::selectionPanels()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(400, 300));
    PictureContent *picture = canvas.createPictureContent(QPoint(100, 100), false);
    QVERIFY(picture->loadImage(QString(), solid(Qt::red), true, true, false));
    TextContent *text = canvas.createTextContent(QPoint(300, 200));
    // Filled by the connection below until the canvas is gone. The list is destroyed before the
    // canvas, which relies on the canvas emitting nothing as it goes, as destructorBuildsNoPanel()
    // checks.
    QList<QWidget *> shown;
    connect(&canvas, &Canvas::showPropertiesWidget, this, [&](QWidget *w) { shown << w; });

    picture->setSelected(true);
    auto *panel = qobject_cast<ContentProperties *>(shown.last());
    QVERIFY(panel);
    QCOMPARE(panel->titleLabel->text(), QStringLiteral("Picture"));
    QCOMPARE(sectionTitles(panel), (QStringList{QStringLiteral("Layer"), QStringLiteral("Fine-tuning"),
                                                QStringLiteral("Shape")}));
    // An empty selection is reported with a null pointer, which tells the editor to show no panel.
    canvas.clearSelection();
    QCOMPARE(shown.last(), nullptr);
    text->setSelected(true);
    QCOMPARE(sectionTitles(shown.last()), (QStringList{QStringLiteral("Layer"), QStringLiteral("Curve"),
                                                       QStringLiteral("Shape")}));
    // The text is still selected, so this makes two contents and brings the panel for several. Its
    // list holds the pictures alone, hence a size of 1.
    picture->setSelected(true);
    auto *several = qobject_cast<SelectionProperties *>(shown.last());
    QVERIFY(several);
    QCOMPARE(several->pictures().size(), 1);
    // The editor owns what it was given.
    for (QWidget *w : std::as_const(shown))
        delete w;
}

void TestScene::panelDrivesSelection()
{
    Canvas canvas(96, 96);
    fixSize(canvas, QSize(400, 300));
    PictureContent *a = canvas.createPictureContent(QPoint(100, 100), false);
    PictureContent *b = canvas.createPictureContent(QPoint(300, 200), false);
    QVERIFY(a->loadImage(QString(), solid(Qt::red), true, true, false));
    QVERIFY(b->loadImage(QString(), solid(Qt::red), true, true, false));
    b->setSelected(true);
    a->setSelected(true);
    // The panel of one picture adjusts every selected picture.
    std::unique_ptr<QWidget> panel(a->createPropertyWidget(a->contentName()));
    auto *finetune = panel->findChild<FinetuneWidget *>();
    QVERIFY(finetune);
    // Stands in for the user moving the control; the value must travel from the panel through the
    // picture to the other selected one.
    emit finetune->valueChanged(FinetuneWidget::Contrast, 30);
    QCOMPARE(a->effects().value(16)->param, 30.0);
    QCOMPARE(b->effects().value(16)->param, 30.0);
    // A new panel starts from the picture's values, truncated.
    a->applyEffect(PictureEffect{15, 37.9, QRect(), true});
    // The new panel is built before reset() deletes the old one, so for a moment two panels of the
    // same picture exist.
    panel.reset(a->createPropertyWidget(a->contentName()));
    // The earlier pointer went with the old panel and has to be looked up again.
    finetune = panel->findChild<FinetuneWidget *>();
    QCOMPARE(finetune->value(FinetuneWidget::Saturation), 37);
    QCOMPARE(finetune->value(FinetuneWidget::Contrast), 30);
}

void TestScene::shadowColourPopup()
{
    Canvas canvas(96, 96);
    auto *text = canvas.createTextContent(QPoint(50, 50));
    std::unique_ptr<QWidget> panel(text->createPropertyWidget(text->contentName()));
    auto *swatch = panel->findChild<QColorSelectorButton *>(QStringLiteral("shadowColorButn"));
    QVERIFY(swatch);
    QCOMPARE(swatch->color(), QColor(Qt::black));
    // Emitting the signal opens the pop-up without needing the panel on screen or a mouse
    // position.
    emit swatch->clicked();
    QPopupColorWidget *popup = nullptr;
    // The pop-up is a window of its own, so it is searched for among the top-level widgets and not
    // inside the panel.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<QPopupColorWidget *>(w))
            popup = p;
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // Watches the pop-up, whose deletion belongs to the item and not to this test.
    QPointer<QPopupColorWidget> guard(popup);
    emit popup->colorChanged(QColor(10, 200, 30));
    QCOMPARE(text->shadowColor(), QColor(10, 200, 30));
    QCOMPARE(swatch->color(), QColor(10, 200, 30));
    // The panel goes first: the pop-up then changes nothing; the item takes the pop-up along.
    panel.reset();
    emit popup->colorChanged(QColor(1, 2, 3));
    QCOMPARE(text->shadowColor(), QColor(10, 200, 30));
    // Removed contents fade out first, so the pop-up disappears with a delay and the check has to
    // wait for it.
    canvas.removeContent(text);
    QTRY_VERIFY(!guard);
}

void TestScene::destructorBuildsNoPanel()
{
    // Created on the heap so that the canvas can be destroyed in mid-test, while the spy lives on
    // to be read.
    auto *canvas = new Canvas(96, 96);
    fixSize(*canvas, QSize(300, 200));
    TextContent *a = canvas->createTextContent(QPoint(50, 50));
    TextContent *b = canvas->createTextContent(QPoint(150, 150));
    // With two contents selected, destroying them one by one changes the selection twice; either
    // change could build a panel that nobody would own.
    a->setSelected(true);
    b->setSelected(true);
    QSignalSpy panels(canvas, &Canvas::showPropertiesWidget);
    delete canvas;
    QCOMPARE(panels.count(), 0);
}

void TestScene::variants()
{
    VideoCanvas video(96, 96);
    QVERIFY(video.isVideoCanvas());
    QVERIFY(!video.wheelZoomEnabled());
    fixSize(video, QSize(100, 80));
    video.addText();
    // A text added to a video canvas starts with a shadow radius of 1.
    QCOMPARE(video.contents().first()->shadowRadius(), 1.0);
    // Without a player the video canvas paints no backdrop at all.
    QImage image(100, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Hides the text so that whatever is painted can only come from the canvas.
    video.contents().first()->hide();
    QPainter painter(&image);
    // The scene's ordinary rendering is used here, not renderToImage(), which leaves the
    // background out anyway and would prove nothing.
    video.render(&painter);
    painter.end();
    QVERIFY(fullyTransparent(image));

    GifCanvas gif(96, 96);
    PhotoCanvas photo(96, 96);
    QVERIFY(gif.wheelZoomEnabled() && photo.wheelZoomEnabled());
    QVERIFY(!gif.isVideoCanvas() && !photo.isVideoCanvas());
}

// As the class is defined in this file, a caller elsewhere obtains it here and owns the result.
QObject *createSceneTest()
{
    return new TestScene;
}

#include "tst_scene.moc"
