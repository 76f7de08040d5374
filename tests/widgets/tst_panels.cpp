/*
 * Tests the side panels' controls, both alone and bound to an object's properties. A binding first
 * copies the property into the control, then writes user changes to the property, and follows the
 * property's notify signal without emitting or writing back. To catch such echoes, the target
 * objects count setter calls and signal spies count the controls' reports. Mouse input is sent
 * straight to the widgets, so coordinates in the tests are widget pixels. Values that are animated
 * are polled, the others are compared at once. Each test builds its own objects, and several
 * delete them in a chosen order to check that control and target can outlive each other.
 */
#include <QtTest>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include "canvas/AbstractContent.h"
#include "canvas/FrameFactory.h"
#include "widgets/AnimationTrimWidget.h"
#include "widgets/ColorBorderWidget.h"
#include "widgets/ContentProperties.h"
#include "widgets/VideoTrimWidget.h"
#include "widgets/FinetuneWidget.h"
#include "widgets/FrameWidget.h"
#include "widgets/PE_AbstractButton.h"
#include "widgets/PE_ColorSelectionButton.h"
#include "widgets/PE_ComboBox.h"
#include "widgets/PE_DoubleSlider.h"
#include "widgets/PE_PaneWidget.h"
#include "widgets/PaneWidget.h"
#include "widgets/PictureProperties.h"
#include "widgets/PixmapButton.h"
#include "widgets/QColorWidget.h"
#include "widgets/QContinuesSlider.h"
#include "widgets/QDoubleSlider.h"
#include "widgets/QPopupColorWidget.h"
#include "widgets/QToolBoxWidget.h"
#include "widgets/SelectionProperties.h"
#include "widgets/TextProperties.h"

// An object with one property of every kind a binding serves; every setter call is counted,
// also one that changes nothing, so a value written back shows.
class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    Q_PROPERTY(QPointF point READ point WRITE setPoint NOTIFY pointChanged)
    Q_PROPERTY(double quiet READ quiet WRITE setQuiet)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    // Public so that a test can zero it after its own setup calls.
    int writes = 0;

    double ratio() const { return m_ratio; }
    // An unchanged value counts as a write but sends no signal. Writing 0.25 at the start raises
    // the counter to 1 and stays silent, so an echo shows in the counter alone.
    void setRatio(double v) { ++writes; if (v != m_ratio) { m_ratio = v; emit ratioChanged(); } }
    int count() const { return m_count; }
    void setCount(int v) { ++writes; if (v != m_count) { m_count = v; emit countChanged(); } }
    bool on() const { return m_on; }
    // This notify signal carries the new value while the others carry none, so a binding has to
    // cope with both forms.
    void setOn(bool v) { ++writes; if (v != m_on) { m_on = v; emit onChanged(v); } }
    QColor tint() const { return m_tint; }
    void setTint(const QColor &v) { ++writes; if (v != m_tint) { m_tint = v; emit tintChanged(); } }
    QPointF point() const { return m_point; }
    void setPoint(const QPointF &v) { ++writes; if (v != m_point) { m_point = v; emit pointChanged(); } }
    double quiet() const { return m_quiet; }
    // The property has no notify signal, so nobody hears of a change made through this setter.
    void setQuiet(double v) { ++writes; m_quiet = v; }
    QString name() const { return m_name; }
    // Notifies even for an unchanged name. The tests use it as a property whose type the slider
    // binding does not serve.
    void setName(const QString &v) { ++writes; m_name = v; emit nameChanged(); }

signals:
    void ratioChanged();
    void countChanged();
    void onChanged(bool on);
    void tintChanged();
    void pointChanged();
    void nameChanged();

private:
    // Starting values differ from what a fresh control would be likely to show, so the first copy
    // from target to control can be seen.
    double m_ratio = 0.25;
    int m_count = 3;
    bool m_on = false;
    QColor m_tint = Qt::green;
    QPointF m_point;
    double m_quiet = 0.5;
    QString m_name;
};

// A content item of the canvas with the text's curve-editing switch.
class TestContent : public AbstractContent
{
    Q_OBJECT
    Q_PROPERTY(bool shapeEditing READ shapeEditing WRITE setShapeEditing NOTIFY notifyShapeEditing)

public:
    explicit TestContent(QGraphicsScene *scene)
        : AbstractContent(scene, false, false, 0)
    {
    }
    QString contentName() const override { return "Test"; }
    // Draws nothing: the panels are tested on the content's properties, not on its picture.
    void drawContent(QPainter *, const QRect &, Qt::AspectRatioMode) override {}

    int shapeEditingWrites = 0;
    bool shapeEditing() const { return m_editing; }
    void setShapeEditing(bool on)
    {
        // Counted before the comparison, so a redundant write from a button is noticed even though
        // it changes nothing.
        ++shapeEditingWrites;
        if (on == m_editing)
            return;
        m_editing = on;
        emit notifyShapeEditing(on);
    }

signals:
    void notifyShapeEditing(bool on);

private:
    bool m_editing = false;
};

#if !__has_include("canvas/PictureContent.h")
// Stands in for the picture item until the canvas has one: the selection panel knows
// pictures by their class name.
class PictureContent : public TestContent
{
    Q_OBJECT
public:
    using TestContent::TestContent;
};
#define VG_TEST_PICTURE_DOUBLE 1
#endif

