#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>

class ApngLayout;
class QIODevice;
struct ApngFrameDecoder;

// The animated-PNG layer under the APNG reader: it walks the chunks of a PNG or APNG stream,
// reads the animation chunks (acTL, fcTL, fdAT) itself and decodes each frame with a stock libpng
// reader, to which the frame goes as a standalone PNG stream (its own IHDR, the chunks before the
// first IDAT, its data as IDAT, IEND). Pixels come out as 8-bit B, G, R, A.
//
// This class is the only place that knows how frames are taken out of the file; a libpng with
// built-in APNG support could stand behind the same interface.
class ApngStream
{
public:
    struct Header
    {
        quint32 width = 0;
        quint32 height = 0;
        bool animated = false;    // an acTL chunk came before the image data
        quint32 frameCount = 1;   // num_frames of acTL, 1 for a plain PNG
        quint32 playCount = 0;    // num_plays of acTL
        bool firstHidden = false; // the default image is not part of the animation
    };

    struct FrameControl
    {
        quint32 x = 0, y = 0, width = 0, height = 0;
        quint16 delayNum = 0, delayDen = 1;
        quint8 dispose = 0; // 0 none, 1 background, 2 previous
        quint8 blend = 0;   // 0 source, 1 over
    };

    // Receives the stream's events; called from ordinary code, never from inside libpng.
    class Client
    {
    public:
        virtual ~Client() = default;
        virtual void header(const Header &header) = 0;
        virtual void frameInfo(const FrameControl &frame) = 0;
        // A decoded frame of an animated file (n counts from 0, a hidden default image included):
        // rows of the frame's region, 4 bytes per pixel.
        virtual void frameEnd(int n, const uchar *pixels, qsizetype stride) = 0;
        // The end of the image; for a plain PNG with its pixels, else with none.
        virtual void end(const uchar *pixels, qsizetype stride) = 0;
    };

    explicit ApngStream(Client *client);
    ~ApngStream();
    ApngStream(const ApngStream &) = delete;
    ApngStream &operator=(const ApngStream &) = delete;

    // What a scan of the whole file found: a file that is no valid animation is read as the
    // plain picture of its image data, and an animation gives only its frames that can be shown.
    void setLayout(const ApngLayout &layout);

    // Reads the signature (first call) or the next chunk from the device and handles it.
    // False once the stream has failed or ended, or the device has no more data.
    bool readChunk(QIODevice *device);

    bool failed() const { return m_failed; }
    bool ended() const { return m_ended; }

    // Widest and tallest picture accepted (libpng's user limits use the same).
    static constexpr quint32 MaxSide = 65535;

private:
    bool handleChunk(QIODevice *device, quint32 length, const char *type);
    bool streamData(QIODevice *device, quint32 length, const char *type, ApngFrameDecoder *decoder);
    bool startFrame(quint32 width, quint32 height);
    bool finishFrame();
    bool endImage();
    bool finishAtEnd();
    bool fail();
    bool skip(QIODevice *device, qint64 bytes);

    Client *m_client;
    std::unique_ptr<ApngFrameDecoder> m_decoder;
    bool m_signature = false;
    bool m_haveIhdr = false;
    bool m_headerSent = false;
    bool m_dataSeen = false;       // image data (IDAT) has begun
    bool m_inData = false;         // the last chunk was frame data
    bool m_runIsDefault = false;   // that data is the default image's (IDAT)
    bool m_frameFcTL = false;      // an fcTL waits for its data
    bool m_defaultHasFcTL = false; // an fcTL came before the first IDAT
    bool m_failed = false;
    bool m_ended = false;
    bool m_still = false;          // animation chunks are read past
    quint32 m_frameLimit = 0x7FFFFFFF;
    int m_frameNumber = 0;
    uchar m_ihdr[13] = {};
    QByteArray m_prefix; // the chunks between IHDR and the first IDAT, as they stand in the file
    Header m_header;
    FrameControl m_control;
};
