/*
 * Produces test clips as headerless RGBA files, one frame straight after another. make() chooses
 * the source by kind: ffmpeg() with a filter, a draw method that paints with QPainter, or
 * recordScreen(); film, still and desk also pass through throughCodec() to pick up compression
 * losses. The result is written under a ".part" name and renamed when complete, so a file with the
 * final name can be reused by later runs. Frame size, count and rate come from the constructor,
 * but film and still also read filmFrames, and desk reads wallpaper, which must be set beforehand.
 */
#include "FootageMaker.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cmath>
#include <random>

FootageMaker::FootageMaker(const QString &into, int frameWidth, int frameHeight, int count, double rate)
    : folder(into), width(frameWidth), height(frameHeight), frames(count), fps(rate)
{
}

// These are the fixed names; make() also accepts "video:" followed by a path, which cannot be
// listed.
QStringList FootageMaker::kinds()
{
    return {"mandelbrot", "life", "testsrc2", "grain", "pan", "dark", "sticker", "screen",
            "film", "still", "desk", "doodle"};
}

// Writes at most frames frames of raw RGBA to out; a source that ends sooner gives a shorter file.
// Callers with several inputs put their -filter_complex into input and leave filter empty, so that
// no -vf is added.
bool FootageMaker::ffmpeg(const QStringList &input, const QString &filter, const QString &out,
                          QString &error) const
{
    QStringList args = {"-v", "error", "-y"};
    args << input;
    if (!filter.isEmpty())
        args << "-vf" << filter;
    args << "-frames:v" << QString::number(frames) << "-pix_fmt" << "rgba" << "-f" << "rawvideo" << out;
    QProcess p;
    // ffmpeg reports on stderr; merging the channels lets readAll() below pick up that text for
    // error.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("ffmpeg", args);
    // The limit is ten minutes. waitForFinished() is also false if ffmpeg could not be started,
    // and then there is no output to add to the message.
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        error = "ffmpeg: " + QString::fromUtf8(p.readAll()).trimmed();
        return false;
    }
    return true;
}

