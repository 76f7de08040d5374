/*
 * Declares a Qt image handler that keeps a frame counter and leaves the PNG work to an ApngReader
 * it owns.
 */
#pragma once

#include <QImageIOHandler>

class ApngReader;

// Reads the frames of an animated PNG (a plain PNG gives one frame).
class ApngImageHandler : public QImageIOHandler
{
public:
    ApngImageHandler();
    ~ApngImageHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    QVariant option(ImageOption option) const override;
    bool supportsOption(ImageOption option) const override;
    bool jumpToNextImage() override;
    bool jumpToImage(int imageNumber) override;
    int loopCount() const override;
    int imageCount() const override;
    int nextImageDelay() const override;
    int currentImageNumber() const override;

    // Still owned by the handler and deleted with it.
    ApngReader *reader() const { return apng; }

private:
    bool prepare() const;

    // The frame that read() takes next, counted from 0; negative jumps are refused.
    int index = 0;
    ApngReader *apng;
};
