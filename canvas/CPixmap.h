#pragma once

#include "canvas/PictureEffect.h"

#include <QImage>
#include <QPixmap>

// A picture on the canvas: the shown pixels, the untouched source they are rebuilt from, the
// transparency of the source and the table of adjustments applied on every rebuild.
class CPixmap : public QPixmap
{
public:
    explicit CPixmap(const QImage &image);
    CPixmap(const QPixmap &pixmap, const QImage &alphaMask);
    virtual ~CPixmap();

    static PictureEffectMap defaultEffects();

    // A copy of the table; it shares the records with this picture.
    PictureEffectMap effects() const { return effectMap; }
    void applyEffect(const PictureEffect &effect);
    void setEffects(const PictureEffectMap &effects);
    void applyEffects();
    void resetEffects();
    void setAlphaMask(const QImage &mask);
    void clearSourceImage();

    void setSaturation(double value);
    void setContrast(double value);
    void setBrightness(double value);

    // The transparency applied after the colour steps (an 8-bit alpha image); null when the
    // picture is opaque.
    QImage alphaChannel() const { return alphaMask; }

private:
    void initAlphaMask(const QImage &image);
    void takeSource();
    void setEntry(int id, double param, bool enabled);
    QImage withAlpha(const QImage &colours) const;

    QImage sourceImage;
    QImage alphaMask;
    PictureEffectMap effectMap;
};
