/*
 * Declares a switch widget whose look is held in plain properties and whose knob position is held
 * apart from its on/off state. The state changes at once on a click, while the offset may follow
 * over several timer ticks, so the two can disagree during a slide.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// An on/off switch drawn as a pill with a knob that jumps or slides to the other end.
class IQSwitchButton : public QWidget
{
    Q_OBJECT
public:
    explicit IQSwitchButton(QWidget *parent = nullptr);

    int getSpace() const { return space; }
    int getRadius() const { return radius; }
    bool isChecked() const { return checked; }
    bool getShowText() const { return showText; }
    bool getShowCircle() const { return showCircle; }
    bool getAnimation() const { return animation; }
    QColor getBgColorOn() const { return bgColorOn; }
    QColor getBgColorOff() const { return bgColorOff; }
    QColor getSliderColorOn() const { return sliderColorOn; }
    QColor getSliderColorOff() const { return sliderColorOff; }
    QColor getTextColor() const { return textColor; }
    QString getTextOn() const { return textOn; }
    QString getTextOff() const { return textOff; }
    int getStep() const { return step; }
    int getStartX() const { return startX; }
    int getEndX() const { return endX; }

    QSize sizeHint() const override;

signals:
    // Emitted when a mouse press flips the switch; setChecked() changes the state without it.
    void stateChanged(bool checked);

public slots:
    void setSpace(int space);
    void setRadius(int radius);
    void setChecked(bool checked);
    void setShowText(bool show);
    void setShowCircle(bool show);
    void setAnimation(bool ok);
    void setBgColorOn(const QColor &color);
    void setBgColorOff(const QColor &color);
    void setSliderColorOn(const QColor &color);
    void setSliderColorOff(const QColor &color);
    void setTextColor(const QColor &color);
    void setTextOn(const QString &text);
    void setTextOff(const QString &text);

private slots:
    // Moves the knob by one step per timer tick and stops the timer at the end.
    void updateValue();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Gap in pixels between the knob and the edge of the pill; a larger gap makes the knob
    // smaller.
    int space = 2;
    int radius = 5;
    bool checked = false;
    bool showText = false;
    bool showCircle = false;
    bool animation = false;
    QColor bgColorOn;
    QColor bgColorOff;
    QColor sliderColorOn;
    QColor sliderColorOff;
    QColor textColor;
    QString textOn;
    QString textOff;
    // Runs only while the knob slides.
    QTimer *timer = nullptr;
    // Pixels per tick, taken from the widget's width at each press.
    int step = 0;
    // Present offset of the knob from its off position; painting uses this one.
    int startX = 0;
    // Offset the knob is heading for: 0 for off, width minus height for on.
    int endX = 0;
};
