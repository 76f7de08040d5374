/*
 * Checks the preset lists of IQCanvasSizes and the menu actions made from them. The list tests
 * compare names, labels and pixel sizes with each other, so a changed entry has to stay consistent
 * in all its parts. The menu test triggers an action and reads the preset back from the action's
 * properties, which is where a receiving slot finds it.
 */
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

#include "appliances/IQCanvasSizes.h"

class tst_CanvasSizes : public QObject
{
    Q_OBJECT
public slots:
    // QtTest runs private slots as tests, so this receiver is a public one. sender() is valid only
    // while the slot runs, so the action is stored for the later comparison.
    void slotSizeMenu() { triggered = sender(); }

private slots:
    void platformLists_data();
    void platformLists();
    void socialLabelsMatchTheirSizes();
    void fitIntoBoundsAreSquare();
    void menuActionsCarryThePreset();

private:
    QObject *triggered = nullptr;
};

void tst_CanvasSizes::platformLists_data()
{
    QTest::addColumn<int>("platform");
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("Instagram") << 0 << QStringList{"Instagram Square", "Instagram Portrait",
                                                  "Instagram Landscape", "Instagram Stories"};
    QTest::newRow("Tiktok") << 1 << QStringList{"Tiktok HD", "Tiktok General"};
    QTest::newRow("Facebook") << 2 << QStringList{"Facebook Post", "Facebook Reel"};
    QTest::newRow("Twitter") << 3 << QStringList{"Twitter Post"};
    // 4 and -1 lie just outside the platforms 0 to 3 and have to give an empty list.
    QTest::newRow("4") << 4 << QStringList();
    QTest::newRow("negative") << -1 << QStringList();
}

void tst_CanvasSizes::platformLists()
{
    QFETCH(int, platform);
    QFETCH(QStringList, descriptions);
    QStringList got;
    for (const CanvasSizeItem &item : IQCanvasSizes::socialSizes(platform))
        got << item.description;
    QCOMPARE(got, descriptions);
}

void tst_CanvasSizes::socialLabelsMatchTheirSizes()
{
    // Every label names its own size and a ratio that the size has.
    const QRegularExpression label(R"(\((\d+)x(\d+) - ([\d.]+):([\d.]+)\)$)");
    for (int platform = 0; platform < 4; ++platform) {
        for (const CanvasSizeItem &item : IQCanvasSizes::socialSizes(platform)) {
            // For "Stories (1080x1920 - 9:16)" the captures are 1080, 1920, 9 and 16.
            const QRegularExpressionMatch m = label.match(item.text);
            QVERIFY2(m.hasMatch(), qPrintable(item.text));
            QCOMPARE(QSize(m.captured(1).toInt(), m.captured(2).toInt()), item.size);
            const double ratio = m.captured(3).toDouble() / m.captured(4).toDouble();
            const double actual = double(item.size.width()) / item.size.height();
            // 9 / 16 and 1080 / 1920 are both 0.5625. Ratios may be written with a rounded
            // decimal, hence the tolerance of one percent.
            QVERIFY2(qAbs(ratio - actual) / actual < 0.01, qPrintable(item.text));
        }
    }
    QCOMPARE(IQCanvasSizes::socialSizes(0).at(3).text, QStringLiteral("Stories (1080x1920 - 9:16)"));
}

void tst_CanvasSizes::fitIntoBoundsAreSquare()
{
    const QList<CanvasSizeItem> fit = IQCanvasSizes::fitIntoSizes();
    QCOMPARE(fit.size(), 8);
    QCOMPARE(fit.first().description, QStringLiteral("Fit into 160x160"));
    QCOMPARE(fit.last().text, QStringLiteral("1920x1920"));
    for (const CanvasSizeItem &item : fit)
        QCOMPARE(item.size.width(), item.size.height());
    const QList<CanvasSizeItem> fixed = IQCanvasSizes::fixedSizes();
    QCOMPARE(fixed.size(), 8);
    QCOMPARE(fixed.at(6).size, QSize(1440, 900));
    // Fixed sizes use one string for both fields, while the entries above put "Fit into" in the
    // description only.
    QCOMPARE(fixed.at(6).description, fixed.at(6).text);
}

void tst_CanvasSizes::menuActionsCarryThePreset()
{
    QMenu menu;
    IQCanvasSizes::addSocialMenus(&menu, this, SLOT(slotSizeMenu()));
    // Added after the social menus, so the four submenus take indexes 0 to 3 and the sizes 4 to
    // 11.
    IQCanvasSizes::addSizeActions(&menu, IQCanvasSizes::fitIntoSizes(), false, this, SLOT(slotSizeMenu()));
    const QList<QAction *> actions = menu.actions();
    QCOMPARE(actions.size(), 4 + 8);
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        names << actions.at(i)->text();
        QVERIFY2(!actions.at(i)->icon().pixmap(16, 16).isNull(), qPrintable(actions.at(i)->text()));
    }
    QCOMPARE(names, QStringList({"Instagram", "Tiktok", "Facebook", "Twitter"}));

    QAction *tiktokHd = actions.at(1)->menu()->actions().first();
    // trigger() calls the slot before it returns, so the sender can be compared straight away.
    tiktokHd->trigger();
    QCOMPARE(triggered, tiktokHd);
    QCOMPARE(tiktokHd->property("desc").toString(), QStringLiteral("Tiktok HD"));
    QCOMPARE(tiktokHd->property("social").toBool(), true);
    QCOMPARE(tiktokHd->property("size").toSize(), QSize(1080, 1920));

    // Index 5 is the second size, the one after 160x160.
    QAction *fit = actions.at(4 + 1);
    QCOMPARE(fit->property("desc").toString(), QStringLiteral("Fit into 320x320"));
    QCOMPARE(fit->property("social").toBool(), false);
}

QObject *createCanvasSizesTest()
{
    return new tst_CanvasSizes;
}

#include "tst_canvassizes.moc"
