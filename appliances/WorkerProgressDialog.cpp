#include "appliances/WorkerProgressDialog.h"

#include <QCloseEvent>
#include <QPushButton>

WorkerProgressDialog::WorkerProgressDialog(QWidget *parent, const QString &title, const QString &cancelText,
                                           int maximum)
    : QProgressDialog(parent)
    , cancel(new QPushButton(cancelText))
{
    reset();
    setWindowModality(Qt::WindowModal);
    setCancelButton(cancel);
    setAutoClose(false);
    setAutoReset(false);
    setRange(0, maximum);
    setMinimumWidth(480);
    setMaximumWidth(480);
    setWindowTitle(title);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    // QProgressDialog hides itself on canceled(); here the job decides when the dialog goes.
    disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
    connect(this, &QProgressDialog::canceled, this, &WorkerProgressDialog::slotCancelRequested);
}

void WorkerProgressDialog::finishWork()
{
    done = true;
    close();
}

int WorkerProgressDialog::exec()
{
    if (done)
        return QDialog::Rejected;
    return QProgressDialog::exec();
}

void WorkerProgressDialog::showEvent(QShowEvent *event)
{
    QProgressDialog::showEvent(event);
    // A job that ended while the dialog was being shown (a fast failure) closes it again.
    if (done)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void WorkerProgressDialog::reject()
{
    if (done)
        QProgressDialog::reject();
    else
        emit canceled();
}

void WorkerProgressDialog::closeEvent(QCloseEvent *event)
{
    if (!done) {
        // The window manager's close asks for a cancel like the button does.
        event->ignore();
        emit canceled();
        return;
    }
    QDialog::closeEvent(event);
}

void WorkerProgressDialog::slotCancelRequested()
{
    requested = true;
    cancel->setEnabled(false);
}
