// gifbench: encodes a sequence of frames through the export path (GIFEncoder) and reports
// frames per second, output size and the fidelity of the decoded GIF against the input.
//
//   gifbench [--video FILE | --generate N] [--size WxH] [--fps F] [--quality Q]
//            [--out FILE] [--max-frames N] [--ffmpeg] [--reference-cli PROGRAM]
//
// With --ffmpeg the same frames are also encoded by ffmpeg's palettegen/paletteuse filters
// for comparison; with --reference-cli by a command-line GIF encoder that takes
// "--quality Q --fps F --width W --height H -o OUT frame0000.png ..." (the PNG writing is not
// timed).

#include "media/AnimationEncoder.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

// A scene with the usual difficulties: smooth gradients, a static area, fine texture, noise
// and moving objects.
QImage generatedFrame(int index, int width, int height, std::mt19937 &rng)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = index / 25.0;
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor::fromHsvF(std::fmod(0.55 + 0.02 * std::sin(t), 1.0), 0.6, 0.9));
    sky.setColorAt(1, QColor::fromHsvF(0.08, 0.7, 0.35));
    p.fillRect(image.rect(), sky);
    // Static textured band at the bottom.
    for (int x = 0; x < width; x += 8)
        p.fillRect(x, height * 3 / 4, 8, height / 4,
                   QColor::fromHsv((x * 7) % 360, 90, 120 + (x * 13) % 100));
    for (int k = 0; k < 5; ++k) {
        const double a = t * (0.7 + 0.3 * k) + k;
        const QPointF c(width * (0.5 + 0.35 * std::cos(a)), height * (0.45 + 0.25 * std::sin(a * 1.3)));
        QRadialGradient g(c, height * 0.12);
        g.setColorAt(0, QColor::fromHsv((60 * k) % 360, 200, 255));
        g.setColorAt(1, QColor::fromHsv((60 * k + 30) % 360, 255, 90));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, height * 0.12, height * 0.12);
    }
    p.end();
    // Sensor noise in the upper half.
    std::normal_distribution<float> noise(0.f, 2.5f);
    for (int y = 0; y < height / 2; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < width * 3; ++x)
            row[x] = uchar(std::clamp(int(std::lround(row[x] + noise(rng))), 0, 255));
    }
    return image;
}

struct Metrics
{
    double ssim = 0;
    double psnr = 0;
    int decodedFrames = 0;
};

double ssimChannel(const cv::Mat &a, const cv::Mat &b)
{
    const double c1 = 6.5025, c2 = 58.5225;
    cv::Mat x, y;
    a.convertTo(x, CV_32F);
    b.convertTo(y, CV_32F);
    cv::Mat mx, my, xx, yy, xy;
    cv::GaussianBlur(x, mx, cv::Size(11, 11), 1.5);
    cv::GaussianBlur(y, my, cv::Size(11, 11), 1.5);
    cv::GaussianBlur(x.mul(x), xx, cv::Size(11, 11), 1.5);
    cv::GaussianBlur(y.mul(y), yy, cv::Size(11, 11), 1.5);
    cv::GaussianBlur(x.mul(y), xy, cv::Size(11, 11), 1.5);
    cv::Mat mxx = mx.mul(mx), myy = my.mul(my), mxy = mx.mul(my);
    cv::Mat sx = xx - mxx, sy = yy - myy, sxy = xy - mxy;
    cv::Mat num = (2 * mxy + c1).mul(2 * sxy + c2);
    cv::Mat den = (mxx + myy + c1).mul(sx + sy + c2);
    cv::Mat map;
    cv::divide(num, den, map);
    return cv::mean(map)[0];
}

// Decodes `gif` and compares the frame on screen at each input frame's time with that frame.
Metrics compare(const QString &gif, const std::vector<QImage> &inputs, double fps)
{
    Metrics m;
    QImageReader reader(gif, "gif");
    std::vector<QImage> shown;
    std::vector<double> starts;
    double clock = 0;
    while (reader.canRead()) {
        QImage f = reader.read();
        if (f.isNull())
            break;
        shown.push_back(f.convertToFormat(QImage::Format_RGB888));
        starts.push_back(clock);
        clock += reader.nextImageDelay() / 1000.0;
    }
    m.decodedFrames = int(shown.size());
    if (shown.empty())
        return m;
    double ssimSum = 0, mseSum = 0;
    size_t j = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const double t = i / fps + 1e-6;
        while (j + 1 < starts.size() && starts[j + 1] <= t)
            ++j;
        const QImage &a = inputs[i];
        const QImage &b = shown[j];
        if (a.size() != b.size())
            return m;
        cv::Mat ma(a.height(), a.width(), CV_8UC3, const_cast<uchar *>(a.constBits()), a.bytesPerLine());
        cv::Mat mb(b.height(), b.width(), CV_8UC3, const_cast<uchar *>(b.constBits()), b.bytesPerLine());
        std::vector<cv::Mat> ca, cb;
        cv::split(ma, ca);
        cv::split(mb, cb);
        double s = 0;
        for (int c = 0; c < 3; ++c)
            s += ssimChannel(ca[c], cb[c]);
        ssimSum += s / 3;
        cv::Mat diff;
        cv::absdiff(ma, mb, diff);
        diff.convertTo(diff, CV_32F);
        const cv::Scalar mse = cv::mean(diff.mul(diff));
        mseSum += (mse[0] + mse[1] + mse[2]) / 3;
    }
    m.ssim = ssimSum / inputs.size();
    const double mse = mseSum / inputs.size();
    m.psnr = mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
    return m;
}

