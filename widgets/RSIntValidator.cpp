#include "widgets/RSIntValidator.h"

RSIntValidator::RSIntValidator(double bottom, double top, QObject *parent)
    : QIntValidator(int(bottom), int(top), parent)
{
}

QValidator::State RSIntValidator::validate(QString &input, int &) const
{
    bool ok = false;
    int value = input.toInt(&ok, 10);
    if (!ok)
        value = 0;
    if (value >= bottom() && value <= top())
        return Acceptable;
    input = QString::number(bottom());
    return Invalid;
}

void RSIntValidator::fixup(QString &input) const
{
    input = QString("%1").arg(bottom());
}
