#pragma once

#include "app/CFramelessWindow.h"
#include "app/ShellContainer.h"

namespace Ui {
class MainWindow;
}

// The program's frameless top-level window with its own title row; the container of the
// appliance workflow.
class MainWindow : public ShellContainer<CFramelessWindow>
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private slots:
    void updateChangelog(QString url);

private:
    void initTitleBar();

    Ui::MainWindow *ui = nullptr;
};
