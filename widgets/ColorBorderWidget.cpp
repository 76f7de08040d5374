/*
 * Keeps a border record, m_border, in step with a form of check boxes, spin boxes, a slider and a
 * colour widget. Each handler changes one field and emits the whole record, so the other fields
 * keep what setBorder or earlier edits left there. Opacity has two controls, and each moves the
 * other silently so that one edit gives one signal.
 */
#include "widgets/ColorBorderWidget.h"

#include "ui_ColorBorderWidget.h"

ColorBorderWidget::ColorBorderWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ColorBorderWidget)
{
    ui->setupUi(this);
    // Taking the field as a pointer to member lets the four check boxes share one handler.
    const auto side = [this](QCheckBox *box, bool CanvasBorder::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool checked) {
            m_border.*field = checked;
            emit borderChanged(m_border);
        });
    };
    side(ui->topChck, &CanvasBorder::top);
    side(ui->leftChck, &CanvasBorder::left);
    side(ui->bottomChck, &CanvasBorder::bottom);
    side(ui->rightChck, &CanvasBorder::right);
    connect(ui->borderOpacitySpinBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        m_border.alpha = v;
        ui->transparencySlider->setValue(v, true);
        emit borderChanged(m_border);
    });
    connect(ui->transparencySlider, qOverload<int>(&QSlider::valueChanged), this, [this](int v) {
        m_border.alpha = v;
        const bool wasBlocked = ui->borderOpacitySpinBox->blockSignals(true);
        ui->borderOpacitySpinBox->setValue(v);
        ui->borderOpacitySpinBox->blockSignals(wasBlocked);
        emit borderChanged(m_border);
    });
    connect(ui->borderWidthSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        m_border.width = v;
        emit borderChanged(m_border);
    });
    connect(ui->colorWidget, &QColorWidget::colorChanged, this, [this](const QColor &c) {
        m_border.color = c;
        emit borderChanged(m_border);
    });
    ui->borderOpacitySpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui->colorWidget->setDescription(QString());
    ui->colorWidget->setMaximumWidth(200);
}

ColorBorderWidget::~ColorBorderWidget()
{
    delete ui;
}

void ColorBorderWidget::blockAll(bool block)
{
    // The search is recursive, so the inner widgets of composite controls are blocked as well;
    // blockAll(false) unblocks them whatever their state was before.
    for (QWidget *w : findChildren<QWidget *>())
        w->blockSignals(block);
}

void ColorBorderWidget::setBorder(const CanvasBorder &border)
{
    // Stored directly, because the blocked controls below do not run the handlers that would fill
    // it in.
    m_border = border;
    blockAll(true);
    ui->topChck->setChecked(border.top);
    ui->bottomChck->setChecked(border.bottom);
    ui->leftChck->setChecked(border.left);
    ui->rightChck->setChecked(border.right);
    ui->borderOpacitySpinBox->blockSignals(true);
    ui->borderOpacitySpinBox->setValue(border.alpha);
    ui->borderOpacitySpinBox->blockSignals(true);
    ui->transparencySlider->setValue(border.alpha, true);
    ui->borderWidthSpinBox->setValue(border.width);
    ui->colorWidget->setColor(border.color);
    blockAll(false);
}
