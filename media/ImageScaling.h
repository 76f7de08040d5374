#pragma once

#include <QImage>
#include <QSize>

// The size a picture of `source` size takes when fitted into `box` with its aspect kept. When the
// picture's aspect matches the box's within rounding of one side (a box whose partner side was
// computed from this aspect and rounded), the picture fills the box exactly, so no band of a
// pixel is left empty at an edge.
QSize fittedSize(const QSize &source, const QSize &box);

// `image` resampled to exactly `size`. A reduction averages the source pixels each output pixel
// covers (fine lines and texture stay whole instead of breaking into dots); an enlargement is
// interpolated smoothly. The result keeps an alpha channel when the image has one.
QImage resampled(const QImage &image, const QSize &size);
