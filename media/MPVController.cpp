#include "media/MPVController.h"

#include <QDebug>
#include <QFile>
#include <QMetaType>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QStringList>
#include <QVariant>

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace mpv {
namespace qt {
// What a property read gives when libmpv cannot answer: its error code. QVariant converts it
// to false, 0 and 0.0, so the getters need no special case.
struct ErrorReturn
{
    int error = 0;
};
} // namespace qt
} // namespace mpv
Q_DECLARE_METATYPE(mpv::qt::ErrorReturn)

namespace {

// Builds an mpv node tree from a QVariant and owns the memory of its lists and strings.
class NodeBuilder
{
public:
    explicit NodeBuilder(const QVariant &value) { fill(&m_root, value); }
    ~NodeBuilder() { release(&m_root); }
    NodeBuilder(const NodeBuilder &) = delete;
    NodeBuilder &operator=(const NodeBuilder &) = delete;

    mpv_node *node() { return &m_root; }

private:
    static char *copyString(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        char *copy = new char[utf8.size() + 1];
        std::memcpy(copy, utf8.constData(), size_t(utf8.size()) + 1);
        return copy;
    }

    static void fillList(mpv_node *node, const QVariantList &items, const QStringList *keys)
    {
        auto *list = new mpv_node_list{};
        node->format = keys ? MPV_FORMAT_NODE_MAP : MPV_FORMAT_NODE_ARRAY;
        node->u.list = list;
        list->num = int(items.size());
        list->values = new mpv_node[items.size()];
        if (keys)
            list->keys = new char *[items.size()];
        for (int i = 0; i < items.size(); ++i) {
            list->values[i] = mpv_node{};
            fill(&list->values[i], items.at(i));
            if (keys)
                list->keys[i] = copyString(keys->at(i));
        }
    }

    static void fill(mpv_node *node, const QVariant &value)
    {
        *node = mpv_node{};
        node->format = MPV_FORMAT_NONE;
        switch (value.typeId()) {
        case QMetaType::QString:
            node->format = MPV_FORMAT_STRING;
            node->u.string = copyString(value.toString());
            break;
        case QMetaType::Bool:
            node->format = MPV_FORMAT_FLAG;
            node->u.flag = value.toBool() ? 1 : 0;
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            node->format = MPV_FORMAT_INT64;
            node->u.int64 = value.toLongLong();
            break;
        case QMetaType::Double:
            node->format = MPV_FORMAT_DOUBLE;
            node->u.double_ = value.toDouble();
            break;
        case QMetaType::QStringList:
        case QMetaType::QVariantList:
            fillList(node, value.toList(), nullptr);
            break;
        case QMetaType::QVariantMap: {
            const QVariantMap map = value.toMap();
            const QStringList keys = map.keys();
            fillList(node, map.values(), &keys);
            break;
        }
        default:
            break;
        }
    }

    static void release(mpv_node *node)
    {
        if (node->format == MPV_FORMAT_STRING) {
            delete[] node->u.string;
        } else if (node->format == MPV_FORMAT_NODE_ARRAY || node->format == MPV_FORMAT_NODE_MAP) {
            mpv_node_list *list = node->u.list;
            for (int i = 0; i < list->num; ++i) {
                release(&list->values[i]);
                if (list->keys)
                    delete[] list->keys[i];
            }
            delete[] list->values;
            delete[] list->keys;
            delete list;
        }
        node->format = MPV_FORMAT_NONE;
    }

