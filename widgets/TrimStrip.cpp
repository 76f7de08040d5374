/*
 * Lays out a scale with two cut handles and a playhead, and turns mouse input into positions. xAt
 * and handleX map positions to pixels through step(); drags go the other way and let the
 * subclass's reported() settle the result. Drags arrive through an event filter on the three child
 * widgets, while a press on the strip itself seeks the playhead. Setting a time from code moves
 * the handles without a signal; drags and seeks emit one.
 */
#include "widgets/TrimStrip.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "widgets/TrianglePopupWidget.h"
#include "widgets/TrimIndicator.h"

namespace Timeline {

TrimStrip::TrimStrip(QWidget *parent, int unit, double count)
    : QWidget(parent)
    , m_count(count)
    , m_unit(unit)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_indicator = new TrimIndicator(this);
    m_indicator->installEventFilter(this);
    m_indicator->setFixedWidth(20);
    m_indicator->move(width() - 10, 12);
    m_left = makeHandle(":/timeline/cutleft");
    m_left->move(0, 12);
    m_right = makeHandle(":/timeline/cutright");
    m_right->move(width() - 10, 12);
}

QLabel *TrimStrip::makeHandle(const QString &picture)
{
    auto *handle = new QLabel(this);
    handle->setStyleSheet("border-radius:0px;");
    handle->setPixmap(QPixmap(picture));
    handle->setCursor(Qt::SizeHorCursor);
    handle->setFixedWidth(10);
    handle->installEventFilter(this);
    return handle;
}

double TrimStrip::step() const
{
    // A 420 pixel strip with margins of 10 and 40 steps gives (420 - 20) / 40 = 10 pixels per
    // unit. Callers must test for 0 before dividing by the result.
    const double n = steps();
    return n > 0 ? (width() - 2 * m_margin) / n : 0;
}

double TrimStrip::xAt(double position) const
{
    // The fraction is dropped: at 10 pixels per unit, 3.7 lands at 3 * 10 + 10 = 40. Negative
    // positions land on the left margin.
    const double whole = std::trunc(position);
    // Past the last step (the frame count itself) the scale ends at its right margin.
    if (whole > steps())
        return width() - m_margin;
    return step() * std::max(whole, 0.0) + m_margin;
}

void TrimStrip::setBeginTime(double time)
{
    m_begin = time;
    relayout();
    update();
}

void TrimStrip::setEndTime(double time)
{
    m_end = time;
    relayout();
    update();
}

void TrimStrip::onMoveIndicator(double)
{
}

void TrimStrip::relayout()
{
    const int h = height();
    // The trimmed range lies between the inner edges: the left handle ends where the range begins
    // and the right one starts where it ends. A begin at pixel 40 puts the left handle at x 30
    // with its width of 10.
    m_left->setGeometry(int(handleX(m_begin) - 10), 12, 10, h - 12);
    m_right->setGeometry(int(handleX(m_end)), 12, 10, h - 12);
    m_indicator->setGeometry(int(xAt(m_position)) - 10, 12, 20, h);
}

void TrimStrip::placeIndicator(double position)
{
    m_indicator->setGeometry(int(xAt(position)) - 10, m_indicator->y(), 20, height());
}

int TrimStrip::labelLeft(double lineX, int textWidth) const
{
    // On a 420 pixel strip, a 40 pixel text centred on 10 would start at -10 and moves to 0; one
    // centred on 410 would start at 390 and moves to 380. A text wider than the strip gets a
    // negative x.
    int tx = int(lineX - textWidth / 2);
    if (tx < 0)
        tx = 0;
    if (tx + textWidth > width())
        tx = int(width() - textWidth);
    return tx;
}

QFont TrimStrip::scaleFont() const
{
    QFont font = this->font();
    font.setPointSize(8);
    return font;
}

QList<TrimStrip::ScaleLabel> TrimStrip::scaleLabels() const
{
    // Measured with the font that paintEvent sets, so the rectangles match the drawn text.
    const QList<ScaleLabel> offered = offeredLabels(QFontMetrics(scaleFont()));
    if (offered.isEmpty())
        return offered;
    // Labels closer than this run together into one number.
    constexpr int kGap = 6;
    QList<ScaleLabel> shown;
    auto fits = [&shown](const QRect &rect) {
        // Widening the candidate alone is enough to keep the gap on both sides. After a label
        // covering x 0 to 29, another in the same row may start at 36 but not at 35.
        const QRect spaced = rect.adjusted(-kGap, 0, kGap, 0);
        for (const ScaleLabel &label : std::as_const(shown))
            if (spaced.intersects(label.rect))
                return false;
        return true;
    };
    // The ends of the range first: they say what the strip spans.
    shown << offered.first();
    if (offered.size() > 1 && fits(offered.last().rect))
        shown << offered.last();
    for (int i = 1; i + 1 < offered.size(); ++i)
        if (fits(offered.at(i).rect))
            shown << offered.at(i);
    // The last label went in second, so the order by x has to be restored.
    std::sort(shown.begin(), shown.end(),
              [](const ScaleLabel &a, const ScaleLabel &b) { return a.rect.left() < b.rect.left(); });
    return shown;
}

void TrimStrip::drawScaleLabels(QPainter &painter) const
{
    painter.setPen(QPen(QColor(121, 121, 121), 1));
    for (const ScaleLabel &label : scaleLabels())
        painter.drawText(label.rect.left(), 9, label.text);
}

