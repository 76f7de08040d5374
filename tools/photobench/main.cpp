// photobench: imports N pictures into the Photo to GIF frame strip (loader thread, progress
// dialog), previews them as the editor's sequence player does (each shown on a photo canvas in a
// view) and exports them as one GIF, reporting the time of each step, the longest stall of the
// GUI event loop during it, how long the preview kept each picture on screen, the share of the
// export spent reducing the pictures, the memory in use after the import and the peak memory.
//
//   QT_QPA_PLATFORM=offscreen photobench [--count N] [--size WxH] [--width W] [--keep DIR]
//                                        [--duration MS] [--preview MS]
//
// The pictures (JPEG) are generated before timing starts; the output is W pixels wide with the
// pictures' aspect. Large photos: --count 20 --size 4032x3024.

#include "appliances/PhotoFrameStrip.h"
#include "canvas/CPixmap.h"
#include "canvas/CanvasSizeInfo.h"
#include "canvas/PhotoCanvas.h"
#include "imageformats/ImportPlugins.h"
#include "media/ImageScaling.h"
#include "media/Photos2GIFEncoder.h"
#include "media/TimelineController.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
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
    parser.addOption({ "duration", "Duration of each picture in the preview.", "MS", "300" });
    parser.addOption({ "preview", "How long the preview plays (0: two rounds, at most 15 s).", "MS", "0" });
    parser.process(app);

    const int count = parser.value("count").toInt();
    const QStringList wh = parser.value("size").split('x');
    const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
    const int outWidth = parser.value("width").toInt();
    const int durationMs = parser.value("duration").toInt();
    int previewMs = parser.value("preview").toInt();
    if (count <= 0 || size.isEmpty() || outWidth <= 0 || durationMs < 100 || previewMs < 0) {
        std::fprintf(stderr, "bad arguments\n");
        return 2;
    }
    if (previewMs == 0)
        previewMs = int(qMin<qint64>(15000, 2LL * count * durationMs));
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

    // The preview, as the editor runs it: every shown image becomes the canvas's picture.
    qint64 previewStall = 0;
    int shownCount = 0;
    qint64 firstRoundLate = 0;   // longest extra time a picture stayed up in the first round
    qint64 laterRoundsOff = 0;   // largest deviation from the duration after it
    {
        for (const QSharedPointer<IQAnimFrame> &frame : strip.frames())
            frame->duration = durationMs / 1000.0;
        PhotoCanvas canvas(96, 96, nullptr);
        canvas.sizeInfo()->setSize(QSizeF(job.width, job.height));
        canvas.sizeInfo()->setMode(1);
        canvas.emitSceneSizeChanged();
        canvas.setBackgroundPictureWithEffects(files.first(), picture(0, QSize(job.width, job.height)),
                                               CPixmap::defaultEffects());
        QGraphicsView view(&canvas);
        view.resize(1000, 700);
        view.show();
        TimelineController timeline(strip.frames());
        timeline.setPreviewSize(QSize(job.width, job.height));
        QList<qint64> shownAt;
        QObject::connect(&timeline, &TimelineController::frameChanged, &canvas,
                         [&](int, const QString &, const QImage &image) {
                             canvas.setBackgroundImage(image, false);
                             shownAt << clock.elapsed();
                         });
        StallMeter meter;
        QEventLoop playing;
        QTimer::singleShot(previewMs, &playing, &QEventLoop::quit);
        clock.start();
        timeline.play();
        playing.exec();
        timeline.pause();
        previewStall = meter.longest;
        shownCount = int(shownAt.size());
        for (int i = 0; i + 1 < shownAt.size(); ++i) {
            const qint64 off = shownAt.at(i + 1) - shownAt.at(i) - durationMs;
            if (i < count)
                firstRoundLate = qMax(firstRoundLate, off);
            else
                laterRoundsOff = qMax(laterRoundsOff, qAbs(off));
        }
    }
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

    // The reduction the composition makes of every picture, on its own.
    const QImage sample = picture(0, size);
    const QSize fitted = fittedSize(size, QSize(job.width, job.height));
    QElapsedTimer scaling;
    scaling.start();
    constexpr int kRuns = 5;
    for (int i = 0; i < kRuns; ++i)
        resampled(sample, fitted);
    const double scalingMs = double(scaling.nsecsElapsed()) / 1e6 / kRuns;

    std::printf("pictures            %d x %dx%d JPEG\n", count, size.width(), size.height());
    std::printf("import              %lld ms (%.1f ms per picture), longest event-loop stall %lld ms\n",
                importMs, double(importMs) / count, importStall);
    std::printf("export %dx%d      %lld ms (%.1f ms per picture), longest event-loop stall %lld ms\n",
                job.width, job.height, exportMs, double(exportMs) / count, exportStall);
    std::printf("frame reduction     %.1f ms per picture to %dx%d (%.0f %% of the export time per picture)\n",
                scalingMs, fitted.width(), fitted.height(), 100.0 * scalingMs * count / qMax<qint64>(1, exportMs));
    std::printf("preview             %d pictures of %d ms shown in %d ms, longest event-loop stall %lld ms\n",
                shownCount, durationMs, previewMs, previewStall);
    std::printf("                    first round up to %lld ms late, later rounds within %lld ms\n",
                firstRoundLate, laterRoundsOff);
    std::printf("output              %lld bytes\n", QFileInfo(job.outputPath).size());
    std::printf("memory              %ld MB before import, %ld MB after import (%.1f KB per frame), peak %ld MB\n",
                baseKb / 1024, afterImportKb / 1024, double(afterImportKb - baseKb) / count,
                statusKb("VmHWM") / 1024);
    return 0;
}
