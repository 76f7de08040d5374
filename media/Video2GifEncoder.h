#pragma once

#include "media/GifExporterBase.h"

#include <QList>

// Turns a time range of a video into a GIF, forwards or in reverse, on a worker thread.
class Video2GifEncoder : public GifExporterBase
{
    Q_OBJECT
public:
    explicit Video2GifEncoder(QObject *parent = nullptr);

    void setJobs(const QList<VideoExportInfo> &jobs);

public slots:
    void run() override;

private:
    void runJob(const VideoExportInfo &job);
    static bool frameCallback(int index, int count, const QImage &frame, void *user);

    QList<VideoExportInfo> jobs;
};
