#pragma once

#include <QSlider>

// A slider over a double value, kept as an integer scaled by factor (10000). Like
// QContinuesSlider it jumps to a click beside the handle, can hold its signals back during a
// drag and leaves the wheel to its parent.
class QDoubleSlider : public QSlider
{
    Q_OBJECT
public:
    explicit QDoubleSlider(QWidget *parent = nullptr);

    void setRange(double min, double max);
    void setMinimum(double min);
    void setMaximum(double max);
    double minimum() const;
    double maximum() const;
    double value() const;
    double factor() const { return m_factor; }

    // With tracking off nothing is emitted during a drag of the handle; the owner sets it.
    bool tracking = true;

signals:
    void valueChanged(double value);
    void valueChanging(double value);
    void rangeChanged(double Min, double Max);

public slots:
    // Reports an integer value of the slider as its double value.
    void setValue(int value);
    // Sets the value; BlockSignals keeps the slider silent for the call (and the signals are
    // unblocked afterwards in every case), otherwise valueChanged(Value) follows.
    void setValue(double Value, bool BlockSignals);
    void setValue(double Value);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double m_factor = 10000;
    bool jumped = false;
};
