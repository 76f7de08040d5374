#pragma once

#include <QColor>
#include <QDomElement>
#include <QString>

// Small readers and writers of the canvas's XML form. Everything read is data: a number that
// does not parse (or is not finite) counts as 0, a colour that does not parse is reported so.
namespace XmlForm {

QString number(double value);
// Appends <name>text</name> to parent and returns it.
QDomElement appendText(QDomElement &parent, const QString &name, const QString &text);
// The text of parent's first child element called name; empty when there is none.
QString childText(const QDomElement &parent, const QString &name);
double toDouble(const QString &text);
int toInt(const QString &text);
// "ff" followed by the red, green and blue of color, in lower-case hexadecimal.
QString hexColor(const QColor &color);
// The opaque colour of a hexadecimal text; invalid when the text is not one.
QColor colorFromHex(const QString &text);

} // namespace XmlForm