namespace {

// The event is delivered before this returns, so it can live on the stack and its effects can be
// checked on the next line. The global position is derived from the local one to keep the two
// consistent.
void sendMouse(QWidget *w, QEvent::Type type, const QPointF &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void click(QWidget *w, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, button, button);
    // A release reports no buttons held, because the held buttons describe the state after the
    // event.
    sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// Hidden windows are searched too, so a pop-up that was closed but kept is still found. With
// several, the first one in Qt's list wins; with none the result is null.
QPopupColorWidget *findPopup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<QPopupColorWidget *>(w))
            return popup;
    return nullptr;
}

// The Layer page wired to a content as the content items do it.
ContentProperties *layerPanel(AbstractContent *content)
{
    // The panel has no parent, so the caller must delete it. The content stays with the caller as
    // well, and either may go first.
    auto *panel = new ContentProperties(nullptr);
    panel->titleLabel->setText("Picture");
    auto *layer = new QToolBoxWidget(nullptr, 0);
    layer->setContent("Layer", panel->contentWidget, true);
    panel->scrollLayout->addWidget(layer);
    // The range comes before the binding, because creating the binding already puts the content's
    // value into the slider.
    panel->cOpacity->setRange(0, 1);
    // Filled by hand, because the binding shows the first value without a signal and the label
    // listens to that signal.
    panel->opacityValueLabel->setText(QString::number(int(content->contentOpacity() * 255)));
    new PE_DoubleSlider(panel->cOpacity, content, "contentOpacity", panel);
    // The label is also the context object, so the connection ends when the label is destroyed and
    // the captured pointer is not used afterwards. An opacity of 0.5 is 127.5 and shows as 127.
    QObject::connect(panel->cOpacity, qOverload<double>(&QDoubleSlider::valueChanged),
                     panel->opacityValueLabel,
                     [label = panel->opacityValueLabel](double x) {
                         label->setText(QString::number(int(x * 255)));
                     });
    // Spans -70 to 70 on both axes, with zero in the middle of the pad.
    panel->cPerspWidget->setRange(QRectF(-70, -70, 140, 140));
    new PE_PaneWidget(panel->cPerspWidget, content, "perspective", panel);
    panel->restoreButn->setFixedSize(16, 16);
    // Resets the content, not the pad; the pad returns to the middle through the property's
    // notification. Signal and slot are given as text, so a wrong name would show up only at run
    // time.
    QObject::connect(panel->restoreButn, SIGNAL(clicked()), content, SLOT(slotClearPerspective()));
    panel->shadowColorButn->setFixedSize(16, 16);
    new PE_ColorSelectionButton(panel->shadowColorButn, content, "shadowColor", panel);
    auto *shape = new QToolBoxWidget(nullptr, 0);
    shape->setContent("Shape", new FrameWidget(nullptr), true);
    panel->scrollLayout->addWidget(shape);
    return panel;
}

} // namespace

class tst_Panels : public QObject
{
    Q_OBJECT
private slots:
    void sliderBinding_data();
    void sliderBinding();
    void buttonBinding_data();
    void buttonBinding();
    void colorBinding();
    void paneAndComboDoNotEcho();
    void bindingWithoutTarget_data();
    void bindingWithoutTarget();
    void bindingWithoutNotify();

    void layerPanelFollowsContent();
    void layerPanelPerspective();
    void curveSection();
    void selectionCount_data();
    void selectionCount();
    void panelScreenshot();

    void finetuneRows_data();
    void finetuneRows();
    void finetuneDrag_data();
    void finetuneDrag();
    void finetuneSilent();

    void shapeGrid();
    void shapeChoice_data();
    void shapeChoice();
    void shapeSettersAreQuiet();
    void shapeColorPopup();

    void paneBasics();
    void paneMouse();
};

// ---------------------------------------------------------------- bindings

void tst_Panels::sliderBinding_data()
{
    // Per row: the property, the value the slider must take over, the value the user moves it to,
    // and what the property then holds.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("moved");
    QTest::addColumn<double>("written");
    QTest::newRow("double") << QByteArray("ratio") << 0.25 << 0.5 << 0.5;
    // Whole-number properties drop the fraction towards zero: 2.9 becomes 2 here and -2.9 becomes
    // -2 below, where rounding would give 3 and -3.
    QTest::newRow("int up") << QByteArray("count") << 3.0 << 2.9 << 2.0;
    QTest::newRow("int down") << QByteArray("count") << 3.0 << -2.9 << -2.0;
}

void tst_Panels::sliderBinding()
{
    QFETCH(QByteArray, property);
    QFETCH(double, shown);
    QFETCH(double, moved);
    QFETCH(double, written);
    Target target;
    QWidget panel;
    auto *slider = new QDoubleSlider(&panel);
    // Wide enough for the values of all rows, including -2.9 and the 7 set at the end.
    slider->setRange(-10, 10);
    // Created before the binding, so a signal sent while the first value is copied in would be
    // recorded.
    QSignalSpy changed(slider, qOverload<double>(&QDoubleSlider::valueChanged));
    new PE_DoubleSlider(slider, &target, property.constData(), &panel);
    QCOMPARE(slider->value(), shown);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(target.writes, 0);

    slider->setValue(moved, false); // as a click would
    QCOMPARE(target.property(property).toDouble(), written);
    // A binding that mutes the slider during an update has to unmute it again, or later moves by
    // the user would go unheard.
    QVERIFY(!slider->signalsBlocked());

    // A change made elsewhere moves the slider without a signal and is not written back.
    changed.clear();
    const int writes = target.writes;
    target.setProperty(property, 7);
    QCOMPARE(slider->value(), 7.0);
    QCOMPARE(changed.count(), 0);
    // The one extra write is the test's own; a second would be the slider writing the value back.
    QCOMPARE(target.writes, writes + 1);
}

