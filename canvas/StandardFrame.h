/*
 * Keeps the appearance and selection colour that the painting code reads, and opens both to
 * derived shapes. Setters change the stored values only; they do not ask for a repaint.
 */
#pragma once

#include "canvas/Frame.h"

// The rectangular plate; the base of every shape the factory builds.
class StandardFrame : public Frame
{
public:
    StandardFrame();
    explicit StandardFrame(const FrameAppearance &appearance);

    int classId() const override;
    QRect frameRect(const QRect &contents) const override;
    void paint(QPainter *painter, const QRect &rect, bool selected, bool opaqueContent) override;

    void setColor(const QColor &color);
    void setAlpha(int top, int bottom);
    // Asks the appearance for the alpha of its colours, while appearanceAlpha below reads the
    // stored alpha field.
    int alpha() const;
    void setMargin(int margin) { m_appearance.margin = margin; }
    int margin() const { return m_appearance.margin; }

    // The alpha that setColor gives both colours.
    int appearanceAlpha() const { return m_appearance.alpha; }
    QColor topColor() const { return m_appearance.topColor; }
    QColor bottomColor() const { return m_appearance.bottomColor; }
    QColor selectionColor() const { return m_selectionColor; }

protected:
    // Derived shapes choose the join to suit their outline: RoundRectangleFrame uses a bevel, the
    // plain rectangle a miter.
    QPen selectionPen(Qt::PenJoinStyle join) const;

    QColor m_selectionColor;
    FrameAppearance m_appearance;
};
