#pragma once

#include "widgets/PixmapButton.h"

// A PixmapButton that draws its text in white to the right of a left-aligned pixmap.
class PixmapTextButton : public PixmapButton
{
    Q_OBJECT
public:
    explicit PixmapTextButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
