/*
 * Tests the main windows, the help menu with its language switch, the about box and the free
 * functions for language tables, version choice and frame geometry. The pure functions are fed
 * from data tables; the window tests build a real window on the stack, find its parts by object
 * name and check what they show. Settings, the restart request and the single Workflow are shared
 * by the whole process, so init() resets the first two before each test and cleanup() checks that
 * the workflow went with its window. Dialogs are answered by a DialogDriver whose steps are queued
 * before the action that opens them.
 */
#include <QtTest>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTextCodec>

#include "app/AboutBox.h"
#include "app/Languages.h"
#include "app/MainWindow.h"
#include "app/NativeMainWindow.h"
#include "app/RestartRequest.h"
#include "app/Settings.h"
#include "app/Workflow.h"
#include "platform/FrameGeometry.h"
#include "platform/WindowsVersion.h"

#include "TestSupport.h"

// Qt Test runs the private slots in the order they are declared here, with init() and cleanup()
// around each test function and each of its data rows. A slot ending in _data supplies the rows of
// the slot named before the ending.
class tst_MainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowChoice_data();
    void windowChoice();
    void languageTable();
    void catalogueSuffixes_data();
    void catalogueSuffixes();

    void titleRowAndStyle();
    void containerTitles();
    void bars();
    void geometryStoredOrRemoved();
    void helpMenu();
    void languageSwitchCancel();
    void languageSwitchRestartsOnlyWhenClosed();
    void closeAsksInAnEditor();
    void aboutBox();
    void aboutText_data();
    void aboutText();

    void borderHitTest_data();
    void borderHitTest();
    void captionHitTest();
    void marginArithmetic();
    // Last: the catalogues stay installed for the rest of the process.
    void germanCataloguesInstalled();

private:
    // Declared outside the slots section, so Qt Test does not run it as a test.
    static QAction *languageAction(QMenu *help, int language);
};

// A stored geometry would change how the next window opens, and a restart request left by an
// earlier test would spoil the checks of restartRequested(). Language 0 stands for no choice made:
// the menu then goes by the system language.
void tst_MainWindow::init()
{
    cancelRestart();
    Settings::instance()->remove(QStringLiteral("common/Geometry"));
    Settings::instance()->setLanguage(0);
}

void tst_MainWindow::cleanup()
{
    cancelRestart();
    // Runs after the test function has returned and its windows on the stack are gone. A workflow
    // still alive here would get in the way of the next window, as there may be one at a time.
    QVERIFY(!Workflow::instance());
}

void tst_MainWindow::windowChoice_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("word");
    QTest::addColumn<bool>("frameless");
    QTest::newRow("10.0") << true << versionWord(10, 0) << true;
    QTest::newRow("6.3") << true << versionWord(6, 3) << false;
    QTest::newRow("6.1") << true << versionWord(6, 1) << false;
    // The highest word below 10.0, so the limit lies exactly at 10.0.
    QTest::newRow("9.x") << true << versionWord(9, 0xFFFF) << false;
    // The word alone would give the frameless window; a failed query must outweigh it.
    QTest::newRow("query failed") << false << versionWord(10, 0) << false;
}

void tst_MainWindow::windowChoice()
{
    QFETCH(bool, ok);
    QFETCH(quint32, word);
    QTEST(prefersFramelessWindow(ok, word), "frameless");
    // This platform reports itself as current: the frameless window.
    quint32 own = 0;
    QVERIFY(queryVersionWord(&own));
    QVERIFY(prefersFramelessWindow(true, own));
}