// The Footage is returned filled in even on failure, so callers tell success by an empty error. It
// is cleared at the start and given at least "failed" if a step fails without a text of its own.
Footage FootageMaker::make(const QString &kind, QString &error) const
{
    Footage f;
    f.kind = kind;
    // Size and count are part of the name, so footage of another shape is not picked up by
    // mistake. Characters other than a-z and 0-9 become underscores: "video:/tmp/A.mp4" gives
    // "video__tmp___mp4".
    f.path = QString("%1/%2-%3x%4-%5.rgba").arg(folder, QString(kind).replace(QRegularExpression("[^a-z0-9]"), "_"))
                 .arg(width).arg(height).arg(frames);
    f.width = width;
    f.height = height;
    f.frames = frames;
    f.fps = fps;
    const QString size = QString("%1x%2").arg(width).arg(height);
    const QString rate = QString::number(fps);
    // Double the frame in both directions leaves room for the crops of grain, pan and dark.
    const QString big = QString("%1x%2").arg(width * 2).arg(height * 2);
    // A photo-like picture: large soft areas of colour under finer texture, twice the frame.
    const QString photo =
        QString("color=c=0x607080:s=16x9:r=%2,format=yuv444p,noise=c0s=90:c1s=30:c2s=30:allf=u,"
                "scale=%1:flags=bicubic[lo];"
                "color=c=gray:s=160x90:r=%2,format=yuv444p,noise=c0s=70:c1s=10:c2s=10:allf=u,"
                "scale=%1:flags=bicubic,gblur=sigma=3[hi];[lo][hi]blend=all_mode=overlay")
            .arg(big, rate);
    bool ok = false;
    error.clear();
    // Footage made by an earlier run (kept with --keep) is measured again as it is, so that two
    // builds can be compared on the very same frames, recordings too.
    const QString part = f.path + ".part";
    const QString finalPath = f.path;
    const bool reused = QFile::exists(finalPath);
    if (!reused)
        f.path = part;  // named when complete
    // The file is taken as it stands. The alpha flag is not stored in it, so it has to be worked
    // out from the kind again, as the sticker branch below is skipped.
    if (reused) {
        ok = true;
        f.alpha = kind == "sticker";
    } else if (kind == "mandelbrot") {
        ok = ffmpeg({"-f", "lavfi", "-i", QString("mandelbrot=s=%1:rate=%2").arg(size, rate)}, {}, f.path, error);
    } else if (kind == "life") {
        // The fixed seed starts the cells from the same pattern in each run.
        ok = ffmpeg({"-f", "lavfi", "-i",
                     QString("life=s=%1:rate=%2:mold=10:ratio=0.3:seed=7:life_color=#f0a020:"
                             "death_color=#102040:mold_color=#204060").arg(size, rate)},
                    {}, f.path, error);
    } else if (kind == "testsrc2") {
        ok = ffmpeg({"-f", "lavfi", "-i", QString("testsrc2=s=%1:rate=%2").arg(size, rate)},
                    "scroll=horizontal=0.003:vertical=0.001", f.path, error);
    } else if (kind == "grain") {
        // Cuts the middle out of the double-size picture. The fade comes after the noise, so the
        // grain brightens with the picture; with 72 frames it lasts 36.
        ok = ffmpeg({"-f", "lavfi", "-i", photo},
                    QString("crop=%1:%2:%1/2:%2/2,noise=alls=10:allf=t,fade=in:0:%3")
                        .arg(width).arg(height).arg(std::max(2, frames / 2)),
                    f.path, error);
    } else if (kind == "pan") {
        // The window moves width / 30 pixels a second to the right and height / 60 down. For
        // 480x270 that is 16 and 4.5, so it takes 30 seconds to reach the right edge of the
        // double-size picture.
        ok = ffmpeg({"-f", "lavfi", "-i", photo},
                    QString("crop=%1:%2:'t*%3':'t*%4',noise=alls=4:allf=t")
                        .arg(width).arg(height).arg(width / 30.0).arg(height / 60.0),
                    f.path, error);
    } else if (kind == "dark") {
        // With 72 frames the fade in covers 48, the fade out starts at 50 and lasts 22, ending
        // with the clip. The lower bound of 2 keeps the fade out valid in very short clips.
        ok = ffmpeg({"-f", "lavfi", "-i", photo},
                    QString("crop=%1:%2:0:0,eq=brightness=-0.3,fade=in:0:%3,fade=out:%4:%5,"
                            "noise=alls=2:allf=t")
                        .arg(width).arg(height).arg(frames * 2 / 3).arg(frames * 2 / 3 + 2)
                        .arg(std::max(2, frames / 3 - 2)),
                    f.path, error);
    } else if (kind == "sticker") {
        f.alpha = true;
        ok = drawSticker(f.path, error);
    } else if (kind == "film") {
        // Half the clip over each frame: a slow zoom in and a drift to the right, then grain
        // that changes every frame, stored as a camera would.
        const QString seconds = QString::number(frames / fps / 2 + 1);
        // -loop 1 repeats a single picture without end, so -t must bound it or concat would not
        // get to the second. 72 frames at 24 fps give 2.5 seconds a picture, 5 together, and the
        // frame limit cuts the surplus. At the start the picture is 1.15 times as wide as the
        // frame, 552 for 480, which leaves room for the drift.
        ok = ffmpeg({"-loop", "1", "-t", seconds, "-r", rate, "-i", filmFrames + "/frame1.png",
                     "-loop", "1", "-t", seconds, "-r", rate, "-i", filmFrames + "/frame2.png",
                     "-filter_complex",
                     QString("[0][1]concat=n=2,scale=w='%1*(1.15+0.1*t)':h=-2:eval=frame:flags=bicubic,"
                             "crop=%1:%2:'(iw-%1)/2+t*%3':'(ih-%2)/2',noise=alls=7:allf=t,format=rgba")
                         .arg(width).arg(height).arg(width / 40.0)},
                    {}, f.path, error)
             && throughCodec(f.path, 22, error);
    } else if (kind == "still") {
        // A camera that stands still over the first frame, while a patch of the second moves
        // across it; grain on everything, stored as a camera would.
        ok = ffmpeg({"-loop", "1", "-r", rate, "-i", filmFrames + "/frame1.png", "-loop", "1", "-r",
                     rate, "-i", filmFrames + "/frame2.png", "-filter_complex",
                     QString("[0]scale=%1:%2:flags=area[b];[1]scale=%1:%2:flags=area,crop=%3:%4:%3:%4[m];"
                             "[b][m]overlay=x='%5+%5*sin(t*0.8)':y='%6+%6*sin(t*1.3)',"
                             "noise=alls=6:allf=t,format=rgba")
                         .arg(width).arg(height).arg(width / 4).arg(height / 4).arg(width * 3 / 8)
                         .arg(height * 3 / 8)},
                    {}, f.path, error)
             && throughCodec(f.path, 23, error);
    } else if (kind == "desk") {
        // A lower CRF means less loss, so 18 keeps the small text clearer than the 22 and 23 used
        // for film and still.
        ok = drawDesk(f.path, error) && throughCodec(f.path, 18, error);
    } else if (kind == "doodle") {
        ok = drawDoodle(f.path, error);
    } else if (kind == "screen") {
        ok = recordScreen(f.path, error);
    } else if (kind.startsWith("video:")) {
        // mid(6) drops the "video:" prefix. The scale sets both sides, so a video of another shape
        // is stretched, not cropped.
        ok = ffmpeg({"-i", kind.mid(6)},
                    QString("scale=%1:%2:flags=area,fps=%3").arg(width).arg(height).arg(rate),
                    f.path, error);
    } else {
        error = "unknown kind";
    }
    // QFile::rename() does not replace an existing file, hence the removal first. Reused footage
    // has f.path equal to the final name and skips this step.
    if (ok && f.path == part) {
        QFile::remove(finalPath);
        ok = QFile::rename(part, finalPath);
    }
    // Clears what a failed attempt left behind; after a successful rename there is nothing under
    // this name.
    QFile::remove(part);
    f.path = finalPath;
    if (ok) {
        // The frame count is taken from the file, since a source may have ended early. A 480x270
        // frame has 518400 bytes, and the division drops an incomplete last frame. The qint64 cast
        // keeps large sizes from overflowing int.
        const qint64 frameBytes = qint64(width) * height * 4;
        f.frames = int(QFile(f.path).size() / frameBytes);
        if (f.frames <= 0) {
            error = "no frames";
            ok = false;
        }
    }
    if (!ok && error.isEmpty())
        error = "failed";
    return f;
}

