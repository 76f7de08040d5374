#include "widgets/QSliderWidget.h"

#include "ui_QSliderWidget.h"

QSliderWidget::QSliderWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::QSliderWidget)
{
    ui->setupUi(this);
    ui->valueSlider->setSingleStep(0);
    ui->valueSlider->setPageStep(0);
    ui->valueSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui->valueSpinBox->setKeyboardTracking(false);
    ui->valueSlider->tracking = true;
}

QSliderWidget::~QSliderWidget()
{
    delete ui;
}

void QSliderWidget::blockAll(bool block)
{
    blockSignals(block);
    for (QWidget *w : findChildren<QWidget *>())
        w->blockSignals(block);
}

void QSliderWidget::setDescription(const QString &text)
{
    ui->valueDescLabel->setText(text);
}

void QSliderWidget::setValue(int value)
{
    blockAll(true);
    ui->valueSpinBox->setValue(value);
    ui->valueSlider->setValue(value, true);
    blockAll(false);
}

void QSliderWidget::setRange(int minimum, int maximum)
{
    blockAll(true);
    ui->valueSlider->setRange(minimum, maximum);
    ui->valueSpinBox->setRange(minimum, maximum);
    blockAll(false);
}

int QSliderWidget::value() const
{
    return ui->valueSlider->value();
}

void QSliderWidget::on_valueSlider_valueChanged(int value)
{
    const bool wasBlocked = ui->valueSpinBox->blockSignals(true);
    ui->valueSpinBox->setValue(value);
    ui->valueSpinBox->blockSignals(wasBlocked);
    emit propertyValueChanged(m_propertyName, value);
}

void QSliderWidget::on_valueSlider_valueChanging(int value)
{
    const bool wasBlocked = ui->valueSpinBox->blockSignals(true);
    ui->valueSpinBox->setValue(value);
    ui->valueSpinBox->blockSignals(wasBlocked);
    emit propertyValueChanging(m_propertyName, value);
}

void QSliderWidget::on_valueSpinBox_valueChanged(int arg1)
{
    ui->valueSlider->blockSignals(true);
    ui->valueSlider->setValue(arg1, false);
    ui->valueSlider->blockSignals(false);
    emit propertyValueChanged(m_propertyName, arg1);
}
