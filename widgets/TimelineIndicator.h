#pragma once

#include <QWidget>

namespace Timeline {

// An alternative playhead with a grip band on top; offered with the trim strips.
class TimelineIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit TimelineIndicator(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Timeline
