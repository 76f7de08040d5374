#pragma once

#include <QColor>
#include <QWidget>

// A horizontal bar whose two ends (head and tail) can be dragged; the selected part of the
// track is reported as two ratios between 0 and 1, rounded to two decimals.
class QDoubleRangeSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor bg_color READ bgColor WRITE setBgColor)
    Q_PROPERTY(QColor bar_active_color READ barActiveColor WRITE setBarActiveColor)
    Q_PROPERTY(QColor bar_inactive_color READ barInactiveColor WRITE setBarInactiveColor)

public:
    QDoubleRangeSlider();
    explicit QDoubleRangeSlider(QWidget *parent);

    void setHeadRatio(float ratio);
    void setTailRatio(float ratio);
    void setHeadHidden(bool hidden) { m_headHidden = hidden; }
    void setTailHidden(bool hidden) { m_tailHidden = hidden; }
    void setIndex(int index) { m_index = index; }

    QColor bgColor() const { return m_background; }
    void setBgColor(const QColor &color);
    QColor barActiveColor() const { return m_active; }
    void setBarActiveColor(const QColor &color);
    QColor barInactiveColor() const { return m_inactive; }
    void setBarInactiveColor(const QColor &color);

    int headX() const { return m_headX; }
    int tailX() const { return m_tailX; }
    QColor barColor() const { return m_bar; }

signals:
    void onRangeChanged(int type, int index, float headRatio, float tailRatio);
    void BeforeRangeChange();
    void AfterRangeChange();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The width taken by the visible grab zones.
    int grabWidth() const;
    // Pixels between the two extreme places of an end; 0 or less while not laid out.
    int track() const { return m_right - m_left - grabWidth() + 1; }
    void moveHead(int x);
    void moveTail(int x);
    void report(int type);

    int m_border = 1;
    int m_handleWidth = 10;
    float m_headRatio = 0.0f;
    float m_tailRatio = 1.0f;
    int m_headX = 0;
    int m_tailX = 0;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    int m_minX = 0;
    int m_maxX = 0;
    bool m_headHidden = false;
    bool m_tailHidden = false;
    int m_index = 0;
    int m_dragMode = 0;
    QColor m_background = Qt::white;
    QColor m_active{255, 159, 160};
    QColor m_inactive{243, 151, 153};
    QColor m_bar = m_inactive;
};
