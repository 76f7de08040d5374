#pragma once

#include "media/IQAnimFrame.h"

#include <QSharedPointer>
#include <QStringList>
#include <QThread>

#include <atomic>

// Imports pictures into frame records on its own thread; reports each by queued signals.
class IQLoadFrameThread : public QThread
{
    Q_OBJECT
public:
    explicit IQLoadFrameThread(const QStringList &files);

    // storageDir() + "/" + name, created when missing.
    static QString cacheDir(const QString &name);

public slots:
    void abort();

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
};
