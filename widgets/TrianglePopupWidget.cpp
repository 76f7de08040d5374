#include "widgets/TrianglePopupWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

#ifdef VG_HAVE_XCB
#include <xcb/xcb.h>
#endif

TrianglePopupWidget::TrianglePopupWidget(const QPoint &anchorPoint, const QSize &contentSize,
                                         const QRect &screenArea, QWidget *parent)
    // A tool tip window takes neither the focus nor the pointer: nothing of the user's input
    // is held back while it shows.
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
    , anchor(anchorPoint)
    , content(contentSize)
    , screen(screenArea)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (desktopComposites())
        setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background:transparent;border:0px solid transparent;"));
    setGeometry(bubbleGeometry(anchor, content, triangle, screen));
    qApp->installEventFilter(this);
}

bool TrianglePopupWidget::desktopComposites()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows") || platform == QLatin1String("cocoa")
        || platform.startsWith(QLatin1String("wayland")))
        return true;
#ifdef VG_HAVE_XCB
    if (platform == QLatin1String("xcb")) {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return false;
        // A compositing manager owns the selection _NET_WM_CM_S<screen>.
        static const char name[] = "_NET_WM_CM_S0";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
        if (!atom)
            return false;
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        const bool composited = owner && owner->owner != XCB_NONE;
        free(owner);
        free(atom);
        return composited;
    }
#endif
    return false;
}

bool TrianglePopupWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        // Closed once the press has been delivered, so that it still reaches its target.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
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

QPainterPath TrianglePopupWidget::bubblePath() const
{
    const int ch = content.height();
    const QPointF tip(anchor.x() - geometry().left(), ch + triangle.height());
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, content.width(), ch), 5, 5);
    QPolygonF pointer;
    pointer << tip << QPointF(tip.x() + triangle.width() / 2, ch)
            << QPointF(tip.x() - triangle.width() / 2, ch) << tip;
    path.addPolygon(pointer);
    path.setFillRule(Qt::WindingFill);
    return path;
}

void TrianglePopupWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Opaque: the window itself is cut to the bubble's outline.
    if (!testAttribute(Qt::WA_TranslucentBackground))
        setMask(QRegion(bubblePath().toFillPolygon().toPolygon(), Qt::WindingFill));
}

void TrianglePopupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawPath(bubblePath());
}