void tst_MainWindow::languageTable()
{
    // The map is sorted by the number of the language, so the first and last keys show its bounds.
    const auto codes = languageCodes();
    QCOMPARE(codes.size(), 16);
    QCOMPARE(codes.firstKey(), QLocale::Arabic);
    // The numbers are pinned as well as the names, because settings and menu entries carry a
    // language as a plain number. A Qt release that numbered its languages differently would fail
    // here instead of silently changing the meaning of a stored choice.
    QCOMPARE(int(codes.firstKey()), 14);
    QCOMPARE(codes.lastKey(), QLocale::Turkish);
    QCOMPARE(int(codes.lastKey()), 298);
    QCOMPARE(codes.value(QLocale::Chinese), QStringLiteral("zh-tw"));
    QCOMPARE(nativeLanguageName(QLocale::English), QStringLiteral("English"));
    // A language without a name of its own in the table falls back to English.
    QCOMPARE(nativeLanguageName(QLocale::Latin), QStringLiteral("English"));
    QCOMPARE(nativeLanguageName(QLocale::German), QStringLiteral("Deutsch"));
    QCOMPARE(nativeLanguageName(QLocale::Turkish), QString::fromUtf8("Türkçe"));
}

// The two suffixes are looked up separately, since the program's catalogues and Qt's are named
// differently: Dutch is _du in one and _nl in the other. Greek and Norwegian have a catalogue of
// the program but take Qt's English one, and a language outside the table gets English for both.
void tst_MainWindow::catalogueSuffixes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("qt");
    QTest::newRow("Arabic") << 14 << "_ae" << "_ar";
    QTest::newRow("Dutch") << 72 << "_du" << "_nl";
    QTest::newRow("Greek") << 96 << "_gr" << "_en";
    QTest::newRow("Norwegian") << 209 << "_no" << "_en";
    QTest::newRow("Portuguese") << 231 << "_pr" << "_pt_PT";
    QTest::newRow("Chinese") << 58 << "_cn" << "_zh_TW";
    QTest::newRow("outside the table") << 1 << "_en" << "_en";
}

void tst_MainWindow::catalogueSuffixes()
{
    QFETCH(int, language);
    // The leading :: is needed: inside the class the plain name means the test slot, which hides
    // the free function.
    const CatalogueSuffixes suffixes = ::catalogueSuffixes(QLocale::Language(language));
    QTEST(suffixes.application, "application");
    QTEST(suffixes.qt, "qt");
    // Every row's catalogues are compiled in.
    QVERIFY(QFile::exists(QStringLiteral(":/qm/language") + suffixes.application + ".qm"));
    QVERIFY(QFile::exists(QStringLiteral(":/update/update") + suffixes.application + ".qm"));
    QVERIFY(QFile::exists(QStringLiteral(":/qt/qtbase") + suffixes.qt + ".qm"));
}

void tst_MainWindow::germanCataloguesInstalled()
{
    Settings::instance()->setLanguage(94);
    installTranslators();
    QCOMPARE(QCoreApplication::translate("Workflow", "Do you want to leave?"),
             QString::fromUtf8("Möchten Sie die Bearbeitung verlassen?"));
    // translate() returns the source text when no catalogue has an entry, so any other text shows
    // that a translation was found.
    QVERIFY(QCoreApplication::translate("MainWindow", "Language") != QStringLiteral("Language"));
    // The locale codec stays the system's: non-ASCII file names survive.
    QCOMPARE(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8"));
    const QString name = QString::fromUtf8("Übersicht_日本.gif");
    // First the way a file name takes to the file system and back, then the locale codec on the
    // same name. Both must return every character, the umlaut and the Japanese ones included.
    QCOMPARE(QFile::decodeName(QFile::encodeName(name)), name);
    QCOMPARE(QTextCodec::codecForLocale()->toUnicode(name.toUtf8()), name);

    Settings::instance()->setLanguage(0);
}

void tst_MainWindow::titleRowAndStyle()
{
    MainWindow window;
    // There is no show() here: the test relies on the constructor having shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.minimumSize(), QSize(960, 640));
    // The object names are the only handle the tests have on these widgets; renaming one in the
    // window breaks the lookups here and in the tests below.
    for (const char *name : {"menuButton", "miniButton", "normalButton", "closeButton"}) {
        auto *button = window.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->width(), 32);
        QVERIFY(!button->icon().isNull());
    }
    // init() removed the stored geometry, and a window opened without one offers Restore, not
    // Maximize.
    QCOMPARE(window.findChild<QPushButton *>("normalButton")->toolTip(), QStringLiteral("Restore"));
    auto *icon = window.findChild<QLabel *>("iconLabel");
    QCOMPARE(icon->size(), QSize(24, 24));
    QVERIFY(!icon->pixmap().isNull());
    // The dark sheet and its palette colour.
    QVERIFY(qApp->styleSheet().startsWith(QStringLiteral("QPalette{background:#222222;}")));
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(QStringLiteral("#222222")));
    QVERIFY(window.findChild<QWidget *>("sceneWidget")->inherits("FloatingWidgetContainer"));
}