    mpv_node m_root{};
};

QVariant nodeToVariant(const mpv_node *node)
{
    switch (node->format) {
    case MPV_FORMAT_STRING:
        return QString::fromUtf8(node->u.string);
    case MPV_FORMAT_FLAG:
        return bool(node->u.flag);
    case MPV_FORMAT_INT64:
        return qlonglong(node->u.int64);
    case MPV_FORMAT_DOUBLE:
        return node->u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        for (int i = 0; i < node->u.list->num; ++i)
            list.append(nodeToVariant(&node->u.list->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node->u.list->num; ++i)
            map.insert(QString::fromUtf8(node->u.list->keys[i]), nodeToVariant(&node->u.list->values[i]));
        return map;
    }
    default:
        return QVariant();
    }
}

QVariant readProperty(mpv_handle *mpv, const char *name)
{
    mpv_node node{};
    const int error = mpv_get_property(mpv, name, MPV_FORMAT_NODE, &node);
    if (error < 0)
        return QVariant::fromValue(mpv::qt::ErrorReturn{error});
    QVariant value = nodeToVariant(&node);
    mpv_free_node_contents(&node);
    return value;
}

void writeProperty(mpv_handle *mpv, const char *name, const QVariant &value)
{
    NodeBuilder node(value);
    mpv_set_property(mpv, name, MPV_FORMAT_NODE, node.node());
}

// 0 when the player accepted the command, else its (negative) error code.
int mpvCommand(mpv_handle *mpv, const QVariant &args)
{
    NodeBuilder node(args);
    mpv_node result{};
    const int error = mpv_command_node(mpv, node.node(), &result);
    if (error < 0)
        return error;
    mpv_free_node_contents(&result);
    return 0;
}

// A loop point in whole milliseconds, as the player is given it.
qint64 loopPointMs(double pos)
{
    const qint64 ms = qint64(pos * 1000);
    return ms < 0 ? 0 : ms;
}

// "hh:mm:ss.zzz"; hours grow past two digits rather than wrapping at a day.
QByteArray loopPointText(double pos)
{
    const qint64 ms = loopPointMs(pos);
    const QString text = QStringLiteral("%1:%2:%3.%4")
                             .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
                             .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
                             .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
                             .arg(ms % 1000, 3, 10, QLatin1Char('0'));
    return text.toLocal8Bit();
}

void *glGetProcAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return nullptr;
    return reinterpret_cast<void *>(context->getProcAddress(QByteArray(name)));
}

// Both run on libmpv's threads: they only post a call to the controller's thread.
void mpvWakeup(void *controller)
{
    QMetaObject::invokeMethod(static_cast<MPVController *>(controller), "on_mpv_events",
                              Qt::QueuedConnection);
}

void mpvRenderUpdate(void *controller)
{
    QMetaObject::invokeMethod(static_cast<MPVController *>(controller), "on_mpv_update",
                              Qt::AutoConnection);
}

} // namespace

void MPVController::useCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

