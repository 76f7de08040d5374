#pragma once

#include "widgets/TrimStrip.h"

namespace Timeline {

// The trim strip of Video to GIF, in seconds 0..D: handles keep at least a second apart and
// report fractional seconds where they are dropped.
class VideoTrimWidget : public TrimStrip
{
    Q_OBJECT
public:
    explicit VideoTrimWidget(QWidget *parent = nullptr, int unit = 1000);

    // In seconds; the duration need not be whole, so that the handle reaches the video's end.
    void setTimeRange(double duration, double begin, double end);
    void setIndicatorTime(double seconds);
    double duration() const { return m_count; }
    double zoom() const { return m_zoom; }
    // The text of tick i of the scale.
    QString tickLabel(int tick) const;

public slots:
    void zoomIn() override;
    void zoomOut() override;

protected:
    DragState &dragState() const override;
    double steps() const override { return m_count; }
    double reported(double position) const override;
    void paintScale(QPainter &painter) override;
    QList<ScaleLabel> offeredLabels(const QFontMetrics &metrics) const override;
    double clickPosition(int x) const override;
    // The handles stand at their exact times, not on the whole second.
    double handleX(double position) const override;
};

} // namespace Timeline
