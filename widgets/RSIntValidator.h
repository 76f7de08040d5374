#pragma once

#include <QIntValidator>

// Holds an integer text inside bottom..top. A text that is no number counts as 0; anything
// outside the range is rejected outright (never "intermediate"), so an editor keeps its text.
class RSIntValidator : public QIntValidator
{
public:
    RSIntValidator(double bottom, double top, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
