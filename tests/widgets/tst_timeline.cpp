/*
 * Drives the trim strips for GIF frames and video seconds, and a two-ended range slider, with
 * synthetic mouse events, then compares widget positions, reported values and signals. Each test
 * builds its own widgets, so no state passes between tests. Most expected numbers follow from two
 * geometries: a strip 600 px wide has a 580 px track from x = 10 to x = 590, and a slider 202 px
 * wide gives each end 180 px of travel. The mouse helpers deliver events synchronously, so results
 * can be checked right after a gesture.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

#include "widgets/AnimationTrimWidget.h"
#include "widgets/QDoubleRangeSlider.h"
#include "widgets/TimelineIndicator.h"
#include "widgets/TrianglePopupWidget.h"
#include "widgets/TrimIndicator.h"
#include "widgets/VideoTrimWidget.h"

#include <memory>

using Timeline::AnimationTrimWidget;
using Timeline::TrimStrip;
using Timeline::VideoTrimWidget;

namespace {

// Delivers the event straight to w, without hit testing or the event queue, so a hidden widget can
// be driven too. pos is local to w, and its global position is worked out at the moment of
// sending. As in Qt's own events, buttons is the state after the event: a release of the only
// pressed button passes Qt::NoButton there, and a move passes Qt::NoButton as button.
void sendMouse(QWidget *w, QEvent::Type type, const QPointF &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Drags a child of a strip by dx pixels in steps, grabbing it at (3, 20).
void drag(QWidget *child, int dx, int stepPx = 5, bool releaseAtEnd = true)
{
    // Three pixels in from the edge lies inside the handles as well as the 20 px wide playhead.
    const QPoint grab(3, 20);
    sendMouse(child, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    int moved = 0;
    while (moved != dx) {
        // The last step is cut short so that the sum is exactly dx: 900 in steps of 7 gives 128
        // moves of 7 and one of 4. For a negative dx the same is done with max. stepPx must be
        // positive, or the loop doesn't end; a dx of 0 sends no move at all.
        const int d = dx > 0 ? std::min(stepPx, dx - moved) : std::max(-stepPx, dx - moved);
        moved += d;
        // The child moves with the pointer, so each event lies d pixels from the grab point.
        sendMouse(child, QEvent::MouseMove, grab + QPoint(d, 0), Qt::NoButton, Qt::LeftButton);
    }
    // Leaving out the release keeps the child held, for tests that change the strip in the middle
    // of a drag. Such a caller sends the release itself.
    if (releaseAtEnd)
        sendMouse(child, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
}

void click(QWidget *w, const QPointF &pos)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// Checks the first argument of each recorded signal. An empty spy also gives true, so a test that
// needs signals must check for them separately.
bool allWhole(const QSignalSpy &spy)
{
    for (const QList<QVariant> &args : spy) {
        const double v = args.at(0).toDouble();
        if (v != std::floor(v))
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name; that slot then runs once per row. A slot not declared here isn't run.
// QFETCH finds a column by its name and type, so both must match the addColumn call.
class tst_Timeline : public QObject
{
    Q_OBJECT
private slots:
    void animationLayout_data();
    void animationLayout();
    void animationZoom();
    void animationHandleDrag_data();
    void animationHandleDrag();
    void animationClickSeeks_data();
    void animationClickSeeks();
    void animationHeldPlayhead();
    void rightButtonDoesNothing();
    void videoScale_data();
    void videoScale();
    void videoDrag();
    void videoWithoutSeconds();
    void scaleLabelsNeverOverlap_data();
    void scaleLabelsNeverOverlap();
    void timeTip();
    void indicatorsPaint();

    void rangeSliderDrag();
    void rangeSliderHidden_data();
    void rangeSliderHidden();
    void rangeSliderWithoutRoom();
    void rangeSliderClickBeside();
    void rangeSliderColours();
};

// ---------------------------------------------------------------- GIF strip

void tst_Timeline::animationLayout_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<double>("step");
    // Where the right handle starts. Its left edge lies on its frame, so the last frame puts it at
    // 590; a single frame has no spread and leaves it at 10.
    QTest::addColumn<int>("rightX");
    QTest::newRow("one frame") << 1 << 0.0 << 10;
    QTest::newRow("two frames") << 2 << 580.0 << 590;
    QTest::newRow("thirty frames") << 30 << 20.0 << 590;
    // n frames have n - 1 gaps between them, so the step is 580 / (n - 1): 20 px for 30 frames,
    // and well under a pixel for 1000.
    QTest::newRow("many frames") << 1000 << 580.0 / 999 << 590;
}

void tst_Timeline::animationLayout()
{
    QFETCH(int, frames);
    QFETCH(double, step);
    QFETCH(int, rightX);
    AnimationTrimWidget strip(nullptr, 1000);
    strip.resize(600, 60);
    strip.setFrameRange(frames, 0, frames - 1);
    QCOMPARE(strip.step(), step);
    // The left handle ends where its frame begins: frame 0 lies at x = 10, so the handle sits at
    // 0.
    QCOMPARE(strip.leftHandle()->x(), 0);
    QCOMPARE(strip.rightHandle()->x(), rightX);
    QCOMPARE(strip.leftHandle()->height(), 48);
    QCOMPARE(strip.indicator()->geometry(), QRect(0, 12, 20, 60));
    // Frame numbers start at 0, so this asks for one past the last frame. The answer is the right
    // end of the track, even for a single frame, whose step is 0.
    QCOMPARE(strip.xAt(frames), 590.0);
    strip.setIndicatorFrame(frames - 1);
    // The playhead is centred on its frame, so its left edge lies 10 px before it: 580 for the
    // last of several frames, 0 for a single one.
    QCOMPARE(strip.indicator()->x(), rightX - 10);
    QVERIFY(!strip.grab().isNull());
}

void tst_Timeline::animationZoom()
{
    AnimationTrimWidget strip;
    strip.setFrameRange(96, 0, 95);
    QCOMPARE(strip.zoom(), 2.0);
    strip.setFrameRange(200, 0, 199);
    // The width of the widest label decides the zoom of a long range, so it is measured with the
    // strip's own font and not written down as a number that would differ between systems.
    const int tw = QFontMetrics(strip.font()).horizontalAdvance("200");
    // The division is done in float and widened afterwards. QCOMPARE on doubles is too strict to
    // accept the same formula worked out in double precision. With a label 20 px wide it gives 20
    // / (520 / 200), about 7.7.
    QCOMPARE(strip.zoom(), double(tw / (float(560 - 2 * tw) / 200.0f)));
    QVERIFY(strip.zoom() > 2);
    strip.setFrameRange(3, 0, 2);
    // Zooming in stops at 2, and one zoomOut from there gives 3.
    strip.zoomIn();
    QCOMPARE(strip.zoom(), 2.0);
    strip.zoomOut();
    QCOMPARE(strip.zoom(), 3.0);
}

void tst_Timeline::animationHandleDrag_data()
{
    QTest::addColumn<int>("frames");
    // Whether the left handle has room to move. It must stay a frame before the right one, so with
    // one or two frames it stays at 0.
    QTest::addColumn<bool>("moves");
    QTest::newRow("one frame") << 1 << false;
    QTest::newRow("two frames") << 2 << false;
    QTest::newRow("thirty frames") << 30 << true;
    QTest::newRow("many frames") << 400 << true;
}

void tst_Timeline::animationHandleDrag()
{
    QFETCH(int, frames);
    QFETCH(bool, moves);
    AnimationTrimWidget strip;
    strip.resize(600, 60);
    strip.setFrameRange(frames, 0, frames - 1);
    QSignalSpy begins(&strip, &TrimStrip::beginTimeChanged);
    QSignalSpy ends(&strip, &TrimStrip::endTimeChanged);
    // 900 px is more than the whole track, so the drag runs into the limit. Steps of 7 px don't
    // divide the 20 px grid of 30 frames, so moves fall between grid lines and the whole-number
    // check means something.
    drag(strip.leftHandle(), 900, 7);
    QCOMPARE(begins.isEmpty(), !moves);
    QVERIFY(allWhole(begins));
    // The right handle is on the last frame, so the left one may reach the frame before it: 28 of
    // 0 to 29.
    QVERIFY(strip.beginTime() <= std::max(0, frames - 2));
    QVERIFY(strip.beginTime() >= 0);
    // Dropped between two grid lines, the handle snaps to the reported frame.
    QCOMPARE(strip.leftHandle()->x(), int(strip.xAt(strip.beginTime()) - 10));

    drag(strip.rightHandle(), -900, 7);
    QVERIFY(allWhole(ends));
    QVERIFY(strip.endTime() >= strip.beginTime() + (moves ? 1 : 0));
    QVERIFY(strip.endTime() <= frames - 1);
    QCOMPARE(strip.rightHandle()->x(), int(strip.xAt(strip.endTime())));
    if (moves) {
        // Both handles have been pushed towards each other as far as they go, which leaves them
        // exactly one frame apart.
        QCOMPARE(strip.endTime(), strip.beginTime() + 1);
        // Back to the right: never past the last frame.
        drag(strip.rightHandle(), 2000, 13);
        QCOMPARE(strip.endTime(), double(frames - 1));
    }
}

void tst_Timeline::animationClickSeeks_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("expected"); // -1: nothing moves
    QTest::newRow("first step") << 30 << 0 << 15 << 0.0;
    // A click takes the nearest frame: (301 - 10) / 20 = 14.55 gives 15, while x = 15 gives 0.25
    // and so frame 0.
    QTest::newRow("middle") << 30 << 0 << 301 << 15.0;
    QTest::newRow("just before the last") << 30 << 0 << 589 << 29.0;
    QTest::newRow("two frames") << 2 << 0 << 400 << 1.0;
    // Here rounding up would show: 579 px / (580 / 999) is about 997.3, and the result is 997, not
    // 998.
    QTest::newRow("many frames, far right") << 1000 << 0 << 589 << 997.0;
    // Frame 5 lies at x = 110, so x = 60 is outside the selected range and the click is ignored.
    QTest::newRow("left of the left handle") << 30 << 5 << 60 << -1.0;
    QTest::newRow("one frame") << 1 << 0 << 300 << -1.0;
}

void tst_Timeline::animationClickSeeks()
{
    QFETCH(int, frames);
    QFETCH(int, begin);
    QFETCH(int, x);
    QFETCH(double, expected);
    AnimationTrimWidget strip;
    strip.resize(600, 60);
    strip.setFrameRange(frames, begin, frames - 1);
    QSignalSpy seeks(&strip, &TrimStrip::indicatorTimeChanged);
    click(&strip, QPointF(x, 30));
    if (expected < 0) {
        QCOMPARE(seeks.count(), 0);
        // The playhead stays at 0, its value before the click.
        QCOMPARE(strip.indicatorTime(), 0.0);
        return;
    }
    QCOMPARE(seeks.count(), 1);
    QCOMPARE(seeks.at(0).at(0).toDouble(), expected);
    QVERIFY(expected <= frames - 1);
    QCOMPARE(strip.indicator()->x(), int(strip.xAt(expected)) - 10);
}

void tst_Timeline::animationHeldPlayhead()
{
    AnimationTrimWidget strip;
    strip.resize(600, 60);
    strip.setFrameRange(30, 0, 29);
    strip.setIndicatorFrame(5);
    QSignalSpy seeks(&strip, &TrimStrip::indicatorTimeChanged);
    // Frame 5 puts the playhead at x = 100. After 40 px its centre is at 150, and (150 - 10) / 20
    // = 7. It is left held for the next check.
    drag(strip.indicator(), 40, 10, false);
    QCOMPARE(seeks.last().at(0).toDouble(), 7.0);
    strip.setIndicatorFrame(20); // the player must not undo the user's drag
    QCOMPARE(strip.indicatorTime(), 7.0);
    sendMouse(strip.indicator(), QEvent::MouseButtonRelease, QPoint(3, 20), Qt::LeftButton,
              Qt::NoButton);
    // The same call that was ignored a moment ago works once the button is up: frame 20 lies at
    // 410, so the playhead's left edge is at 400.
    strip.setIndicatorFrame(20);
    QCOMPARE(strip.indicatorTime(), 20.0);
    QCOMPARE(strip.indicator()->x(), 400);

    // The playhead stays between the handles.
    drag(strip.indicator(), 600, 10);
    QVERIFY(strip.indicatorTime() <= 29);
    QVERIFY(allWhole(seeks));
}

void tst_Timeline::rightButtonDoesNothing()
{
    AnimationTrimWidget strip;
    strip.resize(600, 60);
    strip.setFrameRange(30, 0, 29);
    QSignalSpy begins(&strip, &TrimStrip::beginTimeChanged);
    QLabel *left = strip.leftHandle();
    sendMouse(left, QEvent::MouseButtonPress, QPoint(3, 20), Qt::RightButton, Qt::RightButton);
    // With the left button this move would carry the handle 37 px to the right.
    sendMouse(left, QEvent::MouseMove, QPoint(40, 20), Qt::NoButton, Qt::RightButton);
    QCOMPARE(left->x(), 0);
    QCOMPARE(begins.count(), 0);
    sendMouse(left, QEvent::MouseButtonRelease, QPoint(40, 20), Qt::RightButton, Qt::NoButton);
}

// ---------------------------------------------------------------- video strip

void tst_Timeline::videoScale_data()
{
    QTest::addColumn<int>("duration");
    // For a video this is the number of tick intervals: one per second for the short clip, 12 for
    // the longer ones.
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QStringList>("labels"); // ticks 0, 1, 2
    QTest::newRow("seven seconds") << 7 << 7.0 << QStringList{"00:00", "00:01", "00:02"};
    QTest::newRow("ten minutes") << 600 << 12.0 << QStringList{"00:00", "00:50", "01:40"};
    // Tick i stands for i * duration / zoom seconds with the fraction cut off: 2 * 4000 / 12 =
    // 666.7 gives 666 s, shown as 00:11:06. The hours appear on all labels, also on those below an
    // hour.
    QTest::newRow("over an hour") << 4000 << 12.0
                                  << QStringList{"00:00:00", "00:05:33", "00:11:06"};
}

void tst_Timeline::videoScale()
{
    QFETCH(int, duration);
    QFETCH(double, zoom);
    QFETCH(QStringList, labels);
    VideoTrimWidget strip(nullptr, 1000);
    strip.resize(600, 60);
    strip.setTimeRange(duration, 0, duration);
    QCOMPARE(strip.zoom(), zoom);
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(strip.tickLabel(i), labels.at(i));
    QCOMPARE(strip.rightHandle()->x(), 590);
    QCOMPARE(strip.leftHandle()->toolTip(), QString("Begin Time"));
    QCOMPARE(strip.rightHandle()->toolTip(), QString("End Time"));
    strip.grab();
    if (duration == 7) {
        // The playhead is drawn at the whole second below its time, while the time keeps its
        // fraction: 3.9 s is placed like 3 s, at int(258.57) - 10 = 248.
        strip.setIndicatorTime(3.9);
        const double s = 580.0 / 7;
        QCOMPARE(strip.indicator()->x(), int(s * 3 + 10) - 10);
        QCOMPARE(strip.indicatorTime(), 3.9);
    }
}

void tst_Timeline::videoDrag()
{
    VideoTrimWidget strip;
    strip.resize(600, 60);
    // 58 seconds on 580 px make 10 px a second, so the 33 px drag below ends at 3.3 s.
    strip.setTimeRange(58, 0, 58);
    QSignalSpy begins(&strip, &TrimStrip::beginTimeChanged);
    QSignalSpy ends(&strip, &TrimStrip::endTimeChanged);
    drag(strip.leftHandle(), 33, 3);
    QVERIFY(!begins.isEmpty());
    QVERIFY(!allWhole(begins)); // fractional seconds where it is dropped
    QCOMPARE(strip.leftHandle()->x(), 33); // no snapping
    drag(strip.leftHandle(), 900, 7);
    drag(strip.rightHandle(), -900, 7);
    // The handles stay at least a second apart.
    QVERIFY(strip.endTime() - strip.beginTime() >= 1.0 - 1e-9);
    // The left handle's x is 10 px before its time and the right handle's x is on its time, so a
    // gap of one second shows as 10 px plus one step, here 20 px.
    QVERIFY(strip.rightHandle()->x() >= strip.leftHandle()->x() + 10 + strip.step());
    drag(strip.rightHandle(), 2000, 13);
    QVERIFY(strip.endTime() <= 58.0);
    QVERIFY(strip.rightHandle()->x() <= 590);

    // The player moves the playhead also while it is held.
    drag(strip.indicator(), 0, 5, false);
    strip.setIndicatorTime(2.0);
    QCOMPARE(strip.indicatorTime(), 2.0);
    sendMouse(strip.indicator(), QEvent::MouseButtonRelease, QPoint(3, 20), Qt::LeftButton,
              Qt::NoButton);
}

void tst_Timeline::videoWithoutSeconds()
{
    // A video shorter than a second has a duration of 0 whole seconds.
    VideoTrimWidget strip;
    strip.resize(600, 60);
    strip.setTimeRange(0, 0, 0);
    // With a step of 0 a pixel can't be turned into a time. Clicks and drags must therefore report
    // nothing, and positions must stay finite.
    QCOMPARE(strip.step(), 0.0);
    strip.grab();
    QSignalSpy seeks(&strip, &TrimStrip::indicatorTimeChanged);
    QSignalSpy ends(&strip, &TrimStrip::endTimeChanged);
    click(&strip, QPointF(300, 30));
    drag(strip.rightHandle(), 200);
    drag(strip.indicator(), 100);
    QCOMPARE(seeks.count(), 0);
    QCOMPARE(ends.count(), 0);
    strip.setIndicatorTime(0.4);
    // The whole-second position of 0.4 s is the start of the track, x = 10, less half the
    // playhead.
    QCOMPARE(strip.indicator()->x(), 0);
    QVERIFY(std::isfinite(strip.xAt(0.4)));
}

void tst_Timeline::scaleLabelsNeverOverlap_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<int>("length"); // frames, or seconds of a video
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("first");
    // Empty where the strip has no room for the last label; the test then doesn't check which
    // label comes last.
    QTest::addColumn<QString>("last");
    // Labels count frames from 1, though the range is set from 0: frame 149 is labelled 150.
    QTest::newRow("150 frames, wide") << false << 150 << 700 << "1" << "150";
    QTest::newRow("150 frames, narrow") << false << 150 << 300 << "1" << "150";
    QTest::newRow("150 frames, tiny") << false << 150 << 60 << "1" << "150";
    QTest::newRow("9 frames, tiny") << false << 9 << 40 << "1" << "";
    QTest::newRow("10 s, wide") << true << 10 << 700 << "00:00" << "00:10";
    QTest::newRow("10 s, narrow") << true << 10 << 120 << "00:00" << "00:10";
    QTest::newRow("10 s, tiny") << true << 10 << 60 << "00:00" << "";
    QTest::newRow("2 h, narrow") << true << 7200 << 150 << "00:00:00" << "02:00:00";
}

// Labels that touch run together ("00:0000:10", "145150"): the ones that would are left out,
// the two ends of the range stay as long as there is room for them.
void tst_Timeline::scaleLabelsNeverOverlap()
{
    QFETCH(bool, video);
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(QString, first);
    QFETCH(QString, last);
    // The range is set through the concrete type, because the two strips have different setters;
    // everything after that goes through the common base. The pointer owns the strip, which has no
    // parent here.
    std::unique_ptr<Timeline::TrimStrip> strip;
    if (video) {
        auto *v = new VideoTrimWidget(nullptr, 1000);
        v->resize(width, 60);
        v->setTimeRange(length, 0, length);
        strip.reset(v);
    } else {
        auto *a = new AnimationTrimWidget(nullptr, 1000);
        a->resize(width, 60);
        a->setFrameRange(length, 0, length - 1);
        strip.reset(a);
    }
    const QList<Timeline::TrimStrip::ScaleLabel> labels = strip->scaleLabels();
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first().text, first);
    if (!last.isEmpty())
        QCOMPARE(labels.last().text, last);
    // Neighbours must be more than 3 px apart, not merely free of overlap. The failure message
    // names the two labels.
    for (int i = 1; i < labels.size(); ++i)
        QVERIFY2(labels.at(i).rect.left() > labels.at(i - 1).rect.right() + 3,
                 qPrintable(labels.at(i - 1).text + QLatin1Char('|') + labels.at(i).text));
    QVERIFY(!strip->grab().isNull());
}

void tst_Timeline::timeTip()
{
    QWidget window;
    window.resize(700, 200);
    auto *strip = new AnimationTrimWidget(&window);
    strip->setGeometry(50, 100, 600, 60);
    strip->setFrameRange(30, 0, 29);
    // The tip is placed in screen coordinates, so the window is shown and exposed before the tip
    // is asked for.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    strip->showTimeTip(true, "Drag here to trim GIF");
    auto *tip = strip->findChild<TrianglePopupWidget *>();
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->backgroundColor(), QColor("#439cf3"));
    QVERIFY(tip->testAttribute(Qt::WA_DeleteOnClose));
    const QPoint anchor = strip->leftHandle()->mapToGlobal(QPoint(5, 0));
    // QRect::bottom() is the last row inside the rectangle, so this puts the tip directly on top
    // of the left handle, without a gap or an overlap.
    QCOMPARE(tip->geometry().bottom(), anchor.y() - 1);
    // WA_DeleteOnClose deletes the widget later, from the event loop. QTRY_VERIFY keeps events
    // running until the QPointer has become null; tip itself must not be used after close().
    QPointer<TrianglePopupWidget> guard(tip);
    tip->close();
    QTRY_VERIFY(guard.isNull());
}

void tst_Timeline::indicatorsPaint()
{
    Timeline::TrimIndicator playhead;
    playhead.resize(20, 60);
    QImage image(playhead.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the window background, so pixels the widget doesn't
    // paint stay transparent and can be told from painted ones.
    playhead.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(10, 30), QColor(248, 211, 71));
    QCOMPARE(image.pixelColor(2, 30).alpha(), 0);
    Timeline::TimelineIndicator other;
    other.resize(40, 60);
    image = QImage(other.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    other.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(1, 1), QColor(248, 211, 71));
}

// ---------------------------------------------------------------- range slider

void tst_Timeline::rangeSliderDrag()
{
    QDoubleRangeSlider slider;
    slider.resize(202, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QCOMPARE(slider.headX(), 1);
    // The head lies at 1 + 180 * ratio and the tail at 21 + 180 * ratio. The offset of 20 keeps
    // them apart even at equal ratios, so a full range ends at 201.
    QCOMPARE(slider.tailX(), 1 + 20 + 180);
    QSignalSpy ranges(&slider, &QDoubleRangeSlider::onRangeChanged);
    slider.setIndex(3);
    sendMouse(&slider, QEvent::MouseButtonPress, QPointF(3, 10), Qt::LeftButton, Qt::LeftButton);
    // The pointer runs on to x = 248, beyond the tail at 201; the head must stop at 181, which is
    // ratio 1.
    for (int x = 10; x <= 250; x += 7)
        sendMouse(&slider, QEvent::MouseMove, QPointF(x, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(slider.headX(), slider.tailX() - 20);
    sendMouse(&slider, QEvent::MouseButtonRelease, QPointF(250, 10), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!ranges.isEmpty());
    for (const QList<QVariant> &args : ranges) {
        // The arguments are the end that moved (1 for the head, 2 for the tail), the index given
        // to setIndex, and the ratios of head and tail.
        QCOMPARE(args.at(0).toInt(), 1);
        QCOMPARE(args.at(1).toInt(), 3);
        const float head = args.at(2).toFloat();
        // A ratio that survives printing with two decimals was already rounded to two decimals
        // when reported.
        QCOMPARE(QString::number(head, 'f', 2).toFloat(), head);
    }
    QCOMPARE(ranges.last().at(2).toFloat(), 1.0f);
    QCOMPARE(ranges.last().at(3).toFloat(), 1.0f);

    // A ratio set by code isn't cut to two decimals: 0.33 would give 59.4 px of travel and not 60.
    slider.setHeadRatio(1.0f / 3);
    QCOMPARE(slider.headX(), 1 + 60);
}

void tst_Timeline::rangeSliderHidden_data()
{
    QTest::addColumn<bool>("headHidden");
    QTest::addColumn<bool>("tailHidden");
    // How many range changes one press, move and release on the head must report. A hidden head
    // can't be dragged; a hidden tail doesn't stop the head.
    QTest::addColumn<int>("reports");
    QTest::newRow("head hidden") << true << false << 0;
    QTest::newRow("both hidden") << true << true << 0;
    QTest::newRow("tail hidden") << false << true << 1;
}

void tst_Timeline::rangeSliderHidden()
{
    QFETCH(bool, headHidden);
    QFETCH(bool, tailHidden);
    QFETCH(int, reports);
    QDoubleRangeSlider slider;
    slider.setHeadHidden(headHidden);
    slider.setTailHidden(tailHidden);
    slider.resize(202, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy ranges(&slider, &QDoubleRangeSlider::onRangeChanged);
    QSignalSpy before(&slider, &QDoubleRangeSlider::BeforeRangeChange);
    QSignalSpy after(&slider, &QDoubleRangeSlider::AfterRangeChange);
    sendMouse(&slider, QEvent::MouseButtonPress, QPointF(slider.headX() + 2, 10), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(&slider, QEvent::MouseMove, QPointF(60, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(&slider, QEvent::MouseButtonRelease, QPointF(60, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(ranges.count(), reports);
    // The signals around a gesture come once each, even when the range itself doesn't change.
    QCOMPARE(before.count(), 1);
    QCOMPARE(after.count(), 1);
}

void tst_Timeline::rangeSliderWithoutRoom()
{
    // A hidden or not yet laid-out slider has no track: nothing divides by it.
    QDoubleRangeSlider slider;
    slider.setHeadRatio(0.25f);
    slider.resize(0, 0);
    QResizeEvent resize(QSize(0, 0), QSize(10, 10));
    // Qt holds back resize events of a widget that isn't shown, so the test delivers them itself.
    QApplication::sendEvent(&slider, &resize);
    const int head = slider.headX();
    const int tail = slider.tailX();
    QSignalSpy ranges(&slider, &QDoubleRangeSlider::onRangeChanged);
    sendMouse(&slider, QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&slider, QEvent::MouseMove, QPointF(5, 0), Qt::NoButton, Qt::LeftButton);
    sendMouse(&slider, QEvent::MouseButtonRelease, QPointF(5, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(ranges.count(), 0);
    QCOMPARE(slider.headX(), head);
    QCOMPARE(slider.tailX(), tail);
    slider.resize(202, 20);
    QApplication::sendEvent(&slider, &resize);
    QResizeEvent grown(QSize(202, 20), QSize(0, 0));
    QApplication::sendEvent(&slider, &grown);
    // The ratio set at the start outlives the time without a track: 0.25 * 180 = 45.
    QCOMPARE(slider.headX(), 1 + 45);
}

void tst_Timeline::rangeSliderClickBeside()
{
    QDoubleRangeSlider slider;
    slider.resize(202, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.setHeadRatio(0.5f);
    slider.setTailRatio(0.5f);
    QSignalSpy ranges(&slider, &QDoubleRangeSlider::onRangeChanged);
    // Left of the bar: the head comes to the pointer on release.
    sendMouse(&slider, QEvent::MouseButtonPress, QPointF(40, 10), Qt::LeftButton, Qt::LeftButton);
    // Ratio 0.5 puts the head at 91 and the tail at 111. The press alone moves neither; the jump
    // comes with the release.
    QCOMPARE(slider.headX(), 91);
    sendMouse(&slider, QEvent::MouseButtonRelease, QPointF(40, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(slider.headX(), 40);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(ranges.at(0).at(0).toInt(), 1);
    // Right of the bar: the tail.
    sendMouse(&slider, QEvent::MouseButtonPress, QPointF(180, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&slider, QEvent::MouseButtonRelease, QPointF(180, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(slider.tailX(), 180);
    QCOMPARE(ranges.last().at(0).toInt(), 2);
}

void tst_Timeline::rangeSliderColours()
{
    QDoubleRangeSlider slider;
    QCOMPARE(slider.barColor(), QColor(243, 151, 153));
    // Hovering is simulated with Enter and Leave events, so the real pointer position doesn't
    // matter.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&slider, &enter);
    QCOMPARE(slider.barColor(), QColor(255, 159, 160));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&slider, &leave);
    QCOMPARE(slider.barColor(), QColor(243, 151, 153));
    slider.setBarInactiveColor(Qt::blue);
    // The pointer has left, so the inactive colour is the one in use and a new one shows at once.
    QCOMPARE(slider.barColor(), QColor(Qt::blue));
    // Reads the colour by its property name, as style sheets and other users of the meta-object
    // do. An unknown name would give an invalid colour and fail here.
    QCOMPARE(slider.property("bar_inactive_color").value<QColor>(), QColor(Qt::blue));
}

QTEST_MAIN(tst_Timeline)
#include "tst_timeline.moc"
