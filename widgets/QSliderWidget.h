#pragma once

#include <QWidget>

namespace Ui {
class QSliderWidget;
}

// A labelled row of a number box over a slider, kept in step. Changes by the user are reported
// with the row's property name.
class QSliderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QSliderWidget(QWidget *parent = nullptr);
    ~QSliderWidget() override;

    void setDescription(const QString &text);
    // Both set the box and the slider without any signal.
    void setValue(int value);
    void setRange(int minimum, int maximum);
    int value() const;

    QString propertyName() const { return m_propertyName; }

signals:
    void propertyValueChanged(QString propertyName, int value);
    void propertyValueChanging(QString propertyName, int value);

private slots:
    void on_valueSlider_valueChanged(int value);
    void on_valueSlider_valueChanging(int value);
    void on_valueSpinBox_valueChanged(int arg1);

private:
    void blockAll(bool block);

    Ui::QSliderWidget *ui = nullptr;
    QString m_propertyName;
};
