#pragma once

#include <QDoubleValidator>

// Holds a decimal text inside bottom..top with at most decimals places; an empty text or a lone
// minus sign is still being typed.
class RSDoubleValidator : public QDoubleValidator
{
public:
    RSDoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};
