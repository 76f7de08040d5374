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
//   sticker                     flat art on a transparent background, under a soft shadow
//   film                        camera-like: a pan and zoom over two real frames of an animated
//                               film, sensor grain, through a video codec
//   still                       camera-like: a still camera over a real frame, a patch moving,
//                               grain, through a video codec
//   desk                        a terminal typing over a soft dark wallpaper, a pointer moving,
//                               through a video codec as a screen recorder stores it
//   doodle                      flat drawn art on paper, strokes growing and boiling on twos,
//                               under 256 colours a frame
//   screen                      a scripted window recorded with x11grab (needs DISPLAY)
//   video:FILE                  a video file, scaled
class FootageMaker
{
public:
    FootageMaker(const QString &folder, int width, int height, int frames, double fps);
    // Where the film's two frames (frame1.png, frame2.png) and the wallpaper are read from.
    void setSources(const QString &filmFolder, const QString &wallpaperFile)
    {
        filmFrames = filmFolder;
        wallpaper = wallpaperFile;
    }
    static QStringList kinds();
    // Empty error on success.
    Footage make(const QString &kind, QString &error) const;

private:
    bool ffmpeg(const QStringList &input, const QString &filter, const QString &out,
                QString &error) const;
    bool drawSticker(const QString &out, QString &error) const;
    bool drawDesk(const QString &out, QString &error) const;
    bool drawDoodle(const QString &out, QString &error) const;
    // Sends raw RGBA frames through H.264 (4:2:0) and back, as recorded footage is stored.
    bool throughCodec(const QString &raw, int crf, QString &error) const;
    bool recordScreen(const QString &out, QString &error) const;

    QString folder;
    int width, height, frames;
    double fps;
    QString filmFrames, wallpaper;
};
