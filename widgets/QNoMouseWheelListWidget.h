#pragma once

#include <QListWidget>

// A list widget that leaves wheel events to its parent, so the wheel scrolls the enclosing panel.
class QNoMouseWheelListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit QNoMouseWheelListWidget(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
