/*
 * Sorts files into kinds, tells animated images from still ones, runs the modal file dialogs and
 * finds free file names. One constant set of suffix lists feeds both the kind tests and the
 * patterns of the open dialog, so a suffix added there reaches both. The supported-image functions
 * ask Qt's installed image readers instead, so their answer can differ from the lists. The open
 * and save functions set up a dialog and hand it to one shared runner, whose result code tells the
 * caller whether the output argument was touched.
 */
#include "media/MediaTypes.h"

#include "imageformats/apng/ApngLayout.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QObject>

namespace {

// Entries carry no dot: hasSuffixIn compares them with a bare suffix, and appendPatterns puts "*."
// in front. Their order here is the order of the patterns in a dialog filter.
struct SuffixLists
{
    QList<QByteArray> common { "jpg", "jpeg", "bmp", "png", "tif", "tiff", "webp", "gif" };
    QList<QByteArray> heif { "heic", "heif", "heics", "heifs" };
    QList<QByteArray> raw { "arw", "sr2", "srf", "nef", "nrw", "dng", "orf", "raf",
                            "mrw", "pef", "crw", "cr2", "cr3", "raw", "rw2" };
    QList<QByteArray> video { "webm", "mp4", "mpeg", "mpg", "mkv", "wmv", "avi", "mov", "flv" };
    QList<QByteArray> other;
};

// A function-local static is initialised exactly once, also when worker threads race for it.
const SuffixLists &suffixLists()
{
    static const SuffixLists lists;
    return lists;
}

bool hasSuffixIn(const QString &path, const QList<QByteArray> &list)
{
    // Only the part after the last dot counts, so "clip.mp4.gif" is tested as "gif". The file is
    // not opened and need not exist.
    const QString suffix = QFileInfo(path).suffix();
    for (const QByteArray &entry : list) {
        if (suffix.compare(QString::fromUtf8(entry), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Puts a space before each pattern, so lists can be appended one after another: "(" becomes "(
// *.webm *.mp4" and so on.
void appendPatterns(QString &filter, const QList<QByteArray> &list)
{
    for (const QByteArray &suffix : list)
        filter += QLatin1Char(' ') + QStringLiteral("%1.%2").arg(QStringLiteral("*"), QString::fromUtf8(suffix));
}

// Runs a prepared dialog modally. On acceptance the selection replaces *files, or its first
// path replaces *file; a cancelled dialog changes neither.
int runDialog(QFileDialog &dialog, const QString &dir, QFileDialog::AcceptMode mode, const QString &filter,
              QStringList *files, QString *file)
{
    // An empty dir leaves the dialog at its own starting directory.
    if (!dir.isEmpty())
        dialog.setDirectory(dir);
    dialog.setAcceptMode(mode);
    if (!filter.isEmpty())
        dialog.selectNameFilter(filter);
    const int result = dialog.exec();
    if (result != QDialog::Accepted)
        return result;
    const QStringList selected = dialog.selectedFiles();
    if (files)
        *files = selected;
    if (file && !selected.isEmpty())
        *file = selected.constFirst();
    return result;
}

bool isAnimatedPng(const QString &path)
{
    // Without an image plugin that handles "apng" the file counts as a still image, whatever it
    // contains.
    if (!QImageReader::supportedImageFormats().contains("apng"))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The animation control chunk may follow a palette or other chunks: walk them up to the image data.
    return ApngLayout::announcesAnimation(&file);
}

// Reads just the start of the container: 12 bytes of RIFF header, the 4-byte name of the first
// chunk, its 4-byte size, then the flags byte at offset 20. A file too short for this is reported
// as not animated.
bool isAnimatedWebp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    char chunk[4];
    quint8 flags = 0;
    if (in.skipRawData(12) != 12 || in.readRawData(chunk, 4) != 4)
        return false;
    // Only the extended format has the flags byte; a plain lossy or lossless WebP starts with
    // another chunk and holds a single picture.
    if (QByteArray(chunk, 4) != "VP8X")
        return false;
    if (in.skipRawData(4) != 4)
        return false;
    in >> flags;
    if (in.status() != QDataStream::Ok)
        return false;
    // Bit 0x02 marks animation. Flags of 0x12 (alpha and animation) give true, 0x10 (alpha alone)
    // gives false.
    return (flags & 0x02) != 0;
}

} // namespace

QList<QByteArray> commonImageSuffixes() { return suffixLists().common; }
QList<QByteArray> heifSuffixes() { return suffixLists().heif; }
QList<QByteArray> rawSuffixes() { return suffixLists().raw; }
QList<QByteArray> videoSuffixes() { return suffixLists().video; }
QList<QByteArray> otherSuffixes() { return suffixLists().other; }

bool isCommonImageFile(const QString &path) { return hasSuffixIn(path, suffixLists().common); }
bool isHeifFile(const QString &path) { return hasSuffixIn(path, suffixLists().heif); }
bool isRawFile(const QString &path) { return hasSuffixIn(path, suffixLists().raw); }
bool isVideoFile(const QString &path) { return hasSuffixIn(path, suffixLists().video); }
bool isOtherFile(const QString &path) { return hasSuffixIn(path, suffixLists().other); }

// The flags are bits that can be combined; one matching group is enough.
bool matchesFileTypes(const QString &path, int flags)
{
    if ((flags & ImageFiles) && (isCommonImageFile(path) || isHeifFile(path) || isRawFile(path)))
        return true;
    if ((flags & VideoFiles) && isVideoFile(path))
        return true;
    if (flags & OtherFiles)
        return isOtherFile(path);
    return false;
}

// Gives the bare bracketed list, with a space after the opening bracket; flags that select nothing
// give "()".
QString fileTypeNameFilter(int flags)
{
    const SuffixLists &lists = suffixLists();
    QString filter = QStringLiteral("(");
    if (flags & ImageFiles) {
        appendPatterns(filter, lists.common);
        appendPatterns(filter, lists.heif);
        appendPatterns(filter, lists.raw);
    }
    if (flags & VideoFiles)
        appendPatterns(filter, lists.video);
    if (flags & OtherFiles)
        appendPatterns(filter, lists.other);
    filter += QLatin1Char(')');
    return filter;
}

QString fileDialogNameFilter(int flags)
{
    QStringList names;
    if (flags & ImageFiles)
        names << QObject::tr("Pictures");
    if (flags & VideoFiles)
        names << QObject::tr("Videos");
    // Strips the brackets and the leading space, so that "( *.webm *.mp4)" becomes "*.webm *.mp4".
    // Both brackets are present even for an empty list, so chopping one character is valid.
    const QString patterns = fileTypeNameFilter(flags).mid(1).chopped(1).trimmed();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

// Sets format only when it returns true; otherwise the caller's string keeps its value.
bool isAnimatedImage(const QString &path, QString &format)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A GIF is taken by its name alone; its file is not read.
    if (suffix == QLatin1String("gif")) {
        format = QStringLiteral("gif");
        return true;
    }
    // Matching by content finds an animated PNG or WebP under a wrong suffix too.
    const QByteArray mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).name().toUtf8();
    if (mime == "image/png" && isAnimatedPng(path)) {
        format = QStringLiteral("apng");
        return true;
    }
    // Either sign is enough to go on, as the bytes decide next. A still PNG also arrives here and
    // is turned away, unless it is named ".webp".
    if (mime != "image/webp" && suffix != QLatin1String("webp"))
        return false;
    if (!isAnimatedWebp(path))
        return false;
    format = QStringLiteral("webp");
    return true;
}

int openFilesDialog(QWidget *parent, QStringList &files, int flags, const QString &dir,
                    QFileDialog::FileMode mode)
{
    const QString filter = fileDialogNameFilter(flags);
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), filter);
    dialog.setFileMode(mode);
    return runDialog(dialog, dir, QFileDialog::AcceptOpen, filter, &files, nullptr);
}