void tst_MainWindow::containerTitles()
{
    // The frameless window draws its own title, so label and window title change together. An
    // empty title leaves the product name alone, without the dash.
    MainWindow frameless;
    auto *label = frameless.findChild<QLabel *>("titleLabel");
    QCOMPARE(frameless.windowTitle(), QStringLiteral("Vandrel GIF"));
    frameless.setContainerTitle(QStringLiteral("Home"));
    QCOMPARE(label->text(), QStringLiteral("Vandrel GIF - Home"));
    QCOMPARE(frameless.windowTitle(), QStringLiteral("Vandrel GIF - Home"));
    frameless.setContainerTitle(QString());
    QCOMPARE(label->text(), QStringLiteral("Vandrel GIF"));
    // The native window below needs the place of the workflow. The frameless window itself lives
    // on until the end of the test.
    delete Workflow::instance(); // one workflow at a time

    NativeMainWindow native;
    auto *nativeLabel = native.findChild<QLabel *>("titleLabel");
    // Here the label carries only the container's title and the window title keeps the product
    // name, unlike in the frameless window. There is no close button of its own either.
    QCOMPARE(nativeLabel->text(), QString());
    native.setContainerTitle(QStringLiteral("Home"));
    QCOMPARE(nativeLabel->text(), QStringLiteral("Home"));
    QCOMPARE(native.windowTitle(), QStringLiteral("Vandrel GIF"));
    QVERIFY(native.findChild<QPushButton *>("menuButton")->minimumWidth() >= 80);
    QVERIFY(!native.findChild<QPushButton *>("closeButton"));
}

void tst_MainWindow::bars()
{
    MainWindow window;
    auto *topBar = window.findChild<QWidget *>("topBar");
    auto *rightBar = window.findChild<QWidget *>("applianceRightBar");
    auto *leftBar = window.findChild<QWidget *>("applianceLeftBar");
    auto *left = window.findChild<QWidget *>("applianceTopLeftBar");
    auto *right = window.findChild<QWidget *>("applianceTopRightBar");

    auto *a = new QWidget(&window);
    auto *b = new QWidget(&window);
    auto *c = new QWidget(&window);
    // Sends b to the right part of the bar. The other two keep their order on the left, so c moves
    // up to index 1.
    b->setProperty("@rightBar", true);
    window.setTopBarWidgets({a, b, c}, 36);
    QVERIFY(!topBar->isHidden());
    QCOMPARE(topBar->height(), 36);
    QCOMPARE(topBar->maximumHeight(), 36);
    QCOMPARE(left->layout()->indexOf(a), 0);
    QCOMPARE(left->layout()->indexOf(c), 1);
    QCOMPARE(right->layout()->indexOf(b), 0);

    // An empty list hides the bar and its height of 99 is ignored.
    window.setTopBarWidgets({}, 99);
    QVERIFY(topBar->isHidden());
    QCOMPARE(topBar->maximumHeight(), 36); // the last height stays
    QVERIFY(a->isHidden());
    QCOMPARE(a->parentWidget(), left); // hidden, not deleted, still a child of its bar

    // The same widget goes from the top bar to the right bar: it has to be shown again after
    // having been hidden, and takes the width of the new bar.
    window.setRightBarWidgets({a});
    QVERIFY(!rightBar->isHidden());
    QCOMPARE(a->width(), 280);
    // isVisibleTo() asks whether the widget would show if the window did, so the check does not
    // depend on the window being on screen.
    QVERIFY(a->isVisibleTo(&window));
    window.setRightBarWidgets({});
    QVERIFY(rightBar->isHidden());
    window.setLeftBarWidgets({c});
    QCOMPARE(c->maximumWidth(), 240);
    QVERIFY(!leftBar->isHidden());
    window.setLeftBarWidgets({});
    QVERIFY(leftBar->isHidden());
}

