/*
 * Draws a colour picker in a graphics scene and turns mouse positions into a colour: the square
 * gives hue across and saturation upwards, the bar gives value. Hue, saturation and value are the
 * shared state. The square's pixmap depends on value alone and the bar's on hue and saturation, so
 * a pick in one area redraws the other's pixmap. When animated, hovering runs a time line whose
 * frame sets grown, and grown controls scale, tilt and opacity.
 */
#include "viewers/CColorPickerItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTimeLine>

#include <algorithm>
#include <cmath>

namespace {

// Lines and columns of a rectangle as a divisor: at least 1, so that a picker smaller than its
// frame still gives real numbers.
double span(int from, int to)
{
    return std::max(1, to - from);
}

} // namespace

CColorPickerItem::CColorPickerItem(int width, int height, QGraphicsItem *parent)
    : QObject(nullptr), QGraphicsItem(parent), itemWidth(width), itemHeight(height)
{
    // Both corners of these rectangles are inclusive. An item of 200x150 gets a square over x 8 to
    // 167 and y 8 to 141, and a bar over x 176 to 191.
    square = QRect(QPoint(8, 8), QPoint(itemWidth - 33, itemHeight - 9));
    bar = QRect(QPoint(itemWidth - 24, 8), QPoint(itemWidth - 9, itemHeight - 9));
    setAcceptHoverEvents(true);
}

QRectF CColorPickerItem::boundingRect() const { return QRectF(0, 0, itemWidth, itemHeight); }

QColor CColorPickerItem::color() const { return QColor::fromHsvF(float(hue), float(saturation), float(value), 1.0f); }

void CColorPickerItem::setColor(const QColor &c)
{
    float h = 0, s = 0, v = 0;
    c.getHsvF(&h, &s, &v);
    // Greys have no hue and Qt reports -1 for them, which fromHsvF would not accept as a hue in
    // color(). No colorChanged is emitted from this method.
    hue = h < 0 ? 0.0 : h;
    saturation = s;
    value = v;
    renderSquare();
    renderBar();
    update();
}

void CColorPickerItem::setAnimated(bool on)
{
    animated = on;
    if (on) {
        if (!timeLine) {
            timeLine = new QTimeLine(300, this);
            timeLine->setFrameRange(0, 100);
            timeLine->setUpdateInterval(20);
            connect(timeLine, &QTimeLine::frameChanged, this, &CColorPickerItem::slotAnimateScale);
        }
        // A new time line stands at frame 0, so the item shrinks to a fifth and paints nothing
        // until the mouse enters it. Repeated calls keep the present frame.
        grown = timeLine->currentFrame() / 100.0;
        updateTransform();
    } else {
        delete timeLine;
        timeLine = nullptr;
        grown = 1;
        setTransform(QTransform());
    }
}

void CColorPickerItem::setAnchorFlags(int flags)
{
    if (anchors == flags)
        return;
    anchors = flags;
    updateTransform();
}

void CColorPickerItem::slotAnimateScale(int step)
{
    grown = step / 100.0;
    updateTransform();
}

void CColorPickerItem::updateTransform()
{
    if (!animated) {
        setTransform(QTransform());
        return;
    }
    // The item loses 0.8 * (1 - grown) of its size, so a factor of 0.8 holds the far edge and 0.4
    // the centre. At width 200 and grown 0.5 the scaled width is 120; a shift of 80 ends at 200, a
    // shift of 40 covers 40 to 160.
    const double shiftX = (anchors & 0x1) ? 0.0 : itemWidth * (1 - grown) * ((anchors & 0x2) ? 0.8 : 0.4);
    const double shiftY = (anchors & 0x8) ? 0.0 : itemHeight * (1 - grown) * ((anchors & 0x10) ? 0.8 : 0.4);
    QTransform t;
    t.translate(shiftX, shiftY);
    const double k = 0.2 + 0.8 * grown;
    t.scale(k, k);
    // Qt applies the last operation to the points first: they are tilted about the square's
    // centre, then scaled, then shifted. Hue and saturation of 0.5 lie flat, and the extremes tilt
    // by 0.25 radians.
    if (grown > 0.1) {
        const QPoint c = square.center();
        t.translate(c.x(), c.y());
        t.rotateRadians((0.5 - saturation) * 0.5, Qt::XAxis);
        t.rotateRadians((hue - 0.5) * 0.5, Qt::YAxis);
        t.translate(-c.x(), -c.y());
    }
    setTransform(t);
    update();
}

