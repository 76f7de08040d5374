#pragma once

#include <QSlider>

// A seek or volume slider that follows the pointer while the left button is held and reports
// every move with sliderMovedX, also when the value stays the same.
class VideoSlider : public QSlider
{
    Q_OBJECT
public:
    explicit VideoSlider(QWidget *parent = nullptr);

    // Sets the value without the slider's own signals, then reports it with sliderMovedX.
    void setValueAndNotify(int value);

signals:
    void sliderMovedX(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void moveToPointer(const QPoint &pos);
};