int openGifDialog(QWidget *parent, QString &file, const QString &dir)
{
    const QString filter = QObject::tr("GIF files") + QStringLiteral(" (*.gif)");
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runDialog(dialog, dir, QFileDialog::AcceptOpen, filter, nullptr, &file);
}

int saveGifDialog(QWidget *parent, QString &file, const QString &dir)
{
    const QString filter = QObject::tr("GIF files") + QStringLiteral(" (*.gif)");
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(), filter);
    // Set before the dialog runs: its overwrite question must see "clip" as "clip.gif".
    dialog.setDefaultSuffix(QStringLiteral("gif"));
    return runDialog(dialog, dir, QFileDialog::AcceptSave, filter, nullptr, &file);
}

int saveImageDialog(QWidget *parent, QString &file, const QString &dir, const QString &selectFilter)
{
    static const QString jpeg = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
    static const QString png = QStringLiteral("PNG image (*.png)");
    static const QString bmp = QStringLiteral("Windows BMP image (*.bmp)");
    static const QString gif = QStringLiteral("GIF image (*.gif)");
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(),
                       QStringList { jpeg, png, bmp, gif }.join(QStringLiteral(";;")));
    // A selectFilter must equal one of the four texts exactly; for any other text suffixFor
    // returns an empty suffix.
    const QString selected = selectFilter.isEmpty() ? png : selectFilter;
    auto suffixFor = [&](const QString &filter) {
        if (filter == bmp)
            return QStringLiteral("bmp");
        if (filter == png)
            return QStringLiteral("png");
        if (filter == jpeg)
            return QStringLiteral("jpg");
        if (filter == gif)
            return QStringLiteral("gif");
        return QString();
    };
    // Keep the default suffix in step with the filter while the dialog runs, so that the
    // overwrite question sees the name the file will really get.
    dialog.setDefaultSuffix(suffixFor(selected));
    // The lambda refers to locals of this function, which stay alive because runDialog blocks
    // until the dialog closes.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString &filter) { dialog.setDefaultSuffix(suffixFor(filter)); });
    return runDialog(dialog, dir, QFileDialog::AcceptSave, selected, nullptr, &file);
}

