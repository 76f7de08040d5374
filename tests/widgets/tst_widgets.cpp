/*
 * Runs Qt Test cases against the floating widgets, toast, bubble popup, zoom indicator, waiting
 * dialog and busy indicator, checking geometry, timing, focus and event handling. Table-driven
 * cases take their inputs and expected values from a matching _data slot, one run per row. Each
 * test builds its own widgets on the stack, so no state passes from one to the next. Cases that
 * depend on real events wait for the window to be exposed or active first, then poll for results
 * that arrive later. Expected coordinates are worked out by hand from the sizes set in the test.
 */
#include <QtTest>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "widgets/FloatingWidget.h"
#include "widgets/FloatingWidgetContainer.h"
#include "widgets/OverlayWidget.h"
#include "widgets/QBusyIndicator.h"
#include "widgets/QToast.h"
#include "widgets/QWaitingDialog.h"
#include "widgets/TrianglePopupWidget.h"
#include "widgets/ZoomIndicator.h"
#include "widgets/ZoomIndicatorOverlay.h"

namespace {

// An overlay with a fixed size hint, so its anchored place is easy to predict.
class FixedOverlay : public OverlayWidget
{
public:
    using OverlayWidget::OverlayWidget;
    // The expected rectangles in overlayAnchors and overlayFollowsContainer are worked out from
    // this size, so changing it means recalculating both.
    QSize sizeHint() const override { return QSize(100, 40); }
};

// Records whether a press reached it.
class PressTarget : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    // The base handler is not called, so the event stays accepted and a press counted here does
    // not travel on to the parent.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Looks at direct children only, so a toast nested deeper in the window is not found. Gives null
// when there is none, which the callers check before using it.
QToast *findToast(QWidget *parent)
{
    return parent->findChild<QToast *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// Qt Test calls the private slots in declaration order. A slot ending in _data is not a test
// itself: it fills the table for the slot with the same name before the suffix, so the two names
// must stay in step.
class tst_Widgets : public QObject
{
    Q_OBJECT
private slots:
    void toastIsCentredAndGoesAway();
    void toastWrapsLongText();
    void toastRelativePosition_data();
    void toastRelativePosition();
    void overlayAnchors_data();
    void overlayAnchors();
    void overlayFollowsContainer();
    void floatingWidgetSwallowsClicks();
    void floatingWidgetFocus();
    void zoomText_data();
    void zoomText();
    void zoomIndicatorTiming();
    void zoomOverlayLetsClicksThrough();
    void bubbleGeometry_data();
    void bubbleGeometry();
    void bubbleMargins();
    void waitingDialogIgnoresEscape();
    void busyIndicatorCapsules_data();
    void busyIndicatorCapsules();
    void busyIndicatorPaintingAndDelay();
};

void tst_Widgets::toastIsCentredAndGoesAway()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    showToast(QStringLiteral("The current file cannot be opened."), 1000, 0.5, 0.5, &window);
    // QPointer turns null when the toast is destroyed, which lets the test watch for the deletion
    // without touching a dangling pointer.
    QPointer<QToast> toast = findToast(&window);
    QVERIFY(toast);
    QVERIFY(toast->isVisible());
    QVERIFY(!toast->isWindow());
    // The product is cut to int only after the subtraction, so an odd size rounds down: a 201 px
    // wide toast gives 400 - 100.5 = 299.5, hence x = 299.
    QCOMPARE(toast->pos(), QPoint(int(800 * 0.5 - toast->width() * 0.5),
                                  int(600 * 0.5 - toast->height() * 0.5)));
    auto *label = qobject_cast<QLabel *>(toast->contentWidget());
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->font().pixelSize(), 13);

    // Shown, fading out from 1000 ms for 1000 ms, then deleted: gone after about 2.2 s.
    QTest::qWait(1500);
    // At 1500 ms the toast is about halfway through its fade, so it must still exist.
    QVERIFY(toast);
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 2500);
}

void tst_Widgets::toastWrapsLongText()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString text = QStringLiteral("word ").repeated(60).trimmed();
    showToast(text, 1000, 0.5, 0.5, &window);
    QToast *toast = findToast(&window);
    QVERIFY(toast);
    // Kept inside the window over several lines rather than running past its edges.
    QVERIFY(toast->width() <= window.width());
    // More than two line heights can only come from text that wrapped.
    QVERIFY(toast->height() > 2 * QFontMetrics(toast->contentWidget()->font()).height());
    // Ends the toast at once instead of waiting for it to expire. Deleting a child also removes it
    // from its parent, so the window does not free it a second time.
    delete toast;
}

