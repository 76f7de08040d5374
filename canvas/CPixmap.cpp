/*
 * Rebuilds a picture's shown pixels from a kept source image when an adjustment changes, so that
 * repeated edits do not pile up losses. The source is taken from the pixmap on first need, as
 * three-channel colour with the transparency held apart in alphaMask, while effectMap says what to
 * apply. applyEffects() runs a fixed sequence of colour steps, alpha, rotation and mirroring, and
 * writes the result back into the pixmap itself.
 */
#include "canvas/CPixmap.h"

#include "media/FrameAdjustment.h"

#include <QTransform>
#include <opencv2/core.hpp>

namespace {
constexpr int kFlipH = 1;
constexpr int kFlipV = 2;
constexpr int kRotation = 3;
constexpr int kOpacity = 7;
constexpr int kSaturation = 15;
constexpr int kContrast = 16;
constexpr int kBrightness = 17;
} // namespace

CPixmap::CPixmap(const QImage &image)
    : QPixmap(QPixmap::fromImage(image))
    , effectMap(defaultEffects())
{
    initAlphaMask(image);
}

CPixmap::CPixmap(const QPixmap &pixmap, const QImage &mask)
    : QPixmap(pixmap)
    , alphaMask(mask)
    , effectMap(defaultEffects())
{
}

CPixmap::~CPixmap() = default;

// Builds one record per known id. Later code dereferences entries without a check, which relies on
// this set being complete and on nothing removing entries.
PictureEffectMap CPixmap::defaultEffects()
{
    PictureEffectMap map;
    for (int id : {kFlipH, kFlipV, kRotation, kSaturation, kContrast, kBrightness})
        map.insert(id, QSharedPointer<PictureEffect>::create(PictureEffect{id, 0.0, QRect(), false}));
    map.insert(kOpacity,
               QSharedPointer<PictureEffect>::create(PictureEffect{kOpacity, 1.0, QRect(), true}));
    return map;
}

void CPixmap::initAlphaMask(const QImage &image)
{
    // The full alpha channel is kept, so soft edges stay soft through every rebuild.
    if (!isNull() && image.hasAlphaChannel())
        alphaMask = image.convertToFormat(QImage::Format_Alpha8);
    else
        alphaMask = QImage();
}

void CPixmap::takeSource()
{
    // A source already held is kept, since taking it again from the shown pixels would bake the
    // current adjustments in. After clearSourceImage() the shown pixels become the new base.
    if (!sourceImage.isNull() || isNull())
        return;
    // Through straight (not premultiplied) ARGB, so half-transparent pixels keep their colour.
    QImage image = toImage();
    if (image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_ARGB32);
    sourceImage = image.format() == QImage::Format_BGR888
        ? image
        : image.convertToFormat(QImage::Format_BGR888);
}

QImage CPixmap::withAlpha(const QImage &colours) const
{
    // A mask of another size cannot be paired pixel by pixel, so the colours are returned without
    // it.
    if (alphaMask.isNull() || alphaMask.size() != colours.size())
        return colours;
    QImage out = colours.convertToFormat(QImage::Format_ARGB32);
    out.setAlphaChannel(alphaMask);
    return out;
}

void CPixmap::setEntry(int id, double param, bool enabled)
{
    auto it = effectMap.find(id);
    if (it == effectMap.end())
        return;
    (*it)->param = param;
    (*it)->enabled = enabled;
}

