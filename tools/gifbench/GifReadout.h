#pragma once

#include <QImage>
#include <QString>

#include <functional>

// Reads a GIF image by image with giflib, as a strict reader would, and composites each image
// onto the screen. The file is refused when any image has a colour table past 256 entries,
// lies outside the screen, uses an index past its table or a transparent index outside it, or
// when the stream is cut short.
class GifReadout
{
public:
    // Called with the screen after each image (ARGB32) and that image's delay.
    using Visitor = std::function<void(const QImage &screen, int delayCs)>;

    // False with `problem()` set when the file is not sound.
    bool read(const QString &path, const Visitor &visit);
    QString problem() const { return trouble; }
    int images() const { return count; }
    QSize screenSize() const { return size; }

    // What `gifsicle --info` makes of the file: an empty string when it reads `images` images
    // without complaint, else what is wrong (also when gifsicle is missing).
    static QString gifsicleDisagrees(const QString &path, int images);

private:
    QString trouble;
    int count = 0;
    QSize size;
};
