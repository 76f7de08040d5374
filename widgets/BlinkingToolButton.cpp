/*
 * Fades a button's colours towards the highlight and back while a warning sign is drawn over it.
 * The animations write the backColor and textColor properties, whose setters go through setRole
 * into m_palette, and the getters read that same copy. The sign depends on m_level, not on the
 * colours, so drawAttenction and clearAttenction switch it at once while the colours are still
 * moving.
 */
#include "widgets/BlinkingToolButton.h"

#include <QApplication>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyle>

BlinkingToolButton::BlinkingToolButton(QWidget *parent)
    : QToolButton(parent)
    , m_palette(palette())
{
    m_attention = style()->standardIcon(QStyle::SP_MessageBoxWarning)
                      .pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off);
    connect(this, &QAbstractButton::clicked, this, &BlinkingToolButton::clearAttenction);
}

QColor BlinkingToolButton::backColor() const
{
    return m_palette.color(QPalette::Button);
}

void BlinkingToolButton::setBackColor(const QColor &color)
{
    setRole(QPalette::Button, color);
}

QColor BlinkingToolButton::textColor() const
{
    return m_palette.color(QPalette::ButtonText);
}

void BlinkingToolButton::setTextColor(const QColor &color)
{
    setRole(QPalette::ButtonText, color);
}

void BlinkingToolButton::setRole(QPalette::ColorRole role, const QColor &color)
{
    if (m_palette.color(role) == color)
        return;
    m_palette.setBrush(QPalette::All, role, color);
    setPalette(m_palette);
    update();
}

void BlinkingToolButton::setAttentionLevel(double level)
{
    // qFuzzyCompare is no use when a value is 0, so both sides are shifted by 1.
    if (qFuzzyCompare(m_level + 1, level + 1))
        return;
    m_level = level;
    update();
}

void BlinkingToolButton::animate(QPointer<QPropertyAnimation> &slot, const QByteArray &property,
                                 const QColor &to, int milliseconds)
{
    if (slot)
        slot->stop();
    // No start value is set, so the animation begins at the colour the property has now, including
    // one reached halfway through the animation just stopped.
    auto *animation = new QPropertyAnimation(this, property, this);
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setDuration(milliseconds);
    animation->setEndValue(to);
    slot = animation;
    // The animation is deleted once it stops, and the QPointer in the slot then turns null instead
    // of dangling.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void BlinkingToolButton::drawAttenction()
{
    setAttentionLevel(1);
    const QPalette app = QApplication::palette();
    animate(m_backAnimation, "backColor", app.color(QPalette::Highlight), 1000);
    animate(m_textAnimation, "textColor", app.color(QPalette::HighlightedText), 1000);
}

void BlinkingToolButton::clearAttenction()
{
    setAttentionLevel(0);
    const QPalette app = QApplication::palette();
    animate(m_backAnimation, "backColor", app.color(QPalette::Button), 200);
    animate(m_textAnimation, "textColor", app.color(QPalette::ButtonText), 200);
}

void BlinkingToolButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (m_level <= 0 || m_attention.isNull())
        return;
    QPainter painter(this);
    if (m_level < 1)
        painter.setOpacity(m_level);
    // The pixmap's width is in device pixels: 32 at a ratio of 2 takes 16 in widget coordinates.
    const int pw = qRound(m_attention.width() / m_attention.devicePixelRatio());
    painter.drawPixmap(width() - pw, 0, m_attention);
}

QSize BlinkingToolButton::sizeHint() const
{
    QSize hint = QToolButton::sizeHint();
    // Room for the sign is reserved at level 0 too, so calling for attention does not change the
    // size hint.
    if (hint.isValid() && !m_attention.isNull())
        hint.rwidth() += qRound(m_attention.width() / m_attention.devicePixelRatio());
    return hint;
}
