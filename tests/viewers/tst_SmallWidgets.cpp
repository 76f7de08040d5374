/*
 * Exercises four small controls: a sliding switch, a wrapping check box, an arrow popup and a
 * colour picker item. Input is synthetic, sent to the widget or through the graphics scene, and
 * animations are awaited by polling with a time limit. The popup is reached through static
 * functions and outlives a single call, so it is closed after every test. Picker items belong to
 * the scene they are added to, which is why they are created with new and not deleted here.
 */
#include "tests/common/TestSuite.h"

#include "viewers/ArrowPopupWidget.h"
#include "viewers/CColorPickerItem.h"
#include "viewers/CheckBoxWordWrap.h"
#include "viewers/IQSwitchButton.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// Sends a left press straight to the item, without a view or hit testing, so points in the item's
// margins can be pressed as well. The item must already be in the scene, or sendEvent refuses to
// deliver.
void press(QGraphicsScene &scene, CColorPickerItem &item, const QPointF &pos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setPos(pos);
    event.setScenePos(item.mapToScene(pos));
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    scene.sendEvent(&item, &event);
}

// Looks for nan and infinity in the components, which a division by a zero extent in the picker
// could leave behind.
bool finite(const QColor &c)
{
    float h = 0, s = 0, v = 0;
    c.getHsvF(&h, &s, &v);
    return c.isValid() && std::isfinite(c.redF()) && std::isfinite(c.greenF()) && std::isfinite(c.blueF())
        && std::isfinite(s) && std::isfinite(v);
}

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function, also after a failed one, so no popup leaks
    // into the next test.
    void cleanup()
    {
        ArrowPopupWidget::closePopup();
    }

    void switchSlidesItsKnob()
    {
        IQSwitchButton button;
        button.resize(60, 20);
        button.setAnimation(true);
        QSignalSpy changed(&button, &IQSwitchButton::stateChanged);
        button.setChecked(true); // shows the state only: no signal, the knob stays
        QVERIFY(button.isChecked());
        QCOMPARE(button.getStartX(), 0);
        QCOMPARE(changed.count(), 0);
        // Back to off, so that the click below switches on.
        button.setChecked(false);

        QList<int> positions;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] { positions << button.getStartX(); });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toBool(), true);
        // Step and end are fixed as soon as the click is handled, before the knob has moved. The
        // end is 60 - 20 = 40. Since 6 does not divide 40, the last move is shorter, from 36 to
        // 40, which is why the loop below also accepts 40.
        QCOMPARE(button.getStep(), 6);
        QCOMPARE(button.getEndX(), 40);
        // Samples the knob while the polling below runs the event loop.
        probe.start(5);
        QTRY_COMPARE_WITH_TIMEOUT(button.getStartX(), 40, 3000);
        // Every position on the way is a whole number of steps (or the end).
        for (int x : std::as_const(positions))
            QVERIFY2(x % 6 == 0 || x == 40, qPrintable(QString::number(x)));

        // Without animation the knob jumps back.
        button.setAnimation(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!button.isChecked());
        // Checked without running the event loop, so the jump has to happen within the click.
        QCOMPARE(button.getStartX(), 0);
    }

    void wordWrapCheckBoxTogglesFromItsText()
    {
        CheckBoxWordWrap box(QStringLiteral("A long explanation that wraps over more than one line of the panel"));
        box.resize(120, 80);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(!box.isChecked());
        // The click goes to the label, not the box, so the label has to pass it on.
        QTest::mouseClick(box.label(), Qt::LeftButton);
        QVERIFY(box.isChecked());
        QVERIFY(box.wordWrap());
        // Reads the text by property name; without such a property the result would be an empty
        // string.
        QCOMPARE(box.property("text").toString(), box.label()->text());
        // A hint taller than one line of the font shows that the wrapped text is taken into
        // account.
        QVERIFY(box.sizeHint().height() > box.label()->fontMetrics().height());
    }

    void popupNeedsATextAndFindsItsSide()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // With neither title nor text no popup appears at all.
        ArrowPopupWidget::showPopup(QIcon(), QString(), QString(), screen.center());
        QVERIFY(!ArrowPopupWidget::isPopupShown());

        ArrowPopupWidget::showPopup(QIcon(), QString(), QStringLiteral("Only a text"), screen.center());
        QVERIFY(ArrowPopupWidget::isPopupShown());
        ArrowPopupWidget *popup = ArrowPopupWidget::currentPopup();
        QVERIFY(!popup->isTitleShown());
        QVERIFY(popup->opensBelow());
        QVERIFY(popup->arrowOnLeft());
        // Opening below puts the popup's top edge at the requested height.
        QCOMPARE(popup->pos().y(), screen.center().y());

        // Near the bottom right corner: above the point, arrow at the right end.
        const QPoint corner = screen.bottomRight() - QPoint(5, 5);
        // Moves the existing popup, so the pointer fetched above stays valid. Five pixels from the
        // corner there is no room below or to the right, and both sides flip: the bottom edge now
        // meets the point.
        ArrowPopupWidget::movePopup(corner);
        QVERIFY(!popup->opensBelow());
        QVERIFY(!popup->arrowOnLeft());
        QCOMPARE(popup->pos().y() + popup->height(), corner.y());
        QVERIFY(popup->geometry().right() <= screen.right());
    }

    void popupDestructorClearsOnlyItsOwnEntry()
    {
        const QPoint at = QGuiApplication::primaryScreen()->geometry().center();
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("First"), QStringLiteral("one"), at, 0);
        QPointer<ArrowPopupWidget> first = ArrowPopupWidget::currentPopup();
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Second"), QStringLiteral("two"), at, 0, true, false);
        ArrowPopupWidget *second = ArrowPopupWidget::currentPopup();
        // Requires both popups to exist at once; otherwise the deletion below would prove nothing.
        QVERIFY(first && second && first != second);
        // The first popup is no longer the current one, so its destructor must leave the static
        // entry alone, which by now points to the second.
        delete first.data();
        QCOMPARE(ArrowPopupWidget::currentPopup(), second);
        ArrowPopupWidget::closePopup();
        QVERIFY(!ArrowPopupWidget::isPopupShown());
    }

    void popupTimesOut()
    {
        const QPoint at = QGuiApplication::primaryScreen()->geometry().center();
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QStringLiteral("text"), at);
        // -1 stands for no running timer.
        QVERIFY(ArrowPopupWidget::currentPopup()->timerId() != -1); // 10 s by default
        ArrowPopupWidget::showPopup(QIcon(), QStringLiteral("Title"), QStringLiteral("text"), at, 50);
        QPointer<ArrowPopupWidget> popup = ArrowPopupWidget::currentPopup();
        QVERIFY(popup->isTitleShown());
        // The QPointer becomes null only when the object is destroyed, so this asks for more than
        // a hidden popup.
        QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 3000);
        QVERIFY(!ArrowPopupWidget::isPopupShown());
    }

    void colourPickerRects()
    {
        QGraphicsScene scene;
        auto &item = *new CColorPickerItem(200, 150);
        scene.addItem(&item);
        // Both corners are inclusive. Across, 8 + 160 + 8 + 16 + 8 makes 200: margin, square, gap,
        // bar, margin. Down, 8 + 134 + 8 makes 150.
        QCOMPARE(item.squareRect(), QRect(QPoint(8, 8), QPoint(167, 141)));
        QCOMPARE(item.barRect(), QRect(QPoint(176, 8), QPoint(191, 141)));
        QSignalSpy changed(&item, &CColorPickerItem::colorChanged);
        press(scene, item, QPointF(8, 8));
        float h = -1, s = -1, v = -1;
        item.color().getHsvF(&h, &s, &v);
        QCOMPARE(s, 1.0f);
        QVERIFY(h <= 0.0f); // hue 0 (red); achromatic colours would report -1
        press(scene, item, QPointF(60, 50));
        // Two presses but one signal: the press at the corner did not change the colour.
        QCOMPARE(changed.count(), 1);
        press(scene, item, QPointF(60, 50));
        QCOMPARE(changed.count(), 1); // the same point again changes nothing
        // The last row of the bar is value 0, which is black.
        press(scene, item, QPointF(180, 141));
        QCOMPARE(item.color().valueF(), 0.0f);
        // A grey has no hue of its own: the item takes hue 0 and keeps giving real colours.
        item.setColor(QColor(128, 128, 128));
        QCOMPARE(item.color().name(), QStringLiteral("#808080"));
        press(scene, item, QPointF(180, 20));
        QVERIFY(finite(item.color()));
    }

    // The sizes leave next to nothing once the margins are taken off. If these stay as in the 200
    // x 150 item, a width of 40 leaves 40 - 40 = 0 columns for the square, and a height of 17
    // leaves 17 - 16 = 1 row, where dividing by the height less one would divide by zero. 8 x 8 is
    // smaller than the margins themselves.
    void smallColourPickersGiveRealColours_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("17 x 17") << QSize(17, 17);
        QTest::newRow("40 x 17") << QSize(40, 17);
        QTest::newRow("50 x 18") << QSize(50, 18);
        QTest::newRow("8 x 8") << QSize(8, 8);
    }

    void smallColourPickersGiveRealColours()
    {
        QFETCH(QSize, size);
        QGraphicsScene scene;
        auto &item = *new CColorPickerItem(size.width(), size.height());
        scene.addItem(&item);
        QSignalSpy changed(&item, &CColorPickerItem::colorChanged);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Presses every pixel of the item, margins included.
                press(scene, item, QPointF(x, y));
                QVERIFY2(finite(item.color()), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            }
        }
        // Also checks the colours that were sent out, since a listener sees those and not the
        // final state.
        for (const QList<QVariant> &signal : std::as_const(changed))
            QVERIFY(finite(signal.at(0).value<QColor>()));
        // Painting a picker that small draws without trouble.
        QImage canvas(size, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        scene.render(&painter);
    }

    void animatedPickerGrowsOnHover()
    {
        QGraphicsScene scene;
        auto &item = *new CColorPickerItem(200, 150);
        scene.addItem(&item);
        item.setAnimated(true);
        QCOMPARE(item.growth(), 0.0);
        // Measured in scene coordinates, which include the item's transform: 200 / 5 = 40.
        QCOMPARE(item.sceneBoundingRect().width(), 40.0); // a fifth of its size at rest
        // The hover events are sent by hand because no view is there to produce them from a
        // pointer.
        QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
        scene.sendEvent(&item, &enter);
        QTRY_COMPARE_WITH_TIMEOUT(item.growth(), 1.0, 2000);
        QVERIFY(item.sceneBoundingRect().width() > 150); // full size, leaning a little
        QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
        scene.sendEvent(&item, &leave);
        QTRY_COMPARE_WITH_TIMEOUT(item.growth(), 0.0, 2000);
        item.setAnimated(false);
        // Switching the animation off goes to full size at once, with no event loop in between,
        // and drops the transform.
        QCOMPARE(item.growth(), 1.0);
        QVERIFY(item.transform().isIdentity());
    }
};

VG_AREA_TEST(TestSmallWidgets)
#include "tst_SmallWidgets.moc"