// Paints on a transparent ground and writes the pixels as they are. Rows of four-byte pixels need
// no padding, so sizeInBytes() is exactly width * height * 4, which make() counts on.
bool FootageMaker::drawSticker(const QString &out, QString &error) const
{
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    const QColor ink(30, 30, 40), colours[3] = {QColor(250, 200, 40), QColor(230, 70, 90), QColor(60, 170, 230)};
    for (int i = 0; i < frames; ++i) {
        QImage image(width, height, QImage::Format_RGBA8888);
        // A new QImage has undefined content, so it is cleared before painting.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double t = i / fps;
        // A bouncing character: a body, eyes that blink, and a few stars around it.
        const double bounce = std::abs(std::sin(t * 3.0)) * height * 0.15;
        // The bounce is an absolute sine from 0 to 15% of the height and touches the ground about
        // every 1.05 seconds. The ground point below leaves it out, so the shadow stays put while
        // the body rises.
        const QPointF centre(width / 2.0, height * 0.6 - bounce);
        const double r = height * 0.25;
        // A soft drop shadow on the ground, darkest (alpha 69) at its middle, fainter as the
        // character rises: semi-transparent pixels over a large area.
        {
            const QPointF ground(width / 2.0 + r * 0.3, height * 0.6 + r * 1.05);
            // bounce / (height * 0.15) runs from 0 on the ground to 1 at the top, so the radius
            // shrinks from 1.3 r to 0.9 r and the middle alpha falls from 69 to 34.
            const double spread = r * (1.3 - 0.4 * bounce / (height * 0.15));
            QRadialGradient shade(ground, spread);
            shade.setColorAt(0, QColor(0, 0, 0, int(69 * (1 - 0.5 * bounce / (height * 0.15)))));
            shade.setColorAt(1, QColor(0, 0, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(shade);
            // Moving to the ground point, scaling and moving back flattens the circle and its
            // gradient to 30% height around that point. Without restore() the body and stars would
            // be flattened too.
            p.save();
            p.translate(ground);
            p.scale(1, 0.3);
            p.translate(-ground);
            p.drawEllipse(ground, spread, spread);
            p.restore();
        }
        p.setPen(QPen(ink, std::max(2.0, r / 12)));
        p.setBrush(colours[0]);
        // The two radii change by up to 5% in opposite directions, so the body widens as it
        // flattens.
        p.drawEllipse(centre, r * (1 + 0.05 * std::sin(t * 6)), r * (1 - 0.05 * std::sin(t * 6)));
        p.setBrush(ink);
        // The eyes are nearly shut for the first 0.15 seconds of each 2; at 24 fps those are
        // frames 0 to 3, then 48 to 51.
        const double eye = std::fmod(t, 2.0) < 0.15 ? r / 30 : r / 8;
        p.drawEllipse(centre + QPointF(-r / 3, -r / 5), r / 10, eye);
        p.drawEllipse(centre + QPointF(r / 3, -r / 5), r / 10, eye);
        for (int k = 0; k < 5; ++k) {
            // Five stars 72 degrees apart circle the body on an ellipse that is wider than high.
            const double a = t * 1.5 + k * 2 * M_PI / 5;
            const QPointF c = centre + QPointF(std::cos(a) * r * 1.6, std::sin(a) * r * 0.9);
            QPainterPath star;
            // Ten corners 36 degrees apart, alternating between the full radius and 0.4 of it,
            // give five points. The t * 2 term spins the star about its own centre.
            for (int j = 0; j < 10; ++j) {
                const double rr = (j % 2 ? 0.4 : 1.0) * r / 5, aa = j * M_PI / 5 + t * 2;
                const QPointF q = c + QPointF(std::cos(aa) * rr, std::sin(aa) * rr);
                j ? star.lineTo(q) : star.moveTo(q);
            }
            star.closeSubpath();
            p.setBrush(colours[1 + k % 2]);
            p.drawPath(star);
        }
        // Painting has to be ended before the pixels are read.
        p.end();
        file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    }
    return true;
}

// Runs a second copy of this program as the thing to film and grabs the screen while it is open.
// It needs an X display, and out gets what ffmpeg captured there.
bool FootageMaker::recordScreen(const QString &out, QString &error) const
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        error = "no DISPLAY to record";
        return false;
    }
    // The window being used: this program in its demonstration mode, on the same display.
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Forces the child onto X11, since x11grab sees X windows; in a Wayland session Qt might
    // otherwise choose another platform.
    env.insert("QT_QPA_PLATFORM", "xcb");
    demo.setProcessEnvironment(env);
    demo.start(QCoreApplication::applicationFilePath(),
               {"--screen-demo", QString("%1x%2").arg(width).arg(height)});
    if (!demo.waitForStarted()) {
        error = "the demonstration window did not start";
        return false;
    }
    // Waits at most 20 seconds for the first output of the child; the half second after it leaves
    // time for drawing.
    demo.waitForReadyRead(20000);  // it says when its window is on screen
    QThread::msleep(500);
    // The grab starts at the top left corner of the display and has the size of a frame, so the
    // demonstration window must lie there to be seen.
    const bool ok = ffmpeg({"-f", "x11grab", "-framerate", QString::number(fps), "-video_size",
                            QString("%1x%2").arg(width).arg(height), "-i", QString(display) + "+0,0"},
                           {}, out, error);
    // Stopped whether or not the grab worked, and waited for, so that demo is not destroyed while
    // its process still runs.
    demo.kill();
    demo.waitForFinished();
    return ok;
}