// The inner blocks end the life of each window, by which time its geometry must be stored or
// removed. A normal window leaves its geometry behind, the next one opens with it, and a window
// that ends maximized removes the entry.
void tst_MainWindow::geometryStoredOrRemoved()
{
    Settings *settings = Settings::instance();
    {
        MainWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Leaves the maximized state first, so that the geometry set next is the one stored.
        window.showNormal();
        window.setGeometry(100, 80, 1000, 700);
    }
    const QByteArray stored = settings->value(QStringLiteral("common/Geometry")).toByteArray();
    QVERIFY(!stored.isEmpty());
    {
        MainWindow window;
        QVERIFY(!window.isMaximized());
        QCOMPARE(window.size(), QSize(1000, 700));
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
    }
    QVERIFY(!settings->contains(QStringLiteral("common/Geometry")));
}

// Relies on the language submenu being the first entry of the help menu, which helpMenu() checks,
// and on each action carrying its language number as data. Returns null for a language the menu
// does not have.
QAction *tst_MainWindow::languageAction(QMenu *help, int language)
{
    QMenu *languages = help->actions().first()->menu();
    for (QAction *action : languages->actions()) {
        if (action->data().toInt() == language)
            return action;
    }
    return nullptr;
}

void tst_MainWindow::helpMenu()
{
    MainWindow window;
    // The menu is built anew by each call and the tests delete it themselves.
    QMenu *help = window.shell()->createHelpMenu();
    const QList<QAction *> actions = help->actions();
    QCOMPARE(help->title(), QStringLiteral("Help"));
    QCOMPARE(actions.size(), 7);
    QCOMPARE(actions.at(0)->menu()->title(), QStringLiteral("Language"));
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2)->text(), QStringLiteral("Online Help"));
    QCOMPARE(actions.at(2)->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QCOMPARE(actions.at(3)->text(), QStringLiteral("Product FAQ"));
    QCOMPARE(actions.at(4)->text(), QStringLiteral("Contact Customer Service"));
    QVERIFY(actions.at(5)->isSeparator());
    QCOMPARE(actions.at(6)->text(), QStringLiteral("About"));
    QCOMPARE(actions.at(6)->menuRole(), QAction::AboutRole);

    QStringList names;
    int checked = 0;
    for (QAction *action : actions.at(0)->menu()->actions()) {
        names.append(action->text());
        // Adds 1 for a checked action and 0 for others, so the sum shows whether more than one is
        // checked.
        checked += action->isChecked();
    }
    QCOMPARE(names.size(), 16);
    QCOMPARE(names.first(), QString::fromUtf8("العربية"));
    QCOMPARE(names.at(6), QStringLiteral("Deutsch"));
    QCOMPARE(names.last(), QString::fromUtf8("Türkçe"));
    // With language 0 the entry of the system language is checked. A system language outside the
    // table leaves all entries unchecked, so the expected count depends on the machine.
    QCOMPARE(checked, languageCodes().contains(systemLanguage()) ? 1 : 0);
    delete help;
}

