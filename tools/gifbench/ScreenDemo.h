#pragma once

#include <QWidget>

class QListWidget;
class QPlainTextEdit;
class QProgressBar;

// A window that is used by itself while it is recorded: text is typed, a list selection moves
// and a progress bar fills, under a header with an orange logo, in the dark style of a desktop
// application. It prints "ready" once it is on screen.
class ScreenDemo : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenDemo(QSize size);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void step();

    QListWidget *list = nullptr;
    QPlainTextEdit *editor = nullptr;
    QProgressBar *progress = nullptr;
    int ticks = 0;
};
