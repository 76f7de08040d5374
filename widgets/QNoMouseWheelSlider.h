#pragma once

#include <QSlider>

// A slider that leaves wheel events to its parent, so the wheel scrolls the enclosing panel.
class QNoMouseWheelSlider : public QSlider
{
    Q_OBJECT
public:
    explicit QNoMouseWheelSlider(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
