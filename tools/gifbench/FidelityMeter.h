#pragma once

#include <QImage>

// Mean SSIM (11x11 Gaussian window, per channel) and PSNR over pairs of pictures. Pictures with
// transparency are both laid on mid grey first, so that a wrong alpha costs like a wrong colour.
class FidelityMeter
{
public:
    void add(const QImage &input, const QImage &shown);
    int pairs() const { return count; }
    double ssim() const { return count ? ssimSum / count : 0; }
    double psnr() const;

private:
    int count = 0;
    double ssimSum = 0;
    double mseSum = 0;
};
