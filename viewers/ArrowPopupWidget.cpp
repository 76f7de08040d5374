/*
 * Shows a speech bubble at a screen position and removes it on a click, a time-out or request. The
 * static functions act on the pop-up held in current. The constructor builds the labels and
 * layout, then place picks the side, stores the outline and starts the timer, and paintEvent only
 * draws what place stored. The destructor clears current, so a pop-up that closes by itself leaves
 * no dangling pointer behind.
 */
#include "viewers/ArrowPopupWidget.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

ArrowPopupWidget *ArrowPopupWidget::current = nullptr;

namespace {

constexpr int kDefaultTimeoutMs = 10000;
const QColor kBubble(71, 135, 234);

} // namespace

ArrowPopupWidget::ArrowPopupWidget(const QIcon &icon, const QString &title, const QString &text, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // close(), called on a click or by the timer, also frees the object, so instances have to be
    // created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);

    titleLabel = new QLabel(title, this);
    QFont bold = titleLabel->font();
    bold.setWeight(QFont::Bold);
    titleLabel->setFont(bold);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setStyleSheet(QStringLiteral("color:white;"));
    titleLabel->setVisible(!title.isEmpty());
    textLabel = new QLabel(text, this);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setStyleSheet(QStringLiteral("color:white;"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 3);
    // The layout fixes the widget to its size hint, which place relies on when it computes the
    // outline.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    if (!icon.isNull()) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setPixmap(icon.pixmap(18, 18));
        iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        iconLabel->setMargin(2);
        grid->addWidget(iconLabel, 0, 0);
        grid->addWidget(titleLabel, 0, 1);
    } else {
        grid->addWidget(titleLabel, 0, 0, 1, 2);
    }
    grid->addWidget(textLabel, 1, 0, 1, 3);

    QPalette p = palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        p.setColor(group, QPalette::Window, kBubble);
        p.setColor(group, QPalette::WindowText, Qt::white);
        p.setColor(group, QPalette::Text, Qt::white);
    }
    setPalette(p);
}

ArrowPopupWidget::~ArrowPopupWidget()
{
    // Only this pop-up's own entry is cleared; a newer current pop-up stays known.
    if (current == this)
        current = nullptr;
}

// isHidden tells whether the label itself was hidden; isVisible would also be false while the
// whole pop-up is off screen.
bool ArrowPopupWidget::isTitleShown() const { return !titleLabel->isHidden(); }

ArrowPopupWidget *ArrowPopupWidget::currentPopup() { return current; }

void ArrowPopupWidget::showPopup(const QIcon &icon, const QString &title, const QString &text,
                                 const QPoint &globalPoint, int timeoutMs, bool showArrow, bool closePrevious,
                                 QWidget *parent)
{
    // Without closing, an older pop-up stays open but drops out of current, so closePopup and
    // movePopup no longer reach it.
    if (closePrevious)
        closePopup();
    if (title.isEmpty() && text.isEmpty())
        return;
    auto *popup = new ArrowPopupWidget(icon, title, text, parent);
    current = popup;
    // Placing fails before show() when no screen contains the point, so the unseen pop-up is
    // deleted directly.
    if (!popup->place(globalPoint, timeoutMs < 0 ? kDefaultTimeoutMs : timeoutMs, showArrow)) {
        current = nullptr;
        delete popup;
    }
}

void ArrowPopupWidget::closePopup()
{
    ArrowPopupWidget *popup = current;
    if (!popup)
        return;
    current = nullptr;
    popup->hide();
    delete popup;
}

bool ArrowPopupWidget::isPopupShown() { return current != nullptr; }

void ArrowPopupWidget::movePopup(const QPoint &globalPoint)
{
    if (!current)
        return;
    current->hide();
    // Time-out 0 leaves a running timer alone, so moving the bubble does not prolong its life.
    current->place(globalPoint, 0, current->arrowShown);
}

bool ArrowPopupWidget::place(const QPoint &p, int timeoutMs, bool showArrow)
{
    arrowShown = showArrow;
    QScreen *screen = QGuiApplication::screenAt(p);
    if (!screen)
        return false;
    const QRect g = screen->geometry();
    QSize s = sizeHint();
    // The bubble needs its height plus 8 pixels for the arrow. On a screen 1080 high with a size
    // hint of 60, y = 1011 gives 1079 >= 1079 and opens below, while y = 1012 opens above.
    below = g.height() - 1 >= p.y() + s.height() + 8;
    fitsRight = g.width() >= s.width() + p.x() - 17;

    if (below)
        setContentsMargins(4, 11, 4, 3);
    else
        setContentsMargins(4, 3, 4, 11);
    // The new margins change the size hint, since the arrow's side gets 11 pixels instead of 3.
    // The hint is read again because the outline must match the final size.
    layout()->activate();
    adjustSize();
    s = sizeHint();
    const int top = below ? 9 : 1;
    const int bottom = below ? s.height() - 1 : s.height() - 9;
    const int r = s.width() - 1;

    QPainterPath path;
    // The outline runs clockwise from the top left, so points on the bottom edge go from right to
    // left. The arrow tip lies 8 pixels outside the body.
    path.moveTo(3, top);
    if (below && arrowShown) {
        if (fitsRight) {
            path.lineTo(19, top);
            path.lineTo(27, top - 8);
            path.lineTo(35, top);
        } else {
            path.lineTo(r - 34, top);
            path.lineTo(r - 26, top - 8);
            path.lineTo(r - 18, top);
        }
    }
    path.lineTo(r - 2, top);
    path.arcTo(QRectF(r - 4, top, 4, 4), 90, -90);
    path.lineTo(r, bottom - 2);
    path.arcTo(QRectF(r - 4, bottom - 4, 4, 4), 0, -90);
    if (!below && arrowShown) {
        if (!fitsRight) {
            path.lineTo(r - 18, bottom);
            path.lineTo(r - 26, bottom + 8);
            path.lineTo(r - 34, bottom);
        } else {
            path.lineTo(34, bottom);
            path.lineTo(26, bottom + 8);
            path.lineTo(18, bottom);
        }
    }
    path.lineTo(3, bottom);
    path.arcTo(QRectF(1, bottom - 4, 4, 4), 270, -90);
    path.lineTo(1, top + 2);
    path.arcTo(QRectF(1, top, 4, 4), 180, -90);
    path.closeSubpath();
    outline = path;

    // The offset of 26 brings the arrow tip to the point: with p.x() = 500 and the arrow on the
    // left, x is 474 and the tip at 26 or 27 lands on 500 or 501. Near the screen's edge the limit
    // wins and the tip moves off the point.
    const int x = fitsRight ? std::max(p.x() - 26, g.left() + 2) : std::min(g.right() - s.width() - 2, p.x() - s.width() + 26);
    const int y = below ? p.y() : p.y() - s.height();
    move(x, y);
    if (timeoutMs > 0) {
        if (closeTimer != -1)
            killTimer(closeTimer);
        closeTimer = startTimer(timeoutMs, Qt::CoarseTimer);
    }
    show();
    return true;
}

void ArrowPopupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = palette().color(QPalette::Window);
    painter.setPen(QPen(fill.lighter(150), 1));
    painter.setBrush(fill);
    painter.drawPath(outline);
}

void ArrowPopupWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

void ArrowPopupWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != closeTimer) {
        QWidget::timerEvent(event);
        return;
    }
    killTimer(closeTimer);
    // The timer fires once. A bubble under the mouse at that moment stays open with no new timer,
    // until something else closes it.
    closeTimer = -1;
    if (!underMouse())
        close();
}
