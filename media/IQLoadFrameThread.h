#pragma once

#include "media/IQAnimFrame.h"

#include <QMutex>
#include <QSharedPointer>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Imports pictures into frame records on its own thread; reports each by queued signals.
class IQLoadFrameThread : public QThread
{
    Q_OBJECT
public:
    explicit IQLoadFrameThread(const QStringList &files);

    // storageDir() + "/" + name, created when missing.
    static QString cacheDir(const QString &name);

    // Paced, the thread reads the next picture only once the receiver has taken the last one
    // (taken()): a receiver slower than the reading never falls behind by more than a picture,
    // so its progress shows what is really loaded and an abort stops within one picture.
    // Call before start().
    void setPaced(bool on) { paced = on; }

public slots:
    void abort();
    // The receiver has handled a loaded record; any thread.
    void taken();

signals:
    // A record for file index exists; only its sourcePath is filled yet.
    void loading(int index, QSharedPointer<IQAnimFrame> frame);
    // The record of file index is complete, also when the file cannot be read.
    void loaded(int index, QSharedPointer<IQAnimFrame> frame);

protected:
    void run() override;

private:
    void fill(IQAnimFrame *frame);

    QStringList files;
    std::atomic_bool abortRequested { false };
    bool paced = false;
    int pending = 0; // loaded records the receiver has not taken yet
    QMutex pendingMutex;
    QWaitCondition pendingTaken;
};
