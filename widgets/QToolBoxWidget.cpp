#include "widgets/QToolBoxWidget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui_QToolBoxWidget.h"

QToolBoxWidget::QToolBoxWidget(QWidget *parent, int indent)
    : QWidget(parent)
    , ui(new Ui::QToolBoxWidget)
    , m_indent(indent)
{
    ui->setupUi(this);

    m_iconLabel = new QLabel;
    m_iconLabel->setFixedSize(9, 9);
    showStateIcon(":/data/Icon_ret.png");
    m_iconLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    m_titleLabel = new QLabel;
    m_titleLabel->setMinimumHeight(14);
    m_titleLabel->setAlignment(Qt::AlignVCenter);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addSpacing(m_indent ? 10 : 2);
    header->addWidget(m_iconLabel);
    header->addSpacing(2);
    header->addWidget(m_titleLabel);
    ui->closureButn->setLayout(header);
    ui->closureButn->setFlat(true);
    ui->closureButn->setStyleSheet("background-color:rgba(0,0,0,0);border:none");
    ui->horizontalWidget->setStyleSheet("background-color:#303030");
    // A new section is collapsed until setContent says otherwise.
    ui->widgetContent->hide();
}

QToolBoxWidget::~QToolBoxWidget()
{
    delete ui;
}

void QToolBoxWidget::showStateIcon(const QString &path)
{
    QPixmap pixmap(path);
    const double ratio = devicePixelRatioF();
    if (ratio >= 1.001)
        pixmap.setDevicePixelRatio(ratio);
    else if (!pixmap.isNull())
        pixmap = pixmap.scaledToWidth(9, Qt::FastTransformation);
    m_iconLabel->setPixmap(pixmap);
}

void QToolBoxWidget::setContent(const QString &title, QWidget *content, bool expanded)
{
    m_titleLabel->setText(title);
    ui->verticalLayoutContent->setContentsMargins(m_indent ? 6 : 0, 0, 0, 0);
    if (content)
        ui->verticalLayoutContent->addWidget(content);
    if (expanded)
        expand();
    else
        collapse();
}

QString QToolBoxWidget::title() const
{
    return m_titleLabel->text();
}

void QToolBoxWidget::expand()
{
    ui->widgetContent->show();
    m_expanded = true;
    showStateIcon(":/data/Icon_ex.png");
}

void QToolBoxWidget::collapse()
{
    ui->widgetContent->hide();
    m_expanded = false;
    m_titleLabel->setStyleSheet(QString());
    showStateIcon(":/data/Icon_ret.png");
}

void QToolBoxWidget::on_closureButn_clicked()
{
    if (m_expanded)
        collapse();
    else
        expand();
}

void QToolBoxWidget::addActionWidget(QWidget *widget)
{
    ui->actionLayout->addWidget(widget);
}
