/*
 * Converts numbers, colours and child text to and from XML strings, without depending on the
 * user's locale and without raising errors on bad input.
 */
#include "canvas/XmlForm.h"

#include <QDomDocument>
#include <cmath>

namespace XmlForm {

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QDomElement appendText(QDomElement &parent, const QString &name, const QString &text)
{
    QDomDocument doc = parent.ownerDocument();
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
    return element;
}

QString childText(const QDomElement &parent, const QString &name)
{
    return parent.firstChildElement(name).text();
}

double toDouble(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int toInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString hexColor(const QColor &color)
{
    // The fixed top byte keeps the text at eight digits even for black; the colour's own alpha is
    // dropped.
    const quint32 rgb = 0xff000000u | (quint32(color.red()) << 16) | (quint32(color.green()) << 8)
        | quint32(color.blue());
    return QString::number(rgb, 16);
}

QColor colorFromHex(const QString &text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 16);
    if (!ok)
        return QColor();
    // The top byte is ignored: ff336699 gives 51, 102, 153.
    return QColor((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

} // namespace XmlForm
