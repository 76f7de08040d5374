/*
 * Paints a slider as a bar filled from a list of colours, with a handle placed by the current
 * value. m_colors is the only colour state: gradient() derives evenly spaced stops from it on each
 * call, and the setters just edit the list and request a repaint. The first and last colour
 * properties are views of the list's two ends.
 */
#include "widgets/QGradientSlider.h"

#include <QPainter>

QGradientSlider::QGradientSlider(QWidget *parent)
    : QSlider(parent)
{
    setOrientation(Qt::Horizontal);
}

void QGradientSlider::setBackground(const QBrush &brush)
{
    m_background = brush;
    update();
}

void QGradientSlider::setColors(const QList<QColor> &colors)
{
    m_colors = colors;
    update();
}

QLinearGradient QGradientSlider::gradient() const
{
    QLinearGradient gradient(0, 0, orientation() == Qt::Horizontal ? 1 : 0,
                             orientation() == Qt::Horizontal ? 0 : 1);
    // The unit coordinates stretch over the whole widget and not just the bar, so the bar's
    // 5-pixel margins cut a little off each end of the gradient.
    gradient.setCoordinateMode(QGradient::StretchToDeviceMode);
    const int n = int(m_colors.size());
    // A single colour needs its own branch because n - 1 would be a division by zero. Seven
    // colours get stops at 0, 1/6, 2/6 and so on up to 1.
    if (n == 1) {
        gradient.setColorAt(0, m_colors.first());
        gradient.setColorAt(1, m_colors.first());
    } else {
        for (int i = 0; i < n; ++i)
            gradient.setColorAt(double(i) / (n - 1), m_colors.at(i));
    }
    return gradient;
}

void QGradientSlider::setGradient(const QLinearGradient &gradient)
{
    m_colors.clear();
    // Only the colours are kept: stops at 0, 0.2 and 1 come back from gradient() at 0, 0.5 and 1.
    for (const QGradientStop &stop : gradient.stops())
        m_colors.append(stop.second);
    update();
}

QColor QGradientSlider::firstColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.first();
}

void QGradientSlider::setFirstColor(const QColor &color)
{
    // Replaces the whole list, whereas setLastColor appends to it; calling this one first and then
    // that one yields a two-colour gradient.
    m_colors = {color};
    update();
}

QColor QGradientSlider::lastColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.last();
}

void QGradientSlider::setLastColor(const QColor &color)
{
    m_colors.append(color);
    update();
}

void QGradientSlider::paintEvent(QPaintEvent *)
{
    if (orientation() == Qt::Vertical && width() != 24)
        setFixedWidth(24);
    const int w = width();
    const int h = height();
    const double span = maximum() - minimum();
    // An empty range puts the handle at the minimum end and avoids dividing by zero.
    const double fraction = span > 0 ? (value() - minimum()) / span : 0;

    QPainter painter(this);
    const QPen pen(Qt::black, 0.5);
    painter.setPen(pen);
    // Rectangles from their inclusive corner pixels.
    const auto corners = [](int x1, int y1, int x2, int y2) {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    };
    const bool hasGradient = !m_colors.isEmpty();
    if (orientation() == Qt::Horizontal) {
        const int barBottom = (h - 6) - (h - 5) / 2;
        const QRect bar = corners(5, 0, w - 6, barBottom);
        // The background brush goes down first, so it shows through translucent colours and
        // remains visible when there are none.
        painter.setBrush(m_background);
        painter.drawRect(bar);
        if (hasGradient) {
            painter.setBrush(gradient());
            painter.drawRect(bar);
        }
        // At width 210 and fraction 0.5, t is 100 and the triangle's tip is at x = 105.
        // Subtracting 10, the triangle's width, keeps it inside the widget.
        const int t = int(fraction * (w - 10));
        const QPointF triangle[3] = {QPointF(t + 5, barBottom + 1), QPointF(t, h - 7),
                                     QPointF(t + 10, h - 7)};
        painter.setBrush(Qt::white);
        painter.drawPolygon(triangle, 3);
    } else {
        const QRect bar = corners(5, 5, w - 7, h - 7);
        painter.setBrush(m_background);
        painter.drawRect(bar);
        if (hasGradient) {
            painter.setBrush(gradient());
            painter.drawRect(bar);
        }
        // Inverted so that the maximum is at the top: at height 110 it gives t = 0, and the
        // minimum gives t = 100.
        const int t = int((1 - fraction) * (h - 10));
        painter.setBrush(Qt::white);
        painter.drawRect(corners(4, t + 3, w - 6, t + 7));
    }
}