void tst_Widgets::toastRelativePosition_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("storedX");
    QTest::addColumn<double>("storedY");
    QTest::newRow("inside") << 0.25 << 0.75 << 0.25 << 0.75;
    // The two limits differ: a value above 1 is stored as 1, but a negative one is stored as -1,
    // which marks the position as unset rather than as the left or top edge.
    QTest::newRow("clamped") << 1.5 << -0.2 << 1.0 << -1.0;
    // 0 and 1 are valid and place the toast's centre on the window edge: x = 0 - 50 = -50 and y =
    // 300 - 10 = 290, so half of it hangs outside.
    QTest::newRow("edges") << 0.0 << 1.0 << 0.0 << 1.0;
}

void tst_Widgets::toastRelativePosition()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QWidget window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToast toast(&window);
    toast.resize(100, 20);
    // An arbitrary spot that none of the computed positions match, so a toast that was left alone
    // can be told from one that was placed.
    toast.move(7, 9);
    toast.setRelativePosition(x, y);
    QFETCH(double, storedX);
    QFETCH(double, storedY);
    QCOMPARE(toast.relativeX(), storedX);
    QCOMPARE(toast.relativeY(), storedY);
    toast.setDuration(0);
    toast.show();
    // One unset axis is enough to leave both coordinates alone: the "clamped" row has a usable x
    // of 1.0, yet x stays 7. For "inside" the toast goes to 400 * 0.25 - 50 = 50 and 300 * 0.75 -
    // 10 = 215.
    if (storedX == -1 || storedY == -1)
        QCOMPARE(toast.pos(), QPoint(7, 9)); // not placed by the toast
    else
        QCOMPARE(toast.pos(), QPoint(int(400 * storedX - 50), int(300 * storedY - 10)));
}

void tst_Widgets::overlayAnchors_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("expected");
    // Container 500 x 300, overlay 100 x 40, margins 5 / 35.
    QTest::newRow("left") << 0 << QPoint(5, 130);
    // The far sides subtract both overlay and margin: x = 500 - 100 - 5 = 395 here, and y = 300 -
    // 40 - 35 = 225 for the bottom rows. Centring ignores the margins: (500 - 100) / 2 = 200 and
    // (300 - 40) / 2 = 130.
    QTest::newRow("right") << 1 << QPoint(395, 130);
    QTest::newRow("bottom centre") << 2 << QPoint(200, 225);
    QTest::newRow("top centre") << 3 << QPoint(200, 35);
    QTest::newRow("top left") << 4 << QPoint(5, 35);
    QTest::newRow("top right") << 5 << QPoint(395, 35);
    QTest::newRow("bottom left") << 6 << QPoint(5, 225);
    QTest::newRow("bottom right") << 7 << QPoint(395, 225);
    QTest::newRow("centre") << 8 << QPoint(200, 130);
    // An unknown position falls back to the container's origin, and the overlay still gets its
    // hinted size.
    QTest::newRow("outside the table") << 9 << QPoint(0, 0);
}

void tst_Widgets::overlayAnchors()
{
    QFETCH(int, position);
    QFETCH(QPoint, expected);
    FloatingWidgetContainer container;
    container.resize(500, 300);
    // Declared after its parent so that it is destroyed first. In the opposite order the container
    // would delete a stack object.
    FixedOverlay overlay(&container);
    // The container is never shown here, so Qt holds back its resize event and the size has to be
    // handed over directly.
    overlay.setContainerSize(container.size());
    overlay.setPosition(position);
    QCOMPARE(overlay.geometry(), QRect(expected, QSize(100, 40)));
}

void tst_Widgets::overlayFollowsContainer()
{
    FloatingWidgetContainer container;
    container.resize(500, 300);
    FixedOverlay overlay(&container);
    overlay.setPosition(2);
    QVERIFY(overlay.isHidden()); // floating widgets start hidden
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    overlay.show();
    container.resize(640, 480);
    // Nothing calls setContainerSize in this test: the new size must reach the overlay through the
    // container's own resize, hence the polling. The overlay then sits at x = (640 - 100) / 2 =
    // 270 and y = 405.
    QTRY_COMPARE(overlay.containerSize(), QSize(640, 480));
    // Still centred and 35 px above the bottom edge.
    QCOMPARE(overlay.geometry(), QRect(QPoint(270, 480 - 40 - 35), QSize(100, 40)));
}

