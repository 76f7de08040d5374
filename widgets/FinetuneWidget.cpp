/*
 * Links a spin box and a slider for each of three adjustment types and reports their changes
 * through one signal. slider() and box() map a type to its controls, so the wiring and the setters
 * treat the rows alike. The slider holds the value that value() returns.
 */
#include "widgets/FinetuneWidget.h"

#include "ui_FinetuneWidget.h"

FinetuneWidget::FinetuneWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FinetuneWidget)
{
    ui->setupUi(this);
    for (FinetuneType type : {Saturation, Contrast, Brightness}) {
        QSpinBox *number = box(type);
        QContinuesSlider *row = slider(type);
        number->setButtonSymbols(QAbstractSpinBox::NoButtons);
        connect(number, qOverload<int>(&QSpinBox::valueChanged), this, [this, row, type](int v) {
            // The slider is moved silently; otherwise its handler would report the same change a
            // second time.
            row->setValue(v, true);
            emit valueChanged(type, v);
        });
        connect(row, qOverload<int>(&QSlider::valueChanged), this, [this, row, number, type](int v) {
            // A value set from code beyond the range is reported as the row shows it.
            v = qBound(row->minimum(), v, row->maximum());
            const bool wasBlocked = number->blockSignals(true);
            number->setValue(v);
            number->blockSignals(wasBlocked);
            emit valueChanged(type, v);
        });
    }
}

FinetuneWidget::~FinetuneWidget()
{
    delete ui;
}

QContinuesSlider *FinetuneWidget::slider(FinetuneType type) const
{
    switch (type) {
    case Saturation: return ui->saturationSlider;
    case Contrast: return ui->contrastSlider;
    case Brightness: break;
    }
    return ui->brightnessSlider;
}

QSpinBox *FinetuneWidget::box(FinetuneType type) const
{
    switch (type) {
    case Saturation: return ui->saturationSpinBox;
    case Contrast: return ui->contrastSpinBox;
    case Brightness: break;
    }
    return ui->brightnessSpinBox;
}

void FinetuneWidget::setValue(FinetuneWidget::FinetuneType type, int value, bool silent)
{
    // When not silent, any report comes from the slider's handler and not from the box.
    slider(type)->setValue(value, silent);
    // A silent slider does not run the handler that updates the box, so the box is set here;
    // without this, reset() would leave the old numbers showing.
    QSpinBox *number = box(type);
    const bool wasBlocked = number->blockSignals(true);
    number->setValue(value);
    number->blockSignals(wasBlocked);
}

int FinetuneWidget::value(FinetuneWidget::FinetuneType type) const
{
    return slider(type)->value();
}

void FinetuneWidget::reset()
{
    for (FinetuneType type : {Saturation, Contrast, Brightness})
        setValue(type, 0, true);
}

void FinetuneWidget::setSliderTracking(bool tracking)
{
    for (FinetuneType type : {Saturation, Contrast, Brightness})
        slider(type)->tracking = tracking;
}
