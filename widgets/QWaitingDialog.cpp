#include "widgets/QWaitingDialog.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui_QWaitingDialog.h"
#include "widgets/QBusyIndicator.h"

QWaitingDialog::QWaitingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::QWaitingDialog)
{
    setUp(Qt::white);
}

QWaitingDialog::QWaitingDialog(const QColor &backgroundColor, const QColor &indicatorColor,
                               QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::QWaitingDialog)
    , background(backgroundColor)
{
    setUp(indicatorColor);
}

void QWaitingDialog::setUp(const QColor &indicatorColor)
{
    ui->setupUi(this);
    ui->progressIndictor->setColor(indicatorColor);
    ui->progressIndictor->startAnimation();
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

QWaitingDialog::~QWaitingDialog()
{
    ui->progressIndictor->stopAnimation();
    delete ui;
}

QBusyIndicator *QWaitingDialog::indicator() const
{
    return ui->progressIndictor;
}

void QWaitingDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(background);
    painter.setPen(Qt::transparent);
    painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 12, 12);
    QWidget::paintEvent(event);
}

bool QWaitingDialog::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QDialog::event(event);
}
