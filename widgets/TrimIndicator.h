#pragma once

#include <QColor>
#include <QWidget>

namespace Timeline {

// The playhead of the trim strips: a small triangle on top of a vertical line.
class TrimIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit TrimIndicator(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color{248, 211, 71};
};

} // namespace Timeline