void tst_MainWindow::languageSwitchCancel()
{
    MainWindow window;
    QMenu *help = window.shell()->createHelpMenu();
    DialogDriver driver;
    // Queued before the trigger: if trigger() waits in the box's own event loop, the driver's
    // timer still runs there and finds its step ready.
    driver.answer(QMessageBox::Cancel);
    languageAction(help, 94)->trigger();
    QTRY_VERIFY(driver.done());
    QCOMPARE(driver.seen.last(),
             QStringLiteral("The language is switched successfully, please restart your application."));
    // The choice is stored although the restart was declined; it shows in the menu at once.
    QCOMPARE(Settings::instance()->language(), 94);
    QVERIFY(!restartRequested());
    QVERIFY(window.isVisible());
    delete help;
    // Reopened, the menu shows the new language checked.
    QMenu *again = window.shell()->createHelpMenu();
    QVERIFY(languageAction(again, 94)->isChecked());
    delete again;
}

void tst_MainWindow::languageSwitchRestartsOnlyWhenClosed()
{
    MainWindow window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DialogDriver driver;
    // An open editor whose quit question is refused keeps the window: no restart.
    Workflow::instance()->startPhotosGif();
    // Depth 1 is the home page and 2 the editor on top of it. Only with the editor open does
    // closing the window ask a question.
    QTRY_COMPARE(Workflow::instance()->depth(), 2);
    QMenu *help = window.shell()->createHelpMenu();
    // One step per dialog, in the order they appear: Ok to the restart notice, then Cancel to the
    // quit question that closing brings up.
    driver.answer(QMessageBox::Ok);
    driver.answer(QMessageBox::Cancel);
    languageAction(help, 94)->trigger();
    QTRY_VERIFY(driver.done());
    QCOMPARE(driver.seen.last(), QStringLiteral("Are you sure you want to quit?"));
    QVERIFY(window.isVisible());
    QVERIFY(!restartRequested());
    delete help;

    // Accepted: the window closes and the restart is left to the start-up code.
    help = window.shell()->createHelpMenu();
    // The same two dialogs, now with Yes to the second. Language 58 differs from the 94 just
    // chosen, so this is a real switch again.
    driver.answer(QMessageBox::Ok);
    driver.answer(QMessageBox::Yes);
    languageAction(help, 58)->trigger();
    QTRY_VERIFY(driver.done());
    // Closed but not destroyed: the window is on the stack, and the request is only a flag that
    // cleanup() withdraws.
    QVERIFY(!window.isVisible());
    QVERIFY(restartRequested());
    QCOMPARE(Settings::instance()->language(), 58);
    delete help;
}

// Covers closing from the home page. The question asked with an editor open is met in
// languageSwitchRestartsOnlyWhenClosed().
void tst_MainWindow::closeAsksInAnEditor()
{
    MainWindow window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DialogDriver driver;
    QVERIFY(window.close()); // at home: no question
    // The driver has no steps, so a modal question would be rejected after 5 seconds and recorded
    // as an unexpected dialog. An empty list means that none came up.
    QVERIFY(driver.seen.isEmpty());
}

void tst_MainWindow::aboutBox()
{
    MainWindow window;
    window.shell()->showAbout();
    // The box is not modal, so showAbout() returns with it open and it can be found as a child of
    // the window. No driver is needed.
    auto *box = window.findChild<QMessageBox *>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Vandrel GIF"));
    QVERIFY(box->text().startsWith(QStringLiteral("<h3>Vandrel GIF</h3>Version: 1.")));
    QVERIFY(box->text().contains(QStringLiteral("<p><b>HomePage</b><br><a style=\"color: #3399FF;\"")));
    QVERIFY(box->text().contains(QStringLiteral("<p><b>Support</b><br>")));
    QVERIFY(box->text().contains(QStringLiteral("2026")));
    QVERIFY(!box->iconPixmap().isNull());
    QCOMPARE(box->iconPixmap().size(), QSize(192, 192));
    QVERIFY(!box->isModal());
    // The buttons exist but are hidden; the box is closed from code instead.
    for (QAbstractButton *button : box->buttons())
        QVERIFY(button->isHidden());
    box->close();
}

