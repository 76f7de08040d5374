/*
 * Sets up the main window that keeps the system's frame. It follows the same sequence of form,
 * title row and shell start, but wires only the menu button, since the native title bar brings its
 * own window buttons. The menu texts are repeated because translations are looked up by class
 * context.
 */
#include "app/NativeMainWindow.h"


#include "app/Product.h"
#include "app/WindowShell.h"
#include "ui_NativeMainWindow.h"

namespace {
// Texts the shell translates in this window's context.
[[maybe_unused]] const char *const menuTexts[] = {
    QT_TRANSLATE_NOOP("NativeMainWindow", "Help"),
    QT_TRANSLATE_NOOP("NativeMainWindow", "Language"),
    QT_TRANSLATE_NOOP("NativeMainWindow", "IDS_MENU_ONLINE_HELP"),
    QT_TRANSLATE_NOOP("NativeMainWindow", "IDS_MENU_FAQ"),
    QT_TRANSLATE_NOOP("NativeMainWindow", "IDS_MENU_CCS"),
    QT_TRANSLATE_NOOP("NativeMainWindow", "IDS_ABOUT"),
    QT_TRANSLATE_NOOP("NativeMainWindow",
                      "The language is switched successfully, please restart your application."),
};
} // namespace

NativeMainWindow::NativeMainWindow(QWidget *parent)
    : ShellContainer<QMainWindow>(parent)
    , ui(new Ui::NativeMainWindow)
{
    setUpForm(ui, "NativeMainWindow", false);
    // Must follow setUpForm(), since it styles the form's widgets.
    initTitleBar();
    startShell(SLOT(updateChangelog(QString)));
}

NativeMainWindow::~NativeMainWindow()
{
    // The shell saves and shuts down before the form's pointers are freed.
    windowShell->saveAndTearDown();
    delete ui;
}

void NativeMainWindow::initTitleBar()
{
    setWindowTitle(productTitle());
    // The id selector keeps this background off the widgets inside the row.
    ui->menuWidget->setStyleSheet(QStringLiteral("QWidget#menuWidget {background: #222222;}"));
    ui->menuButton->setStyleSheet(QStringLiteral(
        "QPushButton {background-color:#222222; border-radius:3px; border:1px solid #242424;}"
        "QPushButton:hover {background-color:#333333;}"));
    connect(ui->menuButton, &QPushButton::clicked, windowShell, &WindowShell::popUpHelpMenu);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void NativeMainWindow::updateChangelog(QString)
{
}