void tst_Panels::buttonBinding_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("checkedValue");
    QTest::newRow("bool") << QByteArray("on") << QVariant(true);
    // A checked button is stored as 1 in a number property, an unchecked one as 0.
    QTest::newRow("int") << QByteArray("count") << QVariant(1);
}

void tst_Panels::buttonBinding()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, checkedValue);
    Target target;
    // The target starts with a count of 3, and the test needs an unchecked button. The setup write
    // is then taken off the counter.
    target.setCount(0);
    target.writes = 0;
    QWidget panel;
    auto *button = new QPushButton(&panel);
    button->setCheckable(true);
    new PE_AbstractButton(button, &target, property.constData(), &panel);
    QVERIFY(!button->isChecked());
    button->toggle();
    QCOMPARE(target.property(property), checkedValue);
    QCOMPARE(target.writes, 1);

    QSignalSpy toggled(button, &QAbstractButton::toggled);
    // For the number property, false is converted to 0, so the same call serves both rows.
    target.setProperty(property, false);
    QVERIFY(!button->isChecked());
    QCOMPARE(toggled.count(), 0);
    // One write from the button and one from the test itself.
    QCOMPARE(target.writes, 2);
}

void tst_Panels::colorBinding()
{
    Target target;
    QWidget panel;
    auto *swatch = new QColorSelectorButton(&panel);
    QSignalSpy changed(swatch, &QColorSelectorButton::colorChanged);
    new PE_ColorSelectionButton(swatch, &target, "tint", &panel);
    QCOMPARE(swatch->color(), QColor(Qt::green));
    QCOMPARE(changed.count(), 0);
    swatch->setColor(Qt::red, false);
    QCOMPARE(target.tint(), QColor(Qt::red));
    target.setTint(Qt::blue);
    QCOMPARE(swatch->color(), QColor(Qt::blue));
    // The single signal belongs to the red set through the button. The green at the start and the
    // blue from the target arrived silently.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(target.writes, 2);
}

void tst_Panels::paneAndComboDoNotEcho()
{
    // Shown values stay in the control: nothing goes back to the target.
    Target target;
    QWidget panel;
    auto *pad = new PaneWidget(&panel);
    pad->setRange(QRectF(-70, -70, 140, 140));
    new PE_PaneWidget(pad, &target, "point", &panel);
    auto *combo = new QComboBox(&panel);
    // Four entries, so that the target's initial count of 3 is a valid index.
    combo->addItems({"a", "b", "c", "d"});
    new PE_ComboBox(combo, &target, "count", &panel);
    QCOMPARE(combo->currentIndex(), 3);
    QCOMPARE(target.writes, 0);

    target.setPoint(QPointF(5, -5));
    QCOMPARE(pad->value(), QPointF(5, -5));
    target.setCount(1);
    QCOMPARE(combo->currentIndex(), 1);
    // Both writes are the test's own calls above; the pad and the combo box added none while
    // following them.
    QCOMPARE(target.writes, 2);

    pad->setValue(QPointF(10, 10));
    QCOMPARE(target.point(), QPointF(10, 10));
    combo->setCurrentIndex(2);
    QCOMPARE(target.count(), 2);
    // Now the controls were moved, and each change reached the target exactly once: 2 + 2.
    QCOMPARE(target.writes, 4);
}

void tst_Panels::bindingWithoutTarget_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("deleteTarget");
    // The first three rows name something the slider cannot be bound to: a property that does not
    // exist, one that was only added at run time, and one holding text. The last row binds
    // properly and then loses its target.
    QTest::newRow("misspelt") << QByteArray("ratoi") << false;
    QTest::newRow("dynamic only") << QByteArray("extra") << false;
    QTest::newRow("type not served") << QByteArray("name") << false;
    QTest::newRow("target deleted") << QByteArray("ratio") << true;
}

void tst_Panels::bindingWithoutTarget()
{
    QFETCH(QByteArray, property);
    QFETCH(bool, deleteTarget);
    auto *target = new Target;
    // Not a declared property, so Qt creates it on this one object, without a setter or a notify
    // signal.
    target->setProperty("extra", 0.9);
    target->writes = 0;
    QWidget panel;
    auto *slider = new QDoubleSlider(&panel);
    slider->setRange(0, 1);
    // A known value set silently; if it is still there after binding, the unusable property was
    // not read.
    slider->setValue(0.1, true);
    new PE_DoubleSlider(slider, target, property.constData(), &panel);
    if (deleteTarget) {
        // Confirms that the binding worked before its target goes away, otherwise the rest of this
        // branch would prove nothing.
        QCOMPARE(slider->value(), 0.25);
        delete target;
        target = nullptr;
        // The slider still reports the change and the binding must not reach for the deleted
        // object. The slider itself keeps working.
        slider->setValue(0.7, false);
        QCOMPARE(slider->value(), 0.7);
        return;
    }
    QCOMPARE(slider->value(), 0.1);
    slider->setValue(0.7, false);
    // The counter covers all setters, so a write that landed on another property would show as
    // well.
    QCOMPARE(target->writes, 0);
    QCOMPARE(target->ratio(), 0.25);
    delete target;
}

