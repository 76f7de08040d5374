#pragma once

#include <QComboBox>

// A combo box that leaves wheel events to its parent, so the wheel scrolls the enclosing panel.
class QNoMouseWheelCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit QNoMouseWheelCombo(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
