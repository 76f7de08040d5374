#include "media/GifExporterBase.h"

#include "media/AnimationEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

GifExporterBase::GifExporterBase(QObject *parent)
    : QObject(parent)
{
}

// The texts that translated() looks up, listed per exporter so the catalogue tools find them.
[[maybe_unused]] static const char *const exporterTexts[] = {
    QT_TRANSLATE_NOOP("GIF2GIFEncoder", "Converting %1"),
    QT_TRANSLATE_NOOP("GIF2GIFEncoder", "Compressing %1"),
    QT_TRANSLATE_NOOP("GIF2GIFEncoder", "The GIF file cannot be written:\n%1"),
    QT_TRANSLATE_NOOP("GIF2GIFEncoder", "The current file cannot be opened. It is either damaged or unsupported."),
    QT_TRANSLATE_NOOP("Video2GifEncoder", "Converting %1"),
    QT_TRANSLATE_NOOP("Video2GifEncoder", "Compressing %1"),
    QT_TRANSLATE_NOOP("Video2GifEncoder", "The GIF file cannot be written:\n%1"),
    QT_TRANSLATE_NOOP("Video2GifEncoder", "The current file cannot be opened. It is either damaged or unsupported."),
    QT_TRANSLATE_NOOP("Video2GifEncoder", "The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3."),
    QT_TRANSLATE_NOOP("Photos2GIFEncoder", "Converting %1"),
    QT_TRANSLATE_NOOP("Photos2GIFEncoder", "Compressing %1"),
    QT_TRANSLATE_NOOP("Photos2GIFEncoder", "The GIF file cannot be written:\n%1"),
    QT_TRANSLATE_NOOP("Photos2GIFEncoder", "The current file cannot be opened. It is either damaged or unsupported."),
};

QString GifExporterBase::translated(const char *text) const
{
    // Each exporter translates in its own class's context.
    return QCoreApplication::translate(metaObject()->className(), text);
}

void GifExporterBase::resetAbort()
{
    abortRequested = false;
}

void GifExporterBase::abort()
{
    abortRequested = true;
}

void GifExporterBase::runInThread()
{
    run();
    QThread::currentThread()->quit();
}

std::unique_ptr<AnimationEncoder> GifExporterBase::openEncoder(const BaseExportInfo &info)
{
    std::unique_ptr<AnimationEncoder> encoder(createEncoder(info.encoderType));
    if (encoder && encoder->open(info.width, info.height, info.quality, info.repeat, info.outputPath) == 0) {
        encoder->setOverlay(info.overlay);
        return encoder;
    }
    emit exportFailed(translated("The GIF file cannot be written:\n%1").arg(QDir::toNativeSeparators(info.outputPath)));
    return nullptr;
}

void GifExporterBase::finishEncoder(std::unique_ptr<AnimationEncoder> encoder, const BaseExportInfo &info,
                                    int framesAdded)
{
    emit progress(translated("Compressing %1").arg(QFileInfo(info.outputPath).fileName()), 99);
    const int result = encoder->finish();
    encoder.reset();
    // A cancelled job that never got a frame simply leaves nothing behind.
    if (framesAdded == 0 && aborted())
        return;
    if (result != 0 || framesAdded == 0)
        emit exportFailed(translated("The GIF file cannot be written:\n%1").arg(QDir::toNativeSeparators(info.outputPath)));
}

void GifExporterBase::reportSourceUnreadable(const QString &sourcePath)
{
    emit exportFailed(translated("The current file cannot be opened. It is either damaged or unsupported.")
                      + QLatin1Char('\n') + QDir::toNativeSeparators(sourcePath));
}

void GifExporterBase::reportConverting(const QString &name, int done, int total)
{
    const int value = total > 0 ? qBound(0, int(double(done) / total * 98), 98) : 0;
    emit progress(translated("Converting %1").arg(name), value);
}
