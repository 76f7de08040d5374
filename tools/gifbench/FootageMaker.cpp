#include "FootageMaker.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cmath>

FootageMaker::FootageMaker(const QString &dir, int w, int h, int count, double rate)
    : folder(dir), width(w), height(h), frames(count), fps(rate)
{
}

QStringList FootageMaker::kinds()
{
    return {"mandelbrot", "life", "testsrc2", "grain", "pan", "dark", "sticker", "screen"};
}

bool FootageMaker::ffmpeg(const QStringList &input, const QString &filter, const QString &out,
                          QString &error) const
{
    QStringList args = {"-v", "error", "-y"};
    args << input;
    if (!filter.isEmpty())
        args << "-vf" << filter;
    args << "-frames:v" << QString::number(frames) << "-pix_fmt" << "rgba" << "-f" << "rawvideo" << out;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("ffmpeg", args);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        error = "ffmpeg: " + QString::fromUtf8(p.readAll()).trimmed();
        return false;
    }
    return true;
}

Footage FootageMaker::make(const QString &kind, QString &error) const
{
    Footage f;
    f.kind = kind;
    f.path = QString("%1/%2-%3x%4-%5.rgba").arg(folder, QString(kind).replace(QRegularExpression("[^a-z0-9]"), "_"))
                 .arg(width).arg(height).arg(frames);
    f.width = width;
    f.height = height;
    f.frames = frames;
    f.fps = fps;
    const QString size = QString("%1x%2").arg(width).arg(height);
    const QString rate = QString::number(fps);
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
    if (reused) {
        ok = true;
        f.alpha = kind == "sticker";
    } else if (kind == "mandelbrot") {
        ok = ffmpeg({"-f", "lavfi", "-i", QString("mandelbrot=s=%1:rate=%2").arg(size, rate)}, {}, f.path, error);
    } else if (kind == "life") {
        ok = ffmpeg({"-f", "lavfi", "-i",
                     QString("life=s=%1:rate=%2:mold=10:ratio=0.3:seed=7:life_color=#f0a020:"
                             "death_color=#102040:mold_color=#204060").arg(size, rate)},
                    {}, f.path, error);
    } else if (kind == "testsrc2") {
        ok = ffmpeg({"-f", "lavfi", "-i", QString("testsrc2=s=%1:rate=%2").arg(size, rate)},
                    "scroll=horizontal=0.003:vertical=0.001", f.path, error);
    } else if (kind == "grain") {
        ok = ffmpeg({"-f", "lavfi", "-i", photo},
                    QString("crop=%1:%2:%1/2:%2/2,noise=alls=10:allf=t,fade=in:0:%3")
                        .arg(width).arg(height).arg(std::max(2, frames / 2)),
                    f.path, error);
    } else if (kind == "pan") {
        ok = ffmpeg({"-f", "lavfi", "-i", photo},
                    QString("crop=%1:%2:'t*%3':'t*%4',noise=alls=4:allf=t")
                        .arg(width).arg(height).arg(width / 30.0).arg(height / 60.0),
                    f.path, error);
    } else if (kind == "dark") {
        ok = ffmpeg({"-f", "lavfi", "-i", photo},
                    QString("crop=%1:%2:0:0,eq=brightness=-0.3,fade=in:0:%3,fade=out:%4:%5,"
                            "noise=alls=2:allf=t")
                        .arg(width).arg(height).arg(frames * 2 / 3).arg(frames * 2 / 3 + 2)
                        .arg(std::max(2, frames / 3 - 2)),
                    f.path, error);
    } else if (kind == "sticker") {
        f.alpha = true;
        ok = drawSticker(f.path, error);
    } else if (kind == "screen") {
        ok = recordScreen(f.path, error);
    } else if (kind.startsWith("video:")) {
        ok = ffmpeg({"-i", kind.mid(6)},
                    QString("scale=%1:%2:flags=area,fps=%3").arg(width).arg(height).arg(rate),
                    f.path, error);
    } else {
        error = "unknown kind";
    }
    if (ok && f.path == part) {
        QFile::remove(finalPath);
        ok = QFile::rename(part, finalPath);
    }
    QFile::remove(part);
    f.path = finalPath;
    if (ok) {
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
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double t = i / fps;
        // A bouncing character: a body, eyes that blink, and a few stars around it.
        const double bounce = std::abs(std::sin(t * 3.0)) * height * 0.15;
        const QPointF centre(width / 2.0, height * 0.6 - bounce);
        const double r = height * 0.25;
        p.setPen(QPen(ink, std::max(2.0, r / 12)));
        p.setBrush(colours[0]);
        p.drawEllipse(centre, r * (1 + 0.05 * std::sin(t * 6)), r * (1 - 0.05 * std::sin(t * 6)));
        p.setBrush(ink);
        const double eye = std::fmod(t, 2.0) < 0.15 ? r / 30 : r / 8;
        p.drawEllipse(centre + QPointF(-r / 3, -r / 5), r / 10, eye);
        p.drawEllipse(centre + QPointF(r / 3, -r / 5), r / 10, eye);
        for (int k = 0; k < 5; ++k) {
            const double a = t * 1.5 + k * 2 * M_PI / 5;
            const QPointF c = centre + QPointF(std::cos(a) * r * 1.6, std::sin(a) * r * 0.9);
            QPainterPath star;
            for (int j = 0; j < 10; ++j) {
                const double rr = (j % 2 ? 0.4 : 1.0) * r / 5, aa = j * M_PI / 5 + t * 2;
                const QPointF q = c + QPointF(std::cos(aa) * rr, std::sin(aa) * rr);
                j ? star.lineTo(q) : star.moveTo(q);
            }
            star.closeSubpath();
            p.setBrush(colours[1 + k % 2]);
            p.drawPath(star);
        }
        p.end();
        file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    }
    return true;
}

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
    env.insert("QT_QPA_PLATFORM", "xcb");
    demo.setProcessEnvironment(env);
    demo.start(QCoreApplication::applicationFilePath(),
               {"--screen-demo", QString("%1x%2").arg(width).arg(height)});
    if (!demo.waitForStarted()) {
        error = "the demonstration window did not start";
        return false;
    }
    demo.waitForReadyRead(20000);  // it says when its window is on screen
    QThread::msleep(500);
    const bool ok = ffmpeg({"-f", "x11grab", "-framerate", QString::number(fps), "-video_size",
                            QString("%1x%2").arg(width).arg(height), "-i", QString(display) + "+0,0"},
                           {}, out, error);
    demo.kill();
    demo.waitForFinished();
    return ok;
}
