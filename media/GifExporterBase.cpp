#include "media/GifExporterBase.h"

#include "encoder/gifski.h"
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

QString GifExporterBase::writeFailureReason(int result)
{
    switch (result) {
    case GIFSKI_NO_SPACE:
        return tr("The disk is full.");
    case GIFSKI_PERMISSION_DENIED:
        return tr("Permission denied.");
    case GIFSKI_NOT_FOUND:
        return tr("No such file or folder.");
    case GIFSKI_OUT_OF_MEMORY:
        return tr("Not enough memory.");
    case GIFSKI_FOREIGN_LINK:
        return tr("The name is a link that another user made in a shared folder: it is not "
                  "followed, so that none of your files is replaced through it.");
    default:
        return QString();
    }
}

void GifExporterBase::reportUnwritable(const BaseExportInfo &info, int result)
{
    QString message = translated("The GIF file cannot be written:\n%1").arg(QDir::toNativeSeparators(info.outputPath));
    const QString reason = writeFailureReason(result);
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    emit exportFailed(message);
}

std::unique_ptr<AnimationEncoder> GifExporterBase::openEncoder(const BaseExportInfo &info)
{
    std::unique_ptr<AnimationEncoder> encoder(createEncoder(info.encoderType));
    const int result = encoder ? encoder->open(info.width, info.height, info.quality, info.repeat, info.outputPath) : -1;
    if (result == 0) {
        encoder->setOverlay(info.overlay);
        return encoder;
    }
    reportUnwritable(info, result);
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
        reportUnwritable(info, result);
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
