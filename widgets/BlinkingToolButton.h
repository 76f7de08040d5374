#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>

class QPropertyAnimation;

// A tool button that can call for attention: its colours move to the highlight colours and a
// warning sign shows in its top-right corner until it is clicked or cleared.
class BlinkingToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    explicit BlinkingToolButton(QWidget *parent = nullptr);

    QColor backColor() const;
    void setBackColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);

    double attentionLevel() const { return m_level; }
    void setAttentionLevel(double level);

    QSize sizeHint() const override;

public slots:
    void drawAttenction();
    void clearAttenction();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setRole(QPalette::ColorRole role, const QColor &color);
    void animate(QPointer<QPropertyAnimation> &slot, const QByteArray &property,
                 const QColor &to, int milliseconds);

    QPalette m_palette;
    QPixmap m_attention;
    double m_level = 0;
    // The running colour animations; a new call stops the old ones, so a click right after
    // drawAttenction() ends on the button colours.
    QPointer<QPropertyAnimation> m_backAnimation;
    QPointer<QPropertyAnimation> m_textAnimation;
};
