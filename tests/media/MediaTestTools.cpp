/*
 * Builds small GIF and video fixtures by running external tools, and decodes GIFs back into frames
 * for comparison. Both makers pass their command lines to one blocking process helper and report
 * success as a bool. GIF frames start as solid-colour images in a temporary directory, then
 * gifsicle joins them; video comes straight from ffmpeg's generated test pattern.
 */
#include "MediaTestTools.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace MediaTestTools {

// A failed start or a timeout returns false and leaves output untouched. A non-zero exit also
// returns false, but by then output holds the tool's merged stdout and stderr.
bool run(const QString &program, const QStringList &arguments, QByteArray *output, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs))
        return false;
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QList<QColor> rainbow(int n, int hueRange)
{
    QList<QColor> colors;
    // Dividing by n keeps hues below hueRange: n = 4 with 360 gives 0, 90, 180, 270, so red is not
    // repeated at the end.
    for (int i = 0; i < n; ++i)
        colors << QColor::fromHsv(i * hueRange / n, 255, 255);
    return colors;
}

QImage solidImage(const QSize &size, const QColor &color, QImage::Format format)
{
    QImage image(size, format);
    image.fill(color);
    return image;
}

bool makeGif(const QString &path, const QList<QColor> &colors, const QList<int> &delaysCs,
             const QSize &size, int loopCount)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    QStringList args { QStringLiteral("--no-warnings") };
    // Zero loops forever; a negative count adds no loop option.
    if (loopCount >= 0)
        args << (loopCount == 0 ? QStringLiteral("--loopcount=forever") : QStringLiteral("--loopcount=%1").arg(loopCount));
    for (int i = 0; i < colors.size(); ++i) {
        const QString frame = dir.filePath(QStringLiteral("f%1.gif").arg(i));
        if (!solidImage(size, colors.at(i)).save(frame, "gif")) {
            // Qt may lack a GIF writer: let ImageMagick make the frame.
            const QString png = dir.filePath(QStringLiteral("f%1.png").arg(i));
            if (!solidImage(size, colors.at(i)).save(png, "png")
                || !run(QStringLiteral("convert"), { png, frame }))
                return false;
        }
        // The delay must precede its frame. Missing entries fall back to 10 centiseconds.
        args << QStringLiteral("--delay=%1").arg(delaysCs.value(i, 10)) << frame;
    }
    args << QStringLiteral("-o") << path;
    return run(QStringLiteral("gifsicle"), args);
}

bool makeVideo(const QString &path, int frames, int fps, const QSize &size, const QStringList &extraOutputArgs)
{
    QStringList args { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                       QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("testsrc=size=%1x%2:rate=%3").arg(size.width()).arg(size.height()).arg(fps),
                       QStringLiteral("-frames:v"), QString::number(frames),
                       QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") };
    // Extra options go before the path because ffmpeg applies options to the next file named.
    args << extraOutputArgs << path;
    return run(QStringLiteral("ffmpeg"), args);
}

QList<QImage> readFrames(const QString &path)
{
    QList<QImage> frames;
    QImageReader reader(path);
    reader.setFormat("gif");
    QImage image;
    // Reading stops at the end or at a decode error, so an unreadable file gives an empty list.
    while (reader.read(&image))
        frames << image.convertToFormat(QImage::Format_ARGB32);
    return frames;
}

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace MediaTestTools
