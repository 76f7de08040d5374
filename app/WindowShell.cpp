/*
 * Serves a main window by filling its title, bars and scene area with widgets handed in from
 * outside, and by running its menus, geometry and update check. Each bar setter empties the bar's
 * layout, adds and shows the new widgets, hides the bar when there are none and then recomputes
 * the window's minimum size. Menu texts go through windowText, which looks them up in the window's
 * translation context. saveAndTearDown also destroys the Workflow, so it has to run while the
 * window's widgets still exist.
 */
#include "app/WindowShell.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "app/AboutBox.h"
#include "app/Languages.h"
#include "app/Product.h"
#include "app/RestartRequest.h"
#include "app/Settings.h"
#include "app/Workflow.h"
#include "updater/UpdateCenter.h"

namespace {

// Menu texts are message ids; their English wording is used when no catalogue knows them.
struct MenuText
{
    const char *id;
    const char *english;
};
const MenuText menuTexts[] = {
    {"IDS_MENU_ONLINE_HELP", "Online Help"},
    {"IDS_MENU_FAQ", "Product FAQ"},
    {"IDS_MENU_CCS", "Contact Customer Service"},
    {"IDS_ABOUT", "About"},
};

// QCoreApplication::translate returns the source text itself when it finds no translation, so a
// result equal to the id means there was none. IDS_ABOUT then becomes "About"; a text without a
// table entry, such as "Help", comes back as it is.
QString englishFallback(const char *id, const QString &translated)
{
    if (translated != QLatin1String(id))
        return translated;
    for (const MenuText &text : menuTexts) {
        if (qstrcmp(text.id, id) == 0)
            return QString::fromLatin1(text.english);
    }
    return translated;
}

QString pageLink(const QString &address)
{
    return QStringLiteral("<a style=\"color: #3399FF;\" href=\"%1\">%1</a>").arg(address);
}

} // namespace

WindowShell::WindowShell(QMainWindow *owner, const ShellWidgets &widgets, const char *ctx,
                         bool labelHoldsTitle)
    : QObject(owner)
    , window(owner)
    , ui(widgets)
    , context(ctx)
    , titleInLabel(labelHoldsTitle)
{
}

QString WindowShell::windowText(const char *text) const
{
    return englishFallback(text, QCoreApplication::translate(context, text));
}

void WindowShell::loadStyleSheet()
{
    QFile file(QStringLiteral(":/qss/darkstyle.css"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    const QString sheet = QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
    QColor colour;
    // The palette's colour is read out of the sheet itself: the seven characters from position 20,
    // the length of a #rrggbb name. An edit that moves those characters changes the palette of the
    // whole application.
    colour.setNamedColor(sheet.mid(20, 7));
    QApplication::setPalette(QPalette(colour));
    qApp->setStyleSheet(sheet);
    file.close();
}

void WindowShell::clearLayout(QBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // The widget stays a child of its bar and can be put back later.
        if (QWidget *widget = item->widget())
            widget->hide();
        delete item;
    }
}

// With titleInLabel, the product name, a dash and the title go to both the label and the window;
// an empty title leaves no dangling dash. Otherwise the label gets the title alone, even an empty
// one, and the window keeps the product name.
void WindowShell::setContainerTitle(const QString &title)
{
    const QString product = productTitle();
    if (titleInLabel) {
        const QString text = title.isEmpty() ? product : product + QStringLiteral(" - ") + title;
        ui.titleLabel->setText(text);
        window->setWindowTitle(text);
    } else {
        ui.titleLabel->setText(title);
        window->setWindowTitle(product);
    }
}

void WindowShell::addContentWidget(QWidget *widget)
{
    if (!widget)
        return;
    ui.sceneLayout->addWidget(widget);
    widget->show();
}

void WindowShell::removeContentWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    ui.sceneLayout->removeWidget(widget);
}

