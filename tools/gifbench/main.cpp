// gifbench: the GIF export path against ffmpeg's palettegen/paletteuse and a command-line
// reference encoder on footage it makes itself, each kind at several qualities: size, mean SSIM
// and PSNR, frames per second and peak memory, and which of the other encoders' points one of
// ours matches or beats in both size and SSIM.
// Every GIF written is read back with giflib and gifsicle; an unsound one fails the run, and so
// does a second encode of ours that is not byte for byte the first (--twice).
//
//   gifbench [--kinds a,b,...] [--qualities 50,70,90,100] [--size WxH] [--frames N] [--fps F]
//            [--video FILE] [--ffmpeg] [--reference-cli PROGRAM] [--twice] [--keep DIR]
//            [--film-frames DIR] [--wallpaper FILE]
//
// Kinds: mandelbrot, life, testsrc2, grain, pan, dark, sticker, film, still, desk, doodle, screen
// (recorded with x11grab, needs DISPLAY); --video adds a video file as one more kind.
// --reference-cli runs a command-line encoder taking
// "--quiet --quality Q --fps F --width W --height H -o OUT frame0000.png ..." on the same frames
// written as PNG (not timed). The reference used so far is the gifski program from npm:
//   cd /tmp/ref && npm install gifski
//   gifbench --reference-cli /tmp/ref/node_modules/gifski/bin/debian/gifski
// The film and still kinds pan and sit over the two film frames of the shared fixtures
// (--film-frames); the desk kind's wallpaper (--wallpaper) is one of Debian's gnome-backgrounds
// package, installed for the benchmark only (apt-get install gnome-backgrounds).
// real-clips.sh beside this file cuts real clips with ffmpeg and measures them as the video kind
// at several widths, against the reference.
// Each encode runs in a process of its own, so that its peak memory is its own. With --keep the
// footage stays, and a later run with the same folder measures the same frames again.

#include "FidelityMeter.h"
#include "FootageMaker.h"
#include "GifReadout.h"
#include "ScreenDemo.h"

#include "media/AnimationEncoder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Point
{
    QString kind, encoder, setting;
    qint64 bytes = 0;
    double ssim = 0, psnr = 0, fps = 0, peakMb = 0;
    QString problem;  // empty when the file is sound
};

struct Run
{
    bool ok = false;
    double seconds = 0;  // wall time of the process
    double peakMb = 0;
    QByteArray output;
};

// Runs a program to its end, with its standard output captured and its own peak memory.
Run runMeasured(const QString &program, const QStringList &args)
{
    Run run;
    int fds[2];
    if (::pipe(fds) != 0)
        return run;
    std::vector<QByteArray> storage{program.toLocal8Bit()};
    for (const QString &a : args)
        storage.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return run;
    }
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, int(n));
    ::close(fds[0]);
    int status = 0;
    struct rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.peakMb = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The child's side of one encode through the export path; prints its own encoding time.
