#pragma once

#include <QIcon>
#include <QPainterPath>
#include <QPoint>
#include <QWidget>

class QLabel;

// A pop-up bubble with an arrow pointing at a screen position, showing an optional icon, a bold
// title and a text. One pop-up at a time is the current one.
class ArrowPopupWidget : public QWidget
{
    Q_OBJECT
public:
    ArrowPopupWidget(const QIcon &icon, const QString &title, const QString &text, QWidget *parent = nullptr);
    ~ArrowPopupWidget() override;

    // A negative time-out means 10000 ms, 0 no automatic closing.
    static void showPopup(const QIcon &icon, const QString &title, const QString &text, const QPoint &globalPoint,
                          int timeoutMs = -1, bool showArrow = true, bool closePrevious = true,
                          QWidget *parent = nullptr);
    static void closePopup();
    static bool isPopupShown();
    static void movePopup(const QPoint &globalPoint);
    static ArrowPopupWidget *currentPopup();

    // Whether the bubble opened below the point (arrow on its top edge) at the last placing.
    bool opensBelow() const { return below; }
    // Whether the arrow sits at the left end of its edge at the last placing.
    bool arrowOnLeft() const { return fitsRight; }
    bool isTitleShown() const;
    int timerId() const { return closeTimer; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Places the bubble with its arrow at the point; false when no screen holds the point.
    bool place(const QPoint &globalPoint, int timeoutMs, bool showArrow);

    QPainterPath outline;
    int closeTimer = -1;
    bool arrowShown = true;
    bool below = true;
    bool fitsRight = true;
    QLabel *titleLabel = nullptr;
    QLabel *textLabel = nullptr;

    static ArrowPopupWidget *current;
};