// Without a notify signal the binding still copies the first value in and writes user changes out,
// but a later change in the target leaves the slider where it was.
void tst_Panels::bindingWithoutNotify()
{
    Target target;
    QWidget panel;
    auto *slider = new QDoubleSlider(&panel);
    slider->setRange(0, 1);
    new PE_DoubleSlider(slider, &target, "quiet", &panel);
    QCOMPARE(slider->value(), 0.5);
    slider->setValue(0.75, false);
    QCOMPARE(target.quiet(), 0.75);
    target.setQuiet(0.1);
    QCOMPARE(slider->value(), 0.75);
}

// ---------------------------------------------------------------- panels on a content item

void tst_Panels::layerPanelFollowsContent()
{
    // The scene is declared first and so is destroyed last, after the panel.
    QGraphicsScene scene;
    auto *content = new TestContent(&scene);
    std::unique_ptr<ContentProperties> panel(layerPanel(content));
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCOMPARE(panel->cOpacity->value(), 1.0);
    QCOMPARE(panel->opacityValueLabel->text(), QString("255"));
    QCOMPARE(panel->shadowColorButn->color(), QColor(Qt::black));

    // Moving the control writes the property.
    QSignalSpy opacityNotes(content, &AbstractDisposeable::contentOpacityChanged);
    const QSize size = panel->cOpacity->size();
    // A click at four fifths of the width should set about 0.8. The tolerance allows for whole
    // pixels.
    click(panel->cOpacity, QPointF(size.width() * 0.8, size.height() / 2.0));
    QVERIFY(qAbs(content->contentOpacity() - 0.8) < 0.01);
    QCOMPARE(opacityNotes.count(), 1);
    QCOMPARE(panel->opacityValueLabel->text(), QString::number(int(content->contentOpacity() * 255)));

    // Changing the property from code moves the control without a change signal.
    QSignalSpy sliderChanged(panel->cOpacity, qOverload<double>(&QDoubleSlider::valueChanged));
    QSignalSpy swatchChanged(panel->shadowColorButn, &QColorSelectorButton::colorChanged);
    content->setContentOpacity(0.3);
    QCOMPARE(panel->cOpacity->value(), 0.3);
    content->setShadowColor(Qt::red);
    QCOMPARE(panel->shadowColorButn->color(), QColor(Qt::red));
    QCOMPARE(sliderChanged.count(), 0);
    QCOMPARE(swatchChanged.count(), 0);
    // One note for the click and one for the call from code; an echo from the slider would have to
    // show up in the silent spies above.
    QCOMPARE(opacityNotes.count(), 2);

    panel->shadowColorButn->setColor(Qt::yellow, false);
    QCOMPARE(content->shadowColor(), QColor(Qt::yellow));

    // The panel going first leaves the content alone; the content going first as well.
    panel.reset();
    // With the panel gone, the content still sends its notification; a leftover connection to a
    // destroyed control would be hit here.
    content->setContentOpacity(0.6);
    panel.reset(layerPanel(content));
    // The reverse order: the content goes first, then two controls are moved and have nothing left
    // to write to.
    delete content;
    panel->cOpacity->setValue(0.2, false);
    panel->shadowColorButn->setColor(Qt::blue, false);
}

void tst_Panels::layerPanelPerspective()
{
    QGraphicsScene scene;
    auto *content = new TestContent(&scene);
    std::unique_ptr<ContentProperties> panel(layerPanel(content));
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    PaneWidget *pad = panel->cPerspWidget;
    // 61 pixels give 60 steps, so the middle is a whole pixel and the edges meet the range
    // exactly: x = 60 is -70 + 60 / 60 * 140 = 70, and y = 0 is -70.
    QCOMPARE(pad->size(), QSize(61, 61));
    QSignalSpy notes(content, &AbstractContent::perspectiveChanged);
    sendMouse(pad, QEvent::MouseButtonPress, QPointF(60, 0), Qt::LeftButton, Qt::LeftButton);
    // Pressing starts an animated move, so the end value is waited for.
    QTRY_COMPARE(content->perspective(), QPointF(70, -70));
    QVERIFY(notes.count() > 1); // written continuously during the animation
    sendMouse(pad, QEvent::MouseButtonRelease, QPointF(60, 0), Qt::LeftButton, Qt::NoButton);

    QTest::mouseClick(panel->restoreButn, Qt::LeftButton);
    // The reset is not animated: content and pad are both back at zero when the click returns.
    QCOMPARE(content->perspective(), QPointF(0, 0));
    QCOMPARE(pad->value(), QPointF(0, 0));
    delete content;
}

