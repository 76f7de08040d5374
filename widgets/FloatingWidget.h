#pragma once

#include <QSize>
#include <QWidget>

// A widget floating over a FloatingWidgetContainer outside its layout: it follows the container's
// size, swallows the clicks and wheel turns that land on it and gives the focus back on hiding.
class FloatingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FloatingWidget(QWidget *parent);

    void setContainerSize(QSize size);
    QSize containerSize() const { return container; }
    void setAcceptsFocus(bool accepts) { takesFocus = accepts; }
    bool acceptsFocus() const { return takesFocus; }

    virtual void reposition();

public slots:
    void hide();

private slots:
    void onContainerResized(QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QSize container = QSize(-1, -1);
    bool takesFocus = false;
};