// Encodes the raw file with H.264 and decodes it back under the same name, so later steps see
// ordinary raw footage with codec losses. yuv420p stores colour at half resolution in both
// directions, which needs an even width and height, and it has no alpha, so the result is opaque.
bool FootageMaker::throughCodec(const QString &raw, int crf, QString &error) const
{
    const QString coded = raw + ".mp4";
    const QString size = QString("%1x%2").arg(width).arg(height);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Raw video has no header, so the pixel format, size and rate must be given before -i, and
    // they have to match what was written.
    p.start("ffmpeg", {"-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgba", "-s", size, "-r",
                       QString::number(fps), "-i", raw, "-c:v", "libx264", "-preset", "fast",
                       "-crf", QString::number(crf), "-pix_fmt", "yuv420p", coded});
    const bool encoded = p.waitForFinished(600000) && p.exitCode() == 0;
    if (!encoded) {
        error = "ffmpeg: " + QString::fromUtf8(p.readAll()).trimmed();
        QFile::remove(coded);
        return false;
    }
    // Removed only after encoding has succeeded; the decoder then writes a new file in its place.
    // The coded file is deleted whether decoding works or not.
    QFile::remove(raw);
    const bool ok = ffmpeg({"-i", coded}, "format=rgba", raw, error);
    QFile::remove(coded);
    return ok;
}

