#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A square spanning two colour components while the third is held fixed (by default the hue
// is fixed, saturation grows to the right and value downwards). A ring marks the picked point.
class QColorSquare : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double hue READ hue WRITE setHue)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation)
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit QColorSquare(QWidget *parent = nullptr);

    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }
    QColor color() const;
    QPointF ringPosition() const { return QPointF(m_ringX, m_ringY); }
    char checkedColor() const { return m_fixed; }

signals:
    void colorChanged(QColor color);
    void colorSelected(QColor color);

public slots:
    void setColor(QColor c);
    void setHue(double h);
    void setSaturation(double s);
    void setValue(double v);
    void setCheckedColor(char checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildImage();
    void pick(const QPointF &pos);

    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 0;
    double m_ringX = 0;
    double m_ringY = 0;
    QImage m_image;
    char m_fixed = 'H';
};
