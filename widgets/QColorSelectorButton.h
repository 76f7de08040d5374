#pragma once

#include <QColor>

#include "widgets/ClickableLabel.h"

// A colour swatch; clicking it is what opens a pop-up colour editor (its owner does that).
class QColorSelectorButton : public ClickableLabel
{
    Q_OBJECT
public:
    explicit QColorSelectorButton(QWidget *parent = nullptr);

    // Stores and repaints a different colour; colorChanged follows unless silent.
    void setColor(const QColor &color, bool silent);
    QColor color() const { return m_color; }

signals:
    void colorChanged(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
