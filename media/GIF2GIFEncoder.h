#pragma once

#include "media/GifExporterBase.h"

#include <QList>

// Re-encodes a frame range of a GIF, forwards or in reverse, on a worker thread.
class GIF2GIFEncoder : public GifExporterBase
{
    Q_OBJECT
public:
    explicit GIF2GIFEncoder(QObject *parent = nullptr);

    void setJobs(const QList<GifExportInfo> &jobs);

public slots:
    void run() override;

private:
    void runJob(const GifExportInfo &job);
    static bool frameCallback(int index, int count, const QImage &frame, double time, void *user);

    QList<GifExportInfo> jobs;
    QList<double> timestamps; // presentation times of the reversed frames, by output number
};
