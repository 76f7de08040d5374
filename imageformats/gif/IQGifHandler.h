#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QList>
#include <QSize>

class GifDecoder;

// The program's own GIF reader. It is not registered as a plug-in: the GIF editor and the
// workflow's probe construct it directly on a file.
class IQGifHandler : public QImageIOHandler
{
public:
    IQGifHandler();
    ~IQGifHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;
    int loopCount() const override;
    int imageCount() const override;
    int nextImageDelay() const override;
    int currentImageNumber() const override;

    static bool canRead(QIODevice *device);

private:
    bool feed(bool untilPartial) const;
    void scan() const;
    int countFrames() const;

    GifDecoder *decoder;
    mutable QByteArray buffer;
    mutable QImage lastImage;
    mutable int nextDelay = 100;
    mutable int loop = 0;
    int frameNumber = -1;
    mutable QList<QSize> frameSizes;
    mutable bool scanDone = false;
    mutable int frameCount = -1; // frames read() gives, counted once
};
