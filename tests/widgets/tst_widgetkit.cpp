/*
 * Exercises a set of custom Qt widgets (sliders, pixmap buttons, validators, colour pickers, a
 * border editor and a collapsible section) by driving them as a user or caller would. A test
 * builds its own widgets, attaches signal spies where notifications matter, sends input through
 * the small event helpers or Qt Test's own key and mouse calls, then compares values, signal
 * counts, geometry or rendered pixels. Functions ending in _data supply the rows that the test of
 * the same name fetches. One rule recurs throughout: a silent setter updates what is shown without
 * emitting, whereas a user action is reported a fixed number of times.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "widgets/BlinkingToolButton.h"
#include "widgets/ColorBorderWidget.h"
#include "widgets/PixmapButton.h"
#include "widgets/PixmapTextButton.h"
#include "widgets/QColorSelectorButton.h"
#include "widgets/QColorSquare.h"
#include "widgets/QColorWidget.h"
#include "widgets/QContinuesSlider.h"
#include "widgets/QDoubleSlider.h"
#include "widgets/QGradientSlider.h"
#include "widgets/QNoMouseWheelCombo.h"
#include "widgets/QNoMouseWheelFontCombo.h"
#include "widgets/QNoMouseWheelListWidget.h"
#include "widgets/QNoMouseWheelSlider.h"
#include "widgets/QNoMouseWheelSpinbox.h"
#include "widgets/QPopupColorWidget.h"
#include "widgets/QSliderWidget.h"
#include "widgets/QToolBoxWidget.h"
#include "widgets/RSDoubleValidator.h"
#include "widgets/RSIntValidator.h"
#include "widgets/VideoSlider.h"

namespace {

// Delivers the event straight to the widget and synchronously, so its handlers have finished when
// this returns and the caller can check results at once. No window has to be shown, and positions
// outside the widget still reach it, which the picking and pop-up tests depend on.
void sendMouse(QWidget *w, QEvent::Type type, const QPointF &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// On a press the button that changed is also the one held, so the same value fills both arguments.
void press(QWidget *w, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, button, button);
}

// A move changes no button, hence Qt::NoButton as the cause; the buttons argument says what is
// held. Passing Qt::NoButton there turns a drag into plain hovering.
void move(QWidget *w, const QPointF &pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

// By the time of a release the button is no longer held, so the set of held buttons is empty while
// the cause still names it.
void release(QWidget *w, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// Sends one wheel notch; answers whether the widget took the event.
bool wheel(QWidget *w)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    // Qt counts wheel angles in eighths of a degree, so 120 is one 15 degree notch, and the
    // negative sign means turning towards the user. The pixel delta stays null, as with an
    // ordinary mouse wheel.
    QWheelEvent event(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
    return event.isAccepted();
}

// Asks the style where the handle is drawn, so that a press can grab it under whichever style is
// active. The option is filled by hand because QSlider's own initStyleOption is protected; range,
// position and orientation must all be set, since the style derives the handle's place from them.
QPoint handleCentre(QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_SliderHandle;
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

// Paints the widget onto a transparent image. Only DrawChildren is passed, leaving out
// DrawWindowBackground, so pixels the widget does not paint keep alpha 0; the button tests rely on
// that to tell "nothing drawn" from "drawn".
QImage render(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Receiver for a connection made by slot name: createCheckablePixmapButton takes a SLOT() string,
// which needs a QObject with a real slot rather than a lambda. The states are kept in order of
// arrival, so a test can check the sequence as well as the count.
class SlotRecorder : public QObject
{
    Q_OBJECT
public:
    QList<bool> states;
public slots:
    void onToggled(bool on) { states.append(on); }
};

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a _data slot before the
// test it belongs to. The class has no fields and no init or cleanup slots, so a new test must
// create everything it needs itself.
class tst_WidgetKit : public QObject
{
    Q_OBJECT
private slots:
    void continuesSliderJump_data();
    void continuesSliderJump();
    void continuesSliderDrag_data();
    void continuesSliderDrag();
    void continuesSliderSilentSetter();
    void doubleSliderScale();
    void doubleSliderJump_data();
    void doubleSliderJump();
    void wheelGoesToParent_data();
    void wheelGoesToParent();
    void videoSliderFollowsPointer();
    void sliderWidget();

    void pixmapButtonStates_data();
    void pixmapButtonStates();
    void pixmapButtonPixmap();
    void pixmapTextButtonLowPixmap();
    void checkablePixmapButton();

    void intValidator_data();
    void intValidator();
    void doubleValidator_data();
    void doubleValidator();
    void blinkingButtonClickClears();

    void colorSquareSetters();
    void colorSquarePicking_data();
    void colorSquarePicking();
    void swatch();
    void gradientSliderColours();
    void colorWidgetRoundTrip_data();
    void colorWidgetRoundTrip();
    void colorWidgetTyping();
    void popupPlacement_data();
    void popupPlacement();
    void popupClosing();

    void borderEdits();
    void borderSetterIsQuiet();

    void toolBoxSection();
    void toolBoxIndent_data();
    void toolBoxIndent();
};

// ---------------------------------------------------------------- sliders

void tst_WidgetKit::continuesSliderJump_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    // The expected values agree with truncating maximum * x / width: 100 * 100.4 / 201 is 49.95
    // and gives 49, 100 * 200 / 201 is 99.5 and gives 99, and 15 * 75 / 150 is 7.5 and gives 7.
    // Rounding to nearest would fail in all three rows.
    QTest::newRow("middle of 201 px") << 201 << 100 << 100.4 << 49;
    QTest::newRow("near the end") << 201 << 100 << 200.0 << 99;
    QTest::newRow("range 0..15") << 150 << 15 << 75.0 << 7;
}

void tst_WidgetKit::continuesSliderJump()
{
    QFETCH(int, width);
    QFETCH(int, maximum);
    QFETCH(double, x);
    QFETCH(int, expected);
    QContinuesSlider slider;
    slider.setRange(0, maximum);
    slider.resize(width, 20);
    QSignalSpy changed(&slider, qOverload<int>(&QSlider::valueChanged));
    // The press alone must move the value to the clicked point and report it once. The release at
    // the same place then adds no second report, unlike the release that ends a drag of the
    // handle.
    press(&slider, QPointF(x, 10));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), expected);
    QCOMPARE(slider.value(), expected);
    release(&slider, QPointF(x, 10));
    QCOMPARE(changed.count(), 1);
}

void tst_WidgetKit::continuesSliderDrag_data()
{
    QTest::addColumn<bool>("tracking");
    // With tracking on, the moves of a drag are reported as they happen. With it off, the value
    // still follows the pointer but valueChanged waits for the release.
    QTest::newRow("tracking") << true;
    QTest::newRow("held back") << false;
}

void tst_WidgetKit::continuesSliderDrag()
{
    QFETCH(bool, tracking);
    QContinuesSlider slider;
    slider.setRange(0, 100);
    slider.resize(201, 20);
    // Placed silently and before the spies exist, so the counts below cover the drag alone.
    slider.setValue(10, true);
    slider.tracking = tracking;
    QSignalSpy changed(&slider, qOverload<int>(&QSlider::valueChanged));
    QSignalSpy changing(&slider, &QContinuesSlider::valueChanging);
    // The drag has to start on the handle itself; a press elsewhere would jump to the clicked
    // point and emit before the first move, spoiling the count of 0 expected in the held-back row.
    const QPoint grab = handleCentre(&slider);
    press(&slider, grab);
    for (int dx = 10; dx <= 60; dx += 10)
        move(&slider, grab + QPoint(dx, 0));
    const int reached = slider.value();
    // Dragging 60 px along a 201 px slider covers about 30 of the 100 steps or somewhat more, as
    // the handle's own width shortens its travel. Starting from 10 the value should end near 40,
    // so 30 leaves room for differences between styles.
    QVERIFY(reached > 30);
    if (tracking) {
        QVERIFY(changed.count() > 1);
        QVERIFY(changing.count() > 1);
    } else {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(changing.count(), 0);
    }
    const int before = changed.count();
    release(&slider, grab + QPoint(60, 0));
    // The release adds exactly one report in both modes. In the held-back row it is the only one,
    // so a caller listening to valueChanged still learns the final value.
    QCOMPARE(changed.count(), before + 1);
    QCOMPARE(changed.last().at(0).toInt(), reached);
    QVERIFY(!slider.signalsBlocked());
}

void tst_WidgetKit::continuesSliderSilentSetter()
{
    QContinuesSlider slider;
    slider.setRange(0, 100);
    QSignalSpy changed(&slider, qOverload<int>(&QSlider::valueChanged));
    slider.setValue(40, true);
    QCOMPARE(slider.value(), 40);
    QCOMPARE(changed.count(), 0);
    // The value is already 40, yet a setter call that is not silent must still report it.
    // QSlider's own setValue would stay quiet for an unchanged value.
    slider.setValue(40, false);
    QCOMPARE(changed.count(), 1);

    // Here the caller has blocked the signals itself. The silent call must not lift that block on
    // its way out, and the loud call must get its report through and then restore the block; the
    // count of 2 is the earlier 40 plus this 30.
    slider.blockSignals(true);
    slider.setValue(20, true);
    QVERIFY(slider.signalsBlocked());
    slider.setValue(30, false);
    QVERIFY(slider.signalsBlocked());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toInt(), 30);
    // Values beyond the range are limited by the slider but reported as given.
    slider.blockSignals(false);
    slider.setValue(500, true);
    QCOMPARE(slider.value(), 100);
}

void tst_WidgetKit::doubleSliderScale()
{
    QDoubleSlider slider;
    QSignalSpy range(&slider, &QDoubleSlider::rangeChanged);
    slider.setRange(0, 1);
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.at(0).at(0).toDouble(), 0.0);
    QCOMPARE(range.at(0).at(1).toDouble(), 1.0);
    // The base class works in whole steps, 10000 of them for a range of 0 to 1, so the qualified
    // QSlider calls show steps while the class's own calls show doubles.
    QCOMPARE(slider.QSlider::maximum(), 10000);

    QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
    // 0.33333 lies between two steps and lands on step 3333. Two reports follow: first the step's
    // own value, 0.3333, and then the exact number that was passed in. Listeners that keep the
    // last one end up with the exact value.
    slider.setValue(0.33333, false);
    QCOMPARE(slider.QSlider::value(), 3333);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toDouble(), 0.3333);
    QCOMPARE(changed.at(1).at(0).toDouble(), 0.33333);

    slider.setValue(0.5, true);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(slider.value(), 0.5);
    QVERIFY(!slider.signalsBlocked());

    // Changing one end of the range counts as a range change too, so the signal carries the new
    // maximum as a double.
    slider.setMaximum(4.0);
    QCOMPARE(range.count(), 2);
    QCOMPARE(range.last().at(1).toDouble(), 4.0);
}

void tst_WidgetKit::doubleSliderJump_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("left edge") << 0.0 << 0.05;
    // Half of the 400 px width gives 0.05 + 0.5 * (4 - 0.05) = 2.025. The minimum is not zero, so
    // a mapping that forgot the offset would show up in both rows.
    QTest::newRow("middle") << 200.0 << 2.025;
}

void tst_WidgetKit::doubleSliderJump()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QDoubleSlider slider;
    slider.resize(400, 20);
    slider.setRange(0.05, 4);
    // With the handle at the far right, neither tested point lies on it, so both presses are jumps
    // and not grabs. The setting is silent and precedes the spy.
    slider.setValue(4.0, true); // the handle stands at the right end
    QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
    press(&slider, QPointF(x, 10));
    QVERIFY(!changed.isEmpty());
    // The number of reports per press is left open because a step value may precede the exact one;
    // only the last report has to match. The release must then add nothing.
    QCOMPARE(changed.last().at(0).toDouble(), expected);
    QCOMPARE(slider.value(), expected);
    const int count = changed.count();
    release(&slider, QPointF(x, 10));
    QCOMPARE(changed.count(), count);
}

void tst_WidgetKit::wheelGoesToParent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("changes");
    for (const char *kind : {"QContinuesSlider", "QDoubleSlider", "QNoMouseWheelSlider",
                             "QNoMouseWheelSpinbox", "QNoMouseWheelCombo",
                             "QNoMouseWheelFontCombo", "QNoMouseWheelListWidget"})
        QTest::newRow(kind) << QString(kind) << false;
    // The one row where the wheel does change the value. It also shows that the helper's event is
    // able to turn a slider, without which the unchanged values in the other rows would prove
    // little.
    QTest::newRow("VideoSlider") << QString("VideoSlider") << true;
}

void tst_WidgetKit::wheelGoesToParent()
{
    QFETCH(QString, kind);
    QFETCH(bool, changes);
    QWidget panel;
    QWidget *w = nullptr;
    // The widgets share no common way to read their state, so every branch stores a reader for the
    // number the wheel would alter. The readers hold raw pointers to children of panel and are
    // valid only while panel lives.
    std::function<int()> value;
    if (kind == "QContinuesSlider" || kind == "QNoMouseWheelSlider" || kind == "VideoSlider") {
        QSlider *s = kind == "QContinuesSlider"      ? new QContinuesSlider(&panel)
                     : kind == "QNoMouseWheelSlider" ? static_cast<QSlider *>(new QNoMouseWheelSlider(&panel))
                                                     : new VideoSlider(&panel);
        s->setOrientation(Qt::Horizontal);
        s->setRange(0, 100);
        // Starting in the middle leaves room in both directions, so a wheel step that did get
        // through could not be hidden by the end of the range.
        s->setValue(50);
        w = s;
        value = [s] { return s->value(); };
    } else if (kind == "QDoubleSlider") {
        auto *s = new QDoubleSlider(&panel);
        s->setRange(0, 1);
        s->setValue(0.5, true);
        w = s;
        // Reads the integer step rather than the double, which gives an exact comparison.
        value = [s] { return s->QSlider::value(); };
    } else if (kind == "QNoMouseWheelSpinbox") {
        auto *s = new QNoMouseWheelSpinbox(&panel);
        s->setRange(0, 100);
        s->setValue(50);
        w = s;
        value = [s] { return s->value(); };
    } else if (kind == "QNoMouseWheelListWidget") {
        auto *l = new QNoMouseWheelListWidget(&panel);
        // A hundred entries in a 60 px high list give the scroll bar somewhere to go; a list that
        // fitted would stay at 0 whether or not it handled the wheel.
        for (int i = 0; i < 100; ++i)
            l->addItem(QString::number(i));
        l->resize(100, 60);
        // Item views receive wheel events on their viewport, so that is the target, while the
        // position is read from the scroll bar.
        w = l->viewport();
        value = [l] { return l->verticalScrollBar()->value(); };
    } else {
        QComboBox *c = kind == "QNoMouseWheelCombo"
                           ? static_cast<QComboBox *>(new QNoMouseWheelCombo(&panel))
                           : new QNoMouseWheelFontCombo(&panel);
        if (kind == "QNoMouseWheelCombo")
            c->addItems({"a", "b", "c"});
        c->setCurrentIndex(1);
        w = c;
        value = [c] { return c->currentIndex(); };
    }
    panel.resize(300, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const int before = value();
    const bool accepted = wheel(w);
    QCOMPARE(value() != before, changes);
    // An unchanged value is not enough: the event must also be left unaccepted, because Qt passes
    // a real wheel event on to the parent only in that case, and a surrounding scroll area would
    // otherwise stand still.
    if (!changes)
        QVERIFY(!accepted);
}

void tst_WidgetKit::videoSliderFollowsPointer()
{
    VideoSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);
    // Only the left button moves this slider; a right press changes nothing and reports nothing.
    press(&slider, QPointF(50, 10), Qt::RightButton);
    QCOMPARE(slider.value(), 0);
    QCOMPARE(moved.count(), 0);
    // The pointer position maps straight to the value: 50 of 200 px in a range of 0 to 100 is 25,
    // and 100 px is 50.
    press(&slider, QPointF(50, 10));
    QCOMPARE(slider.value(), 25);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 25);
    move(&slider, QPointF(100, 10));
    QCOMPARE(slider.value(), 50);
    move(&slider, QPointF(100, 10)); // same place: reported again
    QCOMPARE(moved.count(), 3);
    release(&slider, QPointF(100, 10));
    // No button is held here, so the pointer is merely passing over and the value must stay where
    // the drag left it.
    move(&slider, QPointF(150, 10), Qt::NoButton);
    QCOMPARE(slider.value(), 50);

    slider.setOrientation(Qt::Vertical);
    slider.resize(20, 200);
    // In a vertical slider the scale runs upwards: 50 px below the top of 200 is a quarter of the
    // way down, which gives 100 - 25 = 75.
    press(&slider, QPointF(10, 50));
    QCOMPARE(slider.value(), 75); // the top is the maximum

    QSignalSpy base(&slider, &QSlider::valueChanged);
    // Despite its name, this setter stays silent on QSlider's valueChanged and reports through
    // sliderMovedX only. Code that needs to hear about it must be connected to the latter.
    slider.setValueAndNotify(10);
    QCOMPARE(base.count(), 0);
    QCOMPARE(moved.last().at(0).toInt(), 10);
}

void tst_WidgetKit::sliderWidget()
{
    QSliderWidget row;
    // Showing the row makes its layout run, which the press at a quarter of the slider's width
    // below depends on.
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy changed(&row, &QSliderWidget::propertyValueChanged);
    row.setRange(0, 50);
    // 70 is cut to the upper limit of 50 without a report. Widening the range afterwards is silent
    // as well, so callers can set up the row without triggering their own change handlers.
    row.setValue(70);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(row.value(), 50);
    row.setRange(0, 100);
    QCOMPARE(changed.count(), 0);

    auto *box = row.findChild<QSpinBox *>("valueSpinBox");
    auto *slider = row.findChild<QContinuesSlider *>("valueSlider");
    QVERIFY(box && slider);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "70");
    QCOMPARE(changed.count(), 0); // no keyboard tracking
    // Return commits the typed number: the slider follows, and the row reports twice with the same
    // 70. Receivers must therefore tolerate a repeated value.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(slider->value(), 70);
    QCOMPARE(changed.count(), 2);
    for (const QList<QVariant> &args : changed) {
        QCOMPARE(args.at(0).toString(), QString());
        QCOMPARE(args.at(1).toInt(), 70);
    }

    changed.clear();
    // A press on the slider is reported only once, although the spin box is updated along with it.
    press(slider, QPointF(slider->width() * 0.25, slider->height() / 2.0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box->value(), slider->value());
}

// ---------------------------------------------------------------- pixmap buttons

void tst_WidgetKit::pixmapButtonStates_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<bool>("squareFill");
    //                                   checkable checked hovered enabled outline fill square
    QTest::newRow("plain")               << false << false << false << true << false << false << false;
    // A hovered button is filled into its corners when it is not checkable, but leaves the corner
    // pixel free when it is. Disabling cancels the hover fill.
    QTest::newRow("plain hovered")       << false << false << true << true << false << true << true;
    QTest::newRow("plain hovered off")   << false << false << true << false << false << false << false;
    QTest::newRow("checkable hovered")   << true << false << true << true << false << true << false;
    // The outline marks the checked state while no hover fill is shown. Hovering replaces it with
    // the fill, and a disabled button keeps the outline because hovering has no effect on it.
    QTest::newRow("checked")             << true << true << false << true << true << false << false;
    QTest::newRow("checked hovered")     << true << true << true << true << false << true << false;
    QTest::newRow("checked hovered off") << true << true << true << false << true << false << false;
}

void tst_WidgetKit::pixmapButtonStates()
{
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, hovered);
    QFETCH(bool, enabled);
    QFETCH(bool, outline);
    QFETCH(bool, fill);
    QFETCH(bool, squareFill);
    PixmapButton button;
    QCOMPARE(button.size(), QSize(32, 32));
    QCOMPARE(button.fixedSize(), QSize(32, 32));
    button.setCheckable(checkable);
    button.setChecked(checked);
    button.setEnabled(enabled);
    if (hovered) {
        // The enter event is sent by hand so that the hover state does not depend on where the
        // real pointer happens to be.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
    }
    const QImage image = render(&button);
    // Three pixels tell the states apart: the centre is dark grey for either fill, the corner only
    // for the square one, and the pixel just inside the left edge catches the outline.
    const QColor centre = image.pixelColor(16, 16);
    const QColor corner = image.pixelColor(0, 0);
    const QColor edge = image.pixelColor(1, 16);
    QCOMPARE(centre == QColor(Qt::darkGray), fill);
    QCOMPARE(corner == QColor(Qt::darkGray), squareFill);
    if (!fill)
        QCOMPARE(centre.alpha(), 0);
    // An outline means the edge pixel is painted but not in the fill colour; without the second
    // condition a filled button would count as outlined.
    QCOMPARE(edge.alpha() > 0 && edge != QColor(Qt::darkGray), outline);
}

void tst_WidgetKit::pixmapButtonPixmap()
{
    PixmapButton button;
    QVERIFY(button.pixmap().isNull());
    QPixmap red(48, 48);
    red.fill(Qt::red);
    button.setPixmap(red);
    QVERIFY(!button.pixmap().isNull());
    // At ratio 1 the pixmap is drawn at half its size, centred: 24 x 24 from (4, 4).
    QImage image = render(&button);
    // The drawn area covers columns and rows 4 to 27, so 27 is the last painted position, while 2
    // and 29 lie outside and must stay transparent.
    QCOMPARE(image.pixelColor(5, 16), QColor(Qt::red));
    QCOMPARE(image.pixelColor(27, 27), QColor(Qt::red));
    QCOMPARE(image.pixelColor(2, 16).alpha(), 0);
    QCOMPARE(image.pixelColor(29, 16).alpha(), 0);

    button.setFadeInactive(true);
    image = render(&button);
    // The fade shows as an opacity of about 0.4 in the transparent image; the tolerance allows for
    // 8-bit alpha. After the enter event the pixmap has to return to full strength.
    QVERIFY(qAbs(image.pixelColor(16, 16).alphaF() - 0.4) < 0.02);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    image = render(&button);
    QCOMPARE(image.pixelColor(16, 16), QColor(Qt::red));

    button.setFixedSize(16, 16);
    QCOMPARE(button.fixedSize(), QSize(16, 16));
    QCOMPARE(button.size(), QSize(16, 16));
    // The size must also be readable through Qt's property system, which goes by the name string.
    QCOMPARE(button.property("fixedSize").toSize(), QSize(16, 16));
}

void tst_WidgetKit::pixmapTextButtonLowPixmap()
{
    // A pixmap lower than the button must not stop the text from being drawn.
    PixmapTextButton button;
    button.setFixedSize(120, 40);
    button.setText("Label");
    QPixmap small(16, 16);
    small.fill(Qt::red);
    button.setPixmap(small);
    const QImage image = render(&button);
    bool white = false;
    // The search starts at column 30 to keep clear of the pixmap on the left and stops at the
    // first pure white pixel. Antialiased letter edges are blends and do not count, but the inside
    // of a stroke does.
    for (int x = 30; x < 120 && !white; ++x)
        for (int y = 0; y < 40 && !white; ++y)
            white = image.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);
    QCOMPARE(image.pixelColor(12, 20), QColor(Qt::red));
}

void tst_WidgetKit::checkablePixmapButton()
{
    QWidget parent;
    SlotRecorder recorder;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::blue);
    QAbstractButton *button = createCheckablePixmapButton(pixmap, "Bold", &recorder,
                                                          SLOT(onToggled(bool)), &parent);
    QVERIFY(qobject_cast<PixmapButton *>(button));
    QCOMPARE(button->parentWidget(), &parent);
    QCOMPARE(button->toolTip(), QString("Bold"));
    QVERIFY(button->isCheckable());
    QVERIFY(!button->isChecked());
    // The slot is connected by name, and a misspelt name would only give a warning at run time.
    // The two recorded states prove that the connection was really made.
    button->toggle();
    button->toggle();
    QCOMPARE(recorder.states, (QList<bool>{true, false}));
}

// ---------------------------------------------------------------- validators and small buttons

void tst_WidgetKit::intValidator_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("after");
    QTest::newRow("inside") << 9 << 400 << "12" << int(QValidator::Acceptable) << "12";
    QTest::newRow("above") << 9 << 400 << "401" << int(QValidator::Invalid) << "9";
    QTest::newRow("below") << 9 << 400 << "5" << int(QValidator::Invalid) << "9";
    QTest::newRow("empty") << 9 << 400 << "" << int(QValidator::Invalid) << "9";
    // Text that is not a number behaves as if it were 0. That is below 9 here, so it is Invalid
    // and the text is replaced by the lower limit, "9".
    QTest::newRow("no number") << 9 << 400 << "abc" << int(QValidator::Invalid) << "9";
    // The same input in a range that includes 0 is accepted, and the text stays as it was typed.
    // Callers with such a range cannot take Acceptable as proof that the text is a number.
    QTest::newRow("no number in 0..10") << 0 << 10 << "abc" << int(QValidator::Acceptable) << "abc";
    // 99999999999 exceeds the int maximum of 2147483647, so the conversion fails and the outcome
    // is the same as for letters.
    QTest::newRow("too large for int") << 9 << 400 << "99999999999" << int(QValidator::Invalid) << "9";
}

void tst_WidgetKit::intValidator()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);
    QFETCH(int, state);
    QFETCH(QString, after);
    RSIntValidator validator(bottom, top, nullptr);
    int pos = 0;
    // validate takes the text by reference and may rewrite it, so the input is checked again
    // afterwards. It is a local copy made by QFETCH, which leaves the table row unchanged.
    QCOMPARE(int(validator.validate(input, pos)), state);
    QCOMPARE(input, after);
    QString text = "whatever";
    // fixup ignores what was typed and puts in the lower limit.
    validator.fixup(text);
    QCOMPARE(text, QString::number(bottom));
}

void tst_WidgetKit::doubleValidator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::newRow("empty") << "" << int(QValidator::Intermediate);
    // A lone minus counts as unfinished input although the range starts at 0, whereas 1.5, above
    // the top of 1, is refused outright and not treated as something still being typed.
    QTest::newRow("minus") << "-" << int(QValidator::Intermediate);
    QTest::newRow("half") << "0.5" << int(QValidator::Acceptable);
    QTest::newRow("two decimals") << "0.55" << int(QValidator::Acceptable);
    QTest::newRow("three decimals") << "0.555" << int(QValidator::Invalid);
    QTest::newRow("above") << "1.5" << int(QValidator::Invalid);
    QTest::newRow("letters") << "abc" << int(QValidator::Invalid);
}

void tst_WidgetKit::doubleValidator()
{
    QFETCH(QString, input);
    QFETCH(int, state);
    RSDoubleValidator validator(0, 1, 2, nullptr);
    // Fixes the decimal point as the separator; under a system locale that uses a comma, "0.5"
    // would be judged differently.
    validator.setLocale(QLocale::c());
    int pos = 0;
    QCOMPARE(int(validator.validate(input, pos)), state);
}

void tst_WidgetKit::blinkingButtonClickClears()
{
    BlinkingToolButton button;
    button.setText("Update");
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const QSize quiet = button.sizeHint();
    QVERIFY(quiet.width() > QToolButton().sizeHint().width() || quiet.isValid());
    button.drawAttenction();
    // The attention level goes to 1.0 at once, and the click has to bring it back to 0.0 at once
    // as well. The colours may lag behind, hence the polling below.
    QCOMPARE(button.attentionLevel(), 1.0);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(button.attentionLevel(), 0.0);
    const QPalette app = QApplication::palette();
    QTRY_COMPARE_WITH_TIMEOUT(button.backColor(), app.color(QPalette::Button), 600);
    // Reaching the palette colour once could be a passing moment in the blinking, so the colour is
    // checked again a little later to show that it has settled.
    QTest::qWait(50);
    QCOMPARE(button.backColor(), app.color(QPalette::Button));
    QCOMPARE(button.textColor(), app.color(QPalette::ButtonText));
}

// ---------------------------------------------------------------- colour pickers

void tst_WidgetKit::colorSquareSetters()
{
    QColorSquare square;
    QSignalSpy changed(&square, &QColorSquare::colorChanged);
    square.setColor(QColor(128, 128, 128));
    // Grey has no hue, and QColor reports -1 for it; the square turns that into 0 so that its hue
    // stays within 0 to 1.
    QCOMPARE(square.hue(), 0.0);
    QCOMPARE(square.saturation(), 0.0);
    QVERIFY(qAbs(square.value() - 128 / 255.0) < 1e-6);
    // The ring stands at saturation across and value down, each from 0 to 1, so this grey sits at
    // x = 0 and y = 128 / 255, about 0.502.
    QCOMPARE(square.ringPosition().x(), 0.0);
    QVERIFY(qAbs(square.ringPosition().y() - 128 / 255.0) < 1e-6);
    QCOMPARE(changed.count(), 1);

    const QPointF ring = square.ringPosition();
    // Out-of-range numbers are limited to 0 to 1, and each of the two setters reports once, making
    // 3 with setColor. The ring does not follow either of them, even though its height came from
    // the value.
    square.setHue(1.5);
    QCOMPARE(square.hue(), 1.0);
    square.setValue(-0.2);
    QCOMPARE(square.value(), 0.0);
    QCOMPARE(square.ringPosition(), ring);
    QCOMPARE(changed.count(), 3);

    QSignalSpy any(&square, &QColorSquare::colorChanged);
    // Choosing which component is held fixed does not alter the colour, so there is nothing to
    // report.
    square.setCheckedColor('S');
    QCOMPARE(any.count(), 0);
}

void tst_WidgetKit::colorSquarePicking_data()
{
    QTest::addColumn<char>("fixed");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPointF>("ring");
    // The position is divided by the size: (50, 50) in a 100 px square gives (0.5, 0.5). The point
    // (300, -40) is limited to the edges and gives (1.0, 0.0), so y = 0 is the top.
    QTest::newRow("H middle") << 'H' << QPoint(50, 50) << QPointF(0.5, 0.5);
    QTest::newRow("H beyond the corner") << 'H' << QPoint(300, -40) << QPointF(1.0, 0.0);
    // With red held fixed, the two axes drive green and blue. The far corner sets both to 255,
    // while red keeps the 200 it had before.
    QTest::newRow("R keeps red") << 'R' << QPoint(100, 100) << QPointF(1.0, 1.0);
}

void tst_WidgetKit::colorSquarePicking()
{
    QFETCH(char, fixed);
    QFETCH(QPoint, at);
    QFETCH(QPointF, ring);
    QColorSquare square;
    square.resize(100, 100);
    square.setColor(QColor(200, 30, 30));
    square.setCheckedColor(fixed);
    QList<QString> order;
    connect(&square, &QColorSquare::colorSelected, this, [&] { order << "selected"; });
    connect(&square, &QColorSquare::colorChanged, this, [&] { order << "changed"; });
    // A release on its own is enough to pick. The order matters to listeners: colorSelected
    // arrives before colorChanged.
    release(&square, at);
    QCOMPARE(order, (QList<QString>{"selected", "changed"}));
    QCOMPARE(square.ringPosition(), ring);
    const QColor c = square.color();
    if (fixed == 'H') {
        QVERIFY(qAbs(square.saturation() - ring.x()) < 1e-9);
        QVERIFY(qAbs(square.value() - ring.y()) < 1e-9);
    } else {
        QCOMPARE(c.red(), 200);
        QCOMPARE(c.green(), 255);
        QCOMPARE(c.blue(), 255);
    }
}

void tst_WidgetKit::swatch()
{
    QColorSelectorButton swatch;
    swatch.resize(16, 16);
    QVERIFY(!swatch.color().isValid());
    QSignalSpy changed(&swatch, &QColorSelectorButton::colorChanged);
    // The second argument asks for silence. A loud call reports only when the colour differs, so
    // repeating red adds nothing, while the silent blue is stored but not reported.
    swatch.setColor(Qt::red, false);
    QCOMPARE(changed.count(), 1);
    swatch.setColor(Qt::red, false);
    QCOMPARE(changed.count(), 1);
    swatch.setColor(Qt::blue, true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(swatch.color(), QColor(Qt::blue));
    QVERIFY(!swatch.signalsBlocked());

    QCOMPARE(render(&swatch).pixelColor(8, 8), QColor(Qt::blue));
    swatch.setEnabled(false);
    const QColor faded = render(&swatch).pixelColor(8, 8);
    // A disabled swatch is drawn at half opacity, which shows as the alpha of the transparent
    // image.
    QVERIFY(qAbs(faded.alphaF() - 0.5) < 0.02);

    QSignalSpy clicked(&swatch, &ClickableLabel::clicked);
    swatch.setEnabled(true);
    // The release alone produces the click, and the right button counts just as the left one
    // would.
    release(&swatch, QPointF(4, 4), Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
}

void tst_WidgetKit::gradientSliderColours()
{
    QGradientSlider slider;
    slider.resize(120, 24);
    slider.setColors({Qt::red, Qt::green, Qt::blue});
    QLinearGradient g = slider.gradient();
    QCOMPARE(g.stops().size(), 3);
    // The colours are spread evenly from 0 to 1, so the second of three sits at 0.5. The gradient
    // uses the unit square stretched over the device, which is why its final stop is (1, 0) and
    // not a pixel position.
    QCOMPARE(g.stops().at(1).first, 0.5);
    QCOMPARE(g.coordinateMode(), QGradient::StretchToDeviceMode);
    QCOMPARE(g.finalStop(), QPointF(1, 0));
    // Setting the first colour on a list of three leaves only that colour. Setting the last one
    // afterwards appends it, so the pair first then last builds a simple two-colour bar.
    slider.setFirstColor(Qt::yellow);
    QCOMPARE(slider.colors().size(), 1);
    // One colour: a plain bar, no undefined stop position.
    g = slider.gradient();
    // Spacing by index / (count - 1) would divide by zero for one colour, so the same colour is
    // used at both ends.
    QCOMPARE(g.stops().size(), 2);
    QCOMPARE(g.stops().first().second, QColor(Qt::yellow));
    QCOMPARE(g.stops().last().second, QColor(Qt::yellow));
    QCOMPARE(render(&slider).pixelColor(60, 4), QColor(Qt::yellow));
    slider.setLastColor(Qt::black);
    QCOMPARE(slider.colors().size(), 2);
    QCOMPARE(slider.firstColor(), QColor(Qt::yellow));
    QCOMPARE(slider.lastColor(), QColor(Qt::black));

    slider.setColors({});
    QVERIFY(!slider.firstColor().isValid());
    QVERIFY(!slider.lastColor().isValid());
    QVERIFY(slider.gradient().stops().size() <= 2);
    render(&slider); // paints the background only

    QLinearGradient given(0, 0, 10, 0);
    given.setColorAt(0.2, Qt::red);
    given.setColorAt(0.9, Qt::blue);
    // Only the order of the colours is taken over from a given gradient; its positions 0.2 and 0.9
    // are not part of what colors() returns.
    slider.setGradient(given);
    QCOMPARE(slider.colors(), (QList<QColor>{Qt::red, Qt::blue}));
    slider.setOrientation(Qt::Vertical);
    QCOMPARE(slider.gradient().finalStop(), QPointF(0, 1));
}

void tst_WidgetKit::colorWidgetRoundTrip_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("red") << QColor(255, 0, 0);
    // Grey, like black, has no hue: hsvHue() is -1, and the hue bar is expected at 0, which is why
    // the check below uses qMax.
    QTest::newRow("grey") << QColor(128, 128, 128);
    QTest::newRow("teal") << QColor(0, 128, 128);
    QTest::newRow("black") << QColor(0, 0, 0);
}

void tst_WidgetKit::colorWidgetRoundTrip()
{
    QFETCH(QColor, color);
    QColorWidget editor;
    QList<QSignalSpy *> spies;
    spies << new QSignalSpy(&editor, &QColorWidget::colorChanged);
    // The inner controls are watched too, not just the editor's own signal. An inner control that
    // emitted during setColor could set off the handlers that serve user input and change the
    // colour half-way through.
    for (QSpinBox *box : editor.findChildren<QSpinBox *>())
        spies << new QSignalSpy(box, &QSpinBox::valueChanged);
    auto *hue = editor.findChild<QGradientSlider *>("hueSlider");
    auto *square = editor.findChild<QColorSquare *>("colorSquareWidget");
    spies << new QSignalSpy(hue, &QSlider::valueChanged);
    spies << new QSignalSpy(square, &QColorSquare::colorChanged);
    editor.setColor(color);
    for (QSignalSpy *spy : spies)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
    QCOMPARE(editor.findChild<QSpinBox *>("rSpinBox")->value(), color.red());
    QCOMPARE(editor.findChild<QSpinBox *>("gSpinBox")->value(), color.green());
    QCOMPARE(editor.findChild<QSpinBox *>("bSpinBox")->value(), color.blue());
    // QColor's equality also compares the internal colour model, so the plain RGB values are
    // compared instead; a colour assembled from HSV would otherwise differ from the same colour
    // given as RGB.
    QCOMPARE(editor.color().rgb(), color.rgb());
    QCOMPARE(editor.findChild<QColorSelectorButton *>("colorPreviewWidget")->color(), color);
    QCOMPARE(hue->value(), qMax(0, color.hsvHue()));

    // The pop-up shows the same colour silently.
    QPopupColorWidget popup;
    QSignalSpy popupChanged(&popup, &QPopupColorWidget::colorChanged);
    popup.setColor(color);
    QCOMPARE(popupChanged.count(), 0);
    QCOMPARE(popup.colorWidget()->color().rgb(), color.rgb());
}

void tst_WidgetKit::colorWidgetTyping()
{
    QColorWidget editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setColor(QColor(10, 200, 30));
    auto *hue = editor.findChild<QGradientSlider *>("hueSlider");
    const int hueBefore = hue->value();
    QSignalSpy changed(&editor, &QColorWidget::colorChanged);
    auto *red = editor.findChild<QSpinBox *>("rSpinBox");
    red->setValue(100);
    QCOMPARE(changed.count(), 1);
    // Editing the red box must leave the hue bar where it was, although by plain HSV arithmetic
    // (10, 200, 30) has a hue of about 126 and (100, 200, 30) one of about 95.
    QCOMPARE(hue->value(), hueBefore);
    const QColor c = changed.at(0).at(0).value<QColor>();
    // Converting between colour models can shift a channel by one. The box must then show the
    // reported red, so that display and signal agree.
    QVERIFY(qAbs(c.red() - 100) <= 1);
    QCOMPARE(red->value(), c.red());

    // The hue bar keeps saturation and value.
    changed.clear();
    hue->setValue(240);
    QCOMPARE(changed.count(), 1);
    QVERIFY(qAbs(changed.at(0).at(0).value<QColor>().hsvHue() - 240) <= 1);

    // A picked point reports once as well.
    changed.clear();
    auto *square = editor.findChild<QColorSquare *>("colorSquareWidget");
    // The square emits both colorSelected and colorChanged for this one release, yet the editor
    // has to pass on a single change.
    release(square, QPointF(square->width() / 2.0, square->height() / 2.0));
    QCOMPARE(changed.count(), 1);
}

void tst_WidgetKit::popupPlacement_data()
{
    QTest::addColumn<QPoint>("fromBottomRight");
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("shifted");
    // The offsets are counted back from the bottom right corner of the screen. 600 by 500 px is
    // meant to leave room for the whole pop-up, while 20 px below or 50 px to the right is too
    // little.
    QTest::newRow("middle") << QPoint(600, 500) << false << false;
    QTest::newRow("near bottom") << QPoint(600, 20) << true << false;
    QTest::newRow("near right") << QPoint(50, 500) << false << true;
    QTest::newRow("corner") << QPoint(50, 20) << true << true;
}

void tst_WidgetKit::popupPlacement()
{
    QFETCH(QPoint, fromBottomRight);
    QFETCH(bool, above);
    QFETCH(bool, shifted);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint at = screen.bottomRight() - fromBottomRight;
    QCursor::setPos(at);
    // The test only makes sense when the pointer really stands at the chosen point, and some
    // platforms ignore requests to move it.
    if (QCursor::pos() != at)
        QSKIP("the platform cannot place the pointer");
    QPopupColorWidget popup;
    popup.showAt(at);
    const QRect g = popup.geometry();
    // The two directions are handled differently. Without room below, the pop-up flips so that its
    // bottom edge meets the point; without room on the right, it slides left just until it touches
    // the screen edge. Comparing against the flags also checks that neither happens when there is
    // room.
    QCOMPARE(g.bottom() == at.y(), above);
    if (!above)
        QCOMPARE(g.top(), at.y());
    QCOMPARE(g.right() == screen.right(), shifted);
    if (!shifted)
        QCOMPARE(g.left(), at.x());
    popup.hide();
}

void tst_WidgetKit::popupClosing()
{
    QPopupColorWidget popup;
    popup.setColor(QColor(0, 0, 255));
    QSignalSpy selected(&popup, &QPopupColorWidget::colorSelected);
    popup.showAt(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // A press on the margin inside the pop-up closes it without choosing, so no colour is
    // reported.
    press(&popup, QPointF(3, 3)); // the margin
    QVERIFY(!popup.isVisible());
    QCOMPARE(selected.count(), 0);

    popup.showAt(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // An open pop-up also receives presses made outside it, in its own coordinates, hence the
    // negative position. Unlike the margin press, this one closes it and reports the current
    // colour.
    press(&popup, QPointF(-20, -20)); // outside
    QVERIFY(!popup.isVisible());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<QColor>().rgb(), QColor(0, 0, 255).rgb());
}

// ---------------------------------------------------------------- border editor

void tst_WidgetKit::borderEdits()
{
    ColorBorderWidget editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QSignalSpy changed(&editor, &ColorBorderWidget::borderChanged);
    editor.findChild<QCheckBox *>("topChck")->click();
    editor.findChild<QCheckBox *>("leftChck")->click();
    QCOMPARE(changed.count(), 2);
    CanvasBorder first = changed.at(0).at(0).value<CanvasBorder>();
    CanvasBorder expected; // the default record with the one changed field
    expected.top = true;
    QCOMPARE(first, expected);
    // A report carries the whole record and not just the edit, so the second one still contains
    // the top border from the first click.
    expected.left = true;
    QCOMPARE(changed.at(1).at(0).value<CanvasBorder>(), expected);

    changed.clear();
    auto *box = editor.findChild<QSpinBox *>("borderOpacitySpinBox");
    auto *slider = editor.findChild<QContinuesSlider *>("transparencySlider");
    box->setFocus();
    // With the old number selected, the first key replaces it: "6" gives 6 and "4" then gives 64,
    // which makes the two records counted below. This box does report while typing, unlike the one
    // in QSliderWidget.
    box->selectAll();
    QTest::keyClicks(box, "64");
    QCOMPARE(changed.last().at(0).value<CanvasBorder>().alpha, 64);
    const int typed = changed.count(); // one record per keystroke that changes the box
    QCOMPARE(typed, 2);
    QCOMPARE(slider->value(), 64);

    changed.clear();
    slider->resize(256, 20);
    // Slider and spin box mirror each other, so one press changes both; it must still result in
    // one record, carrying the same number that both controls show.
    sendMouse(slider, QEvent::MouseButtonPress, QPointF(200, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box->value(), slider->value());
    QCOMPARE(changed.at(0).at(0).value<CanvasBorder>().alpha, slider->value());
    release(slider, QPointF(200, 10));

    changed.clear();
    editor.findChild<QSpinBox *>("borderWidthSpinBox")->setValue(40);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor.border().width, 40);

    // Wheel turns over the boxes change nothing.
    QVERIFY(!wheel(box));
    QVERIFY(!wheel(editor.findChild<QSpinBox *>("borderWidthSpinBox")));
    QCOMPARE(editor.border().width, 40);
}

void tst_WidgetKit::borderSetterIsQuiet()
{
    ColorBorderWidget editor;
    QList<QSignalSpy *> spies;
    spies << new QSignalSpy(&editor, &ColorBorderWidget::borderChanged);
    // The search covers all levels below the editor, so the number boxes inside the embedded
    // colour editor are watched as well.
    for (QCheckBox *box : editor.findChildren<QCheckBox *>())
        spies << new QSignalSpy(box, &QCheckBox::toggled);
    for (QSpinBox *box : editor.findChildren<QSpinBox *>())
        spies << new QSignalSpy(box, &QSpinBox::valueChanged);
    spies << new QSignalSpy(editor.findChild<QColorWidget *>(), &QColorWidget::colorChanged);
    CanvasBorder border;
    border.alpha = 77;
    border.width = 120;
    border.color = QColor(0, 128, 255);
    border.bottom = true;
    border.right = true;
    editor.setBorder(border);
    for (QSignalSpy *spy : spies)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
    // Reading the record back must give exactly what was set. The controls are then checked one by
    // one, because a stored copy alone would satisfy this line.
    QCOMPARE(editor.border(), border);
    QVERIFY(editor.findChild<QCheckBox *>("bottomChck")->isChecked());
    QVERIFY(!editor.findChild<QCheckBox *>("topChck")->isChecked());
    QCOMPARE(editor.findChild<QContinuesSlider *>("transparencySlider")->value(), 77);
    QCOMPARE(editor.findChild<QSpinBox *>("borderOpacitySpinBox")->value(), 77);
    QCOMPARE(editor.findChild<QSpinBox *>("borderWidthSpinBox")->value(), 120);
    QCOMPARE(editor.findChild<QColorWidget *>()->color().rgb(), border.color.rgb());
    // If a setter silences its controls by blocking signals, it must release them all again; one
    // left blocked would ignore the user from then on.
    for (QWidget *w : editor.findChildren<QWidget *>())
        QVERIFY(!w->signalsBlocked());
}

// ---------------------------------------------------------------- tool-box section

void tst_WidgetKit::toolBoxSection()
{
    QToolBoxWidget section(nullptr, 0);
    auto *content = section.findChild<QWidget *>("widgetContent");
    auto *button = section.findChild<QPushButton *>("closureButn");
    QVERIFY(content && button);
    // A new section is collapsed until it is told otherwise. isVisible() is also false for
    // children of a hidden window, so the content check has to wait until the section is shown.
    QVERIFY(!section.isExpanded());
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    QVERIFY(!content->isVisible());

    // The last argument opens the section, and this works without any content widget.
    section.setContent("Layer", nullptr, true);
    QVERIFY(section.isExpanded());
    QVERIFY(content->isVisible());
    QCOMPARE(section.title(), QString("Layer"));

    QLabel *title = nullptr;
    for (QLabel *l : button->findChildren<QLabel *>())
        if (l->text() == "Layer")
            title = l;
    QVERIFY(title);
    // Plants a style on the title so that the click has something to clear; an empty style sheet
    // afterwards shows that the click handler resets it.
    title->setStyleSheet("color:red");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!section.isExpanded());
    QVERIFY(!content->isVisible());
    QCOMPARE(title->styleSheet(), QString());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(section.isExpanded());
    QVERIFY(content->isVisible());

    // The triangle icon is loaded (scaled to 9 px at ratio 1).
    QLabel *icon = nullptr;
    // The button holds the title and the icon as labels, so the label that is not the title must
    // be the icon.
    for (QLabel *l : button->findChildren<QLabel *>())
        if (l != title)
            icon = l;
    QVERIFY(icon);
    QCOMPARE(icon->size(), QSize(9, 9));
    QCOMPARE(icon->pixmap().width(), 9);
}

void tst_WidgetKit::toolBoxIndent_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("contentLeft");
    QTest::addColumn<int>("iconLeft");
    QTest::newRow("flush") << 0 << 0 << 2;
    // One level of indent moves the content from 0 to 6 px and the icon from 2 to 10 px, so the
    // two do not shift by the same amount.
    QTest::newRow("indented") << 1 << 6 << 10;
}

void tst_WidgetKit::toolBoxIndent()
{
    QFETCH(int, indent);
    QFETCH(int, contentLeft);
    QFETCH(int, iconLeft);
    QToolBoxWidget section(nullptr, indent);
    auto *page = new QLabel("content");
    section.setContent("Title", page, true);
    section.resize(300, 120);
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    QCOMPARE(page->x(), contentLeft);
    auto *button = section.findChild<QPushButton *>("closureButn");
    // Begins beyond the 300 px width of the section, so the first label found always replaces it.
    // The smallest x belongs to the leftmost label, which is the icon.
    int left = 1000;
    for (QLabel *l : button->findChildren<QLabel *>())
        left = qMin(left, l->x());
    QCOMPARE(left, iconLeft);
}

// Supplies a main() that creates the QApplication which widgets need before they can be
// constructed. The moc output has to be included after it because the Q_OBJECT classes are
// declared in a source file and not in a header.
QTEST_MAIN(tst_WidgetKit)
#include "tst_widgetkit.moc"
