#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace Ui {
class FrameWidget;
}
class QButtonGroup;
class QPopupColorWidget;

// The shape chooser of a content panel: a grid of checkable previews, one per offered outline
// shape (frame class), and the shape's colour, opacity (0..255) and margin (0..15). It reports
// the user's choices; the four setters fill it from a content and emit nothing.
class FrameWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FrameWidget(QWidget *parent = nullptr);
    ~FrameWidget() override;

    void setFrameClass(uint frameClass);
    void setShapeAlpha(int alpha);
    void setShapeMargin(int margin);
    void setShapeColor(const QColor &color);
    void setControlsEnabled(bool enabled);

    // The checked class, or -1 when none is checked.
    int frameClass() const;

signals:
    void frameSelected(uint frameClass);
    void shapeColorChanged(QColor color);
    void shapeAlphaChanged(int alpha);
    void shapeMarginChanged(int margin);

private slots:
    void buttonToggled(int id, bool checked);
    void on_alphaSlider_valueChanged(int value);
    void on_marginSlider_valueChanged(int value);

private:
    void openColorPopup();

    Ui::FrameWidget *ui = nullptr;
    QButtonGroup *m_buttons = nullptr;
    QPointer<QPopupColorWidget> m_colorPopup;
};
