#pragma once

#include <QByteArray>
#include <QSize>

#include <memory>

class LibRaw;
class LibRaw_buffer_datastream;
class QImage;
class QImageIOHandler;
class QIODevice;

// The LibRaw side of a RAW reader: the file data, the stream over it and the processor.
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

    // Whether LibRaw can open the device's data; the device stays at its end on success.
    static bool probeRaw(QIODevice *device);

private:
    bool decodePreview(QImage *image, const QSize &finalSize);
    bool decodeRaw(QImage *image);
    bool rawDataPresent() const;

    std::unique_ptr<LibRaw> m_processor;
    std::unique_ptr<LibRaw_buffer_datastream> m_stream;
    QByteArray m_data;
    QSize m_defaultSize;
    QSize m_scaledSize;
    QImageIOHandler *m_handler;
};
