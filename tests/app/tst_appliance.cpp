/*
 * Checks what an appliance sends to the window it is attached to. Each test builds an appliance
 * and a RecordingContainer on the stack, changes the appliance before, during or after attaching,
 * and compares the container's call log or its last received lists. The log keeps the order of
 * calls, so a changed order fails as well as a changed value. Tests that look at one phase only
 * clear the log first.
 */
#include <QtTest>

#include "app/AbstractAppliance.h"
#include "TestSupport.h"

namespace {

// Overrides only name(), so the other answers the tests see come from the base class. attachedTo()
// lets a test compare the attached container, null included.
class Appliance : public PlugGui::AbstractAppliance
{
public:
    QString name() override { return QStringLiteral("Test"); }
    bool attachedTo(PlugGui::Container *c) const { return attachedContainer() == c; }
};

} // namespace

class tst_Appliance : public QObject
{
    Q_OBJECT
private slots:
    void baseAnswers();
    void detachedAdditionsAreSentOnAttach();
    void insertionIndex_data();
    void insertionIndex();
    void deletedWidgetDropsOut();
    void attachNullDetaches();
    void valuesFollowTheContainer();
    void detachTwiceClearsOnce();
};

void tst_Appliance::baseAnswers()
{
    Appliance appliance;
    QVERIFY(!appliance.handleCommand(1));
    QVERIFY(!appliance.askBeforeLeaving());
    QVERIFY(appliance.reservedQuery1());
    QVERIFY(appliance.reservedQuery2());
    RecordingContainer container;
    QVERIFY(appliance.attachContainer(&container));
}

void tst_Appliance::detachedAdditionsAreSentOnAttach()
{
    Appliance appliance;
    RecordingContainer container;
    QWidget central, topLeft, topRight, right, bottom;
    appliance.setTitle(QStringLiteral("Editor"));
    appliance.setCentralWidget(&central);
    appliance.addTopBarWidget(&topRight, 48, true, -1);
    appliance.addTopBarWidget(&topLeft, 48, false, -1);
    appliance.addRightBarWidget(&right, -1);
    appliance.addBottomBarWidget(&bottom, 90, -1);
    // A null widget is ignored: the top bar is later sent with 2 widgets, not 3.
    appliance.addTopBarWidget(nullptr, 48, false, -1);
    QVERIFY(container.calls.isEmpty());
    // The third argument of addTopBarWidget() ends up as this dynamic property on the widget.
    // MainWindow sorts its top bar widgets into the right or left part by the same property.
    QCOMPARE(topRight.property("@rightBar").toBool(), true);
    QCOMPARE(topLeft.property("@rightBar").toBool(), false);

    appliance.attachContainer(&container);
    // Title, content, then top (always 36), right, left and bottom (always 72).
    QCOMPARE(container.calls, QStringList({QStringLiteral("title:Editor"), QStringLiteral("add"),
                                           QStringLiteral("top:2:36"), QStringLiteral("right:1"),
                                           QStringLiteral("left:0"),
                                           QStringLiteral("bottom:1:72")}));
    QCOMPARE(container.content, &central);
    // The list keeps the order of the calls, not the side: topRight was added first.
    QCOMPARE(container.top, QList<QWidget *>({&topRight, &topLeft}));

    // While attached, the asked height goes through.
    QWidget more;
    // The same 48 was sent as 36 when it was asked for before attaching.
    appliance.addTopBarWidget(&more, 48, false, -1);
    QCOMPARE(container.calls.last(), QStringLiteral("top:3:48"));
    appliance.setTitle(QStringLiteral("Other"));
    QCOMPARE(container.titles.last(), QStringLiteral("Other"));
}

// Two widgets are in the bar before the insertion, so valid positions run from 0 to 2. An index of
// 5 is cut to 2, and -1 appends, which is 2 as well.
void tst_Appliance::insertionIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position");
    QTest::newRow("front") << 0 << 0;
    QTest::newRow("middle") << 1 << 1;
    QTest::newRow("past the end") << 5 << 2;
    QTest::newRow("append") << -1 << 2;
}

