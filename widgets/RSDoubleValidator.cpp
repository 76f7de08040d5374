#include "widgets/RSDoubleValidator.h"

RSDoubleValidator::RSDoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State RSDoubleValidator::validate(QString &input, int &) const
{
    if (input.isEmpty() || input == QLatin1String("-"))
        return Intermediate;
    const QString point = locale().decimalPoint();
    const int at = input.indexOf(point);
    if (at >= 0 && input.size() - at - point.size() > decimals())
        return Invalid;
    bool ok = false;
    const double value = locale().toDouble(input, &ok);
    if (ok && value >= bottom() && value <= top())
        return Acceptable;
    return Invalid;
}
