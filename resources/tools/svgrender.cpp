// Build-time helper: renders the product's SVG icons into the PNG files that are compiled into
// the program. One run renders every image of a manifest, so the build pays for one process only.
//
// usage: svgrender <manifest> <svg folder> <output folder>
// Manifest lines: tree|file name|svg file|width|height[|grey]   ('#' starts a comment line).
// "grey" renders the disabled look of an icon: the same drawing, desaturated and darkened, so that
// an enabled/disabled pair always matches.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// Disabled icons: grey levels compressed into a narrow mid-grey band (light glyphs end near
// #888, accent parts a little darker), alpha slightly reduced.
void makeDisabled(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 0)
                continue;
            // Un-premultiply to judge the colour, then premultiply the result again.
            const int r = qRed(p) * 255 / a, g = qGreen(p) * 255 / a, b = qBlue(p) * 255 / a;
            const int lum = (r * 11 + g * 16 + b * 5) / 32;
            const int grey = 60 + lum * 30 / 100;
            const int na = a * 85 / 100;
            line[x] = qRgba(grey * na / 255, grey * na / 255, grey * na / 255, na);
        }
    }
}

bool render(const QString &svgPath, const QString &outPath, int width, int height, bool grey)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgrender: cannot read %s\n", qPrintable(svgPath));
        return false;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    if (grey)
        makeDisabled(image);
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    // Some resources carry no suffix (the timeline handles), so the format is always named.
    QImageWriter writer(outPath, "png");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "svgrender: cannot write %s: %s\n", qPrintable(outPath),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: svgrender <manifest> <svg folder> <output folder>\n");
        return 2;
    }
    QFile manifest(QString::fromLocal8Bit(argv[1]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "svgrender: cannot open %s\n", argv[1]);
        return 1;
    }
    const QDir svgDir(QString::fromLocal8Bit(argv[2]));
    const QDir outDir(QString::fromLocal8Bit(argv[3]));
    QTextStream in(&manifest);
    int lineNo = 0, failures = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('|'));
        bool okW = false, okH = false;
        const int w = f.value(3).toInt(&okW), h = f.value(4).toInt(&okH);
        if (f.size() < 5 || !okW || !okH || w <= 0 || h <= 0) {
            std::fprintf(stderr, "svgrender: %s:%d: bad line\n", argv[1], lineNo);
            ++failures;
            continue;
        }
        const bool grey = f.value(5) == QLatin1String("grey");
        if (!render(svgDir.filePath(f[2]), outDir.filePath(f[0] + QLatin1Char('/') + f[1]), w, h, grey))
            ++failures;
    }
    return failures ? 1 : 0;
}
