/*
 * Runs the parts of an export job that do not depend on its source: opening the encoder, passing
 * frames on, showing progress, cancelling and reporting failures. On the worker a job goes through
 * openEncoder, then submitFrame and reportConverting for its frames, then finishEncoder, and
 * jobProgress carries the counts between them. abort may come from another thread; it sets an
 * atomic flag and reaches the encoder only through cuttable, under cutLock.
 */
#include "media/GifExporterBase.h"

#include "encoder/gifski.h"
#include "media/AnimationEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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

// A new text needs a row in exporterTexts for each exporter class that uses it, since the class
// name is the lookup context.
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
    // Set before waiting for the lock, so the worker's loops see the cancel at once.
    abortRequested = true;
    // The file ends after the frames written by now, not after those still on their way in.
    QMutexLocker locker(&cutLock);
    // The lock is held during the call, so EncoderRelease cannot delete the encoder in the middle
    // of it.
    if (cuttable)
        cuttable->keepWrittenOnly();
}

void GifExporterBase::setCuttable(AnimationEncoder *encoder)
{
    QMutexLocker locker(&cutLock);
    cuttable = encoder;
}

void GifExporterBase::runInThread()
{
    run();
    QThread::currentThread()->quit();
}

void GifExporterBase::EncoderRelease::operator()(AnimationEncoder *encoder) const
{
    if (owner) {
        QMutexLocker locker(&owner->cutLock);
        // Cleared only if it is still this encoder; another one registered meanwhile stays within
        // reach of a cancel.
        if (owner->cuttable == encoder)
            owner->cuttable = nullptr;
    }
    // Deleted after the lock is released: abort can no longer find the encoder and need not wait
    // for its destructor.
    delete encoder;
}

// Looked up through tr, so these texts belong to this class's context and not to the exporter's as
// in translated(). A code not listed, such as the -1 for a missing encoder, gives an empty string,
// and the message then ends with the path.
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

GifExporterBase::EncoderHandle GifExporterBase::openEncoder(const BaseExportInfo &info, bool inFileOrder)
{
    // Starts the job with shownValue -1, so its first progress is sent even when it is 0.
    jobProgress = JobProgress();
    EncoderHandle encoder(createEncoder(info.encoderType), EncoderRelease{this});
    const int result = encoder ? encoder->open(info.width, info.height, info.quality, info.repeat, info.outputPath) : -1;
    if (result == 0) {
        encoder->setOverlay(info.overlay);
        // Borrowed: the returned handle owns the encoder.
        jobProgress.encoder = encoder.get();
        // A negative count means the encoder cannot tell what it has written; progress then
        // follows the frames handed over.
        jobProgress.followWrites = inFileOrder && encoder->framesWritten() >= 0;
        if (jobProgress.followWrites)
            setCuttable(encoder.get());
        return encoder;
    }
    reportUnwritable(info, result);
    return nullptr;
}

// Counts what the encoder takes; showProgress and the wait in finishEncoder measure the written
// frames against that count.
int GifExporterBase::submitFrame(unsigned number, const QImage &frame, const QColor &background, double time)
{
    if (!jobProgress.encoder)
        return -1;
    const int result = jobProgress.encoder->addFrame(number, frame, background, time);
    if (result == 1)
        ++jobProgress.accepted;
    else if (result == 0)
        jobProgress.refused = true; // failed, or cut by a cancel: nothing more will be written
    return result;
}

void GifExporterBase::finishEncoder(EncoderHandle encoder, const BaseExportInfo &info,
                                    int framesAdded)
{
    int kept = framesAdded;
    // Skipped for frames out of order or an encoder that does not count: there is no writing to
    // follow before finish.
    if (jobProgress.followWrites && jobProgress.encoder == encoder.get()) {
        // The encoder still holds frames it has not written: the dialog goes on following them.
        // A writer that stops moving (a failure) ends the wait; finish then tells.
        constexpr int kPollMs = 10;
        constexpr int kStallMs = 3000;
        // The whole source is handled now, so from here the progress is simply written / accepted.
        jobProgress.handled = 1.0;
        int last = -1;
        QElapsedTimer still;
        still.start();
        while (!aborted() && !jobProgress.refused) {
            const int written = encoder->framesWritten();
            if (written < 0 || written >= jobProgress.accepted)
                break;
            // Each newly written frame restarts the clock, so the limit applies to a standstill
            // and not to the whole wait: five frames written 2 s apart take 10 s and still pass.
            // Starting last at -1 makes the first poll count as a change.
            if (written != last) {
                last = written;
                still.restart();
                showProgress();
            } else if (still.elapsed() > kStallMs) {
                break;
            }
            QThread::msleep(kPollMs);
        }
        if (aborted()) {
            // Cancel keeps what the dialog showed: frames not written yet are left out.
            encoder->keepWrittenOnly();
            // Of 40 frames added with 12 written, 12 are kept. A kept count of 0 makes the
            // cancelled job end below without a report.
            kept = qMax(0, encoder->framesWritten());
        } else {
            showProgress(); // where the writing has got to: all of it, unless it failed
        }
    }
    // From here a cancel only sets the flag; the encoder is no longer cut while it finishes.
    setCuttable(nullptr);
    jobProgress = JobProgress();
    // showProgress stops at 98, so 99 is left for this last step and the bar does not go back.
    emit progress(translated("Compressing %1").arg(QFileInfo(info.outputPath).fileName()), 99);
    const int result = encoder->finish();
    encoder.reset();
    // A cancelled job that never got a frame written simply leaves nothing behind.
    if (kept == 0 && aborted())
        return;
    // A job without frames is reported even when finish returned 0; the message then carries no
    // reason.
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
    // An unknown total (0 or less) counts as nothing handled, which also avoids dividing by zero.
    jobProgress.handled = total > 0 ? qBound(0.0, double(done) / total, 1.0) : 0.0;
    jobProgress.text = translated("Converting %1").arg(name);
    showProgress();
}

// Shows the smaller truth: source read but not yet written does not count. With 30 of 40 source
// frames handled, 20 accepted and 10 written, the share is 0.75 * 0.5 = 0.375, and int(0.375 * 98)
// shows 36.
void GifExporterBase::showProgress()
{
    double share = jobProgress.handled;
    if (jobProgress.followWrites && jobProgress.encoder) {
        // Of the source handled, the part whose frames are in the file.
        const int written = jobProgress.encoder->framesWritten();
        // Before the first accepted frame the share is 0, and a count of -1 is bounded to 0 as
        // well.
        share *= jobProgress.accepted > 0 ? qBound(0.0, double(written) / jobProgress.accepted, 1.0) : 0.0;
    }
    const int value = qBound(0, int(share * 98), 98);
    if (value == jobProgress.shownValue && jobProgress.text == jobProgress.shownText)
        return;
    jobProgress.shownValue = value;
    jobProgress.shownText = jobProgress.text;
    emit progress(jobProgress.text, value);
}
