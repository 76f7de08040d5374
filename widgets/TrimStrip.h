#pragma once

#include <QColor>
#include <QPoint>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

namespace Timeline {

class TrimIndicator;

// What the two trim strips share: a header band with a scale over a track, two cut handles
// that enclose the trimmed range, a playhead, and the dragging of the three. Positions are
// frame indices or seconds, as the strip kind decides.
class TrimStrip : public QWidget
{
    Q_OBJECT
public:
    void setBeginTime(double time);
    void setEndTime(double time);
    double beginTime() const { return m_begin; }
    double endTime() const { return m_end; }
    double indicatorTime() const { return m_position; }
    // A blue bubble pointing at the left (atBegin) or right handle; closes on a click elsewhere.
    void showTimeTip(bool atBegin, const QString &text);

    TrimIndicator *indicator() const { return m_indicator; }
    QLabel *leftHandle() const { return m_left; }
    QLabel *rightHandle() const { return m_right; }
    // The pixel of a position on the scale (the position is taken in whole units).
    double xAt(double position) const;
    // Pixels per unit; 0 while the range holds no step (one frame, or under a second).
    double step() const;

    struct ScaleLabel
    {
        QRect rect;
        QString text;
    };
    // The labels of the scale as they are drawn, left to right: the first and the last one,
    // then the others as far as they fit; a label that would touch another is left out.
    QList<ScaleLabel> scaleLabels() const;

signals:
    void indicatorTimeChanged(double time);
    void beginTimeChanged(double time);
    void endTimeChanged(double time);

public slots:
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    void onMoveIndicator(double frameTime);

protected:
    TrimStrip(QWidget *parent, int unit, double count);

    struct DragState
    {
        bool pressed = false;
        QPoint pressPos;
        bool draggingIndicator = false;
    };
    // The drag state shared by every strip of one kind.
    virtual DragState &dragState() const = 0;
    // The number of steps over the strip's width: N - 1 frames or D seconds.
    virtual double steps() const = 0;
    // A position computed from pixels, as the strip reports it (whole frames or seconds).
    virtual double reported(double position) const = 0;
    virtual void paintScale(QPainter &painter) = 0;
    // Every label the scale offers, left to right, placed at the x of its left edge.
    virtual QList<ScaleLabel> offeredLabels(const QFontMetrics &metrics) const = 0;
    // The font of the scale's labels.
    QFont scaleFont() const;
    void drawScaleLabels(QPainter &painter) const;
    virtual void released() {}
    // The position a click between the handles at x seeks to.
    virtual double clickPosition(int x) const = 0;
    // Where a cut handle for `position` stands: on the scale's line by default.
    virtual double handleX(double position) const { return xAt(position); }

    void relayout();
    void placeIndicator(double position);
    // Left x of a label centred on lineX, kept inside the strip.
    int labelLeft(double lineX, int textWidth) const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    TrimIndicator *m_indicator = nullptr;
    QLabel *m_left = nullptr;
    QLabel *m_right = nullptr;
    double m_begin = 0;
    double m_end = 0;
    double m_position = 0;
    double m_count = 0;
    int m_unit = 1000;
    double m_margin = 10;
    double m_zoom = 2;
    QColor m_stripColor{37, 38, 39};
    QColor m_headerColor{32, 32, 32};

private:
    QLabel *makeHandle(const QString &picture);
};

} // namespace Timeline
