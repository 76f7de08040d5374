/*
 * Lays out and paints a frame scale with trim handles and a play position, on top of TrimStrip.
 * setFrameRange stores the range and picks the label interval, m_zoom, which zoomIn and zoomOut
 * then change and offeredLabels reads. Positions are doubles that reported() rounds to frame
 * indices, while the labels count from 1.
 */
#include "widgets/AnimationTrimWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <cmath>

#include "widgets/TrimIndicator.h"

namespace Timeline {

AnimationTrimWidget::AnimationTrimWidget(QWidget *parent, int unit)
    : TrimStrip(parent, unit, 30)
{
    m_end = m_count - 1;
    m_zoom = 2;
}

TrimStrip::DragState &AnimationTrimWidget::dragState() const
{
    // One state serves all strips of this class, so a playhead held in one makes setIndicatorFrame
    // return early in the others too.
    static DragState state;
    return state;
}

void AnimationTrimWidget::setFrameRange(quint64 count, quint64 begin, quint64 end)
{
    m_count = double(count);
    m_begin = double(begin);
    m_end = double(end);
    if (m_count <= 96) {
        m_zoom = 2;
    } else {
        const int tw = QFontMetrics(font()).horizontalAdvance(QString::number(m_count, 'g', 6));
        // With 200 frames and a count text 20 pixels wide, spacing is (560 - 40) / 200 = 2.6 and
        // m_zoom is 20 / 2.6, about 7.7, so offeredLabels takes every 7th frame.
        const float spacing = float(560 - 2 * tw) / float(m_count);
        m_zoom = spacing > 0 ? tw / spacing : m_count;
    }
    relayout();
    update();
}

void AnimationTrimWidget::setIndicatorFrame(quint64 frame)
{
    if (dragState().draggingIndicator)
        return;
    m_position = double(frame);
    placeIndicator(m_position);
}

void AnimationTrimWidget::zoomIn()
{
    if (m_zoom > 2) {
        m_zoom -= 1;
        update();
    }
}

void AnimationTrimWidget::zoomOut()
{
    if (m_zoom < 32) {
        m_zoom += 1;
        update();
    }
}

// With no frames the upper bound is held at 0, because std::clamp needs a low bound that is not
// above the high one.
double AnimationTrimWidget::reported(double position) const
{
    // Whole frames, halves away from zero, never outside the frames there are.
    return std::clamp(std::round(position), 0.0, std::max(m_count - 1, 0.0));
}

double AnimationTrimWidget::clickPosition(int x) const
{
    // The grid has N - 1 steps: a click maps over the same steps, so the last frame can be
    // reached and no index past it comes out.
    return reported((x - m_margin) / step());
}

void AnimationTrimWidget::released()
{
    m_right->move(int(xAt(m_end)), m_right->y());
    m_left->move(int(xAt(m_begin) - 10), m_left->y());
    m_indicator->move(int(xAt(m_position)) - 10, m_indicator->y());
    update();
}

void AnimationTrimWidget::paintScale(QPainter &painter)
{
    const QPen grid(QColor(61, 61, 61), 1);
    const double s = step();
    const int h = height();
    const int n = int(m_count);
    painter.setPen(grid);
    for (int i = 0; i < n; ++i) {
        const double x = s * i + m_margin;
        painter.drawLine(QPointF(x, 12), QPointF(x, h));
    }
    drawScaleLabels(painter);
}

QList<TrimStrip::ScaleLabel> AnimationTrimWidget::offeredLabels(const QFontMetrics &metrics) const
{
    QList<ScaleLabel> labels;
    const double s = step();
    const int n = int(m_count);
    const int every = std::max(1, int(m_zoom));
    // Ten frames at an interval of 4 give the labels 1, 5, 9 and 10: the last frame is labelled
    // even off the interval.
    for (int i = 0; i < n; ++i) {
        if (i != n - 1 && i % every != 0)
            continue;
        const QString text = QString::number(i + 1);
        const int tw = metrics.horizontalAdvance(text);
        // The last frame's number stands at the right end.
        const int left = i == n - 1 ? width() - tw : labelLeft(s * i + m_margin, tw);
        labels << ScaleLabel{QRect(left, 0, tw, 12), text};
    }
    return labels;
}

} // namespace Timeline