bool FootageMaker::drawDesk(const QString &out, QString &error) const
{
    // The wallpaper, scaled to cover the screen.
    QProcess scale;
    // stdout carries the pixels here, so error text from stderr must not be mixed in.
    scale.setProcessChannelMode(QProcess::SeparateChannels);
    // Scales until both sides cover the frame and crops the excess, which keeps the proportions of
    // the picture.
    scale.start("ffmpeg", {"-v", "error", "-i", wallpaper, "-vf",
                           QString("scale=%1:%2:force_original_aspect_ratio=increase:flags=area,"
                                   "crop=%1:%2,format=rgba").arg(width).arg(height),
                           "-frames:v", "1", "-f", "rawvideo", "-"});
    QByteArray pixels;
    if (scale.waitForFinished(120000) && scale.exitCode() == 0)
        pixels = scale.readAllStandardOutput();
    // The exact byte count covers a failed start, a bad exit and short output alike, since pixels
    // stays empty or too small. The QImage below reads that many bytes from the buffer without a
    // check of its own.
    if (pixels.size() != qsizetype(width) * height * 4) {
        error = "wallpaper unreadable: " + wallpaper;
        return false;
    }
    // The first QImage borrows the buffer; the conversion gives back an image with its own pixels.
    const QImage back = QImage(reinterpret_cast<const uchar *>(pixels.constData()), width, height,
                               QImage::Format_RGBA8888).convertToFormat(QImage::Format_RGB32);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    const QRectF window(width * 0.06, height * 0.08, width * 0.62, height * 0.74);
    const double bar = std::max(8.0, height * 0.045);
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(std::max(6, height / 26));
    const QFontMetricsF metrics(font);
    const char *const script[] = {
        "$ ls -la", "total 48", "drwxr-xr-x  5 user user 4096 .", "-rw-r--r--  1 user user  220 .profile",
        "-rw-r--r--  1 user user 3771 .bashrc", "$ make -j3", "[ 12%] Building CXX object Encoder.cpp.o",
        "[ 25%] Building CXX object GifWriter.cpp.o", "[ 50%] Linking CXX static library libgif.a",
        "[100%] Built target gifbench", "$ ./gifbench --kinds desk", "480x270, 72 frames at 24 fps",
        "$ git status", "On branch main", "nothing to commit, working tree clean", "$ "};
    const int lines = int(sizeof script / sizeof *script);
    // Number of text lines that fit below the title bar; a longer session scrolls.
    const int rows = int((window.height() - bar - 6) / metrics.height());
    for (int i = 0; i < frames; ++i) {
        // A fresh copy for each frame, so text and pointer of the frame before do not pile up.
        QImage image = back.copy();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // A shadow under the window, then the window.
        for (int k = 8; k > 0; --k) {
            // Eight rectangles of alpha 10 lie over one another, so the shadow is darkest next to
            // the window and thins outwards. The outermost reaches 8 pixels to the sides, 5 up and
            // 11 down, as if lit from above.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 10));
            p.drawRoundedRect(window.adjusted(-k, -k + 3, k, k + 3), 6 + k, 6 + k);
        }
        p.setBrush(QColor(40, 40, 44));
        p.drawRoundedRect(window, 6, 6);
        p.setBrush(QColor(24, 24, 28));
        p.drawRect(window.adjusted(0, bar, 0, 0));
        const QColor dots[3] = {QColor(255, 95, 86), QColor(255, 189, 46), QColor(39, 201, 63)};
        for (int k = 0; k < 3; ++k) {
            p.setBrush(dots[k]);
            p.drawEllipse(QPointF(window.left() + bar * (0.7 + 0.7 * k), window.top() + bar / 2), bar / 5, bar / 5);
        }
        // Two characters typed a frame; an output line shows whole.
        int budget = i * 2, shown = 0, partial = -1;
        // A command costs its length, an output line a flat 6, or three frames. Frame 3 has 6
        // characters to spend, too few for the 8 of "$ ls -la", so "$ ls -" shows as a partial
        // line. Frame 10 has 20: 8 for the command and 6 for each of two output lines, so three
        // lines show whole.
        for (; shown < lines && budget > 0; ++shown) {
            const int length = int(std::strlen(script[shown]));
            const bool command = script[shown][0] == '$';
            if (command && budget < length) {
                partial = budget;
                break;
            }
            budget -= command ? length : 6;
        }
        // A partly typed command counts as a line, so it is drawn and scrolls like the others.
        const int total = shown + (partial >= 0 ? 1 : 0);
        const int from = std::max(0, total - rows);
        p.setFont(font);
        double y = window.top() + bar + 4 + metrics.ascent();
        QPointF cursor;
        for (int k = from; k < total; ++k, y += metrics.height()) {
            // k equals shown only for the line being typed, which is cut to partial characters;
            // for the rest, left(-1) returns the whole string.
            const QString text = QString::fromLatin1(script[k]).left(k == shown ? partial : -1);
            const bool command = text.startsWith('$');
            p.setPen(command ? QColor(120, 220, 120) : QColor(200, 200, 200));
            p.drawText(QPointF(window.left() + 6, y), text);
            cursor = QPointF(window.left() + 6 + metrics.horizontalAdvance(text), y);
        }
        // The block cursor is lit in the first half of each second: at 24 fps, frames 0 to 11,
        // then 24 to 35.
        if (std::fmod(i / fps, 1.0) < 0.5)
            p.fillRect(QRectF(cursor.x(), cursor.y() - metrics.ascent(), metrics.averageCharWidth(),
                              metrics.height()), QColor(200, 200, 200));
        // The pointer drifts over the wallpaper.
        const double t = i / fps;
        // Different speeds for x and y keep the path from repeating quickly. The tip stays between
        // 0.63 and 0.87 of the width and 0.05 and 0.55 of the height.
        const QPointF tip(width * (0.75 + 0.12 * std::sin(t * 0.7)), height * (0.3 + 0.25 * std::sin(t * 0.45)));
        const double u = std::max(6.0, height / 30.0);
        // The outline is given as offsets from the tip in units of u, so the pointer grows with
        // the frame but is not scaled below u = 6.
        QPolygonF arrow({tip, tip + QPointF(0, u * 1.6), tip + QPointF(u * 0.45, u * 1.2),
                         tip + QPointF(u * 0.75, u * 1.8), tip + QPointF(u * 0.95, u * 1.7),
                         tip + QPointF(u * 0.65, u * 1.1), tip + QPointF(u * 1.15, u * 1.1)});
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
        p.end();
        // RGB32 keeps its bytes in the machine's order; the file needs red, green, blue, alpha,
        // with alpha at 255.
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        file.write(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes());
    }
    return true;
}

