#include "widgets/TrianglePopupWidget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

TrianglePopupWidget::TrianglePopupWidget(const QPoint &anchorPoint, const QSize &contentSize,
                                         const QRect &screenArea, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , anchor(anchorPoint)
    , content(contentSize)
    , screen(screenArea)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background:transparent;border:0px solid transparent;"));
    setGeometry(bubbleGeometry(anchor, content, triangle, screen));
}

QRect TrianglePopupWidget::bubbleGeometry(const QPoint &anchor, const QSize &contentSize,
                                          const QSize &triangleSize, const QRect &screenArea)
{
    const int ax = anchor.x();
    const int ay = anchor.y();
    const int cw = contentSize.width();
    const int ch = contentSize.height();
    const int tw = triangleSize.width();
    const int th = triangleSize.height();
    const int l = screenArea.left();
    const int r = l + screenArea.width();

    int left = ax - cw / 2;
    int right = left + cw;
    if (left <= l + 9)
        left = l + 10;
    if (right >= r - 9)
        left -= right - (r - 10);
    // Keep the pointer on the body.
    if (left + tw / 2 + 4 >= ax)
        left = ax - 5 - tw / 2;
    right = left + cw;
    if (right - tw / 2 - 4 <= ax) {
        left += tw / 2 + 5;
        right = left + cw;
    }
    return QRect(QPoint(left, ay - th - ch), QPoint(right - 1, ay - 1));
}

void TrianglePopupWidget::addWidget(QWidget *widget)
{
    if (!box) {
        box = new QHBoxLayout(this);
        box->setSpacing(10);
        box->setContentsMargins(10, 10, 10, 10 + triangle.height());
    }
    box->addWidget(widget);
}

void TrianglePopupWidget::setContentsMargins(int left, int top, int right, int bottom)
{
    if (box)
        box->setContentsMargins(left, top, right, bottom + triangle.height());
}

void TrianglePopupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);

    const int ch = content.height();
    const QPointF tip(anchor.x() - geometry().left(), ch + triangle.height());
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, content.width(), ch), 5, 5);
    QPolygonF pointer;
    pointer << tip << QPointF(tip.x() + triangle.width() / 2, ch)
            << QPointF(tip.x() - triangle.width() / 2, ch) << tip;
    path.addPolygon(pointer);
    path.setFillRule(Qt::WindingFill);
    painter.drawPath(path);
}
