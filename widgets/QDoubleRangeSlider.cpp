/*
 * Maps two draggable ends between pixels and ratios. The setters and resizeEvent go from ratio to
 * pixel, and report goes back after a drag. m_headX is the left edge of the head and m_tailX the
 * position just past the tail, so the tail's formulas include the grab width and the head's do
 * not. A press chooses a drag mode: modes 1 and 2 move an end with the mouse, while 3 and 4 move
 * it once, on release.
 */
#include "widgets/QDoubleRangeSlider.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

QDoubleRangeSlider::QDoubleRangeSlider()
    : QDoubleRangeSlider(nullptr)
{
}

QDoubleRangeSlider::QDoubleRangeSlider(QWidget *parent)
    : QWidget(parent)
{
}

// Each visible end takes one handle width: 20 pixels with both shown, 10 with one hidden, 0 with
// none shown.
int QDoubleRangeSlider::grabWidth() const
{
    const int tail = m_tailHidden ? 0 : 1;
    return (m_headHidden ? tail : 1 + tail) * m_handleWidth;
}

// Both ends are placed from the left end of the track (the border), so a head at its leftmost
// place reads 0 and a tail at its rightmost place reads 1.
void QDoubleRangeSlider::setHeadRatio(float ratio)
{
    m_headRatio = ratio;
    if (track() > 0)
        m_headX = m_border + int(track() * ratio);
    update();
}

void QDoubleRangeSlider::setTailRatio(float ratio)
{
    m_tailRatio = ratio;
    // At width 200 with both ends shown the track is 178 pixels, so ratio 1 puts the tail at 1 +
    // 20 + 178 = 199, which equals m_maxX.
    if (track() > 0)
        m_tailX = m_border + grabWidth() + int(track() * ratio);
    update();
}

void QDoubleRangeSlider::setBgColor(const QColor &color)
{
    m_background = color;
    update();
}

void QDoubleRangeSlider::setBarActiveColor(const QColor &color)
{
    m_active = color;
    update();
}

void QDoubleRangeSlider::setBarInactiveColor(const QColor &color)
{
    m_inactive = color;
    // The new colour is also shown at once, without waiting for the pointer to leave.
    m_bar = color;
    update();
}

void QDoubleRangeSlider::enterEvent(QEnterEvent *)
{
    m_bar = m_active;
    update();
}

void QDoubleRangeSlider::leaveEvent(QEvent *)
{
    m_bar = m_inactive;
    update();
}

void QDoubleRangeSlider::resizeEvent(QResizeEvent *)
{
    const int w = width();
    const int h = height();
    m_left = m_border;
    m_top = m_border;
    m_right = w - 1 - m_border;
    m_bottom = h - 1 - m_border;
    m_minX = m_border;
    m_maxX = w - m_border;
    // A slider without room (hidden, not laid out yet) keeps its ends where they are.
    const int t = track();
    if (t <= 0)
        return;
    // Both ends are placed again from the stored ratios, so the selection keeps its proportions at
    // the new width. This also places ratios that were set before there was a track.
    m_headX = m_border + int(m_headRatio * t);
    m_tailX = m_border + grabWidth() + int(t * m_tailRatio);
}

void QDoubleRangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int h = height();
    painter.setBrush(m_background);
    painter.drawRoundedRect(QRect(1, h / 2 - 1, width() - 2, 3), 2, 2);
    painter.setBrush(m_bar);
    painter.drawRoundedRect(QRect(m_headX, m_top, m_tailX - m_headX, m_bottom - m_top + 1), 2, 2);
    if (!m_headHidden)
        painter.drawLine(m_headX + 6, m_top + 4, m_headX + 6, m_bottom - 3);
    if (!m_tailHidden)
        painter.drawLine(m_tailX - 6, m_top + 4, m_tailX - 6, m_bottom - 3);
}

void QDoubleRangeSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Sent before the hit test, so it precedes any change and also comes for a press that hits
    // nothing.
    emit BeforeRangeChange();
    const int x = event->position().toPoint().x();
    const auto within = [x](int from, int to) { return x >= from && x <= to; };
    // The handles are tested before the areas beside them. With the head at 1 and the tail at 199
    // they cover x = 1 to 10 and 189 to 198.
    if (!m_headHidden && within(m_headX, m_headX + m_handleWidth - 1))
        m_dragMode = 1;
    else if (!m_tailHidden && within(m_tailX - m_handleWidth, m_tailX - 1))
        m_dragMode = 2;
    else if (!m_headHidden && within(0, m_headX - 1))
        m_dragMode = 3;
    else if (!m_tailHidden && within(m_tailX, m_tailX + m_right - m_left))
        m_dragMode = 4;
    else
        m_dragMode = 0;
}

void QDoubleRangeSlider::moveHead(int x)
{
    // The limit set by the tail is applied last and so wins over m_minX; the grab width keeps the
    // two handles from overlapping.
    m_headX = std::min(std::max(x, m_minX), m_tailX - grabWidth());
    update();
    report(1);
}

void QDoubleRangeSlider::moveTail(int x)
{
    m_tailX = std::max(std::min(x, m_maxX), m_headX + grabWidth());
    update();
    report(2);
}

void QDoubleRangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton || track() <= 0)
        return;
    const int x = event->position().toPoint().x();
    if (m_dragMode == 1)
        moveHead(x);
    else if (m_dragMode == 2)
        moveTail(x);
}

void QDoubleRangeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    if (track() > 0) {
        if (m_dragMode == 3)
            moveHead(x);
        else if (m_dragMode == 4)
            moveTail(x);
    }
    emit AfterRangeChange();
}

void QDoubleRangeSlider::report(int type)
{
    const float t = float(track());
    if (t <= 0)
        return;
    const auto twoDecimals = [](float ratio) {
        return QString::number(ratio, 'f', 2).toFloat();
    };
    // With a track of 178, a head at 50 gives 49 / 178 = 0.275, stored as 0.28. The pixel position
    // is not rounded with it; the next resize places the end from the rounded ratio.
    m_headRatio = twoDecimals((m_headX - m_border) / t);
    m_tailRatio = twoDecimals((m_tailX - m_border - grabWidth()) / t);
    // The type is 1 when the head moved and 2 when the tail did; both ratios are sent either way.
    emit onRangeChanged(type, m_index, m_headRatio, m_tailRatio);
}