void CPixmap::applyEffects()
{
    takeSource();
    if (sourceImage.isNull())
        return;

    // A deep copy, because the matrix below works directly on this buffer and would otherwise
    // alter the source. The row length is passed along since QImage pads rows to four bytes: 5
    // pixels of 3 bytes take 16, not 15.
    QImage work = sourceImage.copy();
    cv::Mat mat(work.height(), work.width(), CV_8UC3, work.bits(), size_t(work.bytesPerLine()));

    const PictureEffect &saturation = *effectMap.value(kSaturation);
    if (saturation.enabled && saturation.param != 0.0)
        adjustSaturation(mat, mat, int(saturation.param));

    const PictureEffect &contrast = *effectMap.value(kContrast);
    const PictureEffect &brightness = *effectMap.value(kBrightness);
    const bool useContrast = contrast.enabled && contrast.param != 0.0;
    const bool useBrightness = brightness.enabled && brightness.param != 0.0;
    if (useContrast || useBrightness) {
        const double alpha = useContrast ? 1.0 + 0.01 * contrast.param : 1.0;
        const double beta = useBrightness ? brightness.param : 0.0;
        // Each channel becomes value times alpha plus beta, clamped to 0..255. Contrast 20 and
        // brightness 10 give 1.2 and 10, so 100 turns into 130 and 250 into 255. Size and type do
        // not change, so the result stays in the buffer of work.
        mat.convertTo(mat, CV_8UC3, alpha, beta);
    }

    QImage result = withAlpha(work);

    const PictureEffect &rotation = *effectMap.value(kRotation);
    const bool flipH = effectMap.value(kFlipH)->enabled;
    const bool flipV = effectMap.value(kFlipV)->enabled;
    QTransform transform;
    if (rotation.enabled && rotation.param != 0.0)
        transform.rotate(rotation.param);
    // Mirroring is multiplied on after the rotation, so it acts on the already turned picture,
    // along the screen axes.
    if (flipH || flipV)
        transform *= QTransform::fromScale(flipH ? -1 : 1, flipV ? -1 : 1);
    if (!transform.isIdentity()) {
        // Turning by an angle uncovers corners, which need an alpha channel to come out
        // transparent. A pure mirror uncovers none and keeps the format.
        if (!result.hasAlphaChannel() && transform.isRotating())
            result = result.convertToFormat(QImage::Format_ARGB32);
        result = result.transformed(transform, Qt::SmoothTransformation);
    }
    convertFromImage(result);
}

void CPixmap::applyEffect(const PictureEffect &effect)
{
    auto it = effectMap.find(effect.effectId);
    switch (effect.effectId) {
    case kFlipH:
    case kFlipV:
        (*it)->enabled = !(*it)->enabled;
        applyEffects();
        break;
    case kRotation:
        // A rotation of 0 switches the entry off; any other angle switches it on.
        setEntry(kRotation, effect.param, effect.param != 0.0);
        applyEffects();
        break;
    case kOpacity:
        setEntry(kOpacity, effect.param, true);
        break;
    case kSaturation:
    case kContrast:
    case kBrightness:
        setEntry(effect.effectId, effect.param, true);
        applyEffects();
        break;
    case -1:
        resetEffects();
        break;
    default:
        break;
    }
}

void CPixmap::setEffects(const PictureEffectMap &effects)
{
    for (auto it = effects.cbegin(); it != effects.cend(); ++it) {
        if (!it.value())
            continue;
        // Values are copied into this picture's own records instead of adopting the given
        // pointers; ids without an entry here are ignored.
        setEntry(it.key(), it.value()->param, it.value()->enabled);
    }
    applyEffects();
}

void CPixmap::resetEffects()
{
    if (!sourceImage.isNull())
        convertFromImage(withAlpha(sourceImage));
    for (const QSharedPointer<PictureEffect> &entry : std::as_const(effectMap))
        entry->enabled = false;
    // The picture is upright again, and stays so until the user rotates it anew.
    effectMap.value(kRotation)->param = 0.0;
}

void CPixmap::setAlphaMask(const QImage &mask)
{
    takeSource();
    if (sourceImage.isNull())
        return;
    alphaMask = mask.size() == sourceImage.size() ? mask : mask.scaled(sourceImage.size());
    convertFromImage(withAlpha(sourceImage));
}

void CPixmap::clearSourceImage()
{
    sourceImage = QImage();
}

void CPixmap::setSaturation(double value)
{
    setEntry(kSaturation, value, true);
    applyEffects();
}

void CPixmap::setContrast(double value)
{
    setEntry(kContrast, value, true);
    applyEffects();
}

void CPixmap::setBrightness(double value)
{
    setEntry(kBrightness, value, true);
    applyEffects();
}
