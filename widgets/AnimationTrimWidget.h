#pragma once

#include "widgets/TrimStrip.h"

namespace Timeline {

// The trim strip of the GIF editor, in frame indices 0..N-1: whole frames are reported and a
// dropped handle snaps to its grid line. Player updates wait while the playhead is held.
class AnimationTrimWidget : public TrimStrip
{
    Q_OBJECT
public:
    explicit AnimationTrimWidget(QWidget *parent = nullptr, int unit = 1000);

    void setFrameRange(quint64 count, quint64 begin, quint64 end);
    void setIndicatorFrame(quint64 frame);
    double frameCount() const { return m_count; }
    double zoom() const { return m_zoom; }

public slots:
    void zoomIn() override;
    void zoomOut() override;

protected:
    DragState &dragState() const override;
    double steps() const override { return m_count - 1; }
    double reported(double position) const override;
    void paintScale(QPainter &painter) override;
    QList<ScaleLabel> offeredLabels(const QFontMetrics &metrics) const override;
    void released() override;
    double clickPosition(int x) const override;
};

} // namespace Timeline
