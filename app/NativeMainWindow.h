#pragma once

#include <QMainWindow>

#include "app/ShellContainer.h"

namespace Ui {
class NativeMainWindow;
}

// The main window with the native frame and title bar; otherwise as the frameless window.
class NativeMainWindow : public ShellContainer<QMainWindow>
{
    Q_OBJECT
public:
    explicit NativeMainWindow(QWidget *parent = nullptr);
    ~NativeMainWindow() override;

private slots:
    void updateChangelog(QString url);

private:
    void initTitleBar();

    Ui::NativeMainWindow *ui = nullptr;
};
