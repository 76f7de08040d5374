/*
 * Fills in the strip for a scale in seconds. Handles and playhead are placed by the duration,
 * while m_zoom sets just the number of tick intervals, so zooming redraws the scale and moves none
 * of them. Labels are offered here and thinned out by the base class.
 */
#include "widgets/VideoTrimWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTime>

#include <algorithm>
#include <cmath>

#include "widgets/TrimIndicator.h"

namespace Timeline {

VideoTrimWidget::VideoTrimWidget(QWidget *parent, int unit)
    : TrimStrip(parent, unit, 1000)
{
    m_left->setToolTip(tr("Begin Time"));
    m_right->setToolTip(tr("End Time"));
    m_end = m_count;
    m_zoom = std::min(m_count, 12.0);
}

TrimStrip::DragState &VideoTrimWidget::dragState() const
{
    static DragState state;
    return state;
}

void VideoTrimWidget::setTimeRange(double duration, double begin, double end)
{
    // A negative duration counts as 0, which leaves no steps to drag and no scale.
    m_count = std::max(0.0, duration);
    m_begin = begin;
    m_end = end;
    // Whole tick intervals, as the scale draws them.
    m_zoom = std::min(std::floor(m_count), 12.0);
    // Needs the new m_count, from which the handle pixels follow.
    relayout();
    update();
}

void VideoTrimWidget::setIndicatorTime(double seconds)
{
    m_position = seconds;
    placeIndicator(seconds);
    update();
}

void VideoTrimWidget::zoomIn()
{
    // Zooming in means fewer intervals: 14 becomes 12, and from there on nothing changes.
    if (m_zoom > 12) {
        m_zoom -= 2;
        update();
    }
}

void VideoTrimWidget::zoomOut()
{
    if (m_zoom < 36) {
        m_zoom += 2;
        update();
    }
}

double VideoTrimWidget::reported(double position) const
{
    return std::clamp(position, 0.0, m_count);
}

double VideoTrimWidget::handleX(double position) const
{
    // Keeps the fraction that xAt drops: at 10 pixels per second, 3.7 stands at 47, not 40.
    return step() * std::clamp(position, 0.0, m_count) + m_margin;
}

double VideoTrimWidget::clickPosition(int x) const
{
    return reported((x - m_margin) / step());
}

QString VideoTrimWidget::tickLabel(int tick) const
{
    const bool hours = m_count > 3600;
    if (tick == 0)
        return hours ? QTime(0, 0).toString("hh:mm:ss") : QStringLiteral("00:00");
    // With 12 intervals over 90 seconds and a unit of 1000, tick 3 is 22500 ms and reads 00:22.
    const qint64 ms = qint64(tick * m_count / m_zoom * m_unit);
    return QTime(0, 0).addMSecs(int(ms)).toString(hours ? "hh:mm:ss" : "mm:ss");
}

void VideoTrimWidget::paintScale(QPainter &painter)
{
    const int zoom = int(m_zoom);
    if (zoom <= 0)
        return;
    const QPen grid(QColor(61, 61, 61), 1);
    const double s = (width() - 2 * m_margin) / zoom;
    const int h = height();
    painter.setPen(grid);
    for (int i = 0; i <= zoom; ++i) {
        const double x = s * i + m_margin;
        painter.drawLine(QPointF(x, 12), QPointF(x, h));
    }
    drawScaleLabels(painter);
}

QList<TrimStrip::ScaleLabel> VideoTrimWidget::offeredLabels(const QFontMetrics &metrics) const
{
    QList<ScaleLabel> labels;
    const int zoom = int(m_zoom);
    if (zoom <= 0)
        return labels;
    const double s = (width() - 2 * m_margin) / zoom;
    // Every other tick gets a label. With 11 intervals the labels end at tick 10, and tick 11 has
    // just its line.
    for (int i = 0; i <= zoom; i += 2) {
        const QString text = tickLabel(i);
        const int tw = metrics.horizontalAdvance(text);
        labels << ScaleLabel{QRect(labelLeft(s * i + m_margin, tw), 0, tw, 12), text};
    }
    return labels;
}

} // namespace Timeline
