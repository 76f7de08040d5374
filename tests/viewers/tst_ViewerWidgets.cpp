/*
 * Checks the single image viewer, the before/after pair, the histogram and the menu icon style by
 * showing the widgets offscreen or on screen, sending them events and reading back scales, scroll
 * positions and painted pixels. Pictures are built in memory with known sizes and colours, so
 * expected scales and samples can be worked out by hand. Events are sent directly and take effect
 * before the next line, while layout changes are polled for. Each test creates its own widgets; a
 * temporary folder for the animation file is the one thing kept in the fixture.
 */
#include "tests/common/TestSuite.h"
#include "ViewerTestTools.h"

#include "media/QStdMovie.h"
#include "viewers/BAImageViewerWidget.h"
#include "viewers/IQMenuIconSizeStyle.h"
#include "viewers/ImageViewerWidget.h"
#include "viewers/QHistogramWidget.h"

#include <QApplication>
#include <QCommonStyle>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <numeric>

using namespace ViewerTestTools;

namespace {

// One flat colour, so any pixel inside the shown picture tells which picture it is, whatever the
// scaling.
QPixmap solid(int w, int h, const QColor &color)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class TestViewerWidgets : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void imageViewerWidgetAttachesAndForwards()
    {
        ImageViewerWidget widget;
        widget.resize(400, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(!widget.openPixmap(QPixmap()));
        // An 800 x 600 picture fitted into 400 x 300 gives 400 / 800 = 300 / 600 = 0.5 on both
        // axes.
        QVERIFY(widget.openPixmap(QPixmap::fromImage(quadrants(800, 600))));
        QCOMPARE(widget.currentScale(), 0.5f);

        // Fit commands reach the viewer only while interactive.
        widget.disableInteraction();
        widget.setFitMode(FIT_ORIGINAL);
        QCOMPARE(widget.currentScale(), 0.5f);
        widget.enableInteraction();
        widget.setFitMode(FIT_ORIGINAL);
        QCOMPARE(widget.currentScale(), 1.0f);
        widget.setFitMode(FIT_FREE); // nothing
        QCOMPARE(widget.currentScale(), 1.0f);
        // A command wired up twice would lock and unlock again, so the state after a single toggle
        // reveals a doubled connection.
        widget.toggleLockZoom();
        QVERIFY(widget.lockZoomEnabled()); // toggled once, not twice
        widget.toggleLockZoom();

        // Detached, the widget reports the empty values; opening attaches again.
        widget.detachViewer();
        QVERIFY(!widget.hasImage());
        QCOMPARE(widget.currentScale(), 1.0f);
        QCOMPARE(widget.sourceSize(), QSize(0, 0));
        // A refused picture must not attach a viewer as a side effect.
        QVERIFY(!widget.openPixmap(QPixmap()));
        QVERIFY(!widget.isAttached());

        // Opening a picture while an animation plays stops the animation first.
        const QString path = dir.filePath(QStringLiteral("two.gif"));
        // Two frames of different colours make this an animation and not a still picture.
        QVERIFY(makeGif(path, { Qt::red, Qt::blue }, { 10, 10 }, 20, 20));
        auto *movie = new QStdMovie;
        QVERIFY(movie->open(path, QString()));
        QVERIFY(widget.openAnimation(movie));
        QVERIFY(widget.isAttached());
        QVERIFY(widget.viewer()->isAnimationRunning());
        // The spy has to exist before the picture is opened, because the pause is announced from
        // within that call.
        QSignalSpy paused(&widget, &ImageViewerWidget::animationPaused);
        QVERIFY(widget.openPixmap(solid(30, 30, Qt::green)));
        QVERIFY(!paused.isEmpty());
        QCOMPARE(paused.first().at(0).toBool(), true);
        QVERIFY(!widget.viewer()->hasAnimation());

        // The pointer hides after the delay; a plain restart request does not restart a running timer.
        widget.hideCursorTimed(true);
        QVERIFY(widget.isCursorTimerActive());
        // Lets the remaining time fall measurably, so that a restarted timer can be told from one
        // that simply ran on: the first must show more than this value, the second no more.
        QTest::qWait(300);
        const int left = widget.cursorTimerRemaining();
        widget.hideCursorTimed(false);
        QVERIFY(widget.cursorTimerRemaining() <= left);
        widget.hideCursorTimed(true);
        QVERIFY(widget.cursorTimerRemaining() > left);
    }

    void beforeAfterShowsBothSides()
    {
        BAImageViewerWidget widget;
        widget.resize(803, 300);
        widget.setReferenceVisible(true);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // A pair with one empty side is refused as a whole.
        QVERIFY(!widget.showPair(solid(640, 480, Qt::red), QPixmap()));
        QVERIFY(widget.showPair(solid(640, 480, Qt::red), solid(640, 480, Qt::blue)));
        QVERIFY(widget.isSynchronized());
        // The reference (before) picture on the left, the main (after) picture on the right.
        const QImage shown = widget.grab().toImage();
        // At about 400 x 300 per side a 640 x 480 picture fits at 0.625 and fills its half, so x =
        // 200 and x = 600 both land inside a picture. The comparison is a near one, as the pixels
        // come from a painted widget.
        QVERIFY(near(shown.pixelColor(200, 150), Qt::red));
        QVERIFY(near(shown.pixelColor(600, 150), Qt::blue));
        QCOMPARE(widget.referenceImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(widget.mainImage().pixelColor(0, 0), QColor(Qt::blue));
        widget.setDirection(QBoxLayout::RightToLeft);
        // The new direction takes effect when the layout is next processed, so the grab is
        // repeated until the sides have changed places.
        QTRY_VERIFY(near(widget.grab().toImage().pixelColor(200, 150), Qt::blue));
    }

    void beforeAfterKeepsTheViewersInStep()
    {
        BAImageViewerWidget widget;
        widget.resize(803, 300);
        widget.setReferenceVisible(true);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(widget.showPair(QPixmap::fromImage(coordinates(640, 480)), QPixmap::fromImage(coordinates(640, 480))));
        GraphicsImageViewer *main = widget.mainViewer();
        GraphicsImageViewer *reference = widget.referenceViewer();

        // A wheel zoom in the main viewer zooms the reference viewer to the same scale and place.
        QWidget *port = main->viewport();
        // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user.
        QWheelEvent wheel(QPointF(100, 100), port->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(port, &wheel);
        QVERIFY(main->currentScale() > 0.62f);
        QCOMPARE(reference->currentScale(), main->currentScale());
        QCOMPARE(reference->horizontalScrollBar()->value(), main->horizontalScrollBar()->value());
        QCOMPARE(reference->verticalScrollBar()->value(), main->verticalScrollBar()->value());

        // Dragging the reference viewer pans the main viewer the same way.
        QWidget *other = reference->viewport();
        // Sends one mouse event to the reference viewport. The button is the one that caused the
        // event and the buttons are those held after it, so a move names no button and a release
        // leaves none held.
        auto mouse = [other](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) {
            QMouseEvent event(type, QPointF(pos), other->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(other, &event);
        };
        // Drags 40 pixels left and 30 up. The bars are compared with each other and not with fixed
        // values, since what counts is that the viewers agree.
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(200, 150));
        mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(160, 120));
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(160, 120));
        QCOMPARE(main->horizontalScrollBar()->value(), reference->horizontalScrollBar()->value());
        QCOMPARE(main->verticalScrollBar()->value(), reference->verticalScrollBar()->value());

        // Fit commands go to both viewers.
        widget.setFitMode(FIT_ORIGINAL);
        QCOMPARE(main->currentScale(), 1.0f);
        QCOMPARE(reference->currentScale(), 1.0f);

        // While hidden, nothing is copied between the viewers.
        widget.hide();
        main->zoom(2.0f);
        QCOMPARE(reference->currentScale(), 1.0f);
    }

    void beforeAfterOfDifferentSizesStaysIndependent()
    {
        BAImageViewerWidget widget;
        widget.resize(803, 300);
        widget.setReferenceVisible(true);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(widget.showPair(solid(640, 480, Qt::red), solid(320, 200, Qt::blue)));
        QVERIFY(!widget.isSynchronized());
        // Asking for synchronisation is not enough: with 640 x 480 against 320 x 200 the request
        // has no effect.
        widget.setSynchronized(true);
        QVERIFY(!widget.isSynchronized());
        const float before = widget.referenceViewer()->currentScale();
        widget.mainViewer()->zoom(3.0f);
        QCOMPARE(widget.referenceViewer()->currentScale(), before);
        // One toggle command toggles each viewer's lock once, also after switching interaction.
        widget.disableInteraction();
        widget.enableInteraction();
        emit widget.toggleLockZoom();
        QVERIFY(widget.mainViewer()->lockZoomEnabled());
        QVERIFY(widget.referenceViewer()->lockZoomEnabled());
    }

    void histogramCounts()
    {
        // 256 x 4: a row of grey 100, two rows of grey 200 and a transparent row.
        QImage image(256, 4, QImage::Format_ARGB32);
        // The loop overwrites the whole fill. Alpha 200 counts as visible and alpha 127 does not,
        // so the row of grey 250 must be missing from the total: 256 + 512 = 768.
        image.fill(Qt::transparent);
        for (int x = 0; x < 256; ++x) {
            image.setPixel(x, 0, qRgba(100, 100, 100, 255));
            image.setPixel(x, 1, qRgba(200, 200, 200, 255));
            image.setPixel(x, 2, qRgba(200, 200, 200, 200));
            image.setPixel(x, 3, qRgba(250, 250, 250, 127));
        }
        const QList<double> counts = QHistogramWidget::countBins(image);
        QCOMPARE(counts.size(), 256);
        QCOMPARE(counts.at(100), 256.0);
        QCOMPARE(counts.at(200), 512.0);
        QCOMPARE(std::accumulate(counts.cbegin(), counts.cend(), 0.0), 768.0);
        QImage red(4, 4, QImage::Format_ARGB32);
        red.fill(Qt::red);
        // Red weighs 11 parts in 32 of the grey value: 2805 / 32 is 87.6, cut to 87. All 4 x 4
        // pixels fall into that bin.
        QCOMPARE(QHistogramWidget::countBins(red).at(87), 16.0); // 11 x 255 / 32

        QHistogramWidget widget;
        // 256 pixels wide gives each bin one column, so x is the grey value in the samples below.
        widget.resize(256, 100);
        widget.setImage(image);
        const QList<double> bins = widget.histogram();
        // Bins are scaled to the fullest one: 512 becomes 1.0 and 256 becomes 0.5.
        QCOMPARE(bins.at(200), 1.0);
        QCOMPARE(bins.at(100), 0.5);
        QCOMPARE(bins.at(150), 0.0);
        const QImage painted = widget.grab().toImage();
        const QColor bar(244, 244, 244);
        const QColor backdrop(0x22, 0x22, 0x22);
        QCOMPARE(painted.pixelColor(200, 0), bar);     // the fullest bin reaches the top
        // The half-full bin covers the lower 50 of 100 rows. Rows 49 and 51 are tested and the
        // edge row between them is left out.
        QCOMPARE(painted.pixelColor(100, 49), backdrop);
        QCOMPARE(painted.pixelColor(100, 51), bar);
        QCOMPARE(painted.pixelColor(150, 99), backdrop);

        widget.setImage(QImage());
        QVERIFY(widget.histogram().isEmpty());
        // The same column held a full bar before, so this also shows that the old histogram is no
        // longer painted.
        QCOMPARE(widget.grab().toImage().pixelColor(200, 50), backdrop);
    }

    void menuIconSizeStyle()
    {
        IQMenuIconSizeStyle style;
        QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 30);
        style.setIconSize(18);
        QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 18);
        QCommonStyle common;
        // Metrics other than the small icon size must come through unchanged from the common
        // style.
        QCOMPARE(style.pixelMetric(QStyle::PM_ButtonMargin), common.pixelMetric(QStyle::PM_ButtonMargin));
    }
};

VG_AREA_TEST(TestViewerWidgets)
#include "tst_ViewerWidgets.moc"
