#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

// A small pad on which the user picks a point inside a range by pressing and dragging; the
// point follows the pointer through a short animation, a double click brings it back to the
// origin.
class PaneWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPointF value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QRectF range READ range WRITE setRange NOTIFY rangeChanged)

public:
    explicit PaneWidget(QWidget *parent = nullptr);

    QPointF value() const { return m_value; }
    // Both ignore a value (fuzzily) equal to the stored one.
    void setValue(const QPointF &value);
    QRectF range() const { return m_range; }
    void setRange(const QRectF &range);

    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }
    // The pad position (pixels) of a value; (0, 0) for a range without width or height.
    QPointF valueToPad(const QPointF &value) const;

signals:
    void valueChanged(QPointF value);
    void rangeChanged(QRectF range);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void animateToPad(const QPointF &pad);

    QRectF m_range{-1, -1, 2, 2};
    QPointF m_value{0, 0};
    bool m_hovered = false;
    bool m_pressed = false;
};
