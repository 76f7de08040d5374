/*
 * Offers frame classes as a grid of preview buttons, with controls for opacity, margin and colour.
 * A click goes through the button group to buttonToggled, which announces the class and then loads
 * its default appearance into the controls. The setShape methods and setFrameClass show values
 * without emitting, while the slider handlers and the colour pop-up emit what the user changes.
 */
#include "widgets/FrameWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCursor>
#include <QPainter>

#include <memory>

#include "canvas/Frame.h"
#include "canvas/FrameFactory.h"
#include "ui_FrameWidget.h"
#include "widgets/PixmapButton.h"
#include "widgets/QPopupColorWidget.h"

namespace {

// The preview of a class; class 0 has no frame and shows a grey diagonal cross.
QPixmap shapePreview(uint frameClass)
{
    // The unique_ptr owns what createFrame returns and frees it once the preview is drawn.
    std::unique_ptr<Frame> frame(createFrame(int(frameClass)));
    if (frame)
        return frame->preview(64, 64);
    QPixmap cross(64, 64);
    cross.fill(Qt::transparent);
    QPainter painter(&cross);
    painter.setPen(QPen(Qt::lightGray, 2));
    painter.drawLine(13, 13, 52, 52);
    painter.drawLine(13, 52, 52, 13);
    return cross;
}

} // namespace

FrameWidget::FrameWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FrameWidget)
{
    ui->setupUi(this);
    ui->gridLayout->setSpacing(2);
    m_buttons = new QButtonGroup(this);

    int index = 0;
    for (int frameClass : offeredFrameClasses()) {
        auto *button = new PixmapButton(this);
        button->setCheckable(true);
        button->setFixedSize(40, 40);
        button->setPixmap(shapePreview(uint(frameClass)));
        // Four buttons to a row: index 6 lands in row 1, column 2.
        ui->gridLayout->addWidget(button, index / 4, index % 4);
        if (frameClass == 0)
            button->setToolTip(tr("No Shape"));
        // The class doubles as the button's id in the group, which frameClass() and
        // setFrameClass() rely on.
        m_buttons->addButton(button, frameClass);
        ++index;
    }
    connect(m_buttons, &QButtonGroup::idToggled, this, &FrameWidget::buttonToggled);

    ui->marginSlider->setRange(0, 15);
    ui->alphaSlider->setRange(0, 255);
    ui->frameColorButn->setFixedSize(16, 16);
    connect(ui->frameColorButn, &ClickableLabel::clicked, this, &FrameWidget::openColorPopup);
}

FrameWidget::~FrameWidget()
{
    // The pop-up has no parent widget; it goes with the chooser.
    delete m_colorPopup.data();
    delete ui;
}

void FrameWidget::openColorPopup()
{
    if (!m_colorPopup) {
        m_colorPopup = new QPopupColorWidget(nullptr);
        connect(m_colorPopup.data(), &QPopupColorWidget::colorChanged, this,
                [this](const QColor &c) {
                    ui->frameColorButn->setColor(c, false);
                    emit shapeColorChanged(c);
                });
    }
    // Blocked so that preloading the present colour is not reported as the user's choice.
    const bool wasBlocked = m_colorPopup->blockSignals(true);
    m_colorPopup->setColor(ui->frameColorButn->color());
    m_colorPopup->blockSignals(wasBlocked);
    if (m_colorPopup->isVisible())
        m_colorPopup->hide();
    else
        m_colorPopup->showAt(QCursor::pos());
}

int FrameWidget::frameClass() const
{
    // This is -1 while no button is checked.
    return m_buttons->checkedId();
}

void FrameWidget::buttonToggled(int id, bool checked)
{
    // Moving the selection toggles two buttons, the old one off and the new one on; only the
    // latter counts.
    if (!checked)
        return;
    emit frameSelected(uint(id));
    const FrameAppearance appearance = defaultFrameAppearance(id);
    // These setters block the controls' signals, so the defaults are shown here without being
    // reported through the shape signals.
    setShapeAlpha(appearance.alpha);
    setShapeMargin(appearance.margin);
    setShapeColor(appearance.topColor);
    setControlsEnabled(id != 0);
}

void FrameWidget::setFrameClass(uint frameClass)
{
    QAbstractButton *button = m_buttons->button(int(frameClass));
    if (!button)
        return;
    // Blocking the group keeps buttonToggled from running, so the opacity, margin and colour shown
    // are not replaced by the class's defaults.
    const bool wasBlocked = m_buttons->blockSignals(true);
    button->setChecked(true);
    m_buttons->blockSignals(wasBlocked);
    setControlsEnabled(frameClass != 0);
}

void FrameWidget::setShapeAlpha(int alpha)
{
    ui->alphaSlider->blockSignals(true);
    ui->alphaSlider->setValue(alpha, true);
    // The blocked slider does not run on_alphaSlider_valueChanged, so the label is written here.
    ui->opacityValueLabel->setText(QString::number(alpha));
    ui->alphaSlider->blockSignals(false);
}

void FrameWidget::setShapeMargin(int margin)
{
    ui->marginSlider->blockSignals(true);
    ui->marginSlider->setValue(margin, true);
    ui->marginValueLabel->setText(QString::number(margin));
    ui->marginSlider->blockSignals(false);
}

void FrameWidget::setShapeColor(const QColor &color)
{
    ui->frameColorButn->blockSignals(true);
    ui->frameColorButn->setColor(color, true);
    ui->frameColorButn->blockSignals(false);
}

void FrameWidget::setControlsEnabled(bool enabled)
{
    ui->frameColorButn->setEnabled(enabled);
    ui->marginSlider->setEnabled(enabled);
    ui->alphaSlider->setEnabled(enabled);
}

// setupUi connects this slot by its name, so renaming it or the slider cuts the link.
void FrameWidget::on_alphaSlider_valueChanged(int value)
{
    ui->opacityValueLabel->setText(QString::number(value));
    emit shapeAlphaChanged(value);
}

void FrameWidget::on_marginSlider_valueChanged(int value)
{
    ui->marginValueLabel->setText(QString::number(value));
    emit shapeMarginChanged(value);
}

// The meta-object code stays in this object file: programs that never show the chooser then
// need nothing of the canvas.
#include "moc_FrameWidget.cpp"
