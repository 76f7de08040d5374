#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QHBoxLayout;
class QPainterPath;

// A rounded bubble with a pointer triangle below it, shown above a screen point. The first
// mouse press anywhere in the application closes it; the press itself goes on to where it was
// aimed, and the bubble lets presses on it through to what lies beneath, so a hint never eats
// the user's first drag. Without a compositing window manager the bubble is drawn opaque and
// cut to its shape, since a translucent window would show a black box there.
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
    // Whether the desktop composites translucent windows (false on the offscreen platform and
    // on an X display without a compositing manager).
    static bool desktopComposites();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPainterPath bubblePath() const;

    QPoint anchor;
    QSize triangle = QSize(15, 10);
    QSize content;
    QColor background = Qt::white;
    QHBoxLayout *box = nullptr;
    QRect screen;
};
