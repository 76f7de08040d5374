#pragma once

#include <QPixmap>
#include <QPushButton>

// The flat icon button of the interface: a pixmap centred in the button (drawn at half its
// pixel size), a light outline when checked, a dark-grey highlight under the mouse and the
// style's focus rectangle; no bevel.
class PixmapButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QSize fixedSize READ fixedSize WRITE setFixedSize)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(bool fadeInactive READ fadeInactive WRITE setFadeInactive)

public:
    explicit PixmapButton(QWidget *parent = nullptr);

    QSize fixedSize() const { return m_fixedSize; }
    void setFixedSize(const QSize &size);
    void setFixedSize(int width, int height);

    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);

    bool fadeInactive() const { return m_fadeInactive; }
    void setFadeInactive(bool fade);

    bool isHovered() const { return m_hovered; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The background of both button kinds; hoverNeedsEnabled is false for the text button.
    void paintBackground(QPainter &painter, bool hoverNeedsEnabled);

    QSize m_fixedSize{32, 32};
    QPixmap m_pixmap;
    bool m_fadeInactive = false;
    bool m_hovered = false;
    double m_devicePixelRatio = 1.0;
    double m_pixmapRatio = 1.0;
    bool m_highDensity = false;
};

// A new checkable, unchecked PixmapButton on parent whose toggled(bool) calls slot of receiver.
QAbstractButton *createCheckablePixmapButton(const QPixmap &pixmap, const QString &toolTip,
                                             QObject *receiver, const char *slot,
                                             QWidget *parent);
