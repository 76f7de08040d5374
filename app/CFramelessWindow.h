#pragma once

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>

// The base of the frameless main window: no native title bar or border, while the edges and
// corners still resize the window and the registered title bars move it. The window manager
// does the moving and resizing (system move/resize), so snapping and its animations stay.
class CFramelessWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CFramelessWindow(QWidget *parent = nullptr);
    ~CFramelessWindow() override;

    void setFrameResizable(bool on);
    bool isFrameResizable() const { return resizable; }
    void setResizeBorderWidth(int width);
    int resizeBorderWidth() const { return borderWidth; }
    void addTitleBar(QWidget *bar);
    void addCaptionChild(QWidget *child);
    QList<QWidget *> captionChildWidgets() const { return captionChildren; }

    void setContentsMargins(const QMargins &margins);
    void setContentsMargins(int left, int top, int right, int bottom);
    QMargins contentsMargins() const;
    void readContentsMargins(int *left, int *top, int *right, int *bottom) const;
    QRect contentsRect() const;

    // What a press at this point (screen position in native pixels) does: one of the FrameHit
    // codes (a border, the caption, or nothing).
    int hitTest(const QPoint &nativeGlobal, qreal devicePixelRatio) const;

public slots:
    void showFullScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateMaximizedMargins();
    void relayoutForDpi();
    bool handlePointer(QWidget *widget, QEvent *event);

    QList<QPointer<QWidget>> titleBars;
    QList<QWidget *> captionChildren;
    int borderWidth = 8;
    QMargins userMargins;
    QMargins maximizedFrameMargins;
    bool maximizedMarginsApplied = false;
    bool resizable = true;
    bool cursorOverridden = false;
};