MPVController::MPVController(int paused)
    : QObject(nullptr)
    , startPaused(paused)
{
    qRegisterMetaType<mpv::qt::ErrorReturn>();

    mpv = mpv_create();
    if (!mpv)
        throw std::runtime_error("could not create mpv context");

    static const char *const options[][2] = {
        {"osc", "no"},
        {"load-stats-overlay", "no"},
        {"ytdl", "no"},
        {"load-osd-console", "no"},
        {"load-scripts", "no"},
        {"term-osd", "no"},
        {"loop-file", "inf"},
        {"ab-loop-count", "inf"},
        {"hr-seek", "yes"},
        // Nothing goes to the terminal: the player's warnings and errors reach the program's
        // log through the log-message events below.
        {"terminal", "no"},
        // Frames are decoded in software: loading the hardware interops only prints their
        // failure to find a driver.
        {"gpu-hwdec-interop", "no"},
        {"keep-open", "yes"},
        {"background", "#222222"},
        {"video-rotate", "0"},
    };
    for (const auto &option : options)
        mpv_set_option_string(mpv, option[0], option[1]);

    mpv_request_log_messages(mpv, "warn");

    mpv_observe_property(mpv, 0, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, 0, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(mpv, 0, "eof-reached", MPV_FORMAT_FLAG);
    // Kept for painting, which must not ask the player (see knownVideoSize).
    mpv_observe_property(mpv, 0, "width", MPV_FORMAT_INT64);
    mpv_observe_property(mpv, 0, "height", MPV_FORMAT_INT64);
    mpv_observe_property(mpv, 0, "video-out-params", MPV_FORMAT_NODE);

    mpv_set_wakeup_callback(mpv, mpvWakeup, this);
    mpv_set_option_string(mpv, "vo", "libmpv");

    if (mpv_initialize(mpv) < 0) {
        // No destructor runs after a throw: end the player here, so that none of its threads
        // is left holding a pointer to this half-built object.
        mpv_set_wakeup_callback(mpv, nullptr, nullptr);
        mpv_terminate_destroy(mpv);
        mpv = nullptr;
        throw std::runtime_error("could not initialize mpv context");
    }
}

MPVController::~MPVController()
{
    // Silence libmpv's callbacks first: its threads must not post to an object being destroyed.
    // (Freeing the renderer removes its update callback before anything else.)
    if (mpv)
        mpv_set_wakeup_callback(mpv, nullptr, nullptr);
    freeRenderContext();
    if (mpv) {
        mpv_terminate_destroy(mpv);
        mpv = nullptr;
    }
}

void MPVController::freeRenderContext()
{
    if (!mpvGl)
        return;
    mpv_render_context_set_update_callback(mpvGl, nullptr, nullptr);

    // The render context owns GL objects of the context it was made in, so that context must be
    // current while it is freed, whatever context the caller has current at the moment.
    QOpenGLContext *previous = QOpenGLContext::currentContext();
    QSurface *previousSurface = previous ? previous->surface() : nullptr;
    std::unique_ptr<QOffscreenSurface> scratch;
    bool switched = false;
    if (glContext && glContext != previous) {
        scratch = std::make_unique<QOffscreenSurface>(glContext->screen());
        scratch->setFormat(glContext->format());
        scratch->create();
        switched = glContext->makeCurrent(scratch.get());
        if (!switched)
            qWarning("MPVController: freeing the video renderer without its OpenGL context");
    }

    mpv_render_context_free(mpvGl);
    mpvGl = nullptr;

    if (switched) {
        if (previous && previousSurface)
            previous->makeCurrent(previousSurface);
        else
            glContext->doneCurrent();
    }
}

void MPVController::onContextAboutToBeDestroyed()
{
    // The viewport's context goes before the player: free the renderer while it still exists,
    // and let a new context set rendering up again.
    freeRenderContext();
    glContext = nullptr;
    glInitialized = false;
}

void MPVController::initializeGL(QOpenGLContext *context)
{
    if (glInitialized)
        return;
    glInitialized = true; // a failed attempt is not repeated

    QOpenGLContext *current = QOpenGLContext::currentContext();
    if (context && context == current)
        context->functions()->initializeOpenGLFunctions();

    mpv_opengl_init_params glInit{glGetProcAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // Without a current context libmpv finds no GL functions and refuses.
    if (!current || mpv_render_context_create(&mpvGl, mpv, params) < 0) {
        mpvGl = nullptr;
        throw std::runtime_error("failed to initialize mpv GL context");
    }

    glContext = current;
    connect(current, &QOpenGLContext::aboutToBeDestroyed, this,
            &MPVController::onContextAboutToBeDestroyed, Qt::DirectConnection);
    mpv_render_context_set_update_callback(mpvGl, mpvRenderUpdate, this);
}

void MPVController::render(QOpenGLContext *context, int width, int height, double devicePixelRatio)
{
    // Nothing can be drawn (or set up) unless the caller has made the context current.
    if (!context || QOpenGLContext::currentContext() != context)
        return;
    try {
        initializeGL(context);
    } catch (const std::runtime_error &error) {
        // Called from painting, where an exception would end the program; the viewport's own
        // set-up is where the user is told.
        qWarning("MPVController: %s", error.what());
    }
    // libmpv's rule: render only with the context that the renderer was made in.
    if (!mpvGl || context != glContext)
        return;

    // Without advanced control this is optional; calling it once per drawn frame keeps to the
    // render API's rule of acknowledging the update callback.
    mpv_render_context_update(mpvGl);

    mpv_opengl_fbo fbo{int(context->defaultFramebufferObject()), int(width * devicePixelRatio),
                       int(height * devicePixelRatio), 0};
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(mpvGl, params);
}

bool MPVController::isMuted() const
{
    return readProperty(mpv, "mute").toBool();
}

int MPVController::videoRotate() const
{
    return readProperty(mpv, "video-out-params/rotate").toInt();
}

double MPVController::loopA() const
{
    return readProperty(mpv, "ab-loop-a").toDouble();
}

double MPVController::loopB() const
{
    return readProperty(mpv, "ab-loop-b").toDouble();
}

int MPVController::volume() const
{
    return readProperty(mpv, "volume").toInt();
}

double MPVController::duration() const
{
    return readProperty(mpv, "duration").toDouble();
}

double MPVController::position() const
{
    return readProperty(mpv, "time-pos").toDouble();
}

QSize MPVController::decodedSize() const
{
    return QSize(readProperty(mpv, "width").toInt(), readProperty(mpv, "height").toInt());
}

QSize MPVController::videoOutSize() const
{
    return QSize(readProperty(mpv, "video-out-params/dw").toInt(),
                 readProperty(mpv, "video-out-params/dh").toInt());
}

QSize MPVController::videoSize() const
{
    QSize size;
    int rotate = 0;
    if (m_outCurrent) {
        size = videoOutSize();
        rotate = videoRotate();
    } else {
        // The stream's stored size, stretched by its pixel aspect as the output would.
        size = QSize(readProperty(mpv, "current-tracks/video/demux-w").toInt(),
                     readProperty(mpv, "current-tracks/video/demux-h").toInt());
        const double par = readProperty(mpv, "current-tracks/video/demux-par").toDouble();
        if (par > 1)
            size.setWidth(int(std::lround(size.width() * par)));
        else if (par > 0 && par < 1)
            size.setHeight(int(std::lround(size.height() / par)));
        rotate = readProperty(mpv, "current-tracks/video/demux-rotation").toInt();
    }
    if (size.width() <= 0 || size.height() <= 0)
        size = decodedSize();
    if (rotate == 90 || rotate == 270)
        size.transpose();
    return size;
}

QSize MPVController::knownVideoSize() const
{
    QSize size = m_known.outSize;
    if (size.width() <= 0 || size.height() <= 0)
        size = m_known.decodedSize;
    if (m_known.rotate == 90 || m_known.rotate == 270)
        size.transpose();
    return size;
}

bool MPVController::open(QString file)
{
    if (!QFile::exists(file))
        return false;
    currentFile = file;
    m_state = Loading;
    m_outCurrent = false;

    if (mpvCommand(mpv, QStringList{QStringLiteral("loadfile"), file}) != 0) {
        emit stateChanged(m_state);
        emit videoFailed(file);
        return false; // the player refused the file: that is no success
    }

    m_state = startPaused ? Paused : Playing;
    writeProperty(mpv, "pause", startPaused != 0);
    writeProperty(mpv, "volume", m_volume);
    emit videoPaused(false);
    emit stateChanged(m_state);
    return true;
}

void MPVController::seek(double pos)
{
    mpvCommand(mpv, QVariantList{QStringLiteral("seek"), pos, QStringLiteral("absolute")});
}

void MPVController::setLoopA(double pos)
{
    m_known.loopA = loopPointMs(pos) / 1000.0;
    mpv_set_option_string(mpv, "ab-loop-a", loopPointText(pos).constData());
}

void MPVController::setLoopB(double pos)
{
    m_known.loopB = loopPointMs(pos) / 1000.0;
    mpv_set_option_string(mpv, "ab-loop-b", loopPointText(pos).constData());
}

void MPVController::stop()
{
    setState(Stopped);
}

void MPVController::pauseResume()
{
    if (m_state == Playing)
        writeProperty(mpv, "pause", true);
    else if (m_state == Paused)
        setState(Playing);
}

void MPVController::forwardStep()
{
    mpvCommand(mpv, QVariantList{QStringLiteral("seek"), 2, QStringLiteral("relative")});
}

void MPVController::backStep()
{
    mpvCommand(mpv, QVariantList{QStringLiteral("seek"), -2, QStringLiteral("relative")});
}

void MPVController::setPaused(bool mode)
{
    if (m_state != (mode ? Paused : Playing))
        writeProperty(mpv, "pause", mode);
}

void MPVController::setMuted(bool muted)
{
    writeProperty(mpv, "mute", muted);
}

void MPVController::setVolume(int volume)
{
    m_volume = volume;
    writeProperty(mpv, "volume", volume);
}

void MPVController::setBackgroundColor(QColor color)
{
    writeProperty(mpv, "background", color.name());
}

void MPVController::setState(MPVController::PlayState newState)
{
    if (newState == m_state)
        return;
    switch (newState) {
    case Paused:
        writeProperty(mpv, "pause", true);
        break;
    case Stopped:
        mpvCommand(mpv, QStringList{QStringLiteral("stop")});
        break;
    case Playing:
        writeProperty(mpv, "pause", false);
        break;
    case Ended:
    case Loading:
        break;
    }
}

void MPVController::setMirror(bool hori, bool mirror)
{
    mpvCommand(mpv, QStringList{QStringLiteral("vf"),
                                mirror ? QStringLiteral("add") : QStringLiteral("remove"),
                                hori ? QStringLiteral("hflip") : QStringLiteral("vflip")});
}

void MPVController::setContrast(int contrast)
{
    writeProperty(mpv, "contrast", contrast);
}

void MPVController::setSaturation(int saturation)
{
    writeProperty(mpv, "saturation", saturation);
}

void MPVController::setBrightness(int brightness)
{
    writeProperty(mpv, "brightness", brightness);
}

int MPVController::getPropertyInt(const char *property)
{
    return readProperty(mpv, property).toInt();
}

// Keeps what the event reports; true when the picture's size or turn changed. A property
// that is gone (no file, no frame out yet) reads 0, as a read of it would.
bool MPVController::takeReportedProperty(const mpv_event_property &property)
{
    const char *name = property.name;
    auto number = [&property]() -> double {
        if (property.format == MPV_FORMAT_DOUBLE)
            return *static_cast<const double *>(property.data);
        if (property.format == MPV_FORMAT_INT64)
            return double(*static_cast<const int64_t *>(property.data));
        return 0;
    };
    const Known before = m_known;
    if (std::strcmp(name, "duration") == 0) {
        m_known.duration = number();
    } else if (std::strcmp(name, "time-pos") == 0) {
        m_known.position = number();
    } else if (std::strcmp(name, "width") == 0) {
        m_known.decodedSize.setWidth(int(number()));
    } else if (std::strcmp(name, "height") == 0) {
        m_known.decodedSize.setHeight(int(number()));
    } else if (std::strcmp(name, "video-out-params") == 0) {
        QVariantMap params;
        if (property.format == MPV_FORMAT_NODE)
            params = nodeToVariant(static_cast<const mpv_node *>(property.data)).toMap();
        m_known.outSize = QSize(params.value(QStringLiteral("dw")).toInt(), params.value(QStringLiteral("dh")).toInt());
        m_known.rotate = params.value(QStringLiteral("rotate")).toInt();
        m_outCurrent = m_outCurrent || m_known.outSize.width() > 0;
    }
    return m_known.decodedSize != before.decodedSize || m_known.outSize != before.outSize
        || m_known.rotate != before.rotate;
}

void MPVController::on_mpv_update()
{
    emit needUpdate();
}

void MPVController::on_mpv_events()
{
    // A receiver may delete the player from one of these signals: stop draining then.
    QPointer<MPVController> alive(this);
    while (alive && mpv) {
        mpv_event *event = mpv_wait_event(mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;

        switch (event->event_id) {
        case MPV_EVENT_START_FILE:
            // What the output reports from here on is of this file.
            m_outCurrent = false;
            break;
        case MPV_EVENT_FILE_LOADED:
            mpv_set_option_string(mpv, "ab-loop-a", "no");
            mpv_set_option_string(mpv, "ab-loop-b", "no");
            m_known.loopA = m_known.loopB = 0;
            emit videoLoaded();
            break;
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto *property = static_cast<const mpv_event_property *>(event->data);
            const char *name = property->name;
            // A new size is drawn at once, not only with the next frame.
            if (takeReportedProperty(*property))
                emit needUpdate();
            if (!alive)
                break;
            if (std::strcmp(name, "duration") == 0) {
                if (property->format == MPV_FORMAT_DOUBLE)
                    emit durationChanged(*static_cast<const double *>(property->data));
            } else if (std::strcmp(name, "time-pos") == 0) {
                if (property->format == MPV_FORMAT_DOUBLE)
                    emit positionChanged(*static_cast<const double *>(property->data));
            } else if (std::strcmp(name, "pause") == 0) {
                if (property->format == MPV_FORMAT_FLAG) {
                    m_state = *static_cast<const int *>(property->data) ? Paused : Playing;
                    const PlayState reported = m_state;
                    emit stateChanged(reported);
                    if (alive)
                        emit videoPaused(reported == Paused);
                }
            } else if (std::strcmp(name, "eof-reached") == 0) {
                if (property->format == MPV_FORMAT_FLAG && *static_cast<const int *>(property->data)) {
                    m_state = Ended;
                    emit stateChanged(Ended);
                }
            }
            break;
        }
        case MPV_EVENT_LOG_MESSAGE: {
            const auto *message = static_cast<const mpv_event_log_message *>(event->data);
            const QByteArray text = QByteArray(message->text).trimmed();
            if (message->log_level <= MPV_LOG_LEVEL_ERROR)
                qCritical("mpv [%s]: %s", message->prefix, text.constData());
            else if (message->log_level <= MPV_LOG_LEVEL_WARN)
                qWarning("mpv [%s]: %s", message->prefix, text.constData());
            break;
        }
        case MPV_EVENT_END_FILE: {
            // A file replaced by the next "loadfile" or stopped on request says nothing about
            // the file's health, and the size read now may already be the next file's.
            const auto *end = static_cast<const mpv_event_end_file *>(event->data);
            if (end->reason != MPV_END_FILE_REASON_EOF && end->reason != MPV_END_FILE_REASON_ERROR)
                break;
            const QSize size = decodedSize();
            if (size.width() < 1 || size.height() < 1)
                emit videoFailed(currentFile);
            break;
        }
        default:
            break;
        }
    }
}