void tst_Panels::curveSection()
{
    QGraphicsScene scene;
    auto *text = new TestContent(&scene);
    auto *section = new TextProperties(nullptr);
    new PE_AbstractButton(section->ui()->tEditShape, text, "shapeEditing", section);
    QPushButton *edit = section->ui()->tEditShape;
    // Needed for the click below, as a button that is not checkable would never report a toggle.
    QVERIFY(edit->isCheckable());
    edit->click();
    QVERIFY(text->shapeEditing());
    QCOMPARE(text->shapeEditingWrites, 1);

    // The text leaves curve editing by itself: the button follows, nothing is written back.
    QSignalSpy toggled(edit, &QAbstractButton::toggled);
    text->setShapeEditing(false);
    QVERIFY(!edit->isChecked());
    QCOMPARE(toggled.count(), 0);
    // One write from the click and one from the call above. A button that echoed its new state
    // would make it three.
    QCOMPARE(text->shapeEditingWrites, 2);
    delete section;
    delete text;
}

void tst_Panels::selectionCount_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("others");
    QTest::addColumn<QString>("text");
    QTest::newRow("three pictures") << 3 << 0 << "3 pictures selected";
    // Pictures are named as such only when nothing else is selected; a single other item turns the
    // wording into objects.
    QTest::newRow("pictures and a text") << 2 << 1 << "3 objects selected";
    QTest::newRow("two others") << 0 << 2 << "2 objects selected";
}

void tst_Panels::selectionCount()
{
    QFETCH(int, pictures);
    QFETCH(int, others);
    QFETCH(QString, text);
#ifndef VG_TEST_PICTURE_DOUBLE
    // Rows without pictures still run, as they need only the test's own content.
    if (pictures > 0)
        QSKIP("the canvas's own pictures are counted by the canvas tests");
#endif
    QGraphicsScene scene;
    QList<AbstractContent *> contents;
    for (int i = 0; i < pictures; ++i)
        contents << new PictureContent(&scene);
    for (int i = 0; i < others; ++i)
        contents << new TestContent(&scene);
    SelectionProperties panel(contents, nullptr);
    QCOMPARE(panel.cLabel->text(), text);
    // The list must leave out the other items, which the label does count.
    QCOMPARE(panel.pictures().size(), pictures);
    QCOMPARE(panel.titleLabel->text(), QString("Selection"));
    QSignalSpy remove(&panel, &SelectionProperties::deleteSelection);
    panel.tRemove->click();
    QCOMPARE(remove.count(), 1);
    qDeleteAll(contents);
}

void tst_Panels::panelScreenshot()
{
    // Not a check of pixels: renders the dark panel for a look (VG_SCREENSHOT_DIR).
    const QString dir = qEnvironmentVariable("VG_SCREENSHOT_DIR");
    // Skipped unless a folder is named, so an ordinary run writes no files.
    if (dir.isEmpty())
        QSKIP("VG_SCREENSHOT_DIR not set");
    QFile css(":/qss/darkstyle.css");
    // Without the style sheet the panels are still rendered, just in the default look.
    if (css.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    QGraphicsScene scene;
    auto *content = new TestContent(&scene);
    std::unique_ptr<ContentProperties> panel(layerPanel(content));
    auto *fine = new QToolBoxWidget(nullptr, 0);
    auto *picture = new PictureProperties(nullptr);
    // Set silently to a value other than zero, so the screenshot shows a slider away from its
    // middle.
    picture->ui()->finetuneWidget->setValue(FinetuneWidget::Contrast, 40, true);
    fine->setContent("Fine-tuning", picture, true);
    panel->scrollLayout->insertWidget(1, fine);
    panel->resize(293, 900);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QVERIFY(panel->grab().save(dir + "/content-panel.png"));
    SelectionProperties selection({content}, nullptr);
    selection.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selection));
    QVERIFY(selection.grab().save(dir + "/selection-panel.png"));
    QColorWidget editor;
    editor.setColor(QColor(67, 156, 243));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.grab().save(dir + "/color-editor.png"));
    ColorBorderWidget border;
    border.setBorder(CanvasBorder());
    border.show();
    QVERIFY(QTest::qWaitForWindowExposed(&border));
    QVERIFY(border.grab().save(dir + "/border-editor.png"));
    Timeline::AnimationTrimWidget gif(nullptr, 1000);
    gif.resize(600, 60);
    gif.setFrameRange(30, 3, 25);
    gif.setIndicatorFrame(10);
    gif.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gif));
    QVERIFY(gif.grab().save(dir + "/gif-trim.png"));
    Timeline::VideoTrimWidget video(nullptr, 1000);
    video.resize(600, 60);
    video.setTimeRange(95, 10, 80);
    video.setIndicatorTime(30.5);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    QVERIFY(video.grab().save(dir + "/video-trim.png"));
    // The style sheet belongs to the whole application, so it is cleared for the tests that
    // follow.
    qApp->setStyleSheet(QString());
    panel.reset();
    delete content;
}

// ---------------------------------------------------------------- fine-tuning

void tst_Panels::finetuneRows_data()
{
    // The box and slider columns are object names for findChild; renaming a control in the form
    // breaks these rows. The last column is the effect number that the type must map to.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("effect");
    QTest::newRow("saturation") << int(FinetuneWidget::Saturation) << "saturationSpinBox"
                                << "saturationSlider" << 15;
    QTest::newRow("contrast") << int(FinetuneWidget::Contrast) << "contrastSpinBox"
                              << "contrastSlider" << 16;
    QTest::newRow("brightness") << int(FinetuneWidget::Brightness) << "brightnessSpinBox"
                                << "brightnessSlider" << 17;
}

