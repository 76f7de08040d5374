/*
 * Builds test pictures with predictable pixels and reads back what a widget paints, so a viewer's
 * output can be checked by colour and position. Still images are drawn in memory, while animated
 * ones go through the external convert and gifsicle programs. A view position can also be mapped
 * back to the source pixel beneath it.
 */
#include "ViewerTestTools.h"

#include "viewers/GraphicsImageViewer.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

namespace ViewerTestTools {

QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    // Halves round down, so an odd size gives its extra pixel to the right and bottom: width 5
    // splits into 2 and 3.
    const int hw = width / 2;
    const int hh = height / 2;
    p.fillRect(0, 0, hw, hh, Qt::red);
    p.fillRect(hw, 0, width - hw, hh, Qt::green);
    p.fillRect(0, hh, hw, height - hh, Qt::blue);
    p.fillRect(hw, hh, width - hw, height - hh, Qt::white);
    return image;
}

QImage coordinates(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Each colour is unique up to 4096x4096, beyond which blue overflows; pixel (300, 520) becomes
    // red 44, green 8, blue 18.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return image;
}

static bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that cannot start or exceeds 30 seconds also counts as failure.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool makeGif(const QString &path, const QList<QColor> &colors, const QList<int> &delaysCs, int width, int height)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    QStringList args { QStringLiteral("--no-warnings"), QStringLiteral("--loopcount=forever") };
    for (int i = 0; i < colors.size(); ++i) {
        QImage frame(width, height, QImage::Format_RGB32);
        frame.fill(colors.at(i));
        const QString png = dir.filePath(QStringLiteral("f%1.png").arg(i));
        const QString gif = dir.filePath(QStringLiteral("f%1.gif").arg(i));
        if (!frame.save(png, "png") || !run(QStringLiteral("convert"), { png, gif }))
            return false;
        // gifsicle applies a delay to the frames after it, so the option precedes its file;
        // missing delays become 10 hundredths of a second.
        args << QStringLiteral("--delay=%1").arg(delaysCs.value(i, 10)) << gif;
    }
    args << QStringLiteral("-o") << path;
    return run(QStringLiteral("gifsicle"), args);
}

QColor shownAt(QWidget *widget, const QPoint &point)
{
    return widget->grab().toImage().pixelColor(point);
}

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QPointF imagePointAt(const GraphicsImageViewer &viewer, const QPointF &viewPoint)
{
    // The picture lies centred in the viewer's scene, scaled about its centre.
    const QPointF scenePoint = viewer.viewportTransform().inverted().map(viewPoint);
    const double scale = viewer.currentScale();
    const QSizeF size = QSizeF(viewer.sourceSize()) * scale;
    // With a 100x50 source at scale 2 centred on (200, 200), the corner is (100, 150), so scene
    // point (150, 200) gives (25, 25).
    const QPointF topLeft = viewer.sceneRect().center() - QPointF(size.width() / 2, size.height() / 2);
    return (scenePoint - topLeft) / scale;
}

} // namespace ViewerTestTools
