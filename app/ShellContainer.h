/*
 * Adapts a main window base to the container interface by forwarding nearly every interface call
 * to one WindowShell. A derived window calls setUpForm first, which builds the form and creates
 * the shell, and then startShell, which needs that shell. The forwarding methods dereference the
 * shell without a check, so none of them may run before setUpForm. Whether the window may close is
 * decided by the current Workflow.
 */
#pragma once

#include <QCloseEvent>
#include <QCoreApplication>

#include "app/Container.h"
#include "app/WindowShell.h"
#include "app/Workflow.h"

// The container side shared by both main windows, over their different window bases. The
// windows' forms have the same object names, so one set-up serves both.
template <class Base>
class ShellContainer : public Base, public PlugGui::Container
{
public:
    using Base::Base;

    QWidget *containerWidget() override { return this; }
    void setContainerTitle(const QString &title) override { shell()->setContainerTitle(title); }
    void addContentWidget(QWidget *widget) override { shell()->addContentWidget(widget); }
    void removeContentWidget(QWidget *widget) override { shell()->removeContentWidget(widget); }
    void setTopBarWidgets(const QList<QWidget *> &widgets, int height) override
    {
        shell()->setTopBarWidgets(widgets, height);
    }
    void setBottomBarWidgets(const QList<QWidget *> &widgets, int height) override
    {
        shell()->setBottomBarWidgets(widgets, height);
    }
    void setRightBarWidgets(const QList<QWidget *> &widgets) override
    {
        shell()->setRightBarWidgets(widgets);
    }
    void setLeftBarWidgets(const QList<QWidget *> &widgets) override
    {
        shell()->setLeftBarWidgets(widgets);
    }
    // Container values have no effect in these windows; both arguments are dropped.
    void setContainerValue(int, const QVariant &) override {}

    // Null until setUpForm has run.
    WindowShell *shell() const { return windowShell; }

protected:
    // Style sheet, form and shell; then the empty title.
    template <class Form>
    void setUpForm(Form *ui, const char *context, bool titleInLabel)
    {
        this->setMinimumSize(960, 640);
        this->setLayoutDirection(Qt::LeftToRight);
        WindowShell::loadStyleSheet();
        ui->setupUi(this);
        // Filled only after setupUi, which creates the widgets and layouts these pointers refer
        // to.
        ShellWidgets widgets;
        widgets.titleLabel = ui->titleLabel;
        widgets.menuButton = ui->menuButton;
        widgets.topBar = ui->topBar;
        widgets.topLeftLayout = ui->applianceTopLeftBarLayout;
        widgets.topRightLayout = ui->applianceTopRightBarLayout;
        widgets.bottomBar = ui->bottomBar;
        widgets.bottomLayout = ui->applianceBottomBarLayout;
        widgets.rightBar = ui->applianceRightBar;
        widgets.rightLayout = ui->applianceRightBarLayout;
        widgets.leftBar = ui->applianceLeftBar;
        widgets.leftLayout = ui->applianceLeftBarLayout;
        widgets.sceneLayout = ui->sceneWidgetLayout;
        windowShell = new WindowShell(this, widgets, context, titleInLabel);
        // Goes through the shell, so it has to follow the line that creates it.
        setContainerTitle(QString());
    }

    // After the title row: bars, geometry, the workflow with its home screen, the updater.
    void startShell(const char *changelogSlot)
    {
        windowShell->prepareBars();
        windowShell->restoreGeometryOrMaximize();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The pointer is not kept here; closeEvent finds the workflow through
        // Workflow::instance().
        new Workflow(this, nullptr);
        windowShell->setUpUpdater(this, changelogSlot);
    }

    void closeEvent(QCloseEvent *event) override
    {
        Workflow *workflow = Workflow::instance();
        // A quit() that returns false keeps the window open; without a workflow the close is
        // accepted.
        event->setAccepted(workflow ? workflow->quit() : true);
    }

    WindowShell *windowShell = nullptr;
};