// The keys are the field numbers as text, since a QVariantMap has string keys. Field 0 is the
// heading, with "About" in its place when missing, 1 the line below it, 2 and 3 the paragraphs
// under the two labels and 4 the last paragraph. A missing 2 or 3 drops its label too, while both
// line breaks stay.
void tst_MainWindow::aboutText_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("text");
    QTest::newRow("no title") << QVariantMap() << "<h3>About</h3><br><br>";
    QTest::newRow("all") << QVariantMap({{"0", "T"}, {"1", "V"}, {"2", "H"}, {"3", "S"}, {"4", "R"}})
                         << "<h3>T</h3>V<br><p><b>HomePage</b><br>H</p><p><b>Support</b><br>S</p>"
                            "<br><p>R</p>";
    QTest::newRow("no links") << QVariantMap({{"0", "T"}, {"4", "R"}})
                              << "<h3>T</h3><br><br><p>R</p>";
}

void tst_MainWindow::aboutText()
{
    QFETCH(QVariantMap, fields);
    // aboutBoxText() takes integer keys, so "0" becomes 0 and so on.
    QMap<int, QString> map;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        map.insert(it.key().toInt(), it.value().toString());
    QTEST(aboutBoxText(map, QStringLiteral("HomePage"), QStringLiteral("Support")), "text");

    // A missing icon leaves the box without one; a missing title leaves the window title empty.
    QMessageBox *box = showAboutBox(nullptr, map, true);
    QVERIFY(box->iconPixmap().isNull());
    QCOMPARE(box->windowTitle(), map.value(0));
    // With true as its last argument the box has no frame and keeps its button visible, unlike the
    // one in aboutBox().
    QVERIFY(box->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!box->buttons().first()->isHidden());
    box->close();
}

// The border is 8 pixels wide. A point in the border on both axes is a corner, on one axis an
// edge. A direction in which the window cannot be resized drops out: the top left corner becomes
// the top edge when the width is fixed, and nothing when both are.
void tst_MainWindow::borderHitTest_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("canW");
    QTest::addColumn<bool>("canH");
    QTest::addColumn<int>("hit");
    // Window at (100, 50), 800 x 600: right edge 900 and bottom 650 exclusive.
    QTest::newRow("top left corner") << QPoint(103, 53) << true << true << int(HitTopLeft);
    QTest::newRow("right, mid height") << QPoint(897, 350) << true << true << int(HitRight);
    QTest::newRow("at right (exclusive)") << QPoint(900, 350) << true << true << int(HitNone);
    QTest::newRow("bottom right") << QPoint(899, 649) << true << true << int(HitBottomRight);
    QTest::newRow("bottom left") << QPoint(100, 649) << true << true << int(HitBottomLeft);
    // The last pixels that still count: 900 - 893 and 57 - 50 are both 7, below the border's 8.
    QTest::newRow("top right") << QPoint(893, 57) << true << true << int(HitTopRight);
    QTest::newRow("inside") << QPoint(500, 300) << true << true << int(HitNone);
    QTest::newRow("fixed width, corner") << QPoint(103, 53) << false << true << int(HitTop);
    QTest::newRow("fixed width, left") << QPoint(103, 300) << false << true << int(HitNone);
    QTest::newRow("fixed both") << QPoint(103, 53) << false << false << int(HitNone);
}

void tst_MainWindow::borderHitTest()
{
    QFETCH(QPoint, point);
    QFETCH(bool, canW);
    QFETCH(bool, canH);
    // The :: reaches the free function, which the slot of the same name hides.
    QTEST(::borderHitTest(QRect(100, 50, 800, 600), point, 8, canW, canH), "hit");
}

