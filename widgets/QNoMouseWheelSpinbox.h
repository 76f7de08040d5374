#pragma once

#include <QSpinBox>

// A spin box that leaves wheel events to its parent, so the wheel scrolls the enclosing panel.
class QNoMouseWheelSpinbox : public QSpinBox
{
    Q_OBJECT
public:
    explicit QNoMouseWheelSpinbox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
