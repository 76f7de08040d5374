/*
 * Decodes a GIF record by record and hands out the picture a viewer would see after each image,
 * then cross-checks the image count with a second program. One canvas lasts the whole read: an
 * image is drawn over it, shown to the visitor, and then disposed of before the next one. Delay,
 * transparency and disposal come from the control extension that precedes an image. The first
 * failure ends the read, though the visitor has by then seen the earlier images.
 */
#include "GifReadout.h"

#include <QProcess>
#include <QRegularExpression>

#include <gif_lib.h>

#include <vector>

bool GifReadout::read(const QString &path, const Visitor &visit)
{
    trouble.clear();
    count = 0;
    int error = 0;
    GifFileType *gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (!gif) {
        trouble = QStringLiteral("cannot open: %1").arg(GifErrorString(error));
        return false;
    }
    // Closes the file on every way out of the function, including the early returns through
    // fail().
    struct Closer {
        GifFileType *gif;
        ~Closer() { int e = 0; DGifCloseFile(gif, &e); }
    } closer{gif};
    size = QSize(gif->SWidth, gif->SHeight);
    QImage screen(size, QImage::Format_ARGB32);
    screen.fill(Qt::transparent);
    GraphicsControlBlock gcb{};
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    // The number reported is how many images were completed, so trouble in the very first one
    // reads "image 0".
    auto fail = [this](const QString &why) {
        trouble = QStringLiteral("image %1: %2").arg(count).arg(why);
        return false;
    };
    std::vector<GifPixelType> line;
    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(gif, &record) == GIF_ERROR)
            return fail(GifErrorString(gif->Error));
        if (record == TERMINATE_RECORD_TYPE)
            break;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType *block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
                return fail(GifErrorString(gif->Error));
            // A block starts with its length byte, and a graphics control block holds 4 bytes
            // after it. The loop below drains the remaining sub-blocks, so that the next record is
            // read from its proper start.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4)
                DGifExtensionToGCB(4, block + 1, &gcb);
            while (block) {
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                    return fail(GifErrorString(gif->Error));
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR)
            return fail(GifErrorString(gif->Error));
        const GifImageDesc &d = gif->Image;
        const ColorMapObject *map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!map || map->ColorCount > 256 || map->BitsPerPixel > 8)
            return fail(QStringLiteral("bad colour table"));
        // Keeps the row writes below inside the canvas: on a screen 480 wide, Left 400 with Width
        // 80 passes and Width 81 is refused.
        if (d.Left < 0 || d.Top < 0 || d.Width <= 0 || d.Height <= 0
            || d.Left + d.Width > size.width() || d.Top + d.Height > size.height())
            return fail(QStringLiteral("outside the screen"));
        if (gcb.TransparentColor != NO_TRANSPARENT_COLOR && gcb.TransparentColor >= map->ColorCount)
            return fail(QStringLiteral("transparent index past the table"));
        if (d.Interlace)
            return fail(QStringLiteral("interlaced"));  // never written by either encoder
        // The copy must be taken before drawing, and only this disposal mode pays for it.
        const QImage before = gcb.DisposalMode == DISPOSE_PREVIOUS ? screen.copy() : QImage();
        line.resize(size_t(d.Width));
        for (int y = 0; y < d.Height; ++y) {
            if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR)
                return fail(GifErrorString(gif->Error));
            auto *row = reinterpret_cast<QRgb *>(screen.scanLine(d.Top + y)) + d.Left;
            for (int x = 0; x < d.Width; ++x) {
                const int index = line[size_t(x)];
                if (index >= map->ColorCount)
                    return fail(QStringLiteral("index past the table"));
                // A transparent pixel leaves what earlier images put there. NO_TRANSPARENT_COLOR
                // is negative, so without transparency no index matches it.
                if (index != gcb.TransparentColor) {
                    const GifColorType &c = map->Colors[index];
                    row[x] = qRgb(c.Red, c.Green, c.Blue);
                }
            }
        }
        ++count;
        // Comes before disposal, which would otherwise erase the image before it is seen.
        visit(screen, gcb.DelayTime);
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = 0; y < d.Height; ++y)
                std::fill_n(reinterpret_cast<QRgb *>(screen.scanLine(d.Top + y)) + d.Left, d.Width, 0u);
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            screen = before;
        }
        // A control block governs one image only. The index is set again because a zeroed block
        // would make colour 0 transparent.
        gcb = GraphicsControlBlock{};
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    }
    if (count == 0)
        return fail(QStringLiteral("no image"));
    return true;
}

QString GifReadout::gifsicleDisagrees(const QString &path, int images)
{
    QProcess p;
    p.start("gifsicle", {"--info", path});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("gifsicle failed or is missing");
    // Warnings count as disagreement even when the exit code is 0.
    const QString errors = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (!errors.isEmpty())
        return errors;
    const QRegularExpressionMatch m =
        QRegularExpression(R"((\d+) images?)").match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch() || m.captured(1).toInt() != images)
        return QStringLiteral("gifsicle reads %1 images, giflib %2").arg(m.captured(1)).arg(images);
    return {};
}
