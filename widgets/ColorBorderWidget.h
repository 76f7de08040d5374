#pragma once

#include <QWidget>

#include "widgets/CanvasBorder.h"

namespace Ui {
class ColorBorderWidget;
}

// Edits a canvas border: the sides, colour, opacity and width. Every change by the user is
// reported as the whole record; setBorder shows a record without any signal.
class ColorBorderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBorderWidget(QWidget *parent = nullptr);
    ~ColorBorderWidget() override;

    void setBorder(const CanvasBorder &border);
    CanvasBorder border() const { return m_border; }

signals:
    void borderChanged(CanvasBorder border);

private:
    void blockAll(bool block);

    Ui::ColorBorderWidget *ui = nullptr;
    CanvasBorder m_border;
};