void tst_Panels::finetuneRows()
{
    QFETCH(int, type);
    QFETCH(QString, box);
    QFETCH(QString, slider);
    QFETCH(int, effect);
    // Checked on the class itself, before a widget exists.
    QCOMPARE(FinetuneWidget::effectId(FinetuneWidget::FinetuneType(type)), effect);
    FinetuneWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *number = widget.findChild<QSpinBox *>(box);
    auto *row = widget.findChild<QContinuesSlider *>(slider);
    QVERIFY(number && row);
    QCOMPARE(number->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QSignalSpy changed(&widget, &FinetuneWidget::valueChanged);
    number->setFocus();
    // Selecting the old text makes the typed digits replace it instead of being added to it.
    number->selectAll();
    QTest::keyClicks(number, "50");
    QCOMPARE(row->value(), 50);
    // "5" then "50": one signal per change of the box, none from the slider.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).value<FinetuneWidget::FinetuneType>(),
             FinetuneWidget::FinetuneType(type));
    QCOMPARE(changed.last().at(1).toInt(), 50);

    changed.clear();
    click(row, QPointF(row->width() * 0.25, row->height() / 2.0));
    // The click moves the slider, which moves the box. One signal shows that this chain is
    // reported once and does not come back round.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(number->value(), row->value());
    QCOMPARE(changed.at(0).at(1).toInt(), row->value());
}

// Live reports during the drag, the other row holds them back until the button is released.
void tst_Panels::finetuneDrag_data()
{
    QTest::addColumn<bool>("tracking");
    QTest::newRow("live") << true;
    QTest::newRow("on release") << false;
}

