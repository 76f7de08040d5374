// Seeded mutation fuzzing of every reader. Sample files are made at test time (our own byte
// writers, Pillow through make_fixtures.py, ImageMagick, gifsicle, heif-enc); each mutant is read
// in a child process of its own within 10 s and 4 GB of address space, and must neither crash,
// hang nor run out of memory, nor break the readers' contracts checked below.
//
// The default run is a few hundred mutants. For a longer run:
//   VG_FUZZ_MUTANTS=<mutants per sample> VG_FUZZ_SEED=<n> VG_FUZZ_KEEP=<dir for failing mutants>

#ifdef VG_FUZZ_PLUGINS
#include "imageformats/ImportPlugins.h"
#endif
#include "media/ImageAllocationLimit.h"
#include "tests/common/MemoryBounds.h"
#include "ReaderHandlers.h"
#include "TestBuilders.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace testbuild;

namespace {

constexpr qint64 kMemoryMb = 4096;
constexpr int kTimeoutMs = 10000;
constexpr int kMaxReads = 64;

// Child exit codes beyond 0 (all is well).
enum Verdict { Fine = 0, NullPicture = 10, CanReadMoved = 11, CountMismatch = 12, ReadableAfterEnd = 13 };

// Reads the data as the program does, and checks what every reader promises.
int exercise(Reader reader, QByteArray data)
{
    // The readers' own messages on damaged data would drown the report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return Fine;
    std::unique_ptr<QImageIOHandler> handler = makeHandler(reader);
    handler->setDevice(&buffer);
    if (reader == RawReader)
        handler->setFormat("dng");
    const bool readable = handler->canRead();
    if (buffer.pos() != 0)
        return CanReadMoved;
    const int count = handler->imageCount();
    handler->loopCount();
    handler->option(QImageIOHandler::Size);
    int frames = 0;
    for (int i = 0; i < kMaxReads; ++i) {
        QImage image;
        if (!handler->read(&image))
            break;
        if (image.isNull())
            return NullPicture;
        ++frames;
        handler->nextImageDelay();
    }
    // Frame counts are promised only by the animated readers, for files they could read.
    if (readable && frames > 0 && frames < kMaxReads && (reader == GifReader || reader == ApngReaderKind)) {
        if (count != frames)
            return CountMismatch;
        if (handler->canRead())
            return ReadableAfterEnd;
    }
    return Fine;
}

#ifdef VG_FUZZ_PLUGINS
// The same data as the program's pictures are read: by the plug-in's key, and by its content
// alone, where every plug-in's probe takes its turn.
int exerciseReader(Reader reader, QByteArray data)
{
    // The program reads GIFs through the handler only (by content, Qt's own reader would take them).
    if (reader == GifReader)
        return Fine;
    static const char *const keys[] = {nullptr, "apng", "heic", "dng"};
    for (const char *key : {keys[reader], static_cast<const char *>(nullptr)}) {
        QBuffer buffer(&data);
        if (!buffer.open(QIODevice::ReadOnly))
            return Fine;
        QImageReader imageReader(&buffer, key);
        // By content, data that none of the plug-ins takes goes to Qt's own readers: not ours.
        static const QList<QByteArray> ours{"apng", "heic", "heif", "heics", "heifs", "raw", "dng"};
        if (!ours.contains(imageReader.format()))
            continue;
        imageReader.imageCount();
        imageReader.size();
        for (int i = 0; i < kMaxReads && imageReader.canRead(); ++i) {
            if (imageReader.read().isNull())
                break;
        }
    }
    return Fine;
}
#endif

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One mutation of the kinds that found faults before: flipped bits, odd byte values, cuts,
// a huge declared size, ranges removed or repeated.
void mutateOnce(QByteArray &data, Reader reader, QRandomGenerator &rng)
{
    if (data.isEmpty())
        return;
    const auto at = [&]() { return qsizetype(rng.bounded(quint32(data.size()))); };
    switch (rng.bounded(7)) {
    case 0:
        for (int i = 0, n = 1 + int(rng.bounded(8)); i < n; ++i)
            data[at()] = char(data[at()] ^ (1 << rng.bounded(8)));
        break;
    case 1: {
        static const char values[] = {0, 1, 0x7F, char(0x80), char(0xFF), 0x2C, 0x21, 0x3B};
        for (int i = 0, n = 1 + int(rng.bounded(4)); i < n; ++i)
            data[at()] = values[rng.bounded(int(sizeof values))];
        break;
    }
    case 2:
        data.truncate(at());
        break;
    case 3: {
        // A declared size: the GIF screen, the PNG header, or any 16 or 32 bits of the file.
        const quint32 value = rng.bounded(2) ? 1000 + rng.bounded(64536u) : rng.generate();
        qsizetype where = at();
        if (reader == GifReader && data.size() >= 10 && rng.bounded(2))
            where = 6 + 2 * qsizetype(rng.bounded(2));
        else if (reader == ApngReaderKind && data.size() >= 24 && rng.bounded(2))
            where = 16 + 4 * qsizetype(rng.bounded(2));
        const int bytes = reader == GifReader ? 2 : 4;
        for (int i = 0; i < bytes && where + i < data.size(); ++i)
            data[where + i] = char(value >> (8 * (reader == GifReader ? i : bytes - 1 - i)));
        break;
    }
    case 4: {
        const qsizetype from = at();
        data.remove(from, qMin<qsizetype>(data.size() - from, 1 + rng.bounded(64)));
        break;
    }
    case 5: {
        const qsizetype from = at();
        const QByteArray piece = data.mid(from, 1 + rng.bounded(256));
        data.insert(at(), piece);
        break;
    }
    default:
        data[at()] = char(rng.bounded(256));
        break;
    }
}

QByteArray mutant(const QByteArray &seed, Reader reader, quint32 key)
{
    QRandomGenerator rng(key);
    QByteArray data = seed;
    for (int i = 0, n = 1 + int(rng.bounded(3)); i < n; ++i)
        mutateOnce(data, reader, rng);
    return data;
}

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class tst_Fuzz : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

private slots:
    void initTestCase();
    void mutants_data();
    void mutants();
};

