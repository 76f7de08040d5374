/*
 * Shows a picture inside a content item and keeps it together with its adjustments. Image data
 * arrives through the load functions or setImage(), ends up in one owned CPixmap and is painted
 * through a cached scaled copy that is discarded when the pixels are replaced or adjusted.
 * Adjustments can wait in m_pendingEffects until there is a picture, which is why reading a
 * document collects the effects first and loads the file afterwards. The flip and fine-tuning
 * controls only emit signals.
 */
#include "canvas/PictureContent.h"

#include "canvas/CPixmap.h"
#include "widgets/FinetuneWidget.h"
#include "widgets/PictureProperties.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include "imageformats/ImageLimits.h"

#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>

PictureContent::PictureContent(bool fadeIn, QGraphicsScene *scene, int frameClass,
                               QGraphicsItem *parent)
    : AbstractContent(scene, fadeIn, false, frameClass, parent)
{
    setAcceptDrops(true);
}

PictureContent::~PictureContent()
{
    delete m_picture;
}

// Clears everything derived from the pixels along with them; file paths and pending effects
// survive for the next picture.
void PictureContent::dropPicture()
{
    delete m_picture;
    m_picture = nullptr;
    m_cachedPixmap = QPixmap();
    m_opaque = false;
}

// Shared first half of both loadImage() overloads. The old picture is gone even if the new one
// turns out null, and no contentChanged() is sent for that. The file path is recorded only on
// success.
bool PictureContent::takePicture(const QString &filePath, const QImage &image, bool keepRatio,
                                 bool setName)
{
    dropPicture();
    auto *picture = new CPixmap(image);
    // Rejecting an empty pixmap keeps the rule that m_picture is either null or holds pixels,
    // which the null checks elsewhere rely on.
    if (picture->isNull()) {
        delete picture;
        return false;
    }
    m_picture = picture;
    m_opaque = !m_picture->hasAlpha();
    if (setName)
        m_filePaths = QStringList{filePath};
    if (keepRatio)
        resetContentsRatio();
    return true;
}

bool PictureContent::loadImage(const QString &filePath, const QImage &image, bool keepRatio,
                               bool setName, bool applyPending)
{
    if (!takePicture(filePath, image, keepRatio, setName))
        return false;
    if (applyPending)
        applyPendingEffects();
    emit contentChanged();
    return true;
}

bool PictureContent::loadImage(const QString &filePath, const QImage &image, bool keepRatio,
                               bool setName, const PictureEffectMap &effects)
{
    if (!takePicture(filePath, image, keepRatio, setName))
        return false;
    // Set only after the load succeeded: a failed load leaves the effects already waiting
    // untouched.
    m_pendingEffects = effects;
    applyPendingEffects();
    emit contentChanged();
    return true;
}

bool PictureContent::loadFromFile(const QString &filePath, bool keepRatio, bool setName,
                                  bool applyPending)
{
    // Only plain files are read: a device or a pipe named here could block or never end.
    if (!QFileInfo(filePath).isFile())
        return false;
    QImageReader reader(filePath);
    // Applies the orientation stored in the file, so that a photo taken sideways appears upright.
    reader.setAutoTransform(true);
    return loadImage(filePath, readWithinBudget(reader), keepRatio, setName, applyPending);
}

void PictureContent::setImage(const QImage &image, bool keepRatio, bool keepEffects)
{
    // A frame that could not be decoded leaves no picture behind, but the user's adjustments
    // stay waiting for the next one.
    if (m_picture)
        m_pendingEffects = m_picture->effects();
    // Comes after the effects were copied, since it deletes their owner. If a picture with
    // saturation 20 is followed by a null image, the copy stays; the next good image finds no
    // picture to copy from and, with keepEffects, gets the 20.
    dropPicture();
    if (!image.isNull()) {
        m_picture = new CPixmap(image);
        if (m_picture->isNull()) {
            delete m_picture;
            m_picture = nullptr;
        }
    }
    if (m_picture) {
        m_opaque = !m_picture->hasAlpha();
        if (keepRatio)
            resetContentsRatio();
        if (keepEffects && !m_pendingEffects.isEmpty())
            m_picture->setEffects(m_pendingEffects);
    }
    update();
    emit contentChanged();
}

// Without a picture the effect is dropped, not queued as pending.
void PictureContent::applyEffect(const PictureEffect &effect)
{
    if (!m_picture)
        return;
    m_picture->applyEffect(effect);
    // Id 7 also drives the opacity of the whole content.
    if (effect.effectId == 7)
        setContentOpacity(effect.param);
    m_cachedPixmap = QPixmap();
    update();
    emit contentChanged();
}