void tst_Panels::finetuneDrag()
{
    QFETCH(bool, tracking);
    FinetuneWidget widget;
    // A fixed width, so the 30 pixel drag covers the same share of the slider each time.
    widget.resize(213, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.setSliderTracking(tracking);
    auto *row = widget.findChild<QContinuesSlider *>("brightnessSlider");
    QSignalSpy changed(&widget, &FinetuneWidget::valueChanged);
    // The option is filled in by hand because QSlider's own method for it is protected. The style
    // needs range, position and value to work out where the handle is.
    QStyleOptionSlider option;
    option.initFrom(row);
    option.orientation = Qt::Horizontal;
    option.minimum = row->minimum();
    option.maximum = row->maximum();
    option.sliderPosition = row->sliderPosition();
    option.sliderValue = row->value();
    const QPoint grab = row->style()
                            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, row)
                            .center();
    // Pressed on the centre of the handle, so the following moves drag it and the press itself
    // does not make it jump.
    sendMouse(row, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    for (int dx = 5; dx <= 30; dx += 5)
        sendMouse(row, QEvent::MouseMove, grab + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    // The slider's own value follows the mouse in both rows; only the widget's report may wait.
    const int reached = row->value();
    QVERIFY(reached > 0);
    QCOMPARE(changed.isEmpty(), !tracking);
    sendMouse(row, QEvent::MouseButtonRelease, grab + QPoint(30, 0), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(1).toInt(), reached);
    // Without tracking the whole drag is a single report, sent on release.
    if (!tracking)
        QCOMPARE(changed.count(), 1);
    QCOMPARE(widget.findChild<QSpinBox *>("brightnessSpinBox")->value(), reached);
}

void tst_Panels::finetuneSilent()
{
    FinetuneWidget widget;
    QSignalSpy changed(&widget, &FinetuneWidget::valueChanged);
    widget.setValue(FinetuneWidget::Saturation, -20, true);
    QCOMPARE(widget.value(FinetuneWidget::Saturation), -20);
    QCOMPARE(widget.findChild<QSpinBox *>("saturationSpinBox")->value(), -20);
    widget.setValue(FinetuneWidget::Contrast, 250, true);
    // Out-of-range values are cut to the limit, so 250 becomes 100 in both the widget and its box.
    QCOMPARE(widget.value(FinetuneWidget::Contrast), 100);
    QCOMPARE(widget.findChild<QSpinBox *>("contrastSpinBox")->value(), 100);
    widget.reset();
    QCOMPARE(widget.value(FinetuneWidget::Contrast), 0);
    // Covers both silent calls and the reset.
    QCOMPARE(changed.count(), 0);

    widget.setValue(FinetuneWidget::Brightness, 150, false);
    QCOMPARE(changed.count(), 1);
    // A reported value is cut first, so listeners get 100 and not the requested 150.
    QCOMPARE(changed.at(0).at(1).toInt(), 100);
}

// ---------------------------------------------------------------- shape chooser

void tst_Panels::shapeGrid()
{
    FrameWidget chooser;
    const QList<PixmapButton *> buttons = chooser.findChildren<PixmapButton *>();
    // One button for each offered class, so extending the list of classes needs no change here.
    QCOMPARE(buttons.size(), offeredFrameClasses().size());
    auto *grid = chooser.findChild<QGridLayout *>("gridLayout");
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 2);
    for (int i = 0; i < grid->count(); ++i) {
        int row, column, rs, cs;
        grid->getItemPosition(i, &row, &column, &rs, &cs);
        auto *button = qobject_cast<PixmapButton *>(grid->itemAt(i)->widget());
        QVERIFY(button);
        // Four buttons to a row in the order of the offered classes: number 5 sits in row 1,
        // column 1.
        QCOMPARE(row, i / 4);
        QCOMPARE(column, i % 4);
        QCOMPARE(button->size(), QSize(40, 40));
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
        QVERIFY(!button->pixmap().isNull());
        QCOMPARE(button->toolTip(), offeredFrameClasses().at(i) == 0 ? QString("No Shape") : QString());
    }
    // Nothing is chosen in a new chooser, which is told apart from class 0, the button for no
    // shape.
    QCOMPARE(chooser.frameClass(), -1);
    auto *swatch = chooser.findChild<QColorSelectorButton *>("frameColorButn");
    QVERIFY(!swatch->toolTip().contains("shadow"));
    QCOMPARE(swatch->size(), QSize(16, 16));
}

void tst_Panels::shapeChoice_data()
{
    QTest::addColumn<int>("frameClass");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("standard") << 1 << "200" << true;
    QTest::newRow("round") << 5 << "200" << true;
    // Class 0 goes to full opacity and switches the appearance controls off, as there is no shape
    // for them to act on.
    QTest::newRow("none") << 0 << "255" << false;
}

void tst_Panels::shapeChoice()
{
    QFETCH(int, frameClass);
    QFETCH(QString, alpha);
    QFETCH(bool, enabled);
    FrameWidget chooser;
    // Starts from another class, because clicking the button already checked would report nothing.
    // Class 1 starts from 4, the others from 1.
    chooser.setFrameClass(frameClass == 1 ? 4 : 1);
    QSignalSpy selected(&chooser, &FrameWidget::frameSelected);
    QSignalSpy alphaChanged(&chooser, &FrameWidget::shapeAlphaChanged);
    QSignalSpy marginChanged(&chooser, &FrameWidget::shapeMarginChanged);
    QSignalSpy colorChanged(&chooser, &FrameWidget::shapeColorChanged);
    auto *group = chooser.findChild<QButtonGroup *>();
    // The button ids in the group are the frame classes themselves.
    QAbstractButton *button = group->button(frameClass);
    QVERIFY(button);
    button->click();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toUInt(), uint(frameClass));
    // Choosing a class also resets opacity, margin and colour. Listeners learn of the choice alone
    // and get no separate report for each reset value.
    QCOMPARE(alphaChanged.count() + marginChanged.count() + colorChanged.count(), 0);
    QCOMPARE(chooser.findChild<QLabel *>("opacityValueLabel")->text(), alpha);
    QCOMPARE(chooser.findChild<QLabel *>("marginValueLabel")->text(), QString("0"));
    QCOMPARE(chooser.findChild<QContinuesSlider *>("alphaSlider")->value(), alpha.toInt());
    auto *swatch = chooser.findChild<QColorSelectorButton *>("frameColorButn");
    // Read from the frame defaults instead of being written out here, so the test follows them if
    // they change.
    QCOMPARE(swatch->color(), defaultFrameAppearance(frameClass).topColor);
    QCOMPARE(swatch->isEnabled(), enabled);
    QCOMPARE(chooser.findChild<QContinuesSlider *>("marginSlider")->isEnabled(), enabled);

    button->click(); // already checked: the exclusive group keeps it, nothing is emitted
    QCOMPARE(selected.count(), 1);
}

void tst_Panels::shapeSettersAreQuiet()
{
    FrameWidget chooser;
    QSignalSpy selected(&chooser, &FrameWidget::frameSelected);
    QSignalSpy alphaChanged(&chooser, &FrameWidget::shapeAlphaChanged);
    QSignalSpy marginChanged(&chooser, &FrameWidget::shapeMarginChanged);
    QSignalSpy colorChanged(&chooser, &FrameWidget::shapeColorChanged);
    chooser.setFrameClass(4);
    chooser.setShapeAlpha(120);
    chooser.setShapeMargin(7);
    chooser.setShapeColor(Qt::cyan);
    // One sum over four spies: any setter that reports at all breaks it.
    QCOMPARE(selected.count() + alphaChanged.count() + marginChanged.count() + colorChanged.count(), 0);
    QCOMPARE(chooser.frameClass(), 4);
    QCOMPARE(chooser.findChild<QLabel *>("opacityValueLabel")->text(), QString("120"));
    QCOMPARE(chooser.findChild<QContinuesSlider *>("marginSlider")->value(), 7);

    // A class that is not offered changes nothing.
    chooser.setFrameClass(0);
    QVERIFY(!chooser.findChild<QContinuesSlider *>("alphaSlider")->isEnabled());
    // Class 2 has no button. The chooser stays at 0, and its controls stay disabled as they were.
    chooser.setFrameClass(2);
    QCOMPARE(chooser.frameClass(), 0);
    QVERIFY(!chooser.findChild<QContinuesSlider *>("alphaSlider")->isEnabled());

    // The user's slider reports, and its label follows.
    chooser.setFrameClass(1);
    auto *alpha = chooser.findChild<QContinuesSlider *>("alphaSlider");
    // A fixed width puts x = 128 in the middle, away from the default opacity of 200, so the click
    // is a real change.
    alpha->resize(256, 20);
    click(alpha, QPointF(128, 10));
    QCOMPARE(alphaChanged.count(), 1);
    // Compared with the reported value and not with a number, as the exact result depends on the
    // slider's geometry.
    QCOMPARE(chooser.findChild<QLabel *>("opacityValueLabel")->text(),
             QString::number(alphaChanged.at(0).at(0).toInt()));
}

