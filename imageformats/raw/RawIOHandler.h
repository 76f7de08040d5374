#pragma once

#include <QImageIOHandler>

#include <memory>

class RawSource;

// Reads one camera RAW picture: the full raw decode, or the embedded preview when the caller
// wants a picture smaller than it.
class RawIOHandler : public QImageIOHandler
{
public:
    RawIOHandler();
    ~RawIOHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;

private:
    std::unique_ptr<RawSource> source;
    bool imageRead = false; // a file holds one picture: after it there is nothing left to read
};