void PictureContent::applyPendingEffects()
{
    // Without a picture the values keep waiting for one.
    if (!m_picture)
        return;
    m_picture->setEffects(m_pendingEffects);
    // Emptied after use, so that a later load does not apply the same effects to another picture.
    m_pendingEffects.clear();
    m_cachedPixmap = QPixmap();
    update();
}

void PictureContent::setAlphaMask(const QImage &mask)
{
    if (!m_picture)
        return;
    // The copy was scaled from the pixels without this mask.
    m_cachedPixmap = QPixmap();
    m_picture->setAlphaMask(mask);
    update();
}

void PictureContent::clearSourceImage()
{
    if (m_picture)
        m_picture->clearSourceImage();
}

PictureEffectMap PictureContent::effects() const
{
    return m_picture ? m_picture->effects() : PictureEffectMap();
}

QString PictureContent::contentName() const
{
    return tr("Picture");
}

void PictureContent::drawContent(QPainter *painter, const QRect &targetRect,
                                 Qt::AspectRatioMode ratio)
{
    if (!m_picture || targetRect.isEmpty())
        return;
    painter->save();
    const QPainter::RenderHints hints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform
        | QPainter::LosslessImageRendering;
    // Filling the target goes through the cached copy; the other modes scale the full picture on
    // every paint.
    if (ratio == Qt::IgnoreAspectRatio) {
        // While the content is dirty the old copy is just stretched, which is cheap, and nothing
        // is drawn if there is none. The smooth rebuild waits until the content is clean.
        if (isDirty()) {
            if (!m_cachedPixmap.isNull())
                painter->drawPixmap(targetRect, m_cachedPixmap);
        } else {
            if (m_cachedPixmap.isNull() || m_cachedPixmap.size() != targetRect.size())
                m_cachedPixmap = m_picture->scaled(targetRect.size(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
            painter->setRenderHints(hints, true);
            painter->drawPixmap(targetRect.topLeft(), m_cachedPixmap);
        }
    } else {
        // Expanding overhangs the target: a 400 by 200 picture in a 100 by 100 target becomes 200
        // by 100, starts 50 to the left and loses 50 on each side to the clip.
        const QSize size = m_picture->size().scaled(targetRect.size(), ratio);
        painter->setRenderHints(hints, true);
        painter->setClipRect(targetRect, Qt::ReplaceClip);
        const QRect drawn(targetRect.left() + (targetRect.width() - size.width()) / 2,
                          targetRect.top() + (targetRect.height() - size.height()) / 2,
                          size.width(), size.height());
        painter->drawPixmap(drawn, *m_picture);
    }
    painter->restore();
}

QPixmap PictureContent::toPixmap(const QSize &size, Qt::AspectRatioMode ratio)
{
    if (!m_picture)
        return AbstractContent::toPixmap(size, ratio);
    return ratioScaledPixmap(*m_picture, size, ratio);
}

// Gives -1 when there is no picture to derive a height from. The product is formed in 64 bits, as
// it could overflow an int; a 640 by 480 picture at width 200 gives 96000 / 640 = 150.
int PictureContent::contentHeightForWidth(int width) const
{
    if (!m_picture || m_picture->width() <= 0)
        return -1;
    return int(qint64(width) * m_picture->height() / m_picture->width());
}

bool PictureContent::contentOpaque() const
{
    return m_opaque;
}

QMap<QString, QWidget *> PictureContent::propertySections()
{
    // Created without a parent, so whoever receives the map has to take the widget over.
    auto *section = new PictureProperties(nullptr);
    // The three names looked up here must match the object names inside PictureProperties;
    // findChild() returns null for a name it does not find.
    auto *flip = section->findChild<QAbstractButton *>(QStringLiteral("flipButn"));
    auto *invert = section->findChild<QAbstractButton *>(QStringLiteral("invertButn"));
    auto *finetune = section->findChild<FinetuneWidget *>(QStringLiteral("finetuneWidget"));
    connect(flip, &QAbstractButton::clicked, this, &PictureContent::flipHorizontally);
    connect(invert, &QAbstractButton::clicked, this, &PictureContent::flipVertically);
    // The slider type picks the signal; passing this as context ends the connection when the
    // content is destroyed.
    connect(finetune, &FinetuneWidget::valueChanged, this,
            [this](FinetuneWidget::FinetuneType type, int value) {
                switch (type) {
                case FinetuneWidget::Saturation:
                    emit saturation(value);
                    break;
                case FinetuneWidget::Contrast:
                    emit contrast(value);
                    break;
                case FinetuneWidget::Brightness:
                    emit brightness(value);
                    break;
                }
            });
    // Large pictures are rebuilt only when a slider is let go.
    const qint64 pixels = m_picture ? qint64(m_picture->width()) * m_picture->height() : 0;
    // The limit is exclusive: 2000 by 2000 is exactly 4000000, so tracking is off for it.
    finetune->setSliderTracking(pixels < 4000000);
    const PictureEffectMap table = effects();
    const auto param = [&table](int id) {
        // An id missing from the table gives a null pointer and reads as 0.
        const QSharedPointer<PictureEffect> entry = table.value(id);
        return entry ? int(entry->param) : 0;
    };
    finetune->setValue(FinetuneWidget::Saturation, param(15), true);
    finetune->setValue(FinetuneWidget::Contrast, param(16), true);
    finetune->setValue(FinetuneWidget::Brightness, param(17), true);
    return {{tr("Fine-tuning"), section}};
}

// The empty body keeps the base class's double-click handling from running.
void PictureContent::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
}

void PictureContent::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // Left to the canvas, which adds the dropped files as new pictures.
    event->ignore();
}

