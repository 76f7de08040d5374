#pragma once

#include "canvas/AbstractContent.h"

#include <QPixmap>
#include <QString>

class HomeScene;

// One tile of the home screen: a picture with a caption on a dark plate that grows under the
// pointer or the keyboard focus and asks for its editor on a left click.
class HomeLabel : public AbstractContent
{
    Q_OBJECT

public:
    HomeLabel(const QString &caption, const QPixmap &pixmap, HomeScene *scene);

    QString contentName() const override;
    void drawContent(QPainter *painter, const QRect &rect, Qt::AspectRatioMode mode) override;

    QString caption() const { return m_caption; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void animateScale(double endValue);

    QPixmap m_pixmap;
    QString m_caption;
};
