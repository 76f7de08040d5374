#pragma once

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QSlider>

// A slider painted as a colour gradient over a background brush, with a white handle (the hue
// bar of the colour editor). Value, range and mouse handling are the slider's own.
class QGradientSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QBrush background READ background WRITE setBackground)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors)
    Q_PROPERTY(QLinearGradient gradient READ gradient WRITE setGradient)
    Q_PROPERTY(QColor firstColor READ firstColor WRITE setFirstColor)
    Q_PROPERTY(QColor lastColor READ lastColor WRITE setLastColor)

public:
    explicit QGradientSlider(QWidget *parent = nullptr);

    QBrush background() const { return m_background; }
    void setBackground(const QBrush &brush);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    // The colours spread evenly from the left (top) edge to the right (bottom) edge. One colour
    // gives a plain bar of that colour, none an empty gradient.
    QLinearGradient gradient() const;
    void setGradient(const QLinearGradient &gradient);
    QColor firstColor() const;
    void setFirstColor(const QColor &color);
    QColor lastColor() const;
    void setLastColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QColor> m_colors{Qt::black, Qt::white};
    QBrush m_background{Qt::darkGray, Qt::DiagCrossPattern};
};
