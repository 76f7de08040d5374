#pragma once

#include <QProgressDialog>

class QPushButton;

// The window-modal progress dialog of a background job (import, export). Unlike a plain
// QProgressDialog it does not go away on Cancel: Cancel (button or Escape) only emits canceled()
// and disables the button, and the dialog stays up, blocking the window, until the job reports
// that it has finished (finishWork). So nothing the job still reads can change meanwhile, and no
// second job can start on the same data.
class WorkerProgressDialog : public QProgressDialog
{
    Q_OBJECT
public:
    WorkerProgressDialog(QWidget *parent, const QString &title, const QString &cancelText, int maximum);

    QPushButton *cancelButton() const { return cancel; }
    bool cancelRequested() const { return requested; }
    bool isFinished() const { return done; }

public slots:
    // The job is over: the dialog closes and exec() returns.
    void finishWork();
    void reject() override;

    // Returns at once when the job was over before the dialog came up.
    int exec() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void slotCancelRequested();

private:
    QPushButton *cancel = nullptr;
    bool requested = false;
    bool done = false;
};
