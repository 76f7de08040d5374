/*
 * Drives a shown GraphicsImageViewer through its public calls and synthetic input events, and
 * checks scale, scroll position, signals and grabbed pixels. Each test builds its own viewer,
 * shows it at a fixed size and opens a generated picture whose colours tell which source pixel
 * landed where. Showing comes before opening, since the expected scales follow from the picture
 * and the view size together. Mouse and wheel events go to the viewport, whose coordinates also
 * index the grabbed images. The temporary directory is the only member the tests share.
 */
#include "tests/common/TestSuite.h"
#include "ViewerTestTools.h"

#include "media/QStdMovie.h"
#include "viewers/GraphicsImageViewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

using namespace ViewerTestTools;

// Lets the enum travel through the QVariant based data table, as the "mode" column of fitModes.
Q_DECLARE_METATYPE(ImageFitMode)

namespace {

// Delivers the event synchronously, so the caller can check the viewer on the next line. As in Qt,
// button is the one that changed and buttons those held afterwards: a move passes NoButton with
// the held button in buttons, a release names its button but no longer lists it there.
void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint &pos)
{
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// dy is the vertical angle delta in eighths of a degree, so 120 is one notch of an ordinary wheel.
// The pixel delta stays empty, as with a mouse that reports notches only.
void sendWheel(QWidget *target, const QPoint &pos, int dy)
{
    QWheelEvent event(QPointF(pos), target->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestGraphicsImageViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Waits until the window is exposed, because the fit scales and the grabs need the final
    // layout. The tests' numbers take the viewport to be as large as the viewer, with nothing lost
    // to a frame or scroll bars.
    static void showViewer(GraphicsImageViewer &viewer, const QSize &size)
    {
        viewer.resize(size);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    }

private slots:
    // Each row lists view points and the colour expected there, so position is checked as well as
    // scale. In the first row 300 / 50 would allow a scale of 6, but growth stops at 4: the
    // picture covers 200 x 200 from (100, 50), and (50, 150) lies left of it.
    void fitModes_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<ImageFitMode>("mode");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<QColor>>("colors");
        // Expected at points that the picture does not cover.
        const QColor backdrop(0x22, 0x22, 0x22);
        // The view is 400 x 300 in every row.
        QTest::newRow("small picture grows to the expand limit") << QSize(50, 50) << true << FIT_WINDOW << 4.0
            << QList<QPoint> { { 110, 60 }, { 290, 240 }, { 50, 150 } }
            << QList<QColor> { Qt::red, Qt::white, backdrop };
        // The smaller of 400 / 100 and 300 / 100 wins, and 3 is under the growth limit of 4. The
        // picture spans x from 50 to 350, which leaves x = 20 to the backdrop.
        QTest::newRow("small picture grows to fill the height") << QSize(100, 100) << true << FIT_WINDOW << 3.0
            << QList<QPoint> { { 100, 50 }, { 300, 250 }, { 20, 150 } }
            << QList<QColor> { Qt::red, Qt::white, backdrop };
        // Centred at its own size the picture covers (150, 100) to (250, 200), so each picture
        // point is 10 pixels inside a corner.
        QTest::newRow("small picture without expanding stays at 100 %") << QSize(100, 100) << false << FIT_WINDOW << 1.0
            << QList<QPoint> { { 160, 110 }, { 240, 190 }, { 100, 150 } }
            << QList<QColor> { Qt::red, Qt::white, backdrop };
        QTest::newRow("large picture shrinks into the window") << QSize(800, 600) << true << FIT_WINDOW << 0.5
            << QList<QPoint> { { 10, 10 }, { 390, 10 }, { 390, 290 } }
            << QList<QColor> { Qt::red, Qt::green, Qt::white };
        // 400 / 800 gives 0.5 and a strip 100 pixels high, from y = 100 to 200.
        QTest::newRow("wide picture fits the width, centred") << QSize(800, 200) << true << FIT_WIDTH << 0.5
            << QList<QPoint> { { 10, 110 }, { 390, 190 }, { 200, 50 } }
            << QList<QColor> { Qt::red, Qt::white, backdrop };
        // Scaled to 400 x 2400, only the first 150 source rows are visible. Red and green at the
        // top therefore show that the view starts at the upper edge; centred, it would straddle
        // the middle of the picture.
        QTest::newRow("tall picture fits the width from its top") << QSize(200, 1200) << true << FIT_WIDTH << 2.0
            << QList<QPoint> { { 10, 10 }, { 390, 10 } }
            << QList<QColor> { Qt::red, Qt::green };
        // The view covers source (200, 150) to (600, 450). View point (390, 290) is then source
        // (590, 440), which is white; a view starting at the top left would show red there.
        QTest::newRow("original size shows the middle") << QSize(800, 600) << true << FIT_ORIGINAL << 1.0
            << QList<QPoint> { { 10, 10 }, { 390, 290 } }
            << QList<QColor> { Qt::red, Qt::white };
    }

    void fitModes()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, expand);
        QFETCH(ImageFitMode, mode);
        QFETCH(double, scale);
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QColor>, colors);

        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(400, 300));
        viewer.setExpandImage(expand);
        QVERIFY(viewer.openPixmap(QPixmap::fromImage(quadrants(picture.width(), picture.height()))));
        // Set after opening, so the mode is applied to a picture that is already shown.
        viewer.setFitMode(mode);
        QCOMPARE(viewer.fitMode(), mode);
        QVERIFY2(qAbs(viewer.currentScale() - scale) < 1e-4, qPrintable(QString::number(viewer.currentScale())));
        // One grab serves all points. View points are used directly as image pixels, which holds
        // at a device pixel ratio of 1.
        const QImage shown = viewer.viewport()->grab().toImage();
        for (int i = 0; i < points.size(); ++i) {
            const QColor c = shown.pixelColor(points.at(i));
            QVERIFY2(near(c, colors.at(i)), qPrintable(QStringLiteral("point %1,%2 shows %3")
                                                           .arg(points.at(i).x()).arg(points.at(i).y()).arg(c.name())));
        }
    }

    // The filter travels as an int and is cast back in the test, so the enum needs no metatype
    // declaration here.
    void scalingFilters_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("blended");
        QTest::newRow("nearest") << int(QI_FILTER_NEAREST) << false;
        QTest::newRow("bilinear") << int(QI_FILTER_BILINEAR) << true;
    }

    void scalingFilters()
    {
        QFETCH(int, filter);
        QFETCH(bool, blended);
        // A 10 x 10 checkerboard of single pixels, shown four times larger from view point (180, 180).
        QImage board(10, 10, QImage::Format_RGB32);
        // Even sums are black, so pixel (0, 0) is black and its right neighbour (1, 0) is white.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                board.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(400, 400));
        viewer.setScalingFilter(ScalingFilter(filter));
        QVERIFY(viewer.openPixmap(QPixmap::fromImage(board)));
        // The view has room for a factor of 40; the growth limit holds it at 4, so each source
        // pixel becomes a block of 4 x 4.
        QCOMPARE(viewer.currentScale(), 4.0f);
        QCOMPARE(int(viewer.scalingFilter()), filter);
        // The sample points below are offsets from this corner: x offsets 0 to 3 belong to the
        // first, black block and 4 to 7 to the white one beside it.
        const QPoint origin = viewer.viewImageRect().topLeft();
        QCOMPARE(viewer.viewImageRect().size(), QSize(41, 41));
        const QImage shown = viewer.viewport()->grab().toImage();
        // Inside a block the source pixel shows either way.
        QVERIFY(near(shown.pixelColor(origin + QPoint(1, 1)), Qt::black, 40));
        QVERIFY(near(shown.pixelColor(origin + QPoint(6, 1)), Qt::white, 40));
        // On the last column of the first block nearest keeps black; bilinear mixes in white.
        const int grey = shown.pixelColor(origin + QPoint(3, 1)).red();
        // The picture is black and white, so one channel is enough. The band from 40 to 215
        // accepts many blend weights: a white share of 3/8, for example, gives about 96. The check
        // thus tells blending from copying without fixing the filter's exact arithmetic.
        if (blended)
            QVERIFY2(grey > 40 && grey < 215, qPrintable(QString::number(grey)));
        else
            QVERIFY2(grey < 10, qPrintable(QString::number(grey)));
    }

    void scalingRequests()
    {
        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(400, 300));
        // Connected before the picture is opened, so requests made while opening are recorded too.
        QSignalSpy requests(&viewer, &GraphicsImageViewer::scalingRequested);
        viewer.openPixmap(QPixmap::fromImage(quadrants(800, 600)));
        QVERIFY(!requests.isEmpty());
        // Opening may ask more than once, so the last request counts: 800 x 600 at the fit scale
        // of 0.5 is 400 x 300.
        QCOMPARE(requests.last().at(0).toSize(), QSize(400, 300));
        // Cleared so that the next check sees only what the change to original size causes.
        requests.clear();
        viewer.setFitOriginal();
        QVERIFY(requests.isEmpty()); // 100 % needs no better pixmap
        viewer.closeImage();
        viewer.setFitWindow();
        QVERIFY(requests.isEmpty()); // nothing shown
    }

    // A step in multiplies by 1.2 and a step out by 0.8, so the two do not cancel: 4 becomes 4.8
    // and then 3.84, the factor 0.96 checked below. Either one leaves the fit modes for FIT_FREE.
    void zoomSteps()
    {
        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(800, 600));
        viewer.openPixmap(QPixmap::fromImage(quadrants(100, 100)));
        QCOMPARE(viewer.currentScale(), 4.0f);
        QCOMPARE(viewer.minScale(), 1.0);
        const float start = viewer.currentScale();
        viewer.zoomIn();
        viewer.zoomOut();
        QVERIFY(qAbs(viewer.currentScale() - start * 0.96f) < 1e-4);
        QCOMPARE(viewer.fitMode(), FIT_FREE);
        // Far more steps than needed: from 3.84 the seventh step would already fall to about 0.81,
        // so the later ones all press against the lower limit.
        for (int i = 0; i < 20; ++i)
            viewer.zoomOut();
        QCOMPARE(viewer.currentScale(), 1.0f); // never below 100 % for a picture that fits
        // 10 is the upper limit: the step in after it changes nothing, and the mode stays FIT_FREE
        // until a fit mode is set again.
        viewer.zoom(10.0f);
        viewer.zoomIn();
        QCOMPARE(viewer.currentScale(), 10.0f);
        QCOMPARE(viewer.fitMode(), FIT_FREE);
        viewer.setFitWindow();
        QCOMPARE(viewer.currentScale(), 4.0f);
    }

    // The scales run 0.5, 0.6, 0.72, 0.864 in the first row and 0.5, 0.6, 0.72, 0.576 in the
    // second. In the third a delta of 960, eight notches in one event, still gives 0.6.
    void wheelZoomKeepsThePointUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("in near the top left") << QPoint(60, 50) << QList<int> { 120, 120, 120 };
        QTest::newRow("in then out off centre") << QPoint(330, 240) << QList<int> { 120, 120, -120 };
        QTest::newRow("a large delta is one step") << QPoint(200, 100) << QList<int> { 960 };
    }

    void wheelZoomKeepsThePointUnderThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QList<int>, steps);
        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(400, 300));
        viewer.openPixmap(QPixmap::fromImage(coordinates(800, 600)));
        QCOMPARE(viewer.currentScale(), 0.5f);
        // Taken once and compared after every step, so small errors that add up over several steps
        // are caught as well.
        const QPointF before = imagePointAt(viewer, pointer);
        double expected = 0.5;
        for (int dy : steps) {
            sendWheel(viewer.viewport(), pointer, dy);
            expected *= dy > 0 ? 1.2 : 0.8;
            // Mirrors the viewer's lower limit, here the fit scale of 0.5. The present rows stay
            // above it; a row that zooms out further would need it.
            expected = qMax(expected, 0.5);
            QVERIFY(qAbs(viewer.currentScale() - expected) < 1e-4);
            const QPointF after = imagePointAt(viewer, pointer);
            QVERIFY2((after - before).manhattanLength() < 3.0,
                     qPrintable(QStringLiteral("%1,%2 became %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
        }
        // The pixel shown under the pointer is still the same picture pixel.
        const QColor shown = viewer.viewport()->grab().toImage().pixelColor(pointer);
        // The colour channels wrap at 256, so the pointers are chosen to land away from a wrap:
        // (60, 50) shows source (120, 100), and (330, 240) shows (660, 480), which is red 148 and
        // green 224. Close to a multiple of 256 a shift of one pixel could change the channel by
        // 255 and fail the tolerance of 3.
        QVERIFY(qAbs(shown.red() - int(before.x()) % 256) <= 3);
        QVERIFY(qAbs(shown.green() - int(before.y()) % 256) <= 3);
        // A purely horizontal wheel changes nothing.
        const float scale = viewer.currentScale();
        // Built by hand because sendWheel sets the vertical delta only.
        QWheelEvent sideways(QPointF(pointer), viewer.viewport()->mapToGlobal(QPointF(pointer)), QPoint(), QPoint(120, 0),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer.viewport(), &sideways);
        QCOMPARE(viewer.currentScale(), scale);
    }

    void dragPansAndRightDragZooms()
    {
        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(400, 300));
        viewer.openPixmap(QPixmap::fromImage(coordinates(800, 600)));
        // At 100 % the picture is twice the view in both directions and starts at its middle,
        // which leaves room to pan without meeting an edge.
        viewer.setFitOriginal();
        QWidget *port = viewer.viewport();

        // Left drag: the picture point grabbed stays under the pointer.
        const QPoint from(200, 150), to(140, 110);
        const QPointF grabbed = imagePointAt(viewer, from);
        sendMouse(port, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
        // The move is split in two, so the test also covers how successive moves add up.
        sendMouse(port, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(170, 130));
        sendMouse(port, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
        sendMouse(port, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
        QVERIFY((imagePointAt(viewer, to) - grabbed).manhattanLength() < 1.5);

        // Right drag of 100 pixels upwards in one move: 1.3 times the scale around the press point.
        const QPoint press(120, 200);
        const QPointF anchored = imagePointAt(viewer, press);
        sendMouse(port, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, press);
        sendMouse(port, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, press - QPoint(0, 100));
        sendMouse(port, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, press - QPoint(0, 100));
        QVERIFY(qAbs(viewer.currentScale() - 1.3f) < 1e-4);
        // Measured at the press point and not where the pointer ended, 100 pixels higher: the zoom
        // anchor must stay fixed during the drag.
        QVERIFY((imagePointAt(viewer, press) - anchored).manhattanLength() < 1.5);
        QCOMPARE(viewer.fitMode(), FIT_FREE);
    }

    // At 100 % the 200 x 100 picture fits the view, so a left drag has nothing to pan and is
    // reported through draggedOut instead. The threshold lies between 10 and 11 pixels: moving
    // from x = 200 to 210 is silent, and 211 sends the signal once.
    void dragOutOfAFittingPicture()
    {
        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(400, 300));
        viewer.openPixmap(QPixmap::fromImage(quadrants(200, 100)));
        viewer.setFitOriginal();
        const int x = viewer.horizontalScrollBar()->value();
        QSignalSpy out(&viewer, &GraphicsImageViewer::draggedOut);
        QWidget *port = viewer.viewport();
        sendMouse(port, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(200, 150));
        sendMouse(port, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(210, 150));
        QCOMPARE(out.count(), 0);
        sendMouse(port, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(211, 150));
        QCOMPARE(out.count(), 1);
        sendMouse(port, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(211, 150));
        // The drag must not have moved the view as a side effect.
        QCOMPARE(viewer.horizontalScrollBar()->value(), x);

        // With interaction off the wheel and the magnify events do nothing.
        viewer.disableInteraction();
        const float scale = viewer.currentScale();
        sendWheel(port, QPoint(100, 100), 120);
        QCOMPARE(viewer.currentScale(), scale);
        // False means that the event was not handled.
        QVERIFY(!viewer.nativeMagnifyEvent(0.5f, 0, 0));
        QVERIFY(!viewer.nativeSmartMagnifyEvent(0, 0, 0));
    }

    // One step is 220 pixels, and a second one in the same direction during the animation counts
    // 1.3 times, 286. The picture is 1600 pixels wider than the view, so about 800 are free on
    // either side of the middle, enough for the 506 expected.
    void smoothScrollingAccelerates()
    {
        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(400, 300));
        viewer.openPixmap(QPixmap::fromImage(coordinates(2000, 600)));
        viewer.setFitOriginal();
        QScrollBar *bar = viewer.horizontalScrollBar();
        const int start = bar->value();
        viewer.scrollRight();
        viewer.scrollRight(); // while the first still runs: 1.3 steps more from its end
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), start + 220 + 286, 3000);

        // Separates the next scroll from the pair before it, so that it starts afresh and is not
        // accelerated.
        QTest::qWait(50);
        viewer.scrollRight();
        QTest::qWait(20);
        // Read while the scroll to the right is under way. No events are processed between this
        // line and scrollLeft, so the turn starts from exactly this value, and its end is 220 left
        // of here, not of the end the first scroll was heading for.
        const int turned = bar->value();
        viewer.scrollLeft(); // a turn replaces the running animation
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), turned - 220, 3000);
    }

    // The first picture is zoomed from 0.5 to 0.6. The second would fit at 400 / 1000 = 0.4, so
    // finding 0.6 again shows that the lock, and not the fit, decided.
    void lockZoomKeepsTheScaleForTheNextPicture()
    {
        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(400, 300));
        viewer.openPixmap(QPixmap::fromImage(quadrants(800, 600)));
        viewer.zoomIn();
        const float locked = viewer.currentScale();
        viewer.toggleLockZoom();
        QVERIFY(viewer.lockZoomEnabled());
        viewer.openPixmap(QPixmap::fromImage(quadrants(1000, 500)));
        QCOMPARE(viewer.currentScale(), locked);
        viewer.toggleLockZoom();
        QVERIFY(!viewer.lockZoomEnabled());
    }

    // Plays a three frame GIF and records number, time and colour of each frame as the viewer
    // announces it. Afterwards it covers stepping by hand, the end of playback without looping and
    // the refusal of an invalid movie.
    void animationPlaysWithItsDelays()
    {
        const QString path = dir.filePath(QStringLiteral("three.gif"));
        const QList<QColor> colors { Qt::red, Qt::green, Qt::blue };
        // The delays are hundredths of a second: 50, 150 and 100 ms.
        QVERIFY(makeGif(path, colors, { 5, 15, 10 }, 60, 40));
        auto *movie = new QStdMovie;
        QVERIFY(movie->open(path, QString()));

        GraphicsImageViewer viewer;
        showViewer(viewer, QSize(400, 300));
        QSignalSpy durations(&viewer, &GraphicsImageViewer::durationChanged);
        QList<int> frames;
        QList<qint64> times;
        QList<QRgb> shown;
        QElapsedTimer clock;
        // Connected before openAnimation so that frame 0 is not missed. Pixel (30, 20) is the
        // middle of the 60 x 40 frame, and each frame is a single colour.
        connect(&viewer, &GraphicsImageViewer::frameChanged, this, [&](int frame, const QImage &image) {
            frames << frame;
            times << clock.elapsed();
            shown << image.pixel(30, 20);
        });
        clock.start();
        QVERIFY(viewer.openAnimation(movie));
        QCOMPARE(durations.count(), 1);
        // The delay of the first frame in milliseconds, followed by the number of frames.
        QCOMPARE(durations.first().at(0).toInt(), 50);
        QCOMPARE(durations.first().at(1).toInt(), 3);
        QVERIFY(viewer.isAnimationRunning());
        // Five frames are one full round and two more, which shows that playback wraps from frame
        // 2 to frame 0. More may have arrived by now, hence the cut to five below.
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 5, 5000);
        QCOMPARE(frames.mid(0, 5), (QList<int> { 0, 1, 2, 0, 1 }));
        for (int i = 0; i < 5; ++i)
            QVERIFY(near(QColor(shown.at(i)), colors.at(frames.at(i)), 8));
        // Frame i stays for its own delay before frame i + 1 replaces it. A change may be seen a
        // little late on a busy machine, which shortens the next gap as seen: the lower bound is
        // on the time since the first frame.
        const QList<int> delays { 50, 150, 100, 50 };
        qint64 due = 0;
        for (int i = 0; i < 4; ++i) {
            // The sums are 50, 200, 300 and 350 ms. The third change, for example, may come no
            // earlier than 275 ms after the first frame, and its own gap must stay under 350 ms.
            due += delays.at(i);
            const qint64 gap = times.at(i + 1) - times.at(i);
            const qint64 since = times.at(i + 1) - times.at(0);
            QVERIFY2(since >= due - 25 && gap < delays.at(i) + 250,
                     qPrintable(QStringLiteral("frame %1 stayed %2 ms, %3 ms after the first")
                                    .arg(frames.at(i)).arg(gap).arg(since)));
        }

        // Stepping: before frame 0 comes the last frame; numbers outside the movie are refused.
        viewer.stopAnimation();
        QVERIFY(viewer.showAnimationFrame(0));
        viewer.prevFrame();
        QCOMPARE(frames.last(), 2);
        // -1 and 3 are the nearest numbers outside the valid range of 0 to 2.
        QVERIFY(!viewer.showAnimationFrame(-1));
        QVERIFY(!viewer.showAnimationFrame(3));

        // Without looping the last frame ends playback.
        QSignalSpy finished(&viewer, &GraphicsImageViewer::playbackFinished);
        viewer.setLoopPlayback(false);
        viewer.startAnimation();
        // Playback resumes at frame 2, the last one, so its end comes after that frame's delay,
        // while wait runs the event loop.
        QVERIFY(finished.wait(2000));
        QVERIFY(!viewer.isAnimationRunning());
        viewer.setLoopPlayback(true); // switching looping on starts again
        QVERIFY(viewer.isAnimationRunning());

        // A movie that is not valid changes nothing.
        QStdMovie invalid;
        QVERIFY(!viewer.openAnimation(&invalid));
        QVERIFY(viewer.hasAnimation());
    }
};

VG_AREA_TEST(TestGraphicsImageViewer)
#include "tst_GraphicsImageViewer.moc"
