#pragma once

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRect>

#include "tests/common/GifsicleInfo.h"

#include <gif_lib.h>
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


// A written GIF as giflib reads it, checked for what a strict reader rejects: every image has a
// colour table of at most 256 entries, lies on the screen, uses no index past its table, and its
// transparent index is inside the table. `problem` says what is wrong, empty when all is well.
struct GiflibRead
{
    QString problem;
    QSize screen;
    QVector<QImage> frames;  // composited over transparency, ARGB32
    QVector<int> delaysCs;
    QVector<QRect> areas;    // the part of the screen each image draws
    QVector<int> tableSizes; // of each image's own colour table, 0 for none
};

// The same of a file opened by giflib (null when it could not be, with `error` saying why).
inline GiflibRead readOpenedGif(GifFileType *gif, int error)
{
    GiflibRead r;
    if (!gif) {
        r.problem = QStringLiteral("cannot open: %1").arg(GifErrorString(error));
        return r;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        r.problem = QStringLiteral("unreadable after image %1: %2")
                        .arg(gif->ImageCount).arg(GifErrorString(gif->Error));
        DGifCloseFile(gif, &error);
        return r;
    }
    r.screen = QSize(gif->SWidth, gif->SHeight);
    QImage canvas(r.screen, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    for (int i = 0; i < gif->ImageCount && r.problem.isEmpty(); ++i) {
        const SavedImage &s = gif->SavedImages[i];
        const GifImageDesc &d = s.ImageDesc;
        const ColorMapObject *map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        GraphicsControlBlock gcb{};
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        const QString where = QStringLiteral("image %1: ").arg(i);
        if (!map || map->ColorCount > 256 || map->BitsPerPixel > 8)
            r.problem = where + QStringLiteral("bad colour table");
        else if (d.Left < 0 || d.Top < 0 || d.Width <= 0 || d.Height <= 0
                 || d.Left + d.Width > gif->SWidth || d.Top + d.Height > gif->SHeight)
            r.problem = where + QStringLiteral("outside the screen");
        else if (gcb.TransparentColor != NO_TRANSPARENT_COLOR
                 && gcb.TransparentColor >= map->ColorCount)
            r.problem = where + QStringLiteral("transparent index past the table");
        if (!r.problem.isEmpty())
            break;
        const QImage before = canvas;
        for (int y = 0; y < d.Height && r.problem.isEmpty(); ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = s.RasterBits[size_t(y) * d.Width + x];
                if (index >= map->ColorCount) {
                    r.problem = where + QStringLiteral("index past the table");
                    break;
                }
                if (index == gcb.TransparentColor)
                    continue;
                const GifColorType &c = map->Colors[index];
                canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        r.frames.push_back(canvas);
        r.delaysCs.push_back(gcb.DelayTime);
        r.areas.push_back(QRect(d.Left, d.Top, d.Width, d.Height));
        r.tableSizes.push_back(d.ColorMap ? d.ColorMap->ColorCount : 0);
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x)
                    canvas.setPixel(d.Left + x, d.Top + y, 0);
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
    }
    DGifCloseFile(gif, &error);
    return r;
}

inline GiflibRead readWithGiflib(const QString &path)
{
    int error = 0;
    GifFileType *gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    return readOpenedGif(gif, error);
}

// The same of a file's bytes.
inline GiflibRead readWithGiflib(QByteArray bytes)
{
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    int error = 0;
    GifFileType *gif = DGifOpen(&in, [](GifFileType *g, GifByteType *to, int n) {
        return int(static_cast<QBuffer *>(g->UserData)->read(reinterpret_cast<char *>(to), n));
    }, &error);
    return readOpenedGif(gif, error);
}
