#pragma once

#include "media/ExportInfo.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QRecursiveMutex>

#include <atomic>
#include <memory>

class AnimationEncoder;

// What the three exporters share: the abort flag, the run lock, the thread hand-over and the
// reports to the editor's progress dialog.
class GifExporterBase : public QObject
{
    Q_OBJECT
public:
    explicit GifExporterBase(QObject *parent = nullptr);

    void resetAbort();
    // On the worker, while a job runs: hands a frame to the job's encoder (from openEncoder);
    // the encoder's result.
    int submitFrame(unsigned number, const QImage &frame, const QColor &background, double time);

public slots:
    // Any thread.
    void abort();
    virtual void run() = 0;
    // run, then quit the thread it ran on.
    void runInThread();

signals:
    void progress(const QString &text, int progress);
    // A job did not give the file the user asked for (nothing written, or pictures left out);
    // the text is meant for the user. Emitted before the run ends.
    void exportFailed(const QString &message);

protected:
    // Deletes an encoder of openEncoder, first taking it out of abort()'s reach.
    struct EncoderRelease
    {
        GifExporterBase *owner = nullptr;
        void operator()(AnimationEncoder *encoder) const;
    };
    using EncoderHandle = std::unique_ptr<AnimationEncoder, EncoderRelease>;

    // Under the run lock: the jobs are replaced and a new run may start.
    template<typename Job>
    void replaceJobs(QList<Job> &jobs, const QList<Job> &list)
    {
        QMutexLocker locker(&mutex);
        abortRequested = false;
        jobs = list;
    }
    // Runs the jobs in order under the run lock; a cancel stops before the next job.
    template<typename Job, typename RunJob>
    void runJobs(const QList<Job> &jobs, RunJob runJob)
    {
        QMutexLocker locker(&mutex);
        for (const Job &job : jobs) {
            if (abortRequested)
                break;
            runJob(job);
        }
    }

    QString translated(const char *text) const;
    bool aborted() const { return abortRequested; }

    // The job's encoder, opened on its output; null (and reported) when none can be made.
    // inFileOrder: the frames will be handed over in frame-number order. Then the progress shown
    // follows the frames the encoder has really written, and a cancel keeps just those; frames
    // handed over out of order can only be written at the end, so the progress follows the
    // frames handed over, and a cancel keeps all of them.
    EncoderHandle openEncoder(const BaseExportInfo &info, bool inFileOrder);
    // Follows the encoder's writing until it has every frame, still heeding Cancel (after which
    // frames not written are left out); then "Compressing" and finish. Reports a file that was
    // not written.
    void finishEncoder(EncoderHandle encoder, const BaseExportInfo &info, int framesAdded);
    void reportSourceUnreadable(const QString &sourcePath);
    // "The GIF file cannot be written", with the reason the encoder's result code gives.
    void reportUnwritable(const BaseExportInfo &info, int result);
    static QString writeFailureReason(int result);
    // done of total source frames handled so far.
    void reportConverting(const QString &name, int done, int total);

    std::atomic_bool abortRequested { false };
    QRecursiveMutex mutex;

private:
    struct JobProgress
    {
        AnimationEncoder *encoder = nullptr;
        bool followWrites = false;
        int accepted = 0;      // frames the encoder took
        bool refused = false;  // a frame it did not take
        double handled = 0.0;  // share of the source handled, 0..1
        QString text;
        int shownValue = -1;
        QString shownText;
    };
    // Reports the job's progress when what the dialog shows changes: one signal per step,
    // never a queue of them for the window to work through.
    void showProgress();
    // The encoder that abort() cuts at once, or null; set and cleared by the worker.
    void setCuttable(AnimationEncoder *encoder);

    JobProgress jobProgress;
    QMutex cutLock;
    AnimationEncoder *cuttable = nullptr; // guarded by cutLock
};