void PictureContent::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu menu;
    beginContextMenu(&menu);
    menu.addAction(QIcon(QStringLiteral(":/data/action-flip-horizontal.png")), tr("Flip H"), this,
                   &PictureContent::flipHorizontally);
    menu.addAction(QIcon(QStringLiteral(":/data/action-flip-vertical.png")), tr("Flip V"), this,
                   &PictureContent::flipVertically);
    menu.addSeparator();
    endContextMenu(&menu, event);
}

bool PictureContent::writeElement(QDomElement &element, const QDir &baseDir) const
{
    AbstractContent::writeElement(element, baseDir);
    element.setTagName(QStringLiteral("picture"));
    QDomDocument doc = element.ownerDocument();
    for (const QString &path : m_filePaths) {
        QDomElement url = doc.createElement(QStringLiteral("fileUrl"));
        url.appendChild(doc.createTextNode(path));
        element.appendChild(url);
    }
    QDomElement list = doc.createElement(QStringLiteral("effects"));
    // Without a picture, say because its file is missing, the waiting effects are saved so that
    // they are not lost.
    const PictureEffectMap table = m_picture ? m_picture->effects() : m_pendingEffects;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!it.value())
            continue;
        QDomElement e = doc.createElement(QStringLiteral("effect"));
        e.setAttribute(QStringLiteral("type"), it.key());
        e.setAttribute(QStringLiteral("param"), it.value()->param);
        e.setAttribute(QStringLiteral("enable"), it.value()->enabled ? 1 : 0);
        list.appendChild(e);
    }
    element.appendChild(list);
    return true;
}

bool PictureContent::readElement(const QDomElement &element, const QDir &baseDir)
{
    AbstractContent::readElement(element, baseDir);

    // Must happen before loading: loadFromFile() below applies what is collected here.
    m_pendingEffects.clear();
    const QDomElement list = element.firstChildElement(QStringLiteral("effects"));
    for (QDomElement e = list.firstChildElement(QStringLiteral("effect")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("effect"))) {
        bool ok = false;
        int id = e.attribute(QStringLiteral("type")).toInt(&ok);
        if (!ok)
            id = 0;
        double param = e.attribute(QStringLiteral("param")).toDouble(&ok);
        // Text such as nan or inf converts successfully, and std::clamp would let nan through, so
        // finiteness is tested separately.
        if (!ok || !std::isfinite(param))
            param = 0.0;
        const bool enabled = e.attribute(QStringLiteral("enable")).toInt() != 0;
        // Values outside what the controls can set are brought back into their range.
        if (id == 7) {
            param = std::clamp(param, 0.0, 1.0);
            // applyPendingEffects() does not touch the content's opacity, so it is set here.
            setContentOpacity(param);
        } else if (id == 3) {
            // fmod keeps the sign: 450 becomes 90 and -450 becomes -90.
            param = std::fmod(param, 360.0);
        } else if (id >= 15 && id <= 17) {
            param = std::clamp(param, -100.0, 100.0);
        }
        m_pendingEffects.insert(id, QSharedPointer<PictureEffect>::create(
                                        PictureEffect{id, param, QRect(), enabled}));
    }

    m_filePaths.clear();
    const QDomNodeList urls = element.elementsByTagName(QStringLiteral("fileUrl"));
    for (int i = 0; i < urls.size(); ++i)
        m_filePaths.append(urls.at(i).toElement().text());
    // The first path that loads wins. Passing false for setName matters twice: it keeps the whole
    // list, and it stops takePicture() from replacing the list this loop is walking. If none
    // loads, paths and effects stay, so a later save writes them again.
    for (const QString &path : std::as_const(m_filePaths))
        if (loadFromFile(path, false, false, true))
            return true;
    return false;
}
