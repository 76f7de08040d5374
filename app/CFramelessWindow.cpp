/*
 * Replaces the native frame of a main window with its own hit testing. An application-wide event
 * filter passes pointer events of this window's widgets to handlePointer(), which asks hitTest()
 * what lies under the pointer and then sets a resize cursor or starts a system move or resize.
 * Window state changes go through changeEvent() to updateMaximizedMargins(), which adds extra
 * margins while the window is maximized. The caller's margins are stored apart from the extra
 * ones, so either can change without losing the other.
 */
#include "app/CFramelessWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "platform/FrameGeometry.h"

CFramelessWindow::CFramelessWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint
                   | Qt::WindowSystemMenuHint);
    setAttribute(Qt::WA_StyledBackground);
    setFrameResizable(resizable);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                &CFramelessWindow::relayoutForDpi);
    // Presses anywhere in the window may start a move or a resize, also over child widgets.
    qApp->installEventFilter(this);
}

CFramelessWindow::~CFramelessWindow()
{
    // The override cursor belongs to the whole application, so one left behind here would stay
    // over the other windows.
    if (cursorOverridden)
        QGuiApplication::restoreOverrideCursor();
}

void CFramelessWindow::setFrameResizable(bool on)
{
    // Read before the flags change, since afterwards it would be false.
    const bool visible = isVisible();
    resizable = on;
    if (on) {
        // This branch replaces the whole set of flags, while the other one only takes the maximize
        // button away.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                       | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    } else {
        setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    }
    // Changing the flags hides the window.
    if (visible)
        setVisible(true);
}

void CFramelessWindow::setResizeBorderWidth(int width)
{
    // Zero and negative widths become 1.
    borderWidth = qMax(1, width);
}

void CFramelessWindow::addTitleBar(QWidget *bar)
{
    // The guarded pointer turns null when the bar is deleted, and hitTest() then skips it.
    titleBars.append(QPointer<QWidget>(bar));
}

void CFramelessWindow::addCaptionChild(QWidget *child)
{
    // A caption child is a widget on a title bar that drags the window just as the empty bar does.
    // Null and repeated widgets are left out.
    if (child && !captionChildren.contains(child))
        captionChildren.append(child);
}

void CFramelessWindow::setContentsMargins(const QMargins &margins)
{
    userMargins = margins;
    // Margins add up side by side: 10 from the caller and 8 extra on the left give 18, and
    // contentsMargins() takes the 8 off again.
    QWidget::setContentsMargins(userMargins + maximizedFrameMargins);
}

void CFramelessWindow::setContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(QMargins(left, top, right, bottom));
}

QMargins CFramelessWindow::contentsMargins() const
{
    // QWidget's function is not virtual, so a call through a QWidget pointer gets the sum, extra
    // margins included.
    return QWidget::contentsMargins() - maximizedFrameMargins;
}

void CFramelessWindow::readContentsMargins(int *left, int *top, int *right, int *bottom) const
{
    QMargins m = QWidget::contentsMargins();
    if (isMaximized())
        m -= maximizedFrameMargins;
    *left = m.left();
    *top = m.top();
    *right = m.right();
    *bottom = m.bottom();
}

QRect CFramelessWindow::contentsRect() const
{
    return QWidget::contentsRect().translated(-maximizedFrameMargins.left(),
                                              -maximizedFrameMargins.top());
}

void CFramelessWindow::showFullScreen()
{
    // The caller's own margins come back before the window fills the screen, and the extra ones
    // are zeroed so that contentsMargins() has nothing left to subtract.
    if (isMaximized()) {
        QWidget::setContentsMargins(userMargins);
        maximizedFrameMargins = QMargins();
    }
    QWidget::showFullScreen();
}

int CFramelessWindow::hitTest(const QPoint &nativeGlobal, qreal dpr) const
{
    // Borders are tested before the title bars, so where a bar touches the window's edge, a press
    // there resizes instead of moving.
    if (resizable) {
        const QRect frame = frameGeometry();
        // The frame is in logical units and is scaled to match the native point: at a ratio of 1.5
        // a width of 800 becomes 1200.
        const QRect nativeFrame(QPoint(qRound(frame.x() * dpr), qRound(frame.y() * dpr)),
                                QSize(qRound(frame.width() * dpr), qRound(frame.height() * dpr)));
        // Equal minimum and maximum mean a fixed size in that direction, which the border test is
        // told.
        const bool canW = minimumWidth() != maximumWidth();
        const bool canH = minimumHeight() != maximumHeight();
        const int border = borderHitTest(nativeFrame, nativeGlobal, borderWidth, canW, canH);
        if (border != HitNone)
            return border;
    }
    const QPoint logical = nativeToLogical(nativeGlobal, dpr);
    for (const QPointer<QWidget> &bar : titleBars) {
        if (!bar)
            continue;
        const QPoint local = bar->mapFromGlobal(logical);
        if (!bar->rect().contains(local))
            continue;
        // childAt() returns the innermost child, so registering a panel does not cover the widgets
        // inside it. A press on an unregistered child, such as a button, is no caption hit and
        // reaches that child as usual.
        QWidget *child = bar->childAt(local);
        if (!child || captionChildren.contains(child))
            return HitCaption;
    }
    return HitNone;
}

