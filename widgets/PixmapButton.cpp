/*
 * Draws an icon button by hand: background, pixmap, then focus rectangle. setPixmap() decides from
 * the device pixel ratio, read once in the constructor, how the pixmap is scaled, and paintEvent()
 * relies on that choice. The enter, leave and press handlers keep the hover flag that both the
 * highlight and the fading depend on.
 */
#include "widgets/PixmapButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

PixmapButton::PixmapButton(QWidget *parent)
    : QPushButton(parent)
{
    setFixedSize(32, 32);
    m_devicePixelRatio = devicePixelRatioF();
}

void PixmapButton::setFixedSize(const QSize &size)
{
    // QWidget's setFixedSize() is not virtual, so calling it through a QWidget pointer would leave
    // the fixedSize property behind the real size.
    m_fixedSize = size;
    QWidget::setFixedSize(size);
}

void PixmapButton::setFixedSize(int width, int height)
{
    setFixedSize(QSize(width, height));
}

void PixmapButton::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    if (m_devicePixelRatio >= 1.001) {
        m_highDensity = true;
        // Ratios between 1.001 and 1.999 are rounded up to 2, so 1.25 gives 2, while a ratio of 3
        // is kept.
        m_pixmapRatio = m_devicePixelRatio >= 1.999 ? m_devicePixelRatio : 2.0;
        m_pixmap.setDevicePixelRatio(m_pixmapRatio);
    } else {
        m_highDensity = false;
        m_pixmapRatio = m_devicePixelRatio;
    }
    update();
}

void PixmapButton::setFadeInactive(bool fade)
{
    if (m_fadeInactive == fade)
        return;
    m_fadeInactive = fade;
    update();
}

void PixmapButton::mousePressEvent(QMouseEvent *event)
{
    // The press opens the menu, so the highlight is dropped beforehand rather than left on while
    // the menu is up.
    if (menu())
        m_hovered = false;
    QAbstractButton::mousePressEvent(event);
}

void PixmapButton::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void PixmapButton::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void PixmapButton::paintBackground(QPainter &painter, bool hoverNeedsEnabled)
{
    const int w = width();
    const int h = height();
    const bool hoverFill = m_hovered && (!hoverNeedsEnabled || isEnabled());
    if (isChecked()) {
        painter.setPen(QPen(Qt::lightGray, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 2, 2);
        if (hoverFill) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
            painter.drawRoundedRect(QRectF(0, 0, w, h), 2, 2);
        }
    } else if (hoverFill) {
        if (isCheckable()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
            painter.drawRoundedRect(QRectF(0, 0, w, h), 2, 2);
        } else {
            painter.fillRect(QRect(0, 0, w, h), Qt::darkGray);
        }
    }
}

void PixmapButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(painter, true);

    if (!m_pixmap.isNull()) {
        // Pressing, hovering or keyboard focus each brings the icon back to full opacity.
        const bool fade = m_fadeInactive && !isDown() && !m_hovered && !hasFocus();
        if (fade)
            painter.setOpacity(0.4);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A pressed button shifts its icon one pixel right and down.
        const int d = isDown() ? 1 : 0;
        const int cx = d + width() / 2;
        const int cy = d + height() / 2;
        const int pw = m_pixmap.width();
        const int ph = m_pixmap.height();
        if (m_highDensity) {
            // width() and height() of a pixmap count device pixels, so they are divided by the
            // ratio: 64 pixels at ratio 2 cover 32 units and start 16 left of the centre.
            painter.drawPixmap(QPointF(cx - pw / (2 * m_pixmapRatio), cy - ph / (2 * m_pixmapRatio)),
                               m_pixmap);
        } else {
            // The same half size without a pixmap ratio: 64 pixels are scaled into 32, starting 16
            // left of the centre.
            painter.drawPixmap(QRectF(cx - pw / 4, cy - ph / 4, pw / 2, ph / 2), m_pixmap,
                               QRectF(0, 0, pw, ph));
        }
        if (fade)
            painter.setOpacity(1.0);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

QAbstractButton *createCheckablePixmapButton(const QPixmap &pixmap, const QString &toolTip,
                                             QObject *receiver, const char *slot,
                                             QWidget *parent)
{
    // The parent owns the button. The slot is connected last, so the setup does not call it, and
    // the string must come from the SLOT() macro.
    auto *button = new PixmapButton(parent);
    button->setPixmap(pixmap);
    button->setToolTip(toolTip);
    button->setCheckable(true);
    button->setChecked(false);
    QObject::connect(button, SIGNAL(toggled(bool)), receiver, slot);
    return button;
}