void report(const char *name, int frames, double seconds, qint64 bytes, const Metrics &m)
{
    std::printf("%-22s frames %5d  %8.1f fps  %10lld bytes  SSIM %.4f  PSNR %.2f dB  (%d GIF frames)\n",
                name, frames, frames / seconds, static_cast<long long>(bytes), m.ssim, m.psnr,
                m.decodedFrames);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Benchmark of the GIF export path");
    parser.addHelpOption();
    parser.addOptions({
        {"video", "Decode frames from this video.", "file"},
        {"generate", "Generate this many frames.", "n", "100"},
        {"size", "Output size (generated frames, or the video scaled).", "WxH"},
        {"fps", "Frame rate of generated frames.", "f", "25"},
        {"quality", "Encoder quality 1..100.", "q", "90"},
        {"max-frames", "Read at most this many video frames.", "n", "300"},
        {"out", "Keep the GIF at this path.", "file"},
        {"ffmpeg", "Also encode with ffmpeg's palettegen/paletteuse."},
        {"reference-cli", "Also encode with this command-line encoder.", "program"},
    });
    parser.process(app);

    const int quality = parser.value("quality").toInt();
    double fps = parser.value("fps").toDouble();
    std::vector<QImage> frames;
    int width = 0, height = 0;
    if (parser.isSet("size")) {
        const QStringList wh = parser.value("size").split('x');
        if (wh.size() == 2) {
            width = wh[0].toInt();
            height = wh[1].toInt();
        }
    }

    if (parser.isSet("video")) {
        cv::VideoCapture capture(parser.value("video").toStdString(), cv::CAP_FFMPEG);
        if (!capture.isOpened()) {
            std::fprintf(stderr, "cannot open the video\n");
            return 1;
        }
        fps = capture.get(cv::CAP_PROP_FPS) > 0 ? capture.get(cv::CAP_PROP_FPS) : fps;
        const int maxFrames = parser.value("max-frames").toInt();
        cv::Mat bgr, rgb;
        while (int(frames.size()) < maxFrames && capture.read(bgr)) {
            if (width > 0 && height > 0)
                cv::resize(bgr, bgr, cv::Size(width, height), 0, 0, cv::INTER_AREA);
            cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
            frames.push_back(QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy());
        }
    } else {
        if (width <= 0 || height <= 0) {
            width = 640;
            height = 360;
        }
        std::mt19937 rng(7);
        const int n = parser.value("generate").toInt();
        for (int i = 0; i < n; ++i)
            frames.push_back(generatedFrame(i, width, height, rng));
    }
    if (frames.empty()) {
        std::fprintf(stderr, "no frames\n");
        return 1;
    }
    width = frames.front().width();
    height = frames.front().height();
    std::printf("%d frames of %dx%d at %.2f fps, quality %d, %d threads\n", int(frames.size()),
                width, height, fps, quality, QThread::idealThreadCount());

    QTemporaryDir temp;
    const QString ours = parser.isSet("out") ? parser.value("out") : temp.filePath("ours.gif");

    // The export path: the encoder composes each frame on an opaque background and hands it on.
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<AnimationEncoder> encoder(createEncoder(0));
    if (encoder->open(width, height, quality, 0, ours) != 0) {
        std::fprintf(stderr, "cannot open the output\n");
        return 1;
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        // A refused frame would leave a shorter file and a flattering frame rate.
        if (encoder->addFrame(unsigned(i), frames[i], QColor(Qt::black), i / fps) != 1) {
            std::fprintf(stderr, "frame %zu was refused\n", i);
            return 1;
        }
    }
    const int finished = encoder->finish();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (finished != 0) {
        std::fprintf(stderr, "encoding failed: %d\n", finished);
        return 1;
    }
    report("GIFEncoder", int(frames.size()), seconds, QFileInfo(ours).size(),
           compare(ours, frames, fps));

    if (parser.isSet("ffmpeg")) {
        const QString raw = temp.filePath("frames.rgb");
        QFile f(raw);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (const QImage &img : frames)
            for (int y = 0; y < img.height(); ++y)
                f.write(reinterpret_cast<const char *>(img.constScanLine(y)), img.width() * 3);
        f.close();
        const QString out = temp.filePath("ffmpeg.gif");
        const QStringList args = {
            "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
            QString("%1x%2").arg(width).arg(height), "-r", QString::number(fps), "-i", raw,
            "-filter_complex",
            "split[a][b];[a]palettegen=stats_mode=diff[p];[b][p]paletteuse=dither=sierra2_4a:diff_mode=rectangle",
            out};
        timer.restart();
        const int rc = QProcess::execute("ffmpeg", args);
        const double ffSeconds = timer.nsecsElapsed() / 1e9;
        if (rc != 0) {
            std::fprintf(stderr, "ffmpeg failed\n");
            return 1;
        }
        report("ffmpeg palette", int(frames.size()), ffSeconds, QFileInfo(out).size(),
               compare(out, frames, fps));
    }
    if (parser.isSet("reference-cli")) {
        QStringList args = {"--quality", QString::number(quality), "--fps", QString::number(fps),
                            "--width", QString::number(width), "--height", QString::number(height),
                            "-o", temp.filePath("reference.gif")};
        for (size_t i = 0; i < frames.size(); ++i) {
            const QString png = temp.filePath(QString("frame%1.png").arg(i, 4, 10, QChar('0')));
            if (!frames[i].save(png))
                return 1;
            args << png;
        }
        timer.restart();
        const int rc = QProcess::execute(parser.value("reference-cli"), args);
        const double refSeconds = timer.nsecsElapsed() / 1e9;
        if (rc != 0) {
            std::fprintf(stderr, "the reference encoder failed\n");
            return 1;
        }
        report("reference cli", int(frames.size()), refSeconds,
               QFileInfo(temp.filePath("reference.gif")).size(),
               compare(temp.filePath("reference.gif"), frames, fps));
    }
    return 0;
}
