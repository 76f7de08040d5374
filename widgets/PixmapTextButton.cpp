#include "widgets/PixmapTextButton.h"

#include <QPainter>

PixmapTextButton::PixmapTextButton(QWidget *parent)
    : PixmapButton(parent)
{
}

void PixmapTextButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(painter, false);

    const int h = height();
    const int pw = m_pixmap.width();
    const int ph = m_pixmap.height();
    const bool hasPixmap = !m_pixmap.isNull();
    if (hasPixmap) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(10, h / 2 - ph / 4, pw / 2, ph / 2), m_pixmap,
                           QRectF(0, 0, pw, ph));
    }

    const QString label = text();
    if (label.isEmpty())
        return;
    int x = 10;
    if (hasPixmap) {
        // A pixmap lower than the button gives a quotient of 0: the text then starts 12 px
        // after the half-size pixmap, as it does for a pixmap twice the button's height.
        const int quotient = h > 0 ? ph / h : 0;
        x = quotient > 0 ? pw / quotient + 22 : pw / 2 + 22;
    }
    const QRect bounds = QFontMetrics(font()).boundingRect(label);
    const QRect target(x, (h - bounds.height()) / 2, bounds.width(), bounds.height());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    painter.drawText(target, Qt::AlignLeft | Qt::AlignVCenter, label);
}
