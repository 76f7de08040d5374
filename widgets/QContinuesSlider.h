#pragma once

#include <QSlider>

// An integer slider that jumps to the clicked point and, with tracking off, holds its signals
// back while the handle is dragged (one valueChanged when it is released). The wheel is left
// to the parent, so turning it over a panel scrolls the panel.
class QContinuesSlider : public QSlider
{
    Q_OBJECT
public:
    explicit QContinuesSlider(QWidget *parent = nullptr);

    // With tracking off nothing is emitted during a drag of the handle; the owner sets it.
    bool tracking = true;

signals:
    void valueChanging(int value);

public slots:
    // Sets the value quietly; unless BlockSignals is set, valueChanged(Value) follows, also
    // when the value did not change. The blocking state of the signals is kept.
    void setValue(int Value, bool BlockSignals);
    void setValue(int Value);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool jumped = false;
};
