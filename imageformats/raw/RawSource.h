#pragma once

#include <QByteArray>
#include <QSize>

class QImage;
class QImageIOHandler;
class QIODevice;

// The LibRaw side of a RAW reader: the file data and what LibRaw found in it. LibRaw itself
// runs only in short-lived child processes (IsolatedRun.h), one to open the data and one per
// decode, so that a file that crashes or hangs it cannot take the program with it.
class RawSource
{
public:
    explicit RawSource(QImageIOHandler *handler);
    ~RawSource();
    RawSource(const RawSource &) = delete;
    RawSource &operator=(const RawSource &) = delete;

    // Opens the device's data with LibRaw (once); later calls only rewind the device.
    bool load(QIODevice *device);
    bool read(QImage *image);

    QSize defaultSize() const { return m_defaultSize; }
    QSize scaledSize() const { return m_scaledSize; }
    void setScaledSize(const QSize &size) { m_scaledSize = size; }

    // Whether LibRaw can open the device's data; the device is left where it was.
    static bool probeRaw(QIODevice *device);
    // Whether the first bytes of a file are those of a container a camera RAW file comes in;
    // files of no known name are sniffed only when they are.
    static bool looksLikeRaw(const QByteArray &head);

private:
    bool decodePreview(QImage *image, const QSize &finalSize);
    bool decodeRaw(QImage *image);

    bool m_loaded = false;
    QByteArray m_data;
    int m_flip = 0;
    QSize m_previewSize;
    quint64 m_rawPixels = 0;
    QSize m_defaultSize;
    QSize m_scaledSize;
    QImageIOHandler *m_handler;
};
