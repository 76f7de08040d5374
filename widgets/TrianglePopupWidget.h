#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QHBoxLayout;

// A rounded bubble with a pointer triangle below it, shown as a pop-up above a screen point.
// A click elsewhere closes it.
class TrianglePopupWidget : public QWidget
{
    Q_OBJECT
public:
    TrianglePopupWidget(const QPoint &anchor, const QSize &contentSize, const QRect &screenArea,
                        QWidget *parent = nullptr);

    void addWidget(QWidget *widget);
    void setContentsMargins(int left, int top, int right, int bottom);
    void setBackgroundColor(const QColor &color) { background = color; }
    QColor backgroundColor() const { return background; }
    void setScreenArea(const QRect &area) { screen = area; }
    QRect screenArea() const { return screen; }
    void setTriangleSize(const QSize &size) { triangle = size; }
    QHBoxLayout *contentLayout() const { return box; }

    // The bubble's screen rectangle for a pointer tip at anchor.
    static QRect bubbleGeometry(const QPoint &anchor, const QSize &contentSize,
                                const QSize &triangleSize, const QRect &screenArea);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint anchor;
    QSize triangle = QSize(15, 10);
    QSize content;
    QColor background = Qt::white;
    QHBoxLayout *box = nullptr;
    QRect screen;
};