int encodeRaw(const QString &raw, int width, int height, double fps, bool alpha, int quality,
              const QString &out)
{
    QFile in(raw);
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    std::unique_ptr<AnimationEncoder> encoder(createEncoder(0));
    QElapsedTimer timer;
    timer.start();
    if (encoder->open(width, height, quality, 0, out) != 0)
        return 3;
    QByteArray frame(width * height * 4, 0);
    for (unsigned i = 0; in.read(frame.data(), frame.size()) == frame.size(); ++i) {
        const QImage image(reinterpret_cast<const uchar *>(frame.constData()), width, height,
                           alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
        // A refused frame would leave a shorter file and a flattering frame rate.
        if (encoder->addFrame(i, image, alpha ? QColor(Qt::transparent) : QColor(Qt::black), i / fps) != 1)
            return 4;
    }
    if (encoder->finish() != 0)
        return 5;
    std::printf("%.6f\n", timer.nsecsElapsed() / 1e9);
    return 0;
}

// Reads `gif` back, checks it and compares the picture shown at each input frame's time with
// that frame.
void measure(const Footage &footage, const QString &gif, Point &point)
{
    point.bytes = QFileInfo(gif).size();
    QFile in(footage.path);
    if (!in.open(QIODevice::ReadOnly)) {
        point.problem = "input unreadable";
        return;
    }
    const QImage::Format format = footage.alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888;
    QImage input(footage.width, footage.height, format);
    FidelityMeter meter;
    int next = 0;  // the next input frame to compare
    long long startCs = 0;
    QImage last;
    auto readInput = [&] {
        return in.read(reinterpret_cast<char *>(input.bits()), input.sizeInBytes()) == input.sizeInBytes();
    };
    GifReadout readout;
    const bool sound = readout.read(gif, [&](const QImage &screen, int delayCs) {
        const long long endCs = startCs + delayCs;
        // Input frames whose time falls within this image's (half a centisecond of rounding).
        while (next < footage.frames && next * 100.0 / footage.fps + 0.5 < endCs && readInput()) {
            meter.add(input, screen);
            ++next;
        }
        startCs = endCs;
        last = screen.copy();
    });
    if (!sound) {
        point.problem = "giflib: " + readout.problem();
        return;
    }
    while (next < footage.frames && readInput()) {  // the rest is on screen with the last image
        meter.add(input, last);
        ++next;
    }
    if (readout.screenSize() != QSize(footage.width, footage.height))
        point.problem = "wrong screen size";
    else if (readout.images() > footage.frames)
        point.problem = QString("%1 images for %2 frames").arg(readout.images()).arg(footage.frames);
    else if (std::abs(startCs - footage.frames * 100.0 / footage.fps) > readout.images() + 2)
        point.problem = QString("lasts %1 cs").arg(startCs);
    else
        point.problem = GifReadout::gifsicleDisagrees(gif, readout.images());
    point.ssim = meter.ssim();
    point.psnr = meter.psnr();
}

void printPoint(const Point &p)
{
    std::printf("%-11s %-8s %-16s %10lld %8.5f %7.2f %8.1f %8.1f  %s\n", qPrintable(p.kind),
                qPrintable(p.encoder), qPrintable(p.setting), static_cast<long long>(p.bytes),
                p.ssim, p.psnr, p.fps, p.peakMb, p.problem.isEmpty() ? "ok" : qPrintable(p.problem));
    std::fflush(stdout);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // The demonstration window is shown on a real display, the rest needs none.
    // An encode runs without any application object, so that its peak memory is the encoder's.
    bool demo = false, encode = false;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        demo = demo || arguments.back() == "--screen-demo";
        encode = encode || arguments.back() == "--encode";
    }
    if (!demo && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QApplication> app(encode ? nullptr : new QApplication(argc, argv));
    QCommandLineParser parser;
    parser.setApplicationDescription("Benchmark of the GIF export path");
    parser.addHelpOption();
    parser.addOptions({
        {"kinds", "Footage kinds, comma separated.", "list", FootageMaker::kinds().join(',')},
        {"qualities", "Encoder qualities, comma separated.", "list", "50,70,90,100"},
        {"size", "Frame size.", "WxH", "480x270"},
        {"frames", "Frames per kind.", "n", "72"},
        {"fps", "Frame rate.", "f", "24"},
        {"video", "Also measure this video file.", "file"},
        {"ffmpeg", "Also encode with ffmpeg's palettegen/paletteuse."},
        {"reference-cli", "Also encode with this command-line encoder.", "program"},
        {"twice", "Encode each of our points twice and require the same bytes."},
        {"film-frames", "Folder of the film kind's frame1.png and frame2.png.", "dir",
         "/work/shared/fixtures/encoder-two-frames"},
        {"wallpaper", "Picture behind the desk kind's terminal.", "file",
         "/usr/share/backgrounds/gnome/adwaita-d.webp"},
        {"keep", "Keep footage and GIFs in this folder; footage already there is reused.", "dir"},
        {"screen-demo", "Show the window that the screen kind records.", "WxH"},
        {"encode", "Internal: encode one raw clip.", "raw"},
        {"alpha", "Internal: the raw clip has transparency."},
        {"quality", "Internal: encoder quality.", "q", "90"},
        {"out", "Internal: output GIF.", "file"},
    });
    if (encode && !parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (!encode)
        parser.process(*app);
    const QStringList wh = parser.value(demo ? "screen-demo" : "size").split('x');
    const int width = wh.size() == 2 ? wh[0].toInt() : 0, height = wh.size() == 2 ? wh[1].toInt() : 0;
    const double fps = parser.value("fps").toDouble();
    if (width <= 0 || height <= 0 || fps <= 0) {
        std::fprintf(stderr, "bad size or frame rate\n");
        return 1;
    }
    if (demo) {
        ScreenDemo window(QSize(width, height));
        window.show();
        return app->exec();
    }
    if (parser.isSet("encode"))
        return encodeRaw(parser.value("encode"), width, height, fps, parser.isSet("alpha"),
                         parser.value("quality").toInt(), parser.value("out"));

    QTemporaryDir temp;
    const QString folder = parser.isSet("keep") ? parser.value("keep") : temp.path();
    QDir().mkpath(folder);
    QStringList kinds = parser.value("kinds").split(',', Qt::SkipEmptyParts);
    if (parser.isSet("video"))
        kinds << "video:" + parser.value("video");
    std::vector<int> qualities;
    for (const QString &q : parser.value("qualities").split(',', Qt::SkipEmptyParts))
        qualities.push_back(q.toInt());
    FootageMaker maker(folder, width, height, parser.value("frames").toInt(), fps);
    maker.setSources(parser.value("film-frames"), parser.value("wallpaper"));
    // ffmpeg's points: one palette for the clip with error diffusion or ordered dither, fewer
    // colours, and a palette of its own for every frame.
    struct FfmpegSetting { const char *name, *filter; };
    const FfmpegSetting ffmpegSettings[] = {
        {"diff256 sierra", "palettegen=stats_mode=diff[p];[b][p]paletteuse=dither=sierra2_4a:diff_mode=rectangle"},
        {"diff256 bayer", "palettegen=stats_mode=diff[p];[b][p]paletteuse=dither=bayer:bayer_scale=3:diff_mode=rectangle"},
        {"diff64 sierra", "palettegen=stats_mode=diff:max_colors=64[p];[b][p]paletteuse=dither=sierra2_4a:diff_mode=rectangle"},
        {"single256 sierra", "palettegen=stats_mode=single[p];[b][p]paletteuse=new=1:dither=sierra2_4a"},
    };

    std::printf("%dx%d, %d frames at %g fps; each encode in its own process\n", width, height,
                parser.value("frames").toInt(), fps);
    std::printf("%-11s %-8s %-16s %10s %8s %7s %8s %8s  %s\n", "kind", "encoder", "setting",
                "bytes", "SSIM", "PSNR", "fps", "peak MB", "file");
    std::vector<Point> points;
    bool allSound = true;
    for (const QString &kind : kinds) {
        QString error;
        const Footage footage = maker.make(kind, error);
        if (!error.isEmpty()) {
            std::printf("%-11s skipped: %s\n", qPrintable(kind), qPrintable(error));
            continue;
        }
        const QString label = kind.startsWith("video:") ? QString("video") : kind;
        auto finishPoint = [&](Point &p, const Run &run, const QString &gif, double encodeSeconds) {
            p.kind = label;
            p.peakMb = run.peakMb;
            p.fps = encodeSeconds > 0 ? footage.frames / encodeSeconds : 0;
            if (!run.ok)
                p.problem = "the encoder failed";
            else if (p.problem.isEmpty())
                measure(footage, gif, p);
            allSound = allSound && p.problem.isEmpty();
            printPoint(p);
            points.push_back(p);
        };
        for (int q : qualities) {
            const QString gif = QString("%1/%2-ours-%3.gif").arg(folder, QFileInfo(footage.path).baseName()).arg(q);
            QStringList args = {"--encode", footage.path, "--size", parser.value("size"), "--fps",
                                QString::number(fps), "--quality", QString::number(q), "--out", gif};
            if (footage.alpha)
                args << "--alpha";
            const Run run = runMeasured(QCoreApplication::applicationFilePath(), args);
            Point p;
            p.encoder = "ours";
            p.setting = QString("quality %1").arg(q);
            if (run.ok && parser.isSet("twice")) {
                QFile a(gif);
                const QByteArray first = a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
                a.close();
                const Run again = runMeasured(QCoreApplication::applicationFilePath(), args);
                QFile b(gif);
                if (!again.ok || !b.open(QIODevice::ReadOnly) || b.readAll() != first)
                    p.problem = "a second run gave other bytes";
            }
            finishPoint(p, run, gif, run.output.trimmed().toDouble());
        }
        if (parser.isSet("ffmpeg")) {
            int n = 0;
            for (const FfmpegSetting &s : ffmpegSettings) {
                const QString gif = QString("%1/%2-ffmpeg-%3.gif").arg(folder, QFileInfo(footage.path).baseName()).arg(n++);
                const Run run = runMeasured("ffmpeg", {
                    "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgba", "-s",
                    QString("%1x%2").arg(width).arg(height), "-r", QString::number(fps), "-i",
                    footage.path, "-filter_complex", QString("split[a][b];[a]") + s.filter, gif});
                Point p;
                p.encoder = "ffmpeg";
                p.setting = s.name;
                finishPoint(p, run, gif, run.seconds);
            }
        }
        if (parser.isSet("reference-cli")) {
            // The PNG writing is not timed; the frames come from the raw clip.
            QFile in(footage.path);
            QStringList pngs;
            if (in.open(QIODevice::ReadOnly)) {
                QImage image(footage.width, footage.height, QImage::Format_RGBA8888);
                for (int i = 0; in.read(reinterpret_cast<char *>(image.bits()), image.sizeInBytes())
                                == image.sizeInBytes(); ++i) {
                    pngs << QString("%1/frame%2.png").arg(folder).arg(i, 4, 10, QChar('0'));
                    image.save(pngs.back());
                }
            }
            for (int q : qualities) {
                const QString gif = QString("%1/%2-reference-%3.gif").arg(folder, QFileInfo(footage.path).baseName()).arg(q);
                QStringList args = {"--quiet", "--quality", QString::number(q), "--fps", QString::number(fps),
                                    "--width", QString::number(width), "--height",
                                    QString::number(height), "-o", gif};
                const Run run = runMeasured(parser.value("reference-cli"), args + pngs);
                Point p;
                p.encoder = "reference";
                p.setting = QString("quality %1").arg(q);
                finishPoint(p, run, gif, run.seconds);
            }
            for (const QString &png : pngs)
                QFile::remove(png);
        }
        if (!parser.isSet("keep"))
            QFile::remove(footage.path);
    }

    // An other encoder's point is dominated when one of ours is no larger and no worse in SSIM.
    QStringList seen, others;
    for (const Point &p : points) {
        if (!seen.contains(p.kind))
            seen << p.kind;
        if (p.encoder != "ours" && !others.contains(p.encoder))
            others << p.encoder;
    }
    std::printf("\n%-11s %-10s %-12s %10s %12s %7s\n", "kind", "other", "dominated", "ours fps",
                "other fps", "ratio");
    for (const QString &other : others) {
        int dominated = 0, total = 0;
        for (const QString &kind : seen) {
            int d = 0, n = 0;
            std::vector<double> ourFps, otherFps;
            for (const Point &o : points)
                if (o.kind == kind && o.encoder == "ours")
                    ourFps.push_back(o.fps);
            for (const Point &p : points) {
                if (p.kind != kind || p.encoder != other)
                    continue;
                ++n;
                otherFps.push_back(p.fps);
                for (const Point &o : points)
                    if (o.kind == kind && o.encoder == "ours" && o.problem.isEmpty()
                        && o.bytes <= p.bytes && o.ssim >= p.ssim) {
                        ++d;
                        break;
                    }
            }
            if (!n)
                continue;
            dominated += d;
            total += n;
            const double ratio = median(otherFps) > 0 ? median(ourFps) / median(otherFps) : 0;
            std::printf("%-11s %-10s %5d of %-4d %10.1f %12.1f %7.2f\n", qPrintable(kind),
                        qPrintable(other), d, n, median(ourFps), median(otherFps), ratio);
        }
        std::printf("%-11s %-10s %5d of %-4d\n", "all", qPrintable(other), dominated, total);
    }
    // A higher quality of ours should never give a file both larger and worse than a lower one.
    for (const Point &hi : points)
        for (const Point &lo : points)
            if (hi.kind == lo.kind && hi.encoder == "ours" && lo.encoder == "ours"
                && hi.setting.mid(8).toInt() > lo.setting.mid(8).toInt() && hi.bytes > lo.bytes
                && hi.ssim < lo.ssim)
                std::printf("%-11s ours %s is larger and worse than %s\n", qPrintable(hi.kind),
                            qPrintable(hi.setting), qPrintable(lo.setting));
    if (!allSound)
        std::printf("\nsome files are not sound (see the last column)\n");
    return allSound ? 0 : 1;
}