void tst_Fuzz::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                               : QStringLiteral("python3");
    QVERIFY(run(python, {QStringLiteral(FIXTURE_SCRIPT), dir.path()}));
    const QString png = dir.filePath("source.png");
    QImage picture(40, 28, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(6 * x, 9 * y, 120, x < 4 ? 0 : 255));
    QVERIFY(picture.save(png));
    QVERIFY(run("heif-enc", {"-q", "40", png, "-o", dir.filePath("source.heic")}));
    QVERIFY(run("convert", {"-size", "48x32", "gradient:red-blue", "-size", "48x32", "xc:green", "-size",
                            "48x32", "plasma:fractal", "-delay", "7", "-loop", "2", dir.filePath("im.gif")}));
    QVERIFY(run("gifsicle", {"-O3", "--interlace", dir.filePath("im.gif"), "-o", dir.filePath("opt.gif")}));
    QVERIFY(run("gifsicle", {"--disposal=previous", "--transparent=#008000", dir.filePath("im.gif"), "-o",
                             dir.filePath("previous.gif")}));
    QImageReader::setAllocationLimit(kImageAllocationLimitMB);
}

void tst_Fuzz::mutants_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("seed");

    for (const char *name : {"anim.gif", "transparent.gif", "im.gif", "opt.gif", "previous.gif"})
        QTest::newRow(name) << int(GifReader) << readFile(dir.filePath(name));
    Gif wide(3000, 2000, {qRgb(0, 0, 0), qRgb(255, 0, 0)});
    wide.image(0, 0, 2, 2, QByteArray(4, '\x01'));
    wide.image(5, 5, 3, 1, QByteArray(3, '\x00'));
    wide.trailer();
    QTest::newRow("screen larger than its frames") << int(GifReader) << wide.data;
    // Files found by fuzzing before: a huge screen for 1x1 frames, and one that crashes the RAW library.
    const QString found = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../common/data/");
    QTest::newRow("gif-runaway-memory.gif") << int(GifReader) << readFile(found + "gif-runaway-memory.gif");
    QTest::newRow("raw-probe-crash.dng") << int(RawReader) << readFile(found + "raw-probe-crash.dng");

    for (const char *name : {"previous.apng", "hidden.apng", "mixed.apng", "plain.png"})
        QTest::newRow(name) << int(ApngReaderKind) << readFile(dir.filePath(name));
    QTest::newRow("source.heic") << int(HeifReader) << readFile(dir.filePath("source.heic"));
    for (const char *name : {"bitmap_o1.dng", "jpeg_o6.dng", "compressed_huge.dng", "plain.tif"})
        QTest::newRow(name) << int(RawReader) << readFile(dir.filePath(name));
}

void tst_Fuzz::mutants()
{
    QFETCH(int, reader);
    QFETCH(QByteArray, seed);
    QVERIFY(!seed.isEmpty());

    const int count = envInt("VG_FUZZ_MUTANTS", 24);
    const quint32 base = quint32(envInt("VG_FUZZ_SEED", 1)) * 1000003u + qHash(QByteArray(QTest::currentDataTag()));
    const QString keep = qEnvironmentVariable("VG_FUZZ_KEEP");
    QStringList faults;
    for (int i = 0; i < count; ++i) {
        const quint32 key = base + quint32(i);
        const QByteArray data = mutant(seed, Reader(reader), key);
        const membound::Outcome outcome = membound::runBounded(
            [&]() {
                const int verdict = exercise(Reader(reader), data);
#ifdef VG_FUZZ_PLUGINS
                if (verdict == Fine)
                    return exerciseReader(Reader(reader), data);
#endif
                return verdict;
            },
            kMemoryMb, kTimeoutMs);
        QString fault;
        if (!outcome.finished)
            fault = QStringLiteral("no end within %1 ms").arg(kTimeoutMs);
        else if (outcome.crashed || outcome.exitCode != Fine)
            fault = outcome.crashed ? QStringLiteral("crashed") : QStringLiteral("verdict %1").arg(outcome.exitCode);
        if (fault.isEmpty())
            continue;
        faults << QStringLiteral("mutant %1: %2").arg(key).arg(fault);
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile out(QDir(keep).filePath(QStringLiteral("%1-%2.bin").arg(QTest::currentDataTag()).arg(key)));
            if (out.open(QIODevice::WriteOnly))
                out.write(data);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

QTEST_GUILESS_MAIN(tst_Fuzz)
#include "tst_fuzz.moc"
