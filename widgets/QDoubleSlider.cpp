/*
 * Wraps an integer slider so that callers see doubles: values are multiplied by m_factor on the
 * way in and divided by it on the way out. Each integer valueChanged is routed through
 * setValue(int), which emits the double signal. Handle drags and clicks beside the handle are told
 * apart by jumped, so that a release does not report a click a second time.
 */
#include "widgets/QDoubleSlider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

QDoubleSlider::QDoubleSlider(QWidget *parent)
    : QSlider(parent)
{
    connect(this, qOverload<int>(&QSlider::valueChanged), this,
            qOverload<int>(&QDoubleSlider::setValue));
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::sliderMoved, this,
            [this](int v) { emit valueChanging(v / m_factor); });
}

void QDoubleSlider::setValue(int value)
{
    emit valueChanged(value / m_factor);
}

void QDoubleSlider::setValue(double Value, bool BlockSignals)
{
    blockSignals(BlockSignals);
    // The cast truncates: 0.12345 becomes 1234 and reads back as 0.1234. The scaled value must fit
    // an int, which limits the range to about 214748 either way.
    QSlider::setValue(int(m_factor * Value));
    // When the integer changed, the constructor's connection has already emitted the truncated
    // value; this emit adds the exact one, and is the only one if the integer stayed the same.
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(false);
}

void QDoubleSlider::setValue(double Value)
{
    setValue(Value, false);
}

void QDoubleSlider::setRange(double min, double max)
{
    QSlider::setRange(int(m_factor * min), int(m_factor * max));
    emit rangeChanged(min, max);
}

void QDoubleSlider::setMinimum(double min)
{
    QSlider::setMinimum(int(m_factor * min));
    emit rangeChanged(minimum(), maximum());
}

void QDoubleSlider::setMaximum(double max)
{
    QSlider::setMaximum(int(m_factor * max));
    emit rangeChanged(minimum(), maximum());
}

double QDoubleSlider::minimum() const
{
    return QSlider::minimum() / m_factor;
}

double QDoubleSlider::maximum() const
{
    return QSlider::maximum() / m_factor;
}

double QDoubleSlider::value() const
{
    return QSlider::value() / m_factor;
}

void QDoubleSlider::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}

void QDoubleSlider::mousePressEvent(QMouseEvent *event)
{
    jumped = false;
    const int max = QSlider::maximum();
    const int min = QSlider::minimum();
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (handle.contains(event->position().toPoint())) {
        QSlider::mousePressEvent(event);
        // Blocked only after the base class has handled the press, so sliderPressed still goes out
        // before the drag turns silent.
        if (!tracking)
            blockSignals(true);
        return;
    }
    event->accept();
    jumped = true;
    // With a range of 0 to 1 and a width of 200, a click at x = 50 gives the integer 2500 and so
    // 0.25.
    const double v = int(event->position().x() / width() * (max - min) + min) / m_factor;
    blockSignals(false);
    QSlider::setValue(int(m_factor * v));
    emit valueChanged(v);
    blockSignals(false);
}

void QDoubleSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (!tracking)
        blockSignals(false);
    // Reports where the drag ended, which is the only valueChanged of a drag made with tracking
    // off.
    if (!jumped)
        emit valueChanged(QSlider::value() / m_factor);
    jumped = false;
}