bool FootageMaker::drawDoodle(const QString &out, QString &error) const
{
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // Strokes of a few points each, drawn one after another; every other frame the hand-drawn
    // lines boil (shift by up to a pixel), as drawn animation on twos does.
    std::mt19937 random(11);
    // Drawn from a generator with a fixed seed, so the shapes come out the same on each run of a
    // build.
    std::uniform_real_distribution<double> unit(0, 1);
    struct Stroke { std::vector<QPointF> points; QColor fill; };
    std::vector<Stroke> strokes;
    const QColor fills[] = {QColor(255, 204, 0), QColor(238, 68, 68), QColor(68, 136, 238),
                            QColor(102, 204, 102), QColor(255, 255, 255)};
    for (int k = 0; k < 14; ++k) {
        Stroke s;
        const QPointF c(width * (0.1 + 0.8 * unit(random)), height * (0.15 + 0.7 * unit(random)));
        const double r = height * (0.05 + 0.1 * unit(random));
        for (int j = 0; j < 9; ++j) {
            // Nine points over eight steps: the last has the angle of the first, so the stroke
            // goes once round. Their random radii differ, so a short gap remains until the path is
            // closed.
            const double a = j * 2 * M_PI / 8;
            s.points.push_back(c + QPointF(std::cos(a), std::sin(a)) * r * (0.8 + 0.4 * unit(random)));
        }
        s.fill = fills[k % 5];
        strokes.push_back(s);
    }
    const QColor paper(255, 251, 238), ink(34, 34, 34);
    for (int i = 0; i < frames; ++i) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(paper);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Seeded with i / 2, so frames 0 and 1 get the same offsets and frame 2 new ones.
        std::mt19937 boil(unsigned(i / 2));
        std::uniform_real_distribution<double> wobble(-0.8, 0.8);
        // Counts strokes, the fraction being the one in progress. The factor 1.3 finishes the
        // drawing early: with 72 frames and 14 strokes it passes 14 at frame 55, and the last 16
        // frames show just the boiling lines and the ball.
        const double progress = double(i + 1) / frames * strokes.size() * 1.3;
        for (size_t k = 0; k < strokes.size() && k < progress; ++k) {
            QPainterPath path;
            const double part = std::min(1.0, progress - double(k));
            // Half a stroke of nine points gives 4. At least two are used, so that there is a line
            // to draw from the start; a part of 1 gives all nine, so the index stays in range.
            const size_t n = std::max<size_t>(2, size_t(part * strokes[k].points.size()));
            for (size_t j = 0; j < n; ++j) {
                // The unfinished stroke is the last one drawn, so its growing number of points
                // does not shift the offsets of finished strokes within a pair of frames.
                const QPointF q = strokes[k].points[j] + QPointF(wobble(boil), wobble(boil));
                j ? path.lineTo(q) : path.moveTo(q);
            }
            // Filled once complete, and before the ink, so that the outline lies on top. Later
            // shapes cover earlier ones.
            if (part >= 1) {
                path.closeSubpath();
                p.fillPath(path, strokes[k].fill);
            }
            p.strokePath(path, QPen(ink, std::max(1.5, height / 120.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        // A ball bouncing along the bottom.
        const double t = i / fps;
        // The ball crosses 80% of the width in 5 seconds and then starts again at the left.
        const QPointF ball(width * (0.1 + 0.8 * std::fmod(t * 0.2, 1.0)), height * 0.9 - std::abs(std::sin(t * 4)) * height * 0.2);
        p.setPen(QPen(ink, std::max(1.5, height / 120.0)));
        p.setBrush(fills[1]);
        p.drawEllipse(ball, height * 0.04, height * 0.04);
        p.end();
        // Drawn art keeps to few colours: the antialiased blends in 16 steps a channel.
        QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        // Rounds to the nearest multiple of 17, which gives the 16 values from 0 to 255: 8 becomes
        // 0, 9 becomes 17, 100 becomes 102 and 255 stays. Every fourth byte is alpha and is left
        // alone.
        for (int y = 0; y < height; ++y) {
            uchar *row = rgba.scanLine(y);
            for (int x = 0; x < width * 4; ++x)
                if (x % 4 != 3)
                    row[x] = uchar((row[x] + 8) / 17 * 17);
        }
        file.write(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes());
    }
    return true;
}
