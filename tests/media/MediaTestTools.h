#pragma once

#include "tests/common/GifsicleInfo.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Helpers that make and inspect media files with the system's command-line tools.
namespace MediaTestTools {

// Runs a program; returns true when it exited with code 0. Its output goes to *output when given.
bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
         int timeoutMs = 60000);

// A GIF with one solid colour per frame and the given delays (centiseconds), written by gifsicle
// from frames that Qt writes.
bool makeGif(const QString &path, const QList<QColor> &colors, const QList<int> &delaysCs,
             const QSize &size = QSize(16, 16), int loopCount = 0);

// A short test video made by ffmpeg: its frames are colour cycles of a test source.
bool makeVideo(const QString &path, int frames, int fps, const QSize &size,
               const QStringList &extraOutputArgs = {});

// All frames of a GIF as Qt's reader decodes them.
QList<QImage> readFrames(const QString &path);

// n distinct, fully saturated colours spread over the first `hueRange` degrees of the hue circle.
QList<QColor> rainbow(int n, int hueRange = 360);

QImage solidImage(const QSize &size, const QColor &color, QImage::Format format = QImage::Format_RGB32);

// Colour comparison with a tolerance for palette quantization.
bool near(const QColor &a, const QColor &b, int tolerance = 40);

} // namespace MediaTestTools
