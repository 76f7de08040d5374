/*
 * Keeps a colour square, three number boxes, a hue slider and a preview showing one colour. The
 * square holds the current colour: an edit in the boxes or on the slider is written to it first,
 * and onColorChanged then copies its colour to the boxes and the preview and emits colorChanged.
 * Signals are blocked during such copying, since each box would otherwise start another round of
 * updates.
 */
#include "widgets/QColorWidget.h"

#include "ui_QColorWidget.h"

QColorWidget::QColorWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::QColorWidget)
{
    ui->setupUi(this);
    for (QSpinBox *box : {ui->rSpinBox, ui->gSpinBox, ui->bSpinBox}) {
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &QColorWidget::onRGBChanged);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    connect(ui->hueSlider, &QSlider::valueChanged, this, &QColorWidget::onHSVChanged);

    QList<QColor> hues{Qt::red};
    for (int h : {300, 240, 180, 120, 60, 0})
        hues.append(QColor::fromHsv(h, 255, 255, 255));
    ui->hueSlider->setColors(hues);
    ui->hueSlider->setMaximum(359);
    ui->hueSlider->setValue(0);

    // Listens to colorSelected, which only a mouse pick emits; the square's colorChanged would
    // also fire when this class calls its setColor.
    connect(ui->colorSquareWidget, &QColorSquare::colorSelected, this,
            &QColorWidget::onColorChanged);
}

QColorWidget::~QColorWidget()
{
    delete ui;
}

// Blocks this widget as well as all its descendants. The calls do not nest: the first
// blockAll(false) lifts every block.
void QColorWidget::blockAll(bool block)
{
    blockSignals(block);
    for (QWidget *w : findChildren<QWidget *>())
        w->blockSignals(block);
}

QColor QColorWidget::color() const
{
    return ui->colorSquareWidget->color();
}

void QColorWidget::setDescription(const QString &text)
{
    ui->colorDescLabel->setText(text);
    ui->colorDescLabel->setVisible(!text.isEmpty());
}

void QColorWidget::onColorChanged()
{
    blockAll(true);
    const QColor c = ui->colorSquareWidget->color();
    ui->rSpinBox->setValue(c.red());
    ui->gSpinBox->setValue(c.green());
    ui->bSpinBox->setValue(c.blue());
    ui->colorPreviewWidget->setColor(c, true);
    // The block has to end before the emit, or colorChanged would not reach its listeners.
    blockAll(false);
    emit colorChanged(c);
}

void QColorWidget::onRGBChanged()
{
    if (signalsBlocked())
        return;
    const int r = ui->rSpinBox->value();
    const int g = ui->gSpinBox->value();
    const int b = ui->bSpinBox->value();
    QColor c;
    if (r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255)
        c = QColor(r, g, b);
    ui->colorSquareWidget->setColor(c);
    onColorChanged();
}

void QColorWidget::onHSVChanged()
{
    if (signalsBlocked())
        return;
    // Only the hue comes from the slider; saturation and value are carried over from the square.
    const QColor current = ui->colorSquareWidget->color();
    ui->colorSquareWidget->setColor(QColor::fromHsv(ui->hueSlider->value(),
                                                    current.hsvSaturation(), current.value(), 255));
    onColorChanged();
}

void QColorWidget::setColor(const QColor &color)
{
    blockAll(true);
    // hsvHue is -1 for greys, so those put the slider at 0.
    ui->hueSlider->setValue(std::max(0, color.hsvHue()));
    ui->colorSquareWidget->setColor(color);
    ui->colorPreviewWidget->setColor(color, true);
    ui->rSpinBox->setValue(color.red());
    ui->gSpinBox->setValue(color.green());
    ui->bSpinBox->setValue(color.blue());
    blockAll(false);
}