void WindowShell::setTopBarWidgets(const QList<QWidget *> &widgets, int height)
{
    clearLayout(ui.topLeftLayout);
    clearLayout(ui.topRightLayout);
    for (QWidget *widget : widgets) {
        // A widget that never had this dynamic property yields an invalid QVariant, which reads as
        // false, so it goes to the left.
        if (widget->property("@rightBar").toBool())
            ui.topRightLayout->addWidget(widget);
        else
            ui.topLeftLayout->addWidget(widget);
        widget->show();
    }
    ui.topBar->setHidden(widgets.isEmpty());
    // isHidden reports the bar's own flag, which is right even before the window is on screen,
    // when isVisible would be false. A hidden bar keeps its earlier height.
    if (!ui.topBar->isHidden())
        ui.topBar->setFixedHeight(height);
    keepControlsReachable();
}

void WindowShell::setBottomBarWidgets(const QList<QWidget *> &widgets, int height)
{
    clearLayout(ui.bottomLayout);
    for (QWidget *widget : widgets) {
        ui.bottomLayout->addWidget(widget);
        widget->show();
    }
    ui.bottomBar->setHidden(widgets.isEmpty());
    if (!ui.bottomBar->isHidden())
        ui.bottomBar->setFixedHeight(height);
    keepControlsReachable();
}

void WindowShell::setRightBarWidgets(const QList<QWidget *> &widgets)
{
    fillSideBar(ui.rightBar, ui.rightLayout, widgets, 280);
    keepControlsReachable();
}

void WindowShell::setLeftBarWidgets(const QList<QWidget *> &widgets)
{
    fillSideBar(ui.leftBar, ui.leftLayout, widgets, 240);
    keepControlsReachable();
}

// The window's own minimum is stored at the first call and later results start from it, so the
// limit can also shrink again. With a stored 800 x 600, bars needing 950 x 560 give 950 x 600;
// once they need 700 x 500 it is back to 800 x 600.
void WindowShell::keepControlsReachable()
{
    if (!baseMinimum.isValid())
        baseMinimum = window->minimumSize();
    // The layout's own minimum counts only while the window sets none, so it is asked here.
    if (QLayout *layout = window->layout())
        layout->activate();
    window->setMinimumSize(baseMinimum.expandedTo(window->minimumSizeHint()));
}

void WindowShell::fillSideBar(QWidget *bar, QBoxLayout *layout, const QList<QWidget *> &widgets,
                              int width)
{
    clearLayout(layout);
    for (QWidget *widget : widgets) {
        layout->addWidget(widget);
        widget->show();
        // The widgets get the fixed width here, not the bar. prepareBars fixes the right bar
        // itself to the same 280, so those two numbers belong together.
        widget->setFixedWidth(width);
    }
    bar->setHidden(widgets.isEmpty());
}

void WindowShell::prepareBars()
{
    ui.topBar->hide();
    ui.leftBar->hide();
    ui.bottomBar->hide();
    ui.rightBar->setFixedWidth(280);
}

void WindowShell::restoreGeometryOrMaximize()
{
    const QByteArray geometry =
        Settings::instance()->value(QStringLiteral("common/Geometry")).toByteArray();
    // restoreGeometry fails on the empty array that a missing key yields. saveAndTearDown removes
    // the key when the window was maximized or full screen, so the start after such a session is
    // maximized.
    if (window->restoreGeometry(geometry)) {
        window->show();
        return;
    }
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // The size the window returns to when it is un-maximized: an available 1920 x 1080 gives
        // 1280 x 720.
        window->resize(2 * available.width() / 3, 2 * available.height() / 3);
    }
    window->showMaximized();
}