void CColorPickerItem::renderSquare()
{
    const int w = square.width();
    const int h = square.height();
    // A small item leaves no area, for example a width of 40 gives a square 0 pixels wide, and no
    // image can be made then.
    if (w <= 0 || h <= 0) {
        squarePixmap = QPixmap();
        return;
    }
    QImage image(w, h, QImage::Format_RGB32);
    // Saturation falls from 1 in the top row to 1/h in the bottom row, while hue stays below 1,
    // where it would wrap round to red.
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = QColor::fromHsvF(float(double(x) / w), float(double(h - y) / h), float(value), 1.0f).rgb();
    }
    squarePixmap = QPixmap::fromImage(image);
}

void CColorPickerItem::renderBar()
{
    const int w = bar.width();
    const int h = bar.height();
    if (w <= 0 || h <= 0) {
        barPixmap = QPixmap();
        return;
    }
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb c = QColor::fromHsvF(float(hue), float(saturation), float(double(h - y) / h), 1.0f).rgb();
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Colour varies only by row, so one conversion serves the whole line.
        std::fill(line, line + w, c);
    }
    barPixmap = QPixmap::fromImage(image);
}

void CColorPickerItem::pick(const QPointF &position)
{
    const QPoint p = position.toPoint();
    if (square.isValid() && square.contains(p)) {
        // Hue is divided by the full pixel width and stays below 1: in a square 160 wide the last
        // column gives 159/160. Saturation is divided by the distance between first and last row,
        // so both 1 and 0 can be picked.
        const double h = std::clamp((p.x() - square.left()) / double(square.right() - square.left() + 1), 0.0, 1.0);
        const double s = std::clamp(1.0 - (p.y() - square.top()) / span(square.top(), square.bottom()), 0.0, 1.0);
        if (h == hue && s == saturation)
            return;
        hue = h;
        saturation = s;
        renderBar();
        // The tilt depends on hue and saturation, so it has to follow them; updateTransform also
        // requests the repaint. A change of value needs no new transform.
        if (animated)
            updateTransform();
        else
            update();
    } else if (bar.isValid() && bar.contains(p)) {
        const double v = std::clamp(1.0 - (p.y() - bar.top()) / span(bar.top(), bar.bottom()), 0.0, 1.0);
        if (v == value)
            return;
        value = v;
        renderSquare();
        update();
    } else {
        // The margin and the gap between square and bar change nothing and emit nothing.
        return;
    }
    emit colorChanged(color());
}

void CColorPickerItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pick(event->pos());
        // Accepting the press makes the item receive the moves that follow; other buttons go on to
        // items beneath.
        event->accept();
    } else {
        event->ignore();
    }
}

void CColorPickerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Each move is tested against both areas anew, so a drag from the square into the bar starts
    // changing the value.
    if (event->buttons() & Qt::LeftButton)
        pick(event->pos());
}

void CColorPickerItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (!timeLine)
        return;
    timeLine->setDirection(QTimeLine::Forward);
    // A running time line just reverses from where it is; start() would jump to the end of the
    // range.
    if (timeLine->state() != QTimeLine::Running)
        timeLine->start();
}

void CColorPickerItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (!timeLine)
        return;
    timeLine->setDirection(QTimeLine::Backward);
    if (timeLine->state() != QTimeLine::Running)
        timeLine->start();
}

void CColorPickerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (animated && grown < 0.01)
        return;
    if (animated) {
        painter->setRenderHint(QPainter::Antialiasing);
        if (grown > 0.9)
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // The pixmaps are made on the first paint if no colour was set before.
    if (squarePixmap.size() != square.size())
        renderSquare();
    if (barPixmap.size() != bar.size())
        renderBar();
    const QColor current = color();

    // Square, veiled by the current colour while the item is still small.
    if (animated) {
        // At grown 0.5 the square is drawn with opacity 0.7 under a veil of 0.5. The veil ends at
        // 0.9, and opacity is reset to 1 for the parts that follow.
        const double opacity = 0.5 + 0.4 * grown;
        if (opacity > 0.5)
            painter->setOpacity(opacity);
        painter->drawPixmap(square.topLeft(), squarePixmap);
        if (1 - grown > 0.1) {
            painter->setOpacity(1 - grown);
            painter->setPen(Qt::NoPen);
            painter->setBrush(current);
            painter->drawRect(QRect(square.topLeft(), QPoint(bar.right(), square.bottom())));
        }
        painter->setOpacity(1);
    } else {
        painter->drawPixmap(square.topLeft(), squarePixmap);
    }

    QPen frame(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    if (animated)
        painter->drawRect(QRect(square.topLeft(), QPoint(square.right() - 1, square.bottom())));
    else
        painter->drawRect(QRect(QPoint(square.left() - 1, square.top() - 1), QPoint(square.right() - 1, square.bottom())));

    // Crosshair.
    const int cx = int(std::lround(square.left() + (square.right() - square.left()) * hue));
    const int cy = int(std::lround(square.top() + (square.bottom() - square.top()) * (1 - saturation)));
    // The crosshair's grey is half the range away from value, wrapped into 0 to 1: value 0.2 gives
    // 0.7 and value 0.8 gives 0.3.
    double grey = value + 0.5;
    if (grey > 1)
        grey -= 1;
    painter->setPen(QPen(QColor::fromRgbF(float(grey), float(grey), float(grey)), 1));
    // The four strokes start 2 pixels from the centre and leave the picked spot uncovered.
    painter->drawLine(cx, cy - 2, cx, cy - 6);
    painter->drawLine(cx, cy + 2, cx, cy + 6);
    painter->drawLine(cx - 2, cy, cx - 6, cy);
    painter->drawLine(cx + 2, cy, cx + 6, cy);

    // Preview swatch beside the crosshair, kept inside the square.
    const int sx = cx + 79 > square.right() ? cx - 60 : cx + 20;
    // The swatch changes sides when fewer than 79 pixels remain. With the square's right edge at
    // 167, a crosshair at x = 88 puts it at 108, one at 89 puts it at 29.
    const int sy = cy + 79 > square.bottom() ? cy - 60 : cy + 20;
    painter->setPen(animated && grown < 0.1 ? current : QColor(Qt::black));
    painter->setBrush(current);
    painter->drawRect(QRect(sx, sy, 40, 40));

    // Value bar.
    painter->drawPixmap(bar.topLeft(), barPixmap);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    if (animated)
        painter->drawRect(QRect(bar.topLeft(), QPoint(bar.right() - 1, bar.bottom())));
    else
        painter->drawRect(QRect(QPoint(bar.left(), bar.top() - 1), QPoint(bar.right() - 1, bar.bottom())));

    // Value indicator.
    const int vy = int(std::lround(bar.top() + (bar.bottom() - bar.top()) * (1 - value)));
    // The tip reaches 5 pixels into the bar and the base lies in the gap beside it.
    QPainterPath triangle;
    triangle.moveTo(bar.left() + 5, vy);
    triangle.lineTo(bar.left() - 4, vy + 3.5);
    triangle.lineTo(bar.left() - 4, vy - 3.5);
    triangle.closeSubpath();
    // Switched on this late, antialiasing leaves the straight lines above crisp when the item is
    // not animated.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawPath(triangle);
}
