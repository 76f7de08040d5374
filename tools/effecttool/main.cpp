// effecttool: applies an image effect to a picture file and writes the result.
//
//   effecttool ID INPUT OUTPUT [PARAM]          effect 0..13 (PARAM for 6 and 8)
//   effecttool enhance INPUT OUTPUT T1 T2 HAZE  the image enhancer with its three levels
//
// Pictures are read and written through Qt's image readers (PNG, JPEG, BMP, ...).

#include "effects/ImageEffect.h"
#include "effects/ImageEnhancer.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>

#include <opencv2/core.hpp>

#include <cstdio>

namespace {

// Exit code 2 marks a wrong command line; failures in reading, processing or writing return 1.
int usage()
{
    std::fprintf(stderr, "usage: effecttool ID INPUT OUTPUT [PARAM]\n"
                         "       effecttool enhance INPUT OUTPUT TONE1 TONE2 DEHAZE\n");
    return 2;
}

// On failure value is overwritten with 0, so callers must go by the result and not by an earlier
// default.
bool toInt(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to exist before arguments() is asked for; mid(1) then drops the program name.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return usage();
    const bool enhance = args[0] == "enhance";
    int id = 0, param = 0, levels[3] = {0, 0, 0};
    if (enhance) {
        // Six arguments exactly: the word enhance, two paths and three levels. The || chain stops
        // at the first level that is not a number.
        if (args.size() != 6 || !toInt(args[3], levels[0]) || !toInt(args[4], levels[1])
            || !toInt(args[5], levels[2]))
            return usage();
    } else if (!toInt(args[0], id) || id < 0 || (args.size() > 3 && !toInt(args[3], param))
               || args.size() > 4) {
        return usage();
    }

    const QImage input(args[1]);
    if (input.isNull()) {
        std::fprintf(stderr, "effecttool: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // Blue, green, red in three bytes is the channel order OpenCV uses. QImage pads rows to a
    // multiple of four bytes, so a width of 5 takes 16 bytes and not 15; the row size therefore
    // goes along with each pointer.
    const QImage src = input.convertToFormat(QImage::Format_BGR888);
    // A new QImage holds undefined pixels, so it is filled before the effect writes to it.
    QImage dst(src.size(), QImage::Format_BGR888);
    dst.fill(Qt::black);
    try {
        if (enhance) {
            ImageEnhancer enhancer;
            // The enhancer gets the source twice: first with setImage() and the levels, then again
            // as the input of process().
            enhancer.setImage(src.constBits(), src.width(), src.height(), int(src.bytesPerLine()));
            enhancer.setLevels(EnhanceLevels{levels[0], levels[1], levels[2]});
            enhancer.process(src.constBits(), src.width(), src.height(), int(src.bytesPerLine()),
                             dst.bits(), dst.width(), dst.height(), int(dst.bytesPerLine()));
        } else {
            const ImageEffect effect{uint32_t(id), param};
            applyImageEffect(&effect, src.constBits(), src.width(), src.height(),
                             int(src.bytesPerLine()), dst.bits(), dst.width(), dst.height(),
                             int(dst.bytesPerLine()));
        }
    } catch (const cv::Exception &e) {
        // OpenCV reports errors by throwing; caught here, they become a message and exit code 1,
        // and no output file is written.
        std::fprintf(stderr, "effecttool: %s\n", e.what());
        return 1;
    }
    // No format is given, so Qt picks it from the suffix of OUTPUT; an unknown suffix ends up in
    // this branch.
    if (!dst.save(args[2])) {
        std::fprintf(stderr, "effecttool: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
