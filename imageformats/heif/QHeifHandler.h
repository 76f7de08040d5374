#pragma once

#include <QImageIOHandler>

#include <memory>

struct HeifReadContext;

// Reads HEIF/HEIC pictures (every top-level image, the primary one first) and writes HEVC HEIF.
class QHeifHandler : public QImageIOHandler
{
public:
    // What the major brand of a file's "ftyp" box says it is.
    enum HeifFormat { NotHeif, Heif, HeifSequence, Heic, HeicSequence };

    QHeifHandler();
    ~QHeifHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;
    bool jumpToNextImage() override;
    bool jumpToImage(int imageNumber) override;
    int loopCount() const override;
    int imageCount() const override;
    int nextImageDelay() const override;
    int currentImageNumber() const override;

    static HeifFormat probeHeifFormat(QIODevice *device);

private:
    void loadContext() const;
    bool takeFormat();

    mutable std::unique_ptr<HeifReadContext> context;
    int quality = 50;
};
