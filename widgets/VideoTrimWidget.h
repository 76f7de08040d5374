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

    void setTimeRange(quint64 duration, quint64 begin, quint64 end);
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
};

} // namespace Timeline