void tst_Panels::shapeColorPopup()
{
    // On the heap, because the test deletes it at the end to see what becomes of the pop-up.
    auto *chooser = new FrameWidget(nullptr);
    chooser->setFrameClass(1);
    chooser->setShapeColor(QColor(10, 20, 30));
    auto *swatch = chooser->findChild<QColorSelectorButton *>("frameColorButn");
    QSignalSpy colorChanged(chooser, &FrameWidget::shapeColorChanged);
    click(swatch, QPointF(8, 8));
    // A guarded pointer turns null when the pop-up is destroyed, which the last check relies on.
    QPointer<QPopupColorWidget> popup = findPopup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // Only red, green and blue are compared; alpha is left out on both sides.
    QCOMPARE(popup->colorWidget()->color().rgb(), QColor(10, 20, 30).rgb());
    // Handing the current colour to the editor is not a change by the user.
    QCOMPARE(colorChanged.count(), 0);

    popup->colorWidget()->findChild<QSpinBox *>("rSpinBox")->setValue(200);
    QCOMPARE(colorChanged.count(), 1);
    QCOMPARE(swatch->color(), colorChanged.at(0).at(0).value<QColor>());

    click(swatch, QPointF(8, 8)); // a second click hides the same pop-up
    QVERIFY(!popup->isVisible());
    click(swatch, QPointF(8, 8));
    // The third click shows the same object again instead of creating another.
    QCOMPARE(findPopup(), popup.data());
    delete chooser;
    // The pop-up is a window of its own, yet it must not outlive the chooser that opened it.
    QVERIFY(popup.isNull());
}

// ---------------------------------------------------------------- point pad

void tst_Panels::paneBasics()
{
    PaneWidget pad;
    QCOMPARE(pad.range(), QRectF(-1, -1, 2, 2));
    QCOMPARE(pad.value(), QPointF(0, 0));
    pad.resize(61, 61);
    // Zero lies halfway through the range from -1 to 1, so it falls on pixel 60 / 2 = 30.
    QCOMPARE(pad.valueToPad(pad.value()), QPointF(30, 30));
    QSignalSpy changed(&pad, &PaneWidget::valueChanged);
    QSignalSpy ranged(&pad, &PaneWidget::rangeChanged);
    // A difference this small counts as no change and must not be announced.
    pad.setValue(QPointF(1e-13, 0));
    QCOMPARE(changed.count(), 0);
    pad.setValue(QPointF(0.5, 0));
    QCOMPARE(changed.count(), 1);
    pad.setRange(QRectF(-70, -70, 140, 140));
    pad.setRange(QRectF(-70, -70, 140, 140 + 1e-11));
    // The second range differs from the first by 1e-11 in height, which is treated as equal.
    QCOMPARE(ranged.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(pad.value(), QPointF(0.5, 0));
    // A range without width would mean dividing by zero when placing a value; the pad gives its
    // corner instead.
    pad.setRange(QRectF(0, 0, 0, 10));
    QCOMPARE(pad.valueToPad(QPointF(3, 3)), QPointF(0, 0));
    pad.grab(); // paints with the empty range
    // The value now lies outside the range and is kept all the same: changing the range does not
    // move it.
    QCOMPARE(pad.property("value").toPointF(), QPointF(0.5, 0));
}

void tst_Panels::paneMouse()
{
    PaneWidget pad;
    pad.resize(61, 61);
    pad.setRange(QRectF(-70, -70, 140, 140));
    sendMouse(&pad, QEvent::MouseButtonPress, QPointF(60, 0), Qt::RightButton, Qt::RightButton);
    // Gives an animation time to start, so that a right press wrongly accepted would show.
    QTest::qWait(50);
    QCOMPARE(pad.value(), QPointF(0, 0));
    QVERIFY(!pad.isPressed());

    sendMouse(&pad, QEvent::MouseButtonPress, QPointF(60, 0), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(pad.isPressed());
    QTest::qWait(100);
    QVERIFY(pad.value() != QPointF(70, -70)); // on its way
    QTRY_COMPARE(pad.value(), QPointF(70, -70));
    // x = 90 is outside the pad and is held at its edge, 60, which gives 70. y = 30 is the middle
    // and gives 0.
    sendMouse(&pad, QEvent::MouseMove, QPointF(90, 30), Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE(pad.value(), QPointF(70, 0));
    sendMouse(&pad, QEvent::MouseButtonRelease, QPointF(90, 30), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!pad.isPressed());

    // A double click brings the pad back to zero with the right button too, although a single
    // right press is ignored. The position plays no part in the result.
    sendMouse(&pad, QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::RightButton, Qt::RightButton);
    QTRY_COMPARE(pad.value(), QPointF(0, 0));
}

// Provides the main function and the application object. The include after it is needed because
// classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_Panels)
#include "tst_panels.moc"