void tst_Appliance::insertionIndex()
{
    QFETCH(int, index);
    QFETCH(int, position);
    Appliance appliance;
    RecordingContainer container;
    QWidget a, b, w;
    appliance.addRightBarWidget(&a, -1);
    appliance.addRightBarWidget(&b, -1);
    appliance.attachContainer(&container);
    // Inserted while attached, so the container receives the new list at once and its copy can be
    // checked.
    appliance.addRightBarWidget(&w, index);
    QCOMPARE(container.right.size(), 3);
    QCOMPARE(container.right.indexOf(&w), position);
}

void tst_Appliance::deletedWidgetDropsOut()
{
    Appliance appliance;
    RecordingContainer container;
    QWidget kept;
    auto *doomed = new QWidget;
    appliance.addBottomBarWidget(doomed, 72, -1);
    appliance.addBottomBarWidget(&kept, 72, -1);
    appliance.attachContainer(&container);
    QCOMPARE(container.bottom.size(), 2);
    delete doomed;
    QWidget third;
    // This addition makes the appliance send its list again; the container's earlier copy still
    // held the deleted pointer, so it is compared only now.
    appliance.addBottomBarWidget(&third, 72, -1);
    QCOMPARE(container.bottom, QList<QWidget *>({&kept, &third}));

    // A vanished central widget is sent as none.
    auto *central = new QWidget;
    appliance.setCentralWidget(central);
    delete central;
    appliance.detachContainer();
    container.calls.clear();
    appliance.attachContainer(&container);
    QCOMPARE(container.content, nullptr);
}

void tst_Appliance::attachNullDetaches()
{
    Appliance appliance;
    RecordingContainer container;
    appliance.setTitle(QStringLiteral("T"));
    appliance.attachContainer(&container);
    container.calls.clear();
    QVERIFY(appliance.attachContainer(nullptr));
    QVERIFY(appliance.attachedTo(nullptr));
    // The whole log is compared: title emptied, content removed, top bar emptied at height 0, and
    // no calls for the other bars.
    QCOMPARE(container.calls, QStringList({QStringLiteral("title:"), QStringLiteral("remove"),
                                           QStringLiteral("top:0:0")}));
}

void tst_Appliance::valuesFollowTheContainer()
{
    Appliance appliance;
    RecordingContainer container;
    appliance.setValue(3, QStringLiteral("x"));
    appliance.setValue(1, 7);
    appliance.attachContainer(&container);
    // Values come after everything else and in key order: 1 goes before 3 although 3 was set
    // first.
    QCOMPARE(container.calls.mid(container.calls.size() - 2), QStringList({QStringLiteral("value:1:7"), QStringLiteral("value:3:x")}));
    // An invalid QVariant takes the value back; the recorder writes it as "-".
    appliance.setValue(3, QVariant());
    QCOMPARE(container.calls.last(), QStringLiteral("value:3:-"));
    appliance.detachContainer();
    // Detaching takes back the one value still set, key 1, in the container only. The appliance
    // keeps it and sends it again on the next attach, while key 3 is gone for good.
    QCOMPARE(container.calls.last(), QStringLiteral("value:1:-"));
    container.calls.clear();
    appliance.attachContainer(&container);
    QVERIFY(!container.calls.join(QLatin1Char(' ')).contains(QStringLiteral("value:3")));
    QVERIFY(container.calls.contains(QStringLiteral("value:1:7")));
}

void tst_Appliance::detachTwiceClearsOnce()
{
    Appliance appliance;
    RecordingContainer container;
    appliance.attachContainer(&container);
    appliance.detachContainer();
    const int count = container.calls.size();
    appliance.detachContainer();
    // The second detach finds no container and must send nothing.
    QCOMPARE(container.calls.size(), count);
    // Re-attaching to the same window detaches first.
    appliance.attachContainer(&container);
    container.calls.clear();
    appliance.attachContainer(&container);
    // The log was cleared just before, so its first two entries are the clearing calls of the
    // detach, ahead of the title and content sent anew.
    QCOMPARE(container.calls.first(), QStringLiteral("title:"));
    QCOMPARE(container.calls.at(1), QStringLiteral("remove"));
}

// The class is known only in this file, so main() gets it as a QObject, runs it and deletes it.
QObject *createApplianceTest()
{
    return new tst_Appliance;
}

#include "tst_appliance.moc"
