#pragma once

#include <QWidget>

namespace Ui {
class FinetuneWidget;
}
class QContinuesSlider;
class QSpinBox;

// Three adjustment rows, Saturation, Contrast and Brightness, each a number box and a slider
// from -100 to 100 kept in step. Every change by the user is reported once, with its row.
class FinetuneWidget : public QWidget
{
    Q_OBJECT
public:
    // Wherever a type becomes a picture effect, the effect id is 15 + type (see effectId).
    enum FinetuneType { Saturation = 0, Contrast = 1, Brightness = 2 };
    Q_ENUM(FinetuneType)

    explicit FinetuneWidget(QWidget *parent = nullptr);
    ~FinetuneWidget() override;

    // The picture effect of a row: 15 saturation, 16 contrast, 17 brightness.
    static int effectId(FinetuneType type) { return 15 + int(type); }

    // Sets the row's slider (silently when silent) and its box (always silently).
    void setValue(FinetuneWidget::FinetuneType type, int value, bool silent);
    int value(FinetuneWidget::FinetuneType type) const;
    // All three rows to 0, silently.
    void reset();
    // With tracking off the sliders report once, when released, instead of during a drag.
    void setSliderTracking(bool tracking);

signals:
    void valueChanged(FinetuneWidget::FinetuneType type, int value);

private:
    QContinuesSlider *slider(FinetuneType type) const;
    QSpinBox *box(FinetuneType type) const;

    Ui::FinetuneWidget *ui = nullptr;
};
