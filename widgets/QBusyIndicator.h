#pragma once

#include <QColor>
#include <QWidget>

// A spinning indicator of twelve capsules; the capsule at the current angle is opaque and the
// following ones fade.
class QBusyIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    explicit QBusyIndicator(QWidget *parent = nullptr);

    int animationDelay() const { return delay; }
    bool isAnimated() const { return timerId != -1; }
    bool isDisplayedWhenStopped() const { return displayedWhenStopped; }
    QColor color() const { return colour; }
    int angle() const { return currentAngle; }

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

    // Capsule geometry for a side length: outer and inner radius, capsule width and height.
    struct Capsules
    {
        int outer, inner, width, height, radius;
    };
    static Capsules capsulesFor(int side);

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(QColor color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int currentAngle = 0;
    int timerId = -1;
    int delay = 40;
    bool displayedWhenStopped = false;
    QColor colour = Qt::black;
};