void tst_MainWindow::captionHitTest()
{
    // Native pixels are divided by the ratio: 300 / 1.5 = 200 and 45 / 1.5 = 30.
    QCOMPARE(nativeToLogical(QPoint(300, 45), 1.5), QPoint(200, 30));
    MainWindow window;
    // A normal window of known size, so that the border is there to hit and (500, 400) lies in the
    // workspace.
    window.showNormal();
    window.setGeometry(50, 40, 1000, 700);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *row = window.findChild<QWidget *>("menuWidget");
    auto *title = window.findChild<QLabel *>("titleLabel");
    auto *close = window.findChild<QPushButton *>("closeButton");
    auto native = [](QWidget *w, QPoint local) { return w->mapToGlobal(local); };
    // At ratio 1 native and logical points are the same, so the results of mapToGlobal() can be
    // passed to hitTest() as they are.
    const qreal dpr = 1.0;

    // Empty part of the title row, the title text, a button, the workspace.
    const QPoint empty = native(row, QPoint(row->width() / 2, row->height() / 2));
    QCOMPARE(window.hitTest(empty, dpr), int(HitCaption));
    QCOMPARE(window.hitTest(native(title, QPoint(2, title->height() / 2)), dpr), int(HitCaption));
    // A button must not count as caption, or pressing it would drag the window instead.
    QCOMPARE(window.hitTest(native(close, QPoint(16, 12)), dpr), int(HitNone));
    QCOMPARE(window.hitTest(native(&window, QPoint(500, 400)), dpr), int(HitNone));
    // The 8-pixel border resizes, even over the title row.
    QCOMPARE(window.hitTest(window.frameGeometry().topLeft() + QPoint(3, 3), dpr), int(HitTopLeft));

    window.setFrameResizable(false);
    // The same corner without a border to resize: the title row beneath it takes over.
    QCOMPARE(window.hitTest(window.frameGeometry().topLeft() + QPoint(3, 3), dpr), int(HitCaption));
    window.addCaptionChild(nullptr);
    const int children = window.captionChildWidgets().size();
    // The title already counted as caption in the hit test above, so adding it again must not make
    // the list longer.
    window.addCaptionChild(title);
    QCOMPARE(window.captionChildWidgets().size(), children);
    // The width has a lower limit of 1; zero and negative values are raised to it.
    window.setResizeBorderWidth(0);
    QCOMPARE(window.resizeBorderWidth(), 1);
    window.setResizeBorderWidth(-5);
    QCOMPARE(window.resizeBorderWidth(), 1);
}

// The first four arguments are the offsets of the frame's left, top, right and bottom edges. The
// 31 of the caption never shows in the result: the top margin is taken from the 8 of the sides
// like the others.
void tst_MainWindow::marginArithmetic()
{
    // A frame of 8 px sides and a 31 px caption, at ratio 1.5: 5.33 -> 5.
    QCOMPARE(maximizedFrameMargins(-8, -31, 8, 8, 1.5), QMargins(5, 5, 5, 5));
    QCOMPARE(maximizedFrameMargins(-8, -31, 8, 8, 1.0), QMargins(8, 8, 8, 8));
    // Half up: 3 / 2 = 1.5 -> 2.
    QCOMPARE(maximizedFrameMargins(-3, -20, 3, 3, 2.0), QMargins(2, 2, 2, 2));

    MainWindow window;
    // Four different values, so that a mix-up of two sides would show.
    window.setContentsMargins(1, 2, 3, 4);
    QCOMPARE(window.contentsMargins(), QMargins(1, 2, 3, 4));
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QCOMPARE(window.contentsMargins(), QMargins(1, 2, 3, 4));
    // The qualified call reads the margins QWidget itself holds, so nothing added while the window
    // was maximized may remain in them.
    QCOMPARE(window.QWidget::contentsMargins(), QMargins(1, 2, 3, 4));
}

// Handed to main() as a QObject, which runs it after the other test objects and deletes it.
QObject *createMainWindowTest()
{
    return new tst_MainWindow;
}

#include "tst_mainwindow.moc"
