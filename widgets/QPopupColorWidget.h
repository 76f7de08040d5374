#pragma once

#include <QColor>
#include <QWidget>

namespace Ui {
class QPopupColorWidget;
}
class QColorWidget;

// A frameless pop-up holding one colour editor, shown at the mouse pointer and kept on the
// screen. colorChanged follows every edit; colorSelected is emitted when the pop-up closes.
class QPopupColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QPopupColorWidget(QWidget *parent = nullptr);
    ~QPopupColorWidget() override;

    // Shows the colour in the editor without any signal.
    void setColor(const QColor &color);
    QColorWidget *colorWidget() const;

signals:
    void colorChanged(QColor color);
    void colorSelected(QColor color);

public slots:
    void showAt(QPoint pos);
    // Places the pop-up at geom, moved up above the pointer or left so that it stays on the
    // screen under the pointer.
    void setGeometry(QRect geom);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::QPopupColorWidget *ui = nullptr;
};