void WindowShell::setUpUpdater(QObject *receiver, const char *finishedSlot)
{
    updater = UpdateCenter::instance();
    const QString url = updateFeedUrl();
    updater->setModuleName(url, productTitle());
    updater->setModuleChannel(url, updateChannel());
    updater->setDownloadDir(url,
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    connect(updater, SIGNAL(checkingFinished(QString)), receiver, finishedSlot);
    // The check starts from the event loop, after the module data and the receiver's connection
    // are in place. The timer is bound to this object and does not fire once it is gone.
    QTimer::singleShot(10, this, &WindowShell::startUpdateCheck);
}

void WindowShell::startUpdateCheck()
{
    if (updater)
        updater->checkForUpdates(updateFeedUrl());
}

void WindowShell::saveAndTearDown()
{
    Settings *settings = Settings::instance();
    if (!window->isMaximized() && !window->isFullScreen())
        settings->setValue(QStringLiteral("common/Geometry"), window->saveGeometry());
    else
        settings->remove(QStringLiteral("common/Geometry"));
    settings->sync();
    delete Workflow::instance();
}

QMenu *WindowShell::createHelpMenu()
{
    auto *menu = new QMenu(windowText("Help"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QMenu *languages = createLanguageMenu();
    // addMenu does not take ownership, so the submenu is made a child to be deleted with this
    // menu. setParent without flags would clear its popup window type and make it an ordinary
    // child widget.
    languages->setParent(menu, languages->windowFlags());
    menu->addMenu(languages);
    menu->addSeparator();
    QAction *help = menu->addAction(windowText("IDS_MENU_ONLINE_HELP"), this, &WindowShell::openOnlineHelp);
    help->setShortcut(QKeySequence::HelpContents);
    menu->addAction(windowText("IDS_MENU_FAQ"), this, &WindowShell::openProductFaq);
    menu->addAction(windowText("IDS_MENU_CCS"), this, &WindowShell::openCustomerService);
    menu->addSeparator();
    QAction *about = menu->addAction(windowText("IDS_ABOUT"), this, &WindowShell::showAbout);
    about->setMenuRole(QAction::AboutRole);
    return menu;
}

QMenu *WindowShell::createLanguageMenu()
{
    const QLocale::Language current = currentLanguage();
    auto *menu = new QMenu(windowText("Language"));
    languageGroup = new QActionGroup(window);
    languageGroup->setExclusive(true);
    const auto codes = languageCodes();
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it) {
        QAction *action = menu->addAction(nativeLanguageName(it.key()));
        action->setCheckable(true);
        action->setData(int(it.key()));
        action->setChecked(it.key() == current);
        languageGroup->addAction(action);
    }
    connect(languageGroup, &QActionGroup::triggered, this, &WindowShell::switchLanguage);
    return menu;
}

void WindowShell::popUpHelpMenu()
{
    QMenu *menu = createHelpMenu();
    const QPoint corner = ui.menuButton->mapToGlobal(QPoint(0, 0));
    menu->popup(QPoint(corner.x(), corner.y() + ui.menuButton->height()));
}

// The choice is stored before the question, so after Cancel the new language is still the one in
// the settings; only the restart is left out.
void WindowShell::switchLanguage(QAction *action)
{
    Settings::instance()->setLanguage(action->data().toInt());
    const auto answer = QMessageBox::information(
        window, QGuiApplication::applicationDisplayName(),
        windowText("The language is switched successfully, please restart your application."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    QApplication::closeAllWindows();
    // Restart only when the window really closed (an editor may refuse); the start-up code
    // starts the new copy after this one has released the single-instance guard.
    if (!window->isVisible())
        requestRestart();
}

void WindowShell::openOnlineHelp()
{
    QDesktopServices::openUrl(QUrl(onlineHelpUrl(), QUrl::TolerantMode));
}

void WindowShell::openProductFaq()
{
    QDesktopServices::openUrl(QUrl(productFaqUrl(), QUrl::TolerantMode));
}

void WindowShell::openCustomerService()
{
    QDesktopServices::openUrl(QUrl(customerServiceUrl(), QUrl::TolerantMode));
}

void WindowShell::showAbout()
{
    QMap<int, QString> fields;
    fields.insert(0, productTitle());
    fields.insert(1, QStringLiteral("Version: %1").arg(QCoreApplication::applicationVersion()));
    fields.insert(2, pageLink(homePageUrl()));
    fields.insert(3, pageLink(supportPageUrl()));
    fields.insert(4, rightsNotice());
    fields.insert(5, QStringLiteral(":/data/icon.png"));
    showAboutBox(window, fields, false);
}