int openFolderDialog(QWidget *parent, QString &path, const QString &dir)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::Directory);
    return runDialog(dialog, dir, QFileDialog::AcceptOpen, QString(), nullptr, &path);
}

// Tries the plain name, then numbered ones: "clip.gif", "clip_1.gif", "clip_2.gif". No file is
// created, so a second call returns the same path until something is written there.
QString uniqueFilePath(const QString &fileName, const QString &dir)
{
    // The number goes before the last dot only: "a.tar.gz" becomes "a.tar_1.gz". A name without a
    // dot gets it at the end.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
    auto candidate = [&](int counter) {
        QString name = counter == 0 ? base : QStringLiteral("%1_%2").arg(base).arg(counter);
        if (dot >= 0)
            name += QLatin1Char('.') + suffix;
        return dir + QLatin1Char('/') + name;
    };
    int counter = 0;
    QString path = candidate(counter);
    while (QFile::exists(path))
        path = candidate(++counter);
    return path;
}

// Built on the first call and then reused. Each format appears in lower and upper case, as in
// "*.png *.PNG ", for matching that respects case; the text ends with a space.
QString supportedImageNameFilter()
{
    static QString cached;
    if (cached.isEmpty()) {
        for (const QByteArray &format : QImageReader::supportedImageFormats()) {
            const QString text = QString::fromUtf8(format);
            cached += QStringLiteral("*.") + text + QLatin1Char(' ') + QStringLiteral("*.") + text.toUpper()
                    + QLatin1Char(' ');
        }
    }
    return cached;
}

bool isSupportedImageFile(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // Text without a dot is compared whole, so a bare "png" passes as well as "photo.png".
    const QString suffix = dot < 0 ? path : path.mid(dot + 1);
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        if (suffix.compare(QString::fromUtf8(format), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A remote address is not contacted: its scheme stands in for the existence check, and its ending
// must still name a supported format.
bool isSupportedImageLocation(const QString &path)
{
    const bool reachable = QFile::exists(path) || isRemoteUrl(path);
    return reachable && isSupportedImageFile(path);
}

bool isRemoteUrl(const QString &text)
{
    // One slash is enough, so an address whose double slash was collapsed by path cleaning is
    // still recognised.
    for (const char *scheme : {"http:/", "https:/", "ftp:/"})
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}
