#include "widgets/QPopupColorWidget.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "ui_QPopupColorWidget.h"
#include "widgets/QColorWidget.h"

QPopupColorWidget::QPopupColorWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::QPopupColorWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    ui->colorWidget->setDescription(QString());
    connect(ui->colorWidget, &QColorWidget::colorChanged, this,
            [this](const QColor &c) { emit colorChanged(c); });
    ui->colorWidget->setMinimumWidth(200);
    ui->colorWidget->setMaximumWidth(220);
}

QPopupColorWidget::~QPopupColorWidget()
{
    delete ui;
}

QColorWidget *QPopupColorWidget::colorWidget() const
{
    return ui->colorWidget;
}

void QPopupColorWidget::setColor(const QColor &color)
{
    ui->colorWidget->setColor(color);
}

void QPopupColorWidget::showAt(QPoint pos)
{
    // Before the first show the form's size is not the laid-out one yet; the placement needs
    // the real size to keep the pop-up on the screen.
    if (layout())
        layout()->activate();
    setGeometry(QRect(pos, size()));
    show();
}

void QPopupColorWidget::setGeometry(QRect geom)
{
    const QPoint pointer = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        if (geom.bottom() > area.bottom())
            geom.moveBottom(pointer.y());
        if (geom.right() > area.right())
            geom.moveRight(area.right());
    }
    QWidget::setGeometry(geom);
}

void QPopupColorWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    hide();
}

void QPopupColorWidget::closeEvent(QCloseEvent *event)
{
    emit colorSelected(ui->colorWidget->color());
    QWidget::closeEvent(event);
}

void QPopupColorWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}