void tst_Widgets::floatingWidgetSwallowsClicks()
{
    FloatingWidgetContainer container;
    container.resize(300, 200);
    auto *below = new PressTarget(&container);
    below->setGeometry(0, 0, 300, 200);
    FixedOverlay overlay(&container);
    overlay.setContainerSize(container.size());
    overlay.setPosition(8);
    container.show();
    overlay.show();
    overlay.raise();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    QTest::mouseClick(&overlay, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(below->presses, 0);
    // The centred overlay covers x 100 to 199 and y 80 to 119, so this point lies clear of it. The
    // click also shows that the counter does react to a press.
    QTest::mouseClick(below, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(below->presses, 1);
}

void tst_Widgets::floatingWidgetFocus()
{
    FloatingWidgetContainer container;
    container.resize(300, 200);
    FixedOverlay overlay(&container);
    auto *edit = new QLineEdit(&overlay);
    // Focus set on the overlay is forwarded to the line edit, which is why the checks below look
    // at the edit and not at the overlay.
    overlay.setFocusProxy(edit);
    overlay.setAcceptsFocus(true);
    container.show();
    overlay.show();
    // Exposure is not enough here, since hasFocus() is only true inside the active window.
    QVERIFY(QTest::qWaitForWindowActive(&container));

    // Focus given to the container goes on to the floating child that takes it.
    container.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    // Hiding the widget that holds the focus hands it back to the container.
    overlay.hide();
    QTRY_VERIFY(container.hasFocus());
}

void tst_Widgets::zoomText_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.755") << 0.755 << QStringLiteral("76%");
    QTest::newRow("2") << 2.0 << QStringLiteral("200%");
    // 12.5 goes up to 13, where rounding half to even would give 12.
    QTest::newRow("half up") << 0.125 << QStringLiteral("13%");
    QTest::newRow("tiny") << 0.004 << QStringLiteral("0%");
}

void tst_Widgets::zoomText()
{
    QFETCH(double, zoom);
    QFETCH(QString, text);
    FloatingWidgetContainer container;
    container.resize(400, 300);
    ZoomIndicatorOverlay overlay(&container);
    overlay.setZoom(zoom);
    QCOMPARE(overlay.text(), text);
    // The label keeps at least this width even for a text as short as "0%".
    QVERIFY(overlay.findChild<QLabel *>()->width() >= 80);
    // Centred in the view.
    QVERIFY(qAbs(overlay.geometry().center().x() - 200) <= 1);
}

void tst_Widgets::zoomIndicatorTiming()
{
    FloatingWidgetContainer container;
    container.resize(400, 300);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    ZoomIndicator indicator(&container);
    // The overlay does not exist yet after construction; it is there once a zoom has been set and
    // shown.
    QVERIFY(!indicator.overlayWidget());
    indicator.setZoom(1.5);
    indicator.show(400);
    ZoomIndicatorOverlay *overlay = indicator.overlayWidget();
    QVERIFY(overlay);
    QCOMPARE(overlay->text(), QStringLiteral("150%"));
    QVERIFY(overlay->isVisible());

    QTest::qWait(200);
    // The second change comes while the first is still on display. The pointer fetched earlier is
    // read again afterwards, so the indicator has to update the same overlay rather than replace
    // it.
    indicator.setZoom(2.0);
    indicator.show(400);
    // Still there 300 ms after the second change (500 ms after the first)...
    QTest::qWait(300);
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->text(), QStringLiteral("200%"));
    // ...then fades out in 300 ms and hides.
    QTRY_VERIFY_WITH_TIMEOUT(overlay->isHidden(), 1500);
}

