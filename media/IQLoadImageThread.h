#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QThread>

#include <atomic>

// Reads picture files into images on its own thread; reports each by queued signals.
class IQLoadImageThread : public QThread
{
    Q_OBJECT
public:
    explicit IQLoadImageThread(const QStringList &files);

public slots:
    void abort();

signals:
    void loading(int index, const QString &imageFile);
    // A null image when the file cannot be read.
    void loaded(int index, const QString &imageFile, const QImage &image);

protected:
    void run() override;

private:
    QStringList files;
    std::atomic_bool abortRequested { false };
};

// Reads a picture the way every part of the media pipeline does: any format Qt and the
// plug-ins know, turned upright by the file's orientation.
QImage readPicture(const QString &path);

// readPicture, reduced to fit `box` the way the export fits a frame when it is larger (an empty
// box keeps it whole): what a preview of the output needs, at a fraction of the memory and of
// the cost of drawing it.
QImage readPreviewPicture(const QString &path, const QSize &box);