bool CFramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Leave:
        // The filter sees the objects of the whole application, so widgets of other windows and
        // dialogs have to be sorted out here.
        if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->window() == this && handlePointer(widget, event))
                return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CFramelessWindow::handlePointer(QWidget *widget, QEvent *event)
{
    const bool normalState = !isMaximized() && !isFullScreen();
    const qreal dpr = devicePixelRatioF();
    // A leave event carries no position. Its hit is set to HitNone below, which takes the resize
    // cursor away.
    QPoint global;
    if (event->type() == QEvent::HoverMove)
        global = widget->mapToGlobal(static_cast<QHoverEvent *>(event)->position().toPoint());
    else if (event->type() != QEvent::Leave)
        global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    const int hit = event->type() == QEvent::Leave
                        ? HitNone
                        : hitTest(QPoint(qRound(global.x() * dpr), qRound(global.y() * dpr)), dpr);
    // hitTest() may report a border in any window state, but a maximized or full-screen window
    // must not be resized by its edges.
    const bool border = hit != HitNone && hit != HitCaption && normalState;

    // Resize cursor along the edges.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove
        || event->type() == QEvent::Leave) {
        const Qt::Edges edges = border ? edgesOfHit(hit) : Qt::Edges();
        Qt::CursorShape shape = Qt::ArrowCursor;
        if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
            shape = Qt::SizeFDiagCursor;
        else if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
            shape = Qt::SizeBDiagCursor;
        else if (edges == Qt::LeftEdge || edges == Qt::RightEdge)
            shape = Qt::SizeHorCursor;
        else if (edges == Qt::TopEdge || edges == Qt::BottomEdge)
            shape = Qt::SizeVerCursor;
        // Override cursors form a stack. One entry is pushed and then changed in place, so that a
        // single restore undoes it; a push on every move would need as many restores.
        if (border && !cursorOverridden) {
            QGuiApplication::setOverrideCursor(shape);
            cursorOverridden = true;
        } else if (border) {
            QGuiApplication::changeOverrideCursor(shape);
        } else if (cursorOverridden) {
            QGuiApplication::restoreOverrideCursor();
            cursorOverridden = false;
        }
        // Moves and leaves are passed on, so child widgets keep their own hover and drag handling.
        return false;
    }

    auto *mouse = static_cast<QMouseEvent *>(event);
    // The system move and resize are QWindow calls, and a widget has no window handle until its
    // native window exists.
    if (mouse->button() != Qt::LeftButton || !windowHandle())
        return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (hit != HitCaption)
            return false;
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        return true;
    }
    // The platform may refuse the request. The result then is false, and the press goes on to the
    // widget instead of being swallowed.
    if (border)
        return windowHandle()->startSystemResize(edgesOfHit(hit));
    if (hit == HitCaption)
        return windowHandle()->startSystemMove();
    return false;
}

void CFramelessWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        updateMaximizedMargins();
}

void CFramelessWindow::updateMaximizedMargins()
{
    if (isMaximized()) {
        int left = 0, top = 0, right = 0, bottom = 0;
        systemFrameRect(&left, &top, &right, &bottom);
        // The leading :: is needed because the member of the same name hides the free function.
        maximizedFrameMargins =
            ::maximizedFrameMargins(left, top, right, bottom, devicePixelRatioF());
        QWidget::setContentsMargins(userMargins + maximizedFrameMargins);
        // The flag lets the other branch run once after a maximized period, so later state changes
        // leave the margins alone.
        maximizedMarginsApplied = true;
    } else if (maximizedMarginsApplied) {
        QWidget::setContentsMargins(userMargins);
        maximizedMarginsApplied = false;
        maximizedFrameMargins = QMargins();
    }
}

void CFramelessWindow::relayoutForDpi()
{
    // Two size changes make the layouts run again: where the size limits allow it, 800 x 600 goes
    // to 799 x 599 and back.
    resize(width() - 1, height() - 1);
    resize(width() + 1, height() + 1);
}
