#pragma once

#include <QImage>
#include <QImageReader>

#include "tests/common/GifsicleInfo.h"
#include <QString>
#include <QVector>

// A written GIF as the readers see it.
struct ReadBack
{
    QSize size;
    int loopCount = 0;
    QVector<QImage> frames;  // composited, ARGB32
    QVector<int> delaysMs;
};

inline ReadBack readWithQt(const QString &path)
{
    ReadBack r;
    QImageReader reader(path, "gif");
    r.size = reader.size();
    r.loopCount = reader.loopCount();
    while (reader.canRead()) {
        const QImage f = reader.read();
        if (f.isNull())
            break;
        r.frames.push_back(f.convertToFormat(QImage::Format_ARGB32));
        r.delaysMs.push_back(reader.nextImageDelay());
    }
    return r;
}

