// videobench: times the Video to GIF export end to end (decode, adjust, scale, overlay, encode)
// of a stretch of a video, and the same stretch decoded by ffmpeg and encoded by ffmpeg's own
// palettegen/paletteuse filters. Each run is a child process, so its peak memory is its own.
//
//   videobench [--video FILE] [--start S] [--seconds S] [--width W] [--quality Q] [--fps F]
//
// Without --video a 640x360 24 fps clip with moving content is made by ffmpeg. The export is
// also run over twice the stretch, to show that its memory does not grow with the length.
// Last, a session: --exports N exports one after the other in this process, each on a worker
// thread as the editor runs them, with the resident size after each (before and after the
// freed heap is handed back), to show that a session goes back near its start.

#include "media/ExportInfo.h"
#include "media/MemoryRelease.h"
#include "media/Video2GifEncoder.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QFile>

#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

struct Measured
{
    bool ok = false;
    double seconds = 0;
    long peakKiB = 0;
};

// Runs a program to its end and reads its own wall time and peak resident memory.
Measured runMeasured(const QString &program, const QStringList &arguments)
{
    std::vector<QByteArray> storage;
    storage.push_back(program.toLocal8Bit());
    for (const QString &a : arguments)
        storage.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : storage)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    Measured m;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return m;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return m;
    m.seconds = timer.nsecsElapsed() / 1e9;
    m.peakKiB = usage.ru_maxrss;
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return m;
}

// The overlay a user's text would give: drawn over every frame by the export.
QImage textOverlay(int width, int height)
{
    QImage overlay(width, height, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    QPainter p(&overlay);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(height / 8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(overlay.rect().adjusted(0, 0, 0, -height / 10), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("Vandrel GIF"));
    return overlay;
}

// The child: one export as the editor hands it to the worker.
int exportOnce(const QStringList &args)
{
    // source start end width height quality fps out
    if (args.size() != 8)
        return 2;
    VideoExportInfo job;
    job.sourcePath = args.at(0);
    job.startSec = args.at(1).toDouble();
    job.endSec = args.at(2).toDouble();
    job.width = args.at(3).toInt();
    job.height = args.at(4).toInt();
    job.quality = args.at(5).toInt();
    job.interval = double(1.0f / args.at(6).toFloat());
    job.outputPath = args.at(7);
    job.saturation = 10;
    job.brightness = 4;
    job.overlay = textOverlay(job.width, job.height);
    Video2GifEncoder exporter;
    bool failed = false;
    QObject::connect(&exporter, &GifExporterBase::exportFailed, &exporter, [&](const QString &message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        failed = true;
    });
    exporter.setJobs({ job });
    exporter.run();
    return failed ? 1 : 0;
}

// The resident size of this process in MiB.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

// One export on a worker thread, as the editor runs it; the exporter is gone when it returns.
bool exportOnThread(const VideoExportInfo &job)
{
    auto *exporter = new Video2GifEncoder;
    bool failed = false;
    QObject::connect(exporter, &GifExporterBase::exportFailed, exporter, [&](const QString &) { failed = true; },
                     Qt::DirectConnection);
    exporter->setJobs({ job });
    QThread thread;
    exporter->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, exporter, &GifExporterBase::runInThread);
    QObject::connect(&thread, &QThread::finished, exporter, &QObject::deleteLater);
    thread.start();
    thread.wait();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !failed;
}

void report(const char *what, double stretch, const Measured &m, const QString &file)
{
    std::printf("%-34s %5.1f s stretch  %7.2f s wall  %8.1f MiB peak  %8.1f KiB file\n", what, stretch,
                m.seconds, m.peakKiB / 1024.0, QFileInfo(file).size() / 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tuneAllocatorForFrames();
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--export-once"))
        return exportOnce(arguments.mid(2));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        { "video", "Source video (default: a generated 640x360 24 fps clip).", "file" },
        { "start", "Start of the stretch in seconds.", "s", "2" },
        { "seconds", "Length of the stretch in seconds.", "s", "10" },
        { "width", "GIF width; the height follows the video's aspect.", "w", "480" },
        { "quality", "Quality 50..100.", "q", "90" },
        { "fps", "GIF frame rate.", "f", "24" },
        { "exports", "Exports in the session run in this process.", "n", "3" },
    });
    parser.process(app);

    QTemporaryDir temp;
    const double start = parser.value("start").toDouble();
    const double seconds = parser.value("seconds").toDouble();
    QString video = parser.value("video");
    if (video.isEmpty()) {
        video = temp.filePath("clip.mp4");
        const QString length = QString::number(start + 2 * seconds + 1);
        if (QProcess::execute("ffmpeg", { "-v", "error", "-y", "-f", "lavfi", "-i",
                                          "testsrc2=size=640x360:rate=24", "-t", length, "-c:v", "libx264",
                                          "-pix_fmt", "yuv420p", video }) != 0) {
            std::fprintf(stderr, "ffmpeg could not make the clip\n");
            return 1;
        }
    }
    const int width = parser.value("width").toInt();
    const int height = (width * 360 / 640) & ~1;
    const QString self = QCoreApplication::applicationFilePath();
    const QString quality = parser.value("quality"), fps = parser.value("fps");

    std::printf("%s, %dx%d, quality %s, %s fps\n", qPrintable(QFileInfo(video).fileName()), width, height,
                qPrintable(quality), qPrintable(fps));
    bool ok = true;
    Measured ours;
    for (double stretch : { seconds, 2 * seconds }) {
        const QString out = temp.filePath(QStringLiteral("ours-%1.gif").arg(stretch));
        const Measured m = runMeasured(self, { "--export-once", video, QString::number(start),
                                               QString::number(start + stretch), QString::number(width),
                                               QString::number(height), quality, fps, out });
        ok = ok && m.ok;
        report("Video to GIF export", stretch, m, out);
        if (stretch == seconds)
            ours = m;
    }
    const QString ffOut = temp.filePath("ffmpeg.gif");
    const Measured ff = runMeasured("ffmpeg", { "-v", "error", "-y", "-ss", QString::number(start), "-t",
                                                QString::number(seconds), "-i", video, "-filter_complex",
                                                QStringLiteral("fps=%1,scale=%2:%3,split[a][b];[a]palettegen=stats_mode=diff[p];"
                                                               "[b][p]paletteuse=dither=sierra2_4a:diff_mode=rectangle")
                                                    .arg(fps).arg(width).arg(height),
                                                ffOut });
    ok = ok && ff.ok;
    report("ffmpeg decode + palettegen/use", seconds, ff, ffOut);
    if (!ok) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    std::printf("export / ffmpeg wall time: %.2f\n", ours.seconds / ff.seconds);

    VideoExportInfo job;
    job.sourcePath = video;
    job.startSec = start;
    job.endSec = start + seconds;
    job.width = width;
    job.height = height;
    job.quality = quality.toInt();
    job.interval = double(1.0f / fps.toFloat());
    job.overlay = textOverlay(width, height);
    job.outputPath = temp.filePath(QStringLiteral("session.gif"));
    const double atStart = residentMiB();
    std::printf("session: %.1f MiB resident at start\n", atStart);
    const int exports = parser.value("exports").toInt();
    for (int i = 1; i <= exports; ++i) {
        ok = exportOnThread(job) && ok;
        const double held = residentMiB();
        releaseFreedMemory();
        std::printf("session: after export %d %8.1f MiB resident, %8.1f MiB once the freed heap is given back\n", i,
                    held, residentMiB());
    }
    std::printf("session: %+.1f MiB against the start\n", residentMiB() - atStart);
    return ok ? 0 : 1;
}
