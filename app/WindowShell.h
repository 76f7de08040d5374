#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

class QAction;
class QActionGroup;
class QBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QWidget;
class UpdateCenter;

// The widgets of a main window's form that the shell fills; both window forms have them.
struct ShellWidgets
{
    QLabel *titleLabel = nullptr;
    QPushButton *menuButton = nullptr;
    QWidget *topBar = nullptr;
    QBoxLayout *topLeftLayout = nullptr;
    QBoxLayout *topRightLayout = nullptr;
    QWidget *bottomBar = nullptr;
    QBoxLayout *bottomLayout = nullptr;
    QWidget *rightBar = nullptr;
    QBoxLayout *rightLayout = nullptr;
    QWidget *leftBar = nullptr;
    QBoxLayout *leftLayout = nullptr;
    QBoxLayout *sceneLayout = nullptr;
};

// What the frameless and the native-frame main window share: the container operations on their
// bars, the style sheet, geometry, Help and Language menus, the About box and the update set-up.
// Texts are translated in the window's own context.
class WindowShell : public QObject
{
    Q_OBJECT
public:
    WindowShell(QMainWindow *window, const ShellWidgets &widgets, const char *context,
                bool titleInLabel);

    static void loadStyleSheet();
    static void clearLayout(QBoxLayout *layout);

    void setContainerTitle(const QString &title);
    void addContentWidget(QWidget *widget);
    void removeContentWidget(QWidget *widget);
    void setTopBarWidgets(const QList<QWidget *> &widgets, int height);
    void setBottomBarWidgets(const QList<QWidget *> &widgets, int height);
    void setRightBarWidgets(const QList<QWidget *> &widgets);
    void setLeftBarWidgets(const QList<QWidget *> &widgets);

    // Construction steps after the form: bars, geometry, workflow, updater and its first check.
    void prepareBars();
    void restoreGeometryOrMaximize();
    void setUpUpdater(QObject *receiver, const char *finishedSlot);
    // Destruction: geometry, settings, workflow.
    void saveAndTearDown();

    QMenu *createHelpMenu();
    QMenu *createLanguageMenu();
    void popUpHelpMenu();
    QActionGroup *languageActions() const { return languageGroup; }

public slots:
    void switchLanguage(QAction *action);
    void openOnlineHelp();
    void openProductFaq();
    void openCustomerService();
    void showAbout();

private:
    QString windowText(const char *text) const;
    static void fillSideBar(QWidget *bar, QBoxLayout *layout, const QList<QWidget *> &widgets,
                            int width);
    void startUpdateCheck();
    // The window never gets smaller than what its bars need, so that no control of an editor
    // is covered by another (longer texts of a language included).
    void keepControlsReachable();

    QMainWindow *window = nullptr;
    QSize baseMinimum;
    ShellWidgets ui;
    const char *context = nullptr;
    bool titleInLabel = true;
    QActionGroup *languageGroup = nullptr;
    UpdateCenter *updater = nullptr;
};
