#pragma once

#include <QColor>
#include <QDialog>

namespace Ui {
class QWaitingDialog;
}
class QBusyIndicator;

// A small modal rounded square with a spinning indicator, shown while work runs elsewhere.
// Escape does not close it.
class QWaitingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QWaitingDialog(QWidget *parent = nullptr);
    QWaitingDialog(const QColor &background, const QColor &indicatorColor,
                   QWidget *parent = nullptr);
    ~QWaitingDialog() override;

    QBusyIndicator *indicator() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void setUp(const QColor &indicatorColor);

    Ui::QWaitingDialog *ui = nullptr;
    QColor background = QColor(34, 34, 34, 128);
};
