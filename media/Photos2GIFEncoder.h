#pragma once

#include "media/GifExporterBase.h"
#include "media/IQAnimFrame.h"

#include <QList>
#include <QSharedPointer>

// Turns the picture list of Photo to GIF (stills and animations) into one GIF on a worker thread.
class Photos2GIFEncoder : public GifExporterBase
{
    Q_OBJECT
public:
    explicit Photos2GIFEncoder(QObject *parent = nullptr);

    void setJob(const QList<QSharedPointer<IQAnimFrame>> &frames, const BaseExportInfo &info);

public slots:
    void run() override;

private:
    struct Progress;
    void addAnimation(const IQAnimFrame &item, Progress &state);
    void addStill(const IQAnimFrame &item, Progress &state);
    bool submit(const IQAnimFrame &item, const QImage &image, Progress &state);

    QList<QSharedPointer<IQAnimFrame>> frames;
    BaseExportInfo info;
};
