#pragma once

#include <QDialog>

class QPropertyAnimation;

// A translucent message that fades in, stays for a set time, fades out and can delete itself.
// With a parent it is a frameless child drawn inside the parent, not a window of its own.
class QToast : public QDialog
{
    Q_OBJECT
public:
    explicit QToast(QWidget *parent = nullptr);
    ~QToast() override;

    void setContentWidget(QWidget *widget);
    QWidget *contentWidget() const { return content; }
    void setDuration(int ms) { duration = ms; }
    int durationMs() const { return duration; }
    void setAnimatedHide(bool animated) { animatedHide = animated; }
    void setDeleteOnHide(bool on) { deleteOnHide = on; }
    void setRelativePosition(double x, double y);
    double relativeX() const { return relX; }
    double relativeY() const { return relY; }
    void centre() { setRelativePosition(0.5, 0.5); }
    void startHideTimer();

public slots:
    void StartShowAnimation();
    void StartHideAnimation();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();

    QWidget *content = nullptr;
    double relX = -1;
    double relY = -1;
    int duration = -1;
    bool animatedHide = true;
    bool deleteOnHide = false;
    QPropertyAnimation *hideAnimation = nullptr;
    QPropertyAnimation *showAnimation = nullptr;
};

// Shows text in a transient, word-wrapped toast centred at (relativeX, relativeY) of parent for
// the given time; the toast deletes itself.
void showToast(const QString &text, int milliseconds, double relativeX, double relativeY,
               QWidget *parent);
