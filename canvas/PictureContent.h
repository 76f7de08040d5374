/*
 * Declares the picture item, whose load functions replace the owned pixels, whose effect functions
 * adjust them, and whose signals pass flip and fine-tuning requests on to connected code.
 */
#pragma once

#include "canvas/AbstractContent.h"
#include "canvas/PictureEffect.h"

#include <QStringList>

class CPixmap;

// A picture on the canvas: a sticker, a dropped image file or the canvas's own background
// picture. The pixels and their adjustments live in a CPixmap; a scaled copy is kept for fast
// painting.
class PictureContent : public AbstractContent
{
    Q_OBJECT

public:
    PictureContent(bool fadeIn, QGraphicsScene *scene, int frameClass,
                   QGraphicsItem *parent = nullptr);
    ~PictureContent() override;

    // Returns false for a null image, by which time the earlier picture has already been dropped.
    // On success setName makes filePath the only stored path, and applyPending uses up the waiting
    // effects.
    bool loadImage(const QString &filePath, const QImage &image, bool keepRatio, bool setName,
                   bool applyPending);
    // The given effects take the place of those waiting.
    bool loadImage(const QString &filePath, const QImage &image, bool keepRatio, bool setName,
                   const PictureEffectMap &effects);
    // Anything but an existing regular file is refused, and the present picture is then kept.
    bool loadFromFile(const QString &filePath, bool keepRatio, bool setName, bool applyPending);
    // Accepts a null image, which leaves the item without a picture, and emits contentChanged()
    // either way.
    void setImage(const QImage &image, bool keepRatio, bool keepEffects);

    void applyEffect(const PictureEffect &effect);
    void applyPendingEffects();
    void setAlphaMask(const QImage &mask);
    void clearSourceImage();
    PictureEffectMap effects() const;

    // What the picture holds; null before a load succeeded.
    const CPixmap *picture() const { return m_picture; }
    QStringList filePaths() const { return m_filePaths; }
    PictureEffectMap pendingEffects() const { return m_pendingEffects; }
    void setPendingEffects(const PictureEffectMap &effects) { m_pendingEffects = effects; }

    QString contentName() const override;
    bool writeElement(QDomElement &element, const QDir &baseDir) const override;
    bool readElement(const QDomElement &element, const QDir &baseDir) override;
    void drawContent(QPainter *painter, const QRect &targetRect, Qt::AspectRatioMode ratio) override;
    QPixmap toPixmap(const QSize &size, Qt::AspectRatioMode ratio) override;
    int contentHeightForWidth(int width) const override;
    bool contentOpaque() const override;
    QMap<QString, QWidget *> propertySections() override;

signals:
    // Emitted by the property buttons and the context menu; the pixels are not flipped by this
    // class.
    void flipHorizontally();
    void flipVertically();
    void saturation(int value);
    void contrast(int value);
    void brightness(int value);
    void sharpness(int value);
    void effect(int effectId);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    bool takePicture(const QString &filePath, const QImage &image, bool keepRatio, bool setName);
    void dropPicture();

    QStringList m_filePaths;
    // Owned; either null or holding pixels.
    CPixmap *m_picture = nullptr;
    // Scaled copy at the size last painted; a null pixmap means it has to be rebuilt.
    QPixmap m_cachedPixmap;
    // Worked out from the alpha channel when a picture is set; false without one.
    bool m_opaque = false;
    // Effects waiting for a picture; setImage() also parks the old picture's effects here.
    PictureEffectMap m_pendingEffects;
};
