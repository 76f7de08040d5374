/*
 * Draws an on/off switch and moves its knob. A mouse press flips the state, announces it and sets
 * the knob's target; the knob then jumps there or is carried by a timer that calls updateValue()
 * until the target is reached. Painting reads only the stored state and the knob offset. The
 * property setters ask for a repaint only when the value really changes.
 */
#include "viewers/IQSwitchButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

IQSwitchButton::IQSwitchButton(QWidget *parent)
    : QWidget(parent),
      bgColorOn(QStringLiteral("#4177ea")),
      bgColorOff(QStringLiteral("#e1e1e1")),
      sliderColorOn(Qt::white),
      sliderColorOff(Qt::white),
      textColor(Qt::white)
{
    timer = new QTimer(this);
    timer->setInterval(30);
    connect(timer, &QTimer::timeout, this, &IQSwitchButton::updateValue);
}

QSize IQSwitchButton::sizeHint() const { return QSize(60, 20); }

void IQSwitchButton::mousePressEvent(QMouseEvent *event)
{
    checked = !checked;
    // Sent before the knob moves: a slot already sees the new state but still the old knob offset.
    emit stateChanged(checked);
    // At the hinted size of 60 x 20 a step is 6 pixels and the knob travels from 0 to 40.
    step = width() / 10;
    endX = checked ? width() - height() : 0;
    if (animation) {
        timer->start();
    } else {
        startX = endX;
        update();
    }
    event->accept();
}

// One timer tick. With a step of 6 and a target of 40 the offset runs 6, 12, up to 42; the next
// tick finds the target passed, sets exactly 40 and stops the timer.
void IQSwitchButton::updateValue()
{
    if (checked && startX < endX) {
        startX += step;
    } else if (!checked && startX > endX) {
        startX -= step;
    } else {
        startX = endX;
        timer->stop();
    }
    update();
}

void IQSwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const int w = width();
    const int h = height();
    const int side = std::min(w, h);

    QColor background = checked ? bgColorOn : bgColorOff;
    // A disabled switch is drawn half transparent and, further down, without its knob.
    if (!isEnabled())
        background.setAlpha(128);
    QPainterPath pill;
    pill.addEllipse(0, 0, side, side);
    pill.addEllipse(w - side, 0, side, side);
    pill.addRect(side / 2, 0, w - side, h);
    // The end circles and the middle rectangle overlap. Winding fill joins them, where the default
    // odd-even rule would leave holes in the overlaps.
    pill.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawPath(pill.simplified());

    // Width kept free of text on the knob's side: at a height of 20 and a space of 2 it is 20 - 4
    // - 5 = 11 pixels, on the right when checked and on the left otherwise.
    const int t = side - 2 * space - 5;
    painter.setPen(textColor);
    if (checked && !textOn.isEmpty())
        painter.drawText(QRect(QPoint(0, 0), QPoint(w - 1 - t, h - 1)), Qt::AlignCenter, textOn);
    else if (!checked && !textOff.isEmpty())
        painter.drawText(QRect(QPoint(t, 0), QPoint(w - 1, h - 1)), Qt::AlignCenter, textOff);

    if (isEnabled()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(checked ? sliderColorOn : sliderColorOff);
        // With the same numbers the knob is 16 pixels wide and, when on, covers x from 42 to 58,
        // leaving 2 pixels to the edge.
        const int d = side - 2 * space;
        painter.drawEllipse(space + startX, space, d, d);
    }
}

void IQSwitchButton::setSpace(int value)
{
    if (space != value) {
        space = value;
        update();
    }
}

void IQSwitchButton::setRadius(int value)
{
    if (radius != value) {
        radius = value;
        update();
    }
}

void IQSwitchButton::setChecked(bool value)
{
    if (checked != value) {
        checked = value;
        update();
    }
}

void IQSwitchButton::setShowText(bool value)
{
    if (showText != value) {
        showText = value;
        update();
    }
}

void IQSwitchButton::setShowCircle(bool value)
{
    if (showCircle != value) {
        showCircle = value;
        update();
    }
}

void IQSwitchButton::setAnimation(bool value)
{
    if (animation != value) {
        animation = value;
        update();
    }
}

void IQSwitchButton::setBgColorOn(const QColor &color)
{
    if (bgColorOn != color) {
        bgColorOn = color;
        update();
    }
}

void IQSwitchButton::setBgColorOff(const QColor &color)
{
    if (bgColorOff != color) {
        bgColorOff = color;
        update();
    }
}

void IQSwitchButton::setSliderColorOn(const QColor &color)
{
    if (sliderColorOn != color) {
        sliderColorOn = color;
        update();
    }
}

void IQSwitchButton::setSliderColorOff(const QColor &color)
{
    if (sliderColorOff != color) {
        sliderColorOff = color;
        update();
    }
}

void IQSwitchButton::setTextColor(const QColor &color)
{
    if (textColor != color) {
        textColor = color;
        update();
    }
}

void IQSwitchButton::setTextOn(const QString &text)
{
    if (textOn != text) {
        textOn = text;
        update();
    }
}

void IQSwitchButton::setTextOff(const QString &text)
{
    if (textOff != text) {
        textOff = text;
        update();
    }
}