void tst_Widgets::zoomOverlayLetsClicksThrough()
{
    FloatingWidgetContainer container;
    ZoomIndicatorOverlay overlay(&container);
    // With this attribute Qt delivers mouse events to whatever lies under the widget, the opposite
    // of the plain overlay, which keeps its clicks.
    QVERIFY(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void tst_Widgets::bubbleGeometry_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    const QRect screen(0, 0, 1000, 800);
    // 100 x 50 body, 15 x 10 pointer; the screen area is 1000 wide.
    QTest::newRow("free") << QPoint(300, 300) << 250 << 349;
    // Pulled in to end at R - 10, then moved right so the pointer stays on the body.
    QTest::newRow("near right limit") << QPoint(997, 300) << 902 << 1001;
    // Moved to L + 10, then 12 px left of the anchor.
    QTest::newRow("near left edge") << QPoint(3, 300) << -9 << 90;
}

// Keeping the pointer on the body wins over staying on screen: the row near the right limit ends
// at 1001 although the last column is 999, and the one near the left edge starts at -9.
void tst_Widgets::bubbleGeometry()
{
    QFETCH(QPoint, anchor);
    QFETCH(int, left);
    QFETCH(int, right);
    const QRect r = TrianglePopupWidget::bubbleGeometry(anchor, QSize(100, 50), QSize(15, 10),
                                                        QRect(0, 0, 1000, 800));
    QCOMPARE(r.left(), left);
    QCOMPARE(r.right(), right);
    // The rectangle holds body and pointer together, 50 + 10 = 60 px high, and ends one pixel
    // above the anchor. For y = 300 it spans 240 to 299.
    QCOMPARE(r.top(), anchor.y() - 10 - 50);
    QCOMPARE(r.bottom(), anchor.y() - 1);
}

void tst_Widgets::bubbleMargins()
{
    TrianglePopupWidget bubble(QPoint(300, 300), QSize(100, 50), QRect(0, 0, 1000, 800));
    QCOMPARE(bubble.geometry(), QRect(QPoint(250, 240), QPoint(349, 299)));
    // Set before any layout exists, these margins are not carried over: the layout made by
    // addWidget starts with 10, 10, 10, 20. The same call made later does take effect. In both
    // cases the bottom is 10 px larger than the other sides, matching the pointer's height.
    bubble.setContentsMargins(4, 4, 4, 4);
    QVERIFY(!bubble.contentLayout());
    bubble.addWidget(new QLabel(QStringLiteral("hint")));
    QCOMPARE(bubble.contentLayout()->contentsMargins(), QMargins(10, 10, 10, 20));
    bubble.setContentsMargins(4, 4, 4, 4);
    QCOMPARE(bubble.contentLayout()->contentsMargins(), QMargins(4, 4, 4, 14));
}

void tst_Widgets::waitingDialogIgnoresEscape()
{
    QWaitingDialog dialog;
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.indicator()->isAnimated());
    QCOMPARE(dialog.indicator()->color(), QColor(Qt::white));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // QDialog by default rejects and hides on Escape. Visibility is the telling check, because
    // result() is 0 for a rejected dialog too.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void tst_Widgets::busyIndicatorCapsules_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("radius");
    // Height is outer minus inner, 39 - 15 = 24, and radius is half the width rounded down, 5 / 2
    // = 2. The small indicator has relatively thicker capsules: 2 of 6 against 5 of 24.
    QTest::newRow("80") << 80 << 39 << 15 << 24 << 5 << 2;
    QTest::newRow("20") << 20 << 9 << 3 << 6 << 2 << 1;
}

void tst_Widgets::busyIndicatorCapsules()
{
    QFETCH(int, side);
    const QBusyIndicator::Capsules c = QBusyIndicator::capsulesFor(side);
    QTEST(c.outer, "outer");
    QTEST(c.inner, "inner");
    QTEST(c.height, "height");
    QTEST(c.width, "width");
    QTEST(c.radius, "radius");
}

void tst_Widgets::busyIndicatorPaintingAndDelay()
{
    QBusyIndicator indicator;
    indicator.resize(80, 80);
    indicator.setColor(Qt::red);
    // Counts the pixels the indicator paints on a transparent image. Passing only DrawChildren
    // leaves out the window background, which would otherwise be counted as painted.
    auto render = [&indicator] {
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        indicator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0;
        return painted;
    };
    QCOMPARE(render(), 0); // stopped and not displayed when stopped
    indicator.setDisplayedWhenStopped(true);
    QVERIFY(render() > 0);

    indicator.setAnimationDelay(100);
    // Setting a delay on a stopped indicator must not start it.
    QVERIFY(!indicator.isAnimated());
    QCOMPARE(indicator.animationDelay(), 100);
    indicator.startAnimation();
    QVERIFY(indicator.isAnimated());
    // The angle leaves 0 only when the timer fires, so it is polled, with room for several 100 ms
    // steps. It moves in steps of 30 degrees, twelve to a full turn.
    QTRY_VERIFY_WITH_TIMEOUT(indicator.angle() != 0, 1000);
    QVERIFY(indicator.angle() % 30 == 0);
    indicator.stopAnimation();
    QVERIFY(!indicator.isAnimated());
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_Widgets)
#include "tst_widgets.moc"
