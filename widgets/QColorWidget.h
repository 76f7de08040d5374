#pragma once

#include <QColor>
#include <QWidget>

namespace Ui {
class QColorWidget;
}

// The colour editor: a preview swatch, R, G and B boxes, a saturation/value square and a hue
// bar. colorChanged follows each edit by the user; setColor emits nothing.
class QColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QColorWidget(QWidget *parent = nullptr);
    ~QColorWidget() override;

    void setColor(const QColor &color);
    // The colour of the square.
    QColor color() const;
    // Sets the description label; an empty text hides it.
    void setDescription(const QString &text);

signals:
    void colorChanged(QColor color);

public slots:
    void onRGBChanged();
    void onHSVChanged();
    void onColorChanged();

private:
    void blockAll(bool block);

    Ui::QColorWidget *ui = nullptr;
};
