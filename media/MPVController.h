#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

struct mpv_event_property;
struct mpv_handle;
struct mpv_render_context;
class QOpenGLContext;

// The video player of Video to GIF: one libmpv player that plays the source in an endless loop,
// reports its progress by signals and draws the current frame into the caller's OpenGL context.
// Lives on the GUI thread; libmpv's own threads only post calls to it.
class MPVController : public QObject
{
    Q_OBJECT

public:
    enum PlayState : qint32 {
        Playing = 0,
        Paused = 1,
        Ended = 2,
        Stopped = 3,
        Loading = 4,
    };
    Q_ENUM(PlayState)

    // Throws std::runtime_error when libmpv cannot be set up; the owner must catch it.
    explicit MPVController(int startPaused);
    ~MPVController() override;

    // libmpv refuses to start unless LC_NUMERIC is "C", and QApplication's constructor sets the
    // user's locale. Call this right after constructing the application object.
    static void useCNumericLocale();

    // Creates the render context once, in the given (current) context. Throws std::runtime_error.
    void initializeGL(QOpenGLContext *context);
    // Draws the current frame into the context's default framebuffer; the caller made it current.
    void render(QOpenGLContext *context, int width, int height, double devicePixelRatio);

    bool isMuted() const;
    int videoRotate() const;
    double loopA() const;
    double loopB() const;
    int volume() const;
    double duration() const;
    double position() const;
    QSize decodedSize() const;
    QSize videoOutSize() const;
    // The upright display size of the loaded file: once its first picture is out as the video
    // output shows it, before that as its video stream declares it.
    QSize videoSize() const;
    PlayState state() const { return m_state; }

    // The same values as the player last reported them in its property-change events, and the
    // loop points as last set here (0 once a file has loaded). Reading these never waits for
    // the player's core, which can be busy for long (a huge frame being set up) and must not be
    // waited on while a frame is drawn: painting and the frequent slots use these.
    double knownDuration() const { return m_known.duration; }
    double knownPosition() const { return m_known.position; }
    QSize knownVideoOutSize() const { return m_known.outSize; }
    QSize knownVideoSize() const;
    double knownLoopA() const { return m_known.loopA; }
    double knownLoopB() const { return m_known.loopB; }

public slots:
    bool open(QString file);
    void seek(double pos);
    void setLoopA(double pos);
    void setLoopB(double pos);
    void stop();
    void pauseResume();
    void forwardStep();
    void backStep();
    void setPaused(bool mode);
    void setMuted(bool muted);
    void setVolume(int volume);
    void setBackgroundColor(QColor color);
    void setState(MPVController::PlayState newState);
    void setMirror(bool hori, bool mirror);
    void setContrast(int contrast);
    void setSaturation(int saturation);
    void setBrightness(int brightness);
    int getPropertyInt(const char *property);

signals:
    void durationChanged(double value);
    void positionChanged(double value);
    void videoPaused(bool paused);
    void videoLoaded();
    void videoFailed(QString file);
    void stateChanged(MPVController::PlayState state);
    void needUpdate();

private slots:
    void on_mpv_events();
    void on_mpv_update();

private:
    void freeRenderContext();
    void onContextAboutToBeDestroyed();
    bool takeReportedProperty(const mpv_event_property &property);

    mpv_handle *mpv = nullptr;
    mpv_render_context *mpvGl = nullptr;
    QString currentFile;
    PlayState m_state = Stopped;
    qint32 startPaused = 0;
    qint32 m_volume = 100;
    bool glInitialized = false;
    // The context the render context was made in: it must be current when that is freed.
    QPointer<QOpenGLContext> glContext;

    struct Known
    {
        double duration = 0;
        double position = 0;
        QSize decodedSize;
        QSize outSize;
        int rotate = 0;
        double loopA = 0;
        double loopB = 0;
    };
    Known m_known;
    // Whether the video output has reported a picture of the file loaded last: until then it
    // still reports the file before.
    bool m_outCurrent = false;
};
