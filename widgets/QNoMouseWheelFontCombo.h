#pragma once

#include <QFontComboBox>

// A font combo box that leaves wheel events to its parent, so the wheel scrolls the enclosing panel.
class QNoMouseWheelFontCombo : public QFontComboBox
{
    Q_OBJECT
public:
    explicit QNoMouseWheelFontCombo(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
