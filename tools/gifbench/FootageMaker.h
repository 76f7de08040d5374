#pragma once

#include <QString>
#include <QStringList>

// A clip of raw RGBA frames on disk, the input of one row group of the benchmark.
struct Footage
{
    QString kind;
    QString path;
    int width = 0, height = 0;
    int frames = 0;
    double fps = 25;
    bool alpha = false;  // has transparent pixels
};

// Makes the footage kinds the benchmark measures, each as raw RGBA frames in a folder:
//   mandelbrot, life, testsrc2  animation-like (ffmpeg's own sources, moving)
//   grain                       camera-like: a photo-like still under sensor grain, fading in
//   pan                         camera-like: a slow pan over a photo-like picture, light grain
//   dark                        camera-like: a dark picture fading in and out
//   sticker                     flat art on a transparent background
//   screen                      a scripted window recorded with x11grab (needs DISPLAY)
//   video:FILE                  a video file, scaled
class FootageMaker
{
public:
    FootageMaker(const QString &folder, int width, int height, int frames, double fps);
    static QStringList kinds();
    // Empty error on success.
    Footage make(const QString &kind, QString &error) const;

private:
    bool ffmpeg(const QStringList &input, const QString &filter, const QString &out,
                QString &error) const;
    bool drawSticker(const QString &out, QString &error) const;
    bool recordScreen(const QString &out, QString &error) const;

    QString folder;
    int width, height, frames;
    double fps;
};
