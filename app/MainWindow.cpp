/*
 * Sets up the frameless main window: it builds the form, dresses and wires its own title row, then
 * starts the shared shell. Minimise, maximise and close are handled here because the title row
 * supplies those buttons itself, while the menu button goes to the shell. The menu texts are
 * listed only so that the translation tools collect them under this class's context.
 */
#include "app/MainWindow.h"

#include <QPixmap>

#include "app/Product.h"
#include "app/WindowShell.h"
#include "ui_MainWindow.h"

namespace {
// Texts the shell translates in this window's context.
[[maybe_unused]] const char *const menuTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Help"),
    QT_TRANSLATE_NOOP("MainWindow", "Language"),
    QT_TRANSLATE_NOOP("MainWindow", "IDS_MENU_ONLINE_HELP"),
    QT_TRANSLATE_NOOP("MainWindow", "IDS_MENU_FAQ"),
    QT_TRANSLATE_NOOP("MainWindow", "IDS_MENU_CCS"),
    QT_TRANSLATE_NOOP("MainWindow", "IDS_ABOUT"),
    QT_TRANSLATE_NOOP("MainWindow",
                      "The language is switched successfully, please restart your application."),
};
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : ShellContainer<CFramelessWindow>(parent)
    , ui(new Ui::MainWindow)
{
    // The order matters: initTitleBar() works on the form's widgets and connects to windowShell,
    // so both must exist by then.
    setUpForm(ui, "MainWindow", true);
    initTitleBar();
    // The slot travels as a string, so its name and argument type must match the declaration in
    // the header.
    startShell(SLOT(updateChangelog(QString)));
}

MainWindow::~MainWindow()
{
    // The shell is torn down first, while the form is still there. Deleting ui frees only the
    // structure of pointers; the widgets go with the window.
    windowShell->saveAndTearDown();
    delete ui;
}

void MainWindow::initTitleBar()
{
    addTitleBar(ui->menuWidget);
    setWindowTitle(productTitle());
    ui->iconLabel->setFixedSize(24, 24);
    QPixmap icon(QStringLiteral(":/data/icon-24"));
    // At a ratio of 2 a picture 48 pixels wide covers 24 logical pixels, the width of the label.
    icon.setDevicePixelRatio(2);
    ui->iconLabel->setPixmap(icon);
    ui->menuWidget->setStyleSheet(QStringLiteral("QWidget#menuWidget {background: #222222;}"));
    addCaptionChild(ui->iconLabel);
    addCaptionChild(ui->titleLabel);

    const QString buttonStyle = QStringLiteral(
        "QPushButton {background-color:#222222; border-radius:3px;}"
        "QPushButton:hover {background-color:#333333;}");
    ui->miniButton->setStyleSheet(buttonStyle);
    ui->normalButton->setStyleSheet(buttonStyle);
    ui->menuButton->setStyleSheet(buttonStyle);
    ui->closeButton->setStyleSheet(QStringLiteral(
        "QPushButton {background-color:#222222; border-radius:3px;}"
        "QPushButton:hover {background-color:rgb(232,17,35);}"));

    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->miniButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    // One button serves both ways, so the window's state is read at each click.
    connect(ui->normalButton, &QPushButton::clicked, this, [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    });
    connect(ui->menuButton, &QPushButton::clicked, windowShell, &WindowShell::popUpHelpMenu);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void MainWindow::updateChangelog(QString)
{
}
