/*
 * Draws a picture tile with an optional caption that grows under the pointer or on focus and emits
 * a request on a left press. The constructor derives the tile's size from the picture and the
 * device pixel ratio and centres it on the item's origin. Focus events reuse the hover handlers,
 * so both give the same animation.
 */
#include "app/HomeLabel.h"

#include "app/HomeScene.h"
#include "canvas/HomeFrame.h"

#include <QEasingCurve>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPropertyAnimation>

HomeLabel::HomeLabel(const QString &caption, const QPixmap &pixmap, HomeScene *scene)
    : AbstractContent(scene, false, true, 0, nullptr)
    , m_pixmap(pixmap)
    , m_caption(caption)
{
    const float devicePixelRatio = float(qApp->devicePixelRatio());
    m_pixmap.setDevicePixelRatio(devicePixelRatio);
    setFrame(new HomeFrame());

    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, true);
    setFlag(ItemClipsChildrenToShape, true);

    // At ratio 2 a 400 x 300 picture becomes 200 x 150 units, placed from (-100, -75). At ratio 1
    // w stays 400 and the last branch halves it, which gives the same tile.
    const int w = int(pixmap.width() / m_pixmap.devicePixelRatio());
    const int h = int(pixmap.height() / m_pixmap.devicePixelRatio());
    // Below a ratio of 1.001 the picture (drawn for high-density screens) shows at half size.
    if (devicePixelRatio >= 1.001f)
        resizeContents(QRect(-(w / 2), -(h / 2), w, h), false);
    else
        resizeContents(QRect(-(w / 4), -(h / 4), w / 2, h / 2), false);
}

QString HomeLabel::contentName() const
{
    return QStringLiteral("HomeLabel");
}

void HomeLabel::drawContent(QPainter *painter, const QRect &rect, Qt::AspectRatioMode)
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, true);
    // The source rectangle is in the pixmap's own pixels, so the whole picture fills rect at any
    // ratio.
    painter->drawPixmap(QRectF(rect.x(), rect.y(), rect.width(), rect.height()), m_pixmap,
                        QRectF(m_pixmap.rect()));
    if (!m_caption.isEmpty()) {
        painter->setPen(QColor(QStringLiteral("#bfbfbf")));
        QFont font;
        font.setWeight(QFont::Bold);
        font.setPointSize(20);
        painter->setFont(font);
        const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
        // The height of 0 is only a start: the wrapped text grows downward, within a width 20
        // units shorter on each side.
        QRect textRect = QFontMetrics(font).boundingRect(
            QRect(rect.left() + 20, 0, rect.width() - 40, 0), flags, m_caption);
        // For a rect from -75 to 74 the middle is 0, so the caption starts at 30.
        textRect.moveTop((rect.top() + rect.bottom()) / 2 + 30);
        painter->drawText(textRect, flags, m_caption);
    }
    painter->restore();
}

void HomeLabel::animateScale(double endValue)
{
    // Without a start value the animation begins at the current scale, so a tile left halfway
    // shrinks from there.
    auto *animation = new QPropertyAnimation(this, "scale", this);
    // OutBack overshoots the end value briefly before settling.
    animation->setEasingCurve(QEasingCurve::OutBack);
    animation->setDuration(300);
    animation->setEndValue(endValue);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void HomeLabel::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    animateScale(1.1);
}

void HomeLabel::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    animateScale(1.0);
}

void HomeLabel::focusInEvent(QFocusEvent *event)
{
    event->accept();
    // The hover handlers do not read their event, so null works here; one that did would break on
    // focus.
    hoverEnterEvent(nullptr);
}

void HomeLabel::focusOutEvent(QFocusEvent *event)
{
    event->accept();
    hoverLeaveEvent(nullptr);
}

void HomeLabel::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Acts on the press itself, without waiting for the release.
    if (event->button() == Qt::LeftButton)
        emit requestEditing();
}
