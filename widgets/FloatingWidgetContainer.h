#pragma once

#include <QWidget>

// The holder of an editor's workspace: announces its size to the floating widgets on it and
// passes the keyboard focus on to them.
class FloatingWidgetContainer : public QWidget
{
    Q_OBJECT
public:
    explicit FloatingWidgetContainer(QWidget *parent = nullptr);

signals:
    void resized(QSize size);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};
