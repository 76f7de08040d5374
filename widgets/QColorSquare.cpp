/*
 * Paints a plane of two colour components and turns mouse positions on it into a colour. The state
 * is kept as hue, saturation and value, plus a letter that names the fixed component. buildImage
 * and pick give x and y the same meaning for each letter; they must change together, or the ring
 * would mark a colour other than the one picked. A pick emits colorSelected and then colorChanged,
 * while the colour setters emit colorChanged alone, so a listener can tell user picks from
 * programmatic changes.
 */
#include "widgets/QColorSquare.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

QColorSquare::QColorSquare(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet("border:1px; border-style:solid;border-color:black;");
}

QColor QColorSquare::color() const
{
    return QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value), 1.0f);
}

void QColorSquare::setColor(QColor c)
{
    // QColor reports a hue of -1 for greys; storing 0 instead keeps m_hue within the 0 to 1 range
    // that fromHsvF accepts.
    m_hue = std::max<double>(0, c.hsvHueF());
    m_saturation = c.hsvSaturationF();
    m_value = c.valueF();
    m_ringX = m_saturation;
    m_ringY = m_value;
    update();
    emit colorChanged(c);
}

void QColorSquare::setHue(double h)
{
    m_hue = std::clamp(h, 0.0, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setSaturation(double s)
{
    m_saturation = std::clamp(s, 0.0, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setValue(double v)
{
    m_value = std::clamp(v, 0.0, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setCheckedColor(char checked)
{
    m_fixed = checked;
    update();
}

void QColorSquare::buildImage()
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0) {
        m_image = QImage();
        return;
    }
    m_image = QImage(w, h, QImage::Format_RGB32);
    const QColor current = color();
    const float r = current.redF(), g = current.greenF(), b = current.blueF();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        // Dividing by the full size keeps the fractions below 1: at a height of 200 the last row
        // gets 0.995.
        const float fy = float(y) / h;
        for (int x = 0; x < w; ++x) {
            const float fx = float(x) / w;
            QColor c;
            switch (m_fixed) {
            case 'H': c = QColor::fromHsvF(float(m_hue), fx, fy); break;
            case 'S': c = QColor::fromHsvF(fx, float(m_saturation), fy); break;
            case 'V': c = QColor::fromHsvF(fx, fy, float(m_value)); break;
            case 'R': c = QColor::fromRgbF(r, fx, fy); break;
            case 'G': c = QColor::fromRgbF(fx, g, fy); break;
            case 'B': c = QColor::fromRgbF(fx, fy, b); break;
            default: continue;
            }
            line[x] = c.rgb();
        }
    }
}

void QColorSquare::paintEvent(QPaintEvent *)
{
    // The image is rebuilt on each paint, so the setters only have to store their value and call
    // update.
    buildImage();
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_image.isNull())
        painter.drawImage(QRect(1, 1, w, h), m_image);
    // The ring is black on bright colours and white on dark ones, to stay visible.
    painter.setPen(QPen(m_value > 0.5 ? Qt::black : Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(w * m_ringX, h * m_ringY), 6, 6);
}

// The empty override leaves the press accepted; QWidget's own handler would ignore it and pass it
// on to the parent.
void QColorSquare::mousePressEvent(QMouseEvent *)
{
}

void QColorSquare::mouseMoveEvent(QMouseEvent *event)
{
    pick(event->position());
}

void QColorSquare::mouseReleaseEvent(QMouseEvent *event)
{
    pick(event->position());
}

void QColorSquare::pick(const QPointF &position)
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    const QPoint pos = position.toPoint();
    const int hw = w / 2;
    const int hh = h / 2;
    // At width 200 a pointer at x = 150 gives (150 - 100) / 200 + 0.5 = 0.75. The clamp covers
    // drags that leave the widget.
    m_ringX = std::clamp(double(pos.x() - hw) / w + 0.5, 0.0, 1.0);
    m_ringY = std::clamp(double(pos.y() - hh) / h + 0.5, 0.0, 1.0);
    // Read before the switch changes any component, because the R, G and B cases take their fixed
    // channel from it.
    const QColor current = color();
    QColor rgb;
    switch (m_fixed) {
    case 'H': m_saturation = m_ringX; m_value = m_ringY; break;
    case 'S': m_hue = m_ringX; m_value = m_ringY; break;
    case 'V': m_hue = m_ringX; m_saturation = m_ringY; break;
    case 'R': rgb = QColor::fromRgbF(current.redF(), float(m_ringX), float(m_ringY)); break;
    case 'G': rgb = QColor::fromRgbF(float(m_ringX), current.greenF(), float(m_ringY)); break;
    case 'B': rgb = QColor::fromRgbF(float(m_ringX), float(m_ringY), current.blueF()); break;
    default: break;
    }
    // Only the R, G and B cases make rgb valid; the others have already written the components
    // directly.
    if (rgb.isValid()) {
        m_hue = std::max<double>(0, rgb.hsvHueF());
        m_saturation = rgb.hsvSaturationF();
        m_value = rgb.valueF();
    }
    emit colorSelected(color());
    emit colorChanged(color());
    update();
}
