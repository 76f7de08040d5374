/*
 * Adds click-to-jump and drag-time silence to a slider by controlling when its signals are
 * blocked. A press on the handle starts a normal drag, whose final value the release reports; a
 * press elsewhere sets and reports the value at once, and jumped tells the release not to report
 * it again.
 */
#include "widgets/QContinuesSlider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

QContinuesSlider::QContinuesSlider(QWidget *parent)
    : QSlider(parent)
{
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::sliderMoved, this, &QContinuesSlider::valueChanging);
}

void QContinuesSlider::setValue(int Value, bool BlockSignals)
{
    const bool wasBlocked = signalsBlocked();
    blockSignals(true);
    QSlider::setValue(Value);
    // Lifted even if the caller had blocked the signals, so that valueChanged gets out; the
    // earlier state returns at the end.
    blockSignals(false);
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(wasBlocked);
}

void QContinuesSlider::setValue(int Value)
{
    setValue(Value, false);
}

void QContinuesSlider::wheelEvent(QWheelEvent *event)
{
    // Skips QSlider's handler, which would change the value; QWidget's ignores the event, so it
    // travels on to the parent.
    QWidget::wheelEvent(event);
}

void QContinuesSlider::mousePressEvent(QMouseEvent *event)
{
    jumped = false;
    const int max = maximum();
    const int min = minimum();
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (handle.contains(event->position().toPoint())) {
        QSlider::mousePressEvent(event);
        if (!tracking)
            blockSignals(true);
        return;
    }
    event->accept();
    jumped = true;
    // With a range of 0 to 100 and a width of 200, a click at x = 50 gives 25.
    const int v = int(event->position().x() / width() * (max - min) + min);
    setValue(v, false);
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (!tracking)
        blockSignals(false);
    if (!jumped)
        emit valueChanged(QSlider::value());
    jumped = false;
}
