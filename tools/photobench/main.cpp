// photobench: imports N pictures into the Photo to GIF frame strip (loader thread, progress
// dialog) and exports them as one GIF, reporting the time of each step, the longest stall of the
// GUI event loop during it, the memory in use after the import and the peak memory.
//
//   QT_QPA_PLATFORM=offscreen photobench [--count N] [--size WxH] [--width W] [--keep DIR]
//
// The pictures (JPEG) are generated before timing starts; the output is W pixels wide with the
// pictures' aspect.

#include "appliances/PhotoFrameStrip.h"
#include "imageformats/ImportPlugins.h"
#include "media/Photos2GIFEncoder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

// Kilobytes of the given /proc/self/status field (VmRSS, VmHWM).
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

QImage picture(int index, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor::fromHsv((index * 37) % 360, 180, 230));
    g.setColorAt(1, QColor::fromHsv((index * 37 + 120) % 360, 220, 90));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(size.height() / 4);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QString::number(index + 1));
    return image;
}

// Measures the longest gap between ticks of a 10 ms timer: how long the window would not react.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            if (clock.isValid())
                longest = qMax(longest, clock.restart());
            else
                clock.start();
        });
        timer.start(10);
    }
    qint64 longest = 0;

private:
    QTimer timer;
    QElapsedTimer clock;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ "count", "Number of pictures.", "N", "300" });
    parser.addOption({ "size", "Picture size.", "WxH", "1920x1080" });
    parser.addOption({ "width", "Output width.", "W", "480" });
    parser.addOption({ "keep", "Write the pictures and the GIF into this folder.", "DIR" });
    parser.process(app);

    const int count = parser.value("count").toInt();
    const QStringList wh = parser.value("size").split('x');
    const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
    const int outWidth = parser.value("width").toInt();
    if (count <= 0 || size.isEmpty() || outWidth <= 0) {
        std::fprintf(stderr, "bad arguments\n");
        return 2;
    }
    QTemporaryDir temporary;
    const QString dir = parser.isSet("keep") ? parser.value("keep") : temporary.path();
    QDir().mkpath(dir);

    std::printf("generating %d pictures of %dx%d ...\n", count, size.width(), size.height());
    std::fflush(stdout);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(dir).filePath(QStringLiteral("pic%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(path) && !picture(i, size).save(path, "jpg", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        files << path;
    }
    const long baseKb = statusKb("VmRSS");

    PhotoFrameStrip strip;
    QElapsedTimer clock;
    qint64 importMs = 0;
    qint64 importStall = 0;
    {
        StallMeter meter;
        clock.start();
        const QStringList skipped = strip.importFrames(files, nullptr);
        importMs = clock.elapsed();
        importStall = meter.longest;
        if (!skipped.isEmpty() || strip.count() != count) {
            std::fprintf(stderr, "import gave %d frames\n", strip.count());
            return 1;
        }
    }
    const long afterImportKb = statusKb("VmRSS");

    BaseExportInfo job;
    job.outputPath = QDir(dir).filePath(QStringLiteral("photobench.gif"));
    job.width = outWidth;
    job.height = qMax(1, qRound(double(outWidth) * size.height() / size.width()));
    auto *encoder = new Photos2GIFEncoder;
    encoder->setJob(strip.frames(), job);
    QStringList failures;
    QObject::connect(encoder, &GifExporterBase::exportFailed, [&failures](const QString &m) { failures << m; });
    QThread thread;
    encoder->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, encoder, &Photos2GIFEncoder::runInThread);
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    qint64 exportMs = 0;
    qint64 exportStall = 0;
    {
        StallMeter meter;
        clock.start();
        thread.start();
        loop.exec();
        exportMs = clock.elapsed();
        exportStall = meter.longest;
    }
    delete encoder;
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(failures.join('\n')));
        return 1;
    }

    std::printf("pictures            %d x %dx%d JPEG\n", count, size.width(), size.height());
    std::printf("import              %lld ms (%.1f ms per picture), longest event-loop stall %lld ms\n",
                importMs, double(importMs) / count, importStall);
    std::printf("export %dx%d      %lld ms (%.1f ms per picture), longest event-loop stall %lld ms\n",
                job.width, job.height, exportMs, double(exportMs) / count, exportStall);
    std::printf("output              %lld bytes\n", QFileInfo(job.outputPath).size());
    std::printf("memory              %ld MB before import, %ld MB after import (%.1f KB per frame), peak %ld MB\n",
                baseKb / 1024, afterImportKb / 1024, double(afterImportKb - baseKb) / count,
                statusKb("VmHWM") / 1024);
    return 0;
}