bool TrimStrip::eventFilter(QObject *watched, QEvent *event)
{
    auto *child = qobject_cast<QWidget *>(watched);
    if (!child || (child != m_indicator && child != m_left && child != m_right))
        return QWidget::eventFilter(watched, event);
    DragState &drag = dragState();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        const QPoint pos = e->position().toPoint();
        if (child->rect().contains(pos) && e->button() == Qt::LeftButton) {
            drag.pressed = true;
            // The point is in the child's own coordinates. The child follows the pointer, so each
            // later offset from here is just the distance still to go, and pressPos must stay
            // unchanged during the drag.
            drag.pressPos = pos;
            drag.draggingIndicator = child == m_indicator;
            // Consumed here, because a press on the playhead that went on to the strip could seek
            // it.
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const double s = step();
        // A range without steps (one frame, less than a second) has nothing to drag.
        if (!drag.pressed || s <= 0)
            break;
        auto *e = static_cast<QMouseEvent *>(event);
        const int dx = e->position().toPoint().x() - drag.pressPos.x();
        if (child == m_indicator) {
            const int c = m_indicator->x() + dx + m_indicator->width() / 2;
            // The playhead's middle may stand from the left handle's inner edge to the right
            // handle's: with handles at 30 and 200, from 40 to 200. A move beyond that is dropped,
            // not clamped.
            if (c <= m_right->x() && c > m_left->x() + 9) {
                m_indicator->move(m_indicator->x() + dx, m_indicator->y());
                // Adding 10 gives the middle of the playhead. At 10 pixels per unit a middle of 60
                // is (60 - 10) / 10 = 5.
                m_position = reported((m_indicator->x() + 10 - m_margin) / s);
                emit indicatorTimeChanged(m_position);
            }
        } else if (child == m_left) {
            // A move past a bound stops at the bound, so that a quick drag still reaches the
            // start of the range.
            const int nx = std::clamp(m_left->x() + dx, 0, std::max(0, int(m_right->x() - s) - 10));
            // With the right handle at 200 and a step of 10, the bound is 180, which leaves the
            // inner edge at 190, one step short. Without room for a step the bound becomes 0 and
            // the first test refuses the move.
            if (nx + 10 <= m_right->x() - s && nx != m_left->x()) {
                m_left->move(nx, m_left->y());
                m_begin = reported((m_left->x() + 10 - m_margin) / s);
                update();
                emit beginTimeChanged(m_begin);
            }
        } else {
            // Likewise the end of the range, however quickly the pointer passes it.
            const int lowest = std::max(int(m_margin), int(std::ceil(m_left->x() + 10 + s)));
            const int nx = std::clamp(m_right->x() + dx, lowest, std::max(lowest, int(width() - m_margin)));
            if (nx <= width() - m_margin && nx != m_right->x()) {
                m_right->move(nx, m_right->y());
                // The right handle's inner edge is its own x, so nothing is added here.
                m_end = reported((m_right->x() - m_margin) / s);
                update();
                emit endTimeChanged(m_end);
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (drag.pressed) {
            drag.pressed = false;
            drag.draggingIndicator = false;
            released();
        }
        break;
    default:
        break;
    }
    return false;
}

void TrimStrip::mousePressEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    // The test on step() comes before clickPosition, which may divide by it.
    if (x > int(xAt(m_begin)) && x < int(xAt(m_end)) && step() > 0) {
        event->accept();
        m_position = clickPosition(x);
        placeIndicator(m_position);
        emit indicatorTimeChanged(m_position);
    }
    QWidget::mousePressEvent(event);
}

// The empty override leaves the event accepted, so the release does not travel on to the parent.
void TrimStrip::mouseReleaseEvent(QMouseEvent *)
{
}

void TrimStrip::wheelEvent(QWheelEvent *event)
{
    // Accepted and dropped, so that a wheel turn over the strip does not scroll an area around it.
    event->accept();
}

void TrimStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void TrimStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(scaleFont());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const int w = width();
    const int h = height();
    // The two bands cover the whole widget, as WA_OpaquePaintEvent demands: Qt does not clear the
    // background first.
    painter.fillRect(QRect(0, 0, w, 12), m_headerColor);
    painter.fillRect(QRect(0, 12, w, h - 12), m_stripColor);
    if (m_count > 0) {
        painter.save();
        paintScale(painter);
        painter.restore();
    }
    painter.setPen(QPen(QColor(128, 128, 128), 2));
    painter.setBrush(Qt::NoBrush);
    // The corners are inclusive, so + 9 is the last column of the 10 pixel right handle.
    painter.drawRect(QRect(QPoint(m_left->x(), 12), QPoint(m_right->x() + 9, h - 2)));
}

void TrimStrip::showTimeTip(bool atBegin, const QString &text)
{
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setText(text);
    const QRect bounds = QFontMetrics(label->font()).boundingRect(text);
    const QSize contentSize(bounds.width() + 40, bounds.height() + 20);
    QLabel *handle = atBegin ? m_left : m_right;
    const QPoint anchor = handle->mapToGlobal(QPoint(0, 0)) + QPoint(5, 0);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    auto *tip = new TrianglePopupWidget(anchor, contentSize, area, this);
    tip->addWidget(label);
    // Each call creates a new bubble, so closed ones must delete themselves or they would pile up
    // as children of the strip.
    tip->setAttribute(Qt::WA_DeleteOnClose);
    tip->setBackgroundColor(QColor("#439cf3"));
    tip->show();
}

} // namespace Timeline
