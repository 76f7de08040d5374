#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>

class QPainter;

// The look of an outline shape: the two gradient colours, the alpha they get and the margin
// by which the shape grows the content.
struct FrameAppearance
{
    QColor topColor;
    QColor bottomColor;
    int alpha = 255;
    int margin = 0;

    // Both colours become color, each with the appearance's alpha.
    void setColor(const QColor &color);
    // The alphas of the two colours; the alpha field is left alone.
    void setAlpha(int top, int bottom);
    // The alpha of the top colour.
    int colorAlpha() const { return topColor.alpha(); }
};

// An outline shape drawn behind a content; it may also clip the content to its outline and it
// draws the content's selection outline.
class Frame
{
public:
    virtual ~Frame();

    virtual int classId() const = 0;
    virtual QRect frameRect(const QRect &contents) const;
    virtual bool clipsContents() const;
    virtual QPainterPath clipPath(const QRect &rect) const;
    virtual bool hasShape() const;
    virtual QPainterPath shapePath(const QRect &rect) const;
    virtual void paint(QPainter *painter, const QRect &rect, bool selected, bool opaqueContent) = 0;
    virtual QPixmap preview(int width, int height);
};
