#pragma once

#include "media/ExportInfo.h"

#include <QList>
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
    std::unique_ptr<AnimationEncoder> openEncoder(const BaseExportInfo &info);
    // "Compressing", then finish; reports a file that was not written.
    void finishEncoder(std::unique_ptr<AnimationEncoder> encoder, const BaseExportInfo &info, int framesAdded);
    void reportSourceUnreadable(const QString &sourcePath);
    // "The GIF file cannot be written", with the reason the encoder's result code gives.
    void reportUnwritable(const BaseExportInfo &info, int result);
    static QString writeFailureReason(int result);
    void reportConverting(const QString &name, int done, int total);

    std::atomic_bool abortRequested { false };
    QRecursiveMutex mutex;
};
