#include "appliances/VideoAppliance.h"

#include "appliances/IQCanvasSizes.h"
#include "appliances/MPVGLWidget.h"
#include "app/SceneView.h"
#include "app/Settings.h"
#include "app/VideoProbe.h"
#include "app/Workflow.h"
#include "canvas/CanvasSizeInfo.h"
#include "canvas/VideoCanvas.h"
#include "media/MPVController.h"
#include "media/MediaTypes.h"
#include "media/SizeAspect.h"
#include "media/Video2GifEncoder.h"
#include "widgets/FloatingWidgetContainer.h"
#include "widgets/QColorSelectorButton.h"
#include "widgets/QToast.h"
#include "widgets/QToolBoxWidget.h"
#include "widgets/VideoTrimWidget.h"

#include "ui_VideoApplianceElements.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPaintDevice>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTime>
#include <QTimer>

#include <opencv2/videoio.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

const char *const kBarButtonStyle =
    "QToolButton {background-color:#222222;  border:1px solid #444444; border-radius:4px;}"
    "QToolButton:hover {background-color:#333333; border:1px solid #444444; border-radius:4px;}"
    "QToolButton:disabled {background-color:#222222; color:#646464;border:1px solid #444444; border-radius:4px;}";
const char *const kExportButtonStyle =
    "QPushButton{background-color: #439cf3;border: 0px;border-radius:4px}"
    "QPushButton:hover {background-color:#63bcff;}QPushButton:pressed{background-color: #237cd3;}";

// The trim edits and labels show tenths of a second, and the stretch exported is exactly what
// they show: every start and end is kept in tenths.
double toTenths(double seconds)
{
    return std::round(seconds * 10.0) / 10.0;
}

int msOf(double seconds)
{
    return int(std::lround(std::clamp(seconds, 0.0, 86399.9) * 1000.0));
}

QTime timeOf(double seconds)
{
    return QTime::fromMSecsSinceStartOfDay(msOf(seconds));
}

// 1 / rate in single precision, as the job keeps it.
double intervalOf(int rate)
{
    return double(1.0f / float(rate));
}

} // namespace

VideoAppliance::VideoAppliance(VideoCanvas *canvas, const QString &file, const tagBaseVideoInfo &info,
                               QObject *parent)
    : CanvasAppliance(canvas, parent)
    , formHolder(new QWidget)
    , videoInfo(info)
{
    readableEnds.insert(file, info.readableDuration);
    exportJob.width = -1;
    exportJob.height = -1;
    exportJob.quality = 90;
    exportJob.interval = double(1.0f / 30.0f);

    ui = new Ui_VideoApplianceElements;
    ui->setupUi(formHolder);

    exportJob.sourcePath = file;
    exportJob.width = info.width;
    exportJob.height = info.height;
    exportJob.quality = Settings::instance()->gifQuality();
    exportJob.interval = intervalOf(qBound(1, int(info.fps), 50));

    setTitle(tr("Video to GIF"));
    addTopBarWidget(ui->addContentBox, 36, false, -1);
    setupTopBar();

    const struct { QString title; QWidget *content; } sections[] = {
        { tr("Video Adjustment"), ui->editWidget },
        { tr("GIF Size"), ui->contentWidget },
        { tr("GIF Settings"), ui->formatWidget },
    };
    for (const auto &section : sections) {
        auto *box = new QToolBoxWidget(nullptr, 0);
        box->setContent(section.title, section.content, true);
        ui->scrollLayout->addWidget(box);
    }
    ui->scrollLayout->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    addRightBarWidget(ui->propertiesBox, -1);
    addRightBarWidget(ui->canvasPropertiesBox, -1);
    ui->propertiesBox->hide();

    setupSizeSection();
    setupSettingsSection();
    setupBackground();
    setupAdjustments();

    addTopBarWidget(ui->rightBox, 36, true, -1);
    addBottomBarWidget(ui->bottomWidget, 72, -1);
    setupPlayerControls();

    setPanelPlaces(ui->propLayout, ui->propertiesBox, ui->canvasPropertiesBox);
    workspace()->installEventFilter(this);
    QTimer::singleShot(10, this, [this, file] { setupPlayer(file); });
}

void VideoAppliance::buildWorkspace(QGraphicsScene *scene)
{
    CanvasAppliance::buildWorkspace(scene);
}

VideoAppliance::~VideoAppliance()
{
    if (VideoCanvas *canvas = videoCanvas())
        canvas->setPlayer(nullptr);
    delete mpv;
    mpv = nullptr;
    // The bars hold these without owning them.
    delete ui->addContentBox;
    delete ui->propertiesBox;
    delete ui->canvasPropertiesBox;
    delete ui->rightBox;
    delete ui->bottomWidget;
    delete formHolder;
    delete ui;
}

QString VideoAppliance::name()
{
    return tr("Video to GIF");
}

bool VideoAppliance::askBeforeLeaving()
{
    return true;
}

bool VideoAppliance::reservedQuery1()
{
    return true;
}

bool VideoAppliance::reservedQuery2()
{
    return true;
}

VideoCanvas *VideoAppliance::videoCanvas() const
{
    return qobject_cast<VideoCanvas *>(scene());
}

QGraphicsScene *VideoAppliance::releaseCanvas()
{
    // The canvas paints through the player: it must not hold it once it leaves the editor.
    if (VideoCanvas *canvas = videoCanvas())
        canvas->setPlayer(nullptr);
    return takeScene();
}

QString VideoAppliance::timeText(double seconds)
{
    // Cut to the tenth: a playing position never shows a time not reached yet.
    const qint64 tenths = std::clamp<qint64>(qint64(std::floor(seconds * 10.0 + 1e-6)), 0, 863999);
    return QTime::fromMSecsSinceStartOfDay(int(tenths / 10 * 1000)).toString(QStringLiteral("hh:mm:ss"))
        + QLatin1Char('.') + QString::number(tenths % 10);
}

double VideoAppliance::lastEnd() const
{
    // The tenth at or after the end of the video: the whole video can be chosen, and the last
    // frame is held for the few hundredths up to the tenth.
    return std::max(0.0, std::ceil(m_duration * 10.0 - 0.01) / 10.0);
}

// ---------------------------------------------------------------------------------------------
// Top bar and right panel

void VideoAppliance::setupTopBar()
{
    connect(ui->bPicture, &QToolButton::clicked, this, &VideoAppliance::slotAddPicture);
    connect(ui->bText, &QToolButton::clicked, this, &VideoAppliance::slotAddText);
    connect(ui->bHome, &QToolButton::clicked, this, [] {
        if (Workflow *workflow = Workflow::instance())
            workflow->enqueueCommand({ 0, 0 });
    });
    connect(ui->bOpenVideo, &QToolButton::clicked, this, &VideoAppliance::slotLoadVideo);
    ui->bOpenVideo->setShortcut(QKeySequence::Open);
    for (QToolButton *button : { ui->bPicture, ui->bText, ui->bHome, ui->bOpenVideo, ui->bMirror, ui->bRotate })
        button->setStyleSheet(QString::fromLatin1(kBarButtonStyle));
    setupMirrorMenus();
    ui->createButn->setStyleSheet(QString::fromLatin1(kExportButtonStyle));
    connect(ui->createButn, &QPushButton::clicked, this, &VideoAppliance::slotFileExport);
    setExportButton(ui->createButn);
}

void VideoAppliance::setupMirrorMenus()
{
    auto *mirrorMenu = new QMenu(ui->bMirror);
    flipHorizontal = mirrorMenu->addAction(tr("Flip Horizontal"));
    flipVertical = mirrorMenu->addAction(tr("Flip Vertical"));
    for (QAction *action : { flipHorizontal, flipVertical })
        action->setCheckable(true);
    connect(flipHorizontal, &QAction::triggered, this, [this](bool checked) {
        exportJob.mirrorH = checked;
        if (mpv)
            mpv->setMirror(true, checked);
    });
    connect(flipVertical, &QAction::triggered, this, [this](bool checked) {
        exportJob.mirrorV = checked;
        if (mpv)
            mpv->setMirror(false, checked);
    });
    ui->bMirror->setMenu(mirrorMenu);
    ui->bMirror->setPopupMode(QToolButton::InstantPopup);

    // The video is never rotated here; the button stays hidden.
    auto *rotateMenu = new QMenu(ui->bRotate);
    rotationGroup = new QActionGroup(this);
    rotationGroup->setExclusive(true);
    for (const QString &text : { QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"), QStringLiteral("270°") }) {
        QAction *action = rotateMenu->addAction(text);
        action->setCheckable(true);
        rotationGroup->addAction(action);
    }
    rotationGroup->actions().first()->setChecked(true);
    ui->bRotate->setMenu(rotateMenu);
    ui->bRotate->setPopupMode(QToolButton::InstantPopup);
    ui->bRotate->hide();
}

// ---------------------------------------------------------------------------------------------
// The viewport and the player

void VideoAppliance::setupPlayer(const QString &file)
{
    try {
        mpv = new MPVController(false);
    } catch (const std::runtime_error &error) {
        showPreviewFailure(QString::fromUtf8(error.what()));
        return;
    }
    auto *viewport = new MPVGLWidget(mpv);
    sceneView()->setViewport(viewport);
    sceneView()->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    sceneView()->setScene(videoCanvas());
    if (VideoCanvas *canvas = videoCanvas())
        canvas->setPlayer(mpv);
    connectPlayer();
    // Without a background colour the letterbox is transparent in the GIF: the canvas shows it
    // as a checkerboard over the player's own letterbox.
    mpv->setBackgroundColor(exportJob.useBackground ? exportJob.background : VideoCanvas::checkerDark());
    mpv->open(file);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void VideoAppliance::showPreviewFailure(const QString &detail)
{
    // Reported once; the editor stays usable (the export decodes the file itself).
    if (previewFailed)
        return;
    previewFailed = true;
    QWidget *parent = windowWidget();
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Video to GIF"), tr("The video preview cannot be shown."),
                                QMessageBox::Ok, parent);
    box->setInformativeText(detail);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void VideoAppliance::onNeedUpdate()
{
    auto *viewport = qobject_cast<QOpenGLWidget *>(sceneView()->viewport());
    if (!viewport || !mpv)
        return;
    if (!viewport->window()->isMinimized()) {
        viewport->update();
        return;
    }
    viewport->makeCurrent();
    QOpenGLContext *context = viewport->context();
    if (context) {
        // The device's scaled pixel-ratio metric over its scale.
        mpv->render(context, viewport->width(), viewport->height(), viewport->devicePixelRatioF());
        context->swapBuffers(context->surface());
    }
    viewport->doneCurrent();
}

void VideoAppliance::fitViewToOutput()
{
    int w = exportJob.width;
    int h = exportJob.height;
    const QRect g = workspace()->geometry();
    fitSize(w, h, g.width(), g.height(), false);
    if (VideoCanvas *canvas = videoCanvas()) {
        canvas->sizeInfo()->setSize(QSizeF(w, h));
        canvas->resize(QSize(w, h));
        canvas->setSceneRect(0, 0, w, h);
    }
    const int x = (g.left() + g.right()) / 2 - w / 2;
    const int y = (g.top() + g.bottom()) / 2 - h / 2;
    sceneView()->setGeometry(x, y, w, h);
    sceneView()->viewport()->setGeometry(0, 0, w, h);
}

bool VideoAppliance::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == workspace() && event->type() == QEvent::Resize && videoCanvas()
        && videoCanvas()->sizeInfo()->mode() == CanvasSizeInfo::FixedVideo) {
        fitViewToOutput();
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Trimming, playback and adjustments

void VideoAppliance::setupPlayerControls()
{
    trimWidget = new Timeline::VideoTrimWidget(nullptr, 1000);
    trimWidget->setFixedHeight(32);
    trimWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui->trimLayout->addWidget(trimWidget);

    ui->volumeButn->setFixedSize(16, 16);
    ui->volumeButn->setFlat(true);
    ui->volumeButn->setIconSize(QSize(16, 16));
    ui->volumeButn->setFocusPolicy(Qt::NoFocus);
    ui->volumeButn->setPixmap(QPixmap(QStringLiteral(":/data/mute-off24.png")));
    ui->volumeButn->hide();
    ui->volumeSlider->hide();

    ui->playPauseButn->setPixmap(QPixmap(QStringLiteral(":/data/play24.png")));
    ui->playPauseButn->setFixedSize(20, 20);
    ui->playPauseButn->setFlat(true);
    ui->playPauseButn->setIconSize(QSize(20, 20));
    ui->playPauseButn->setFocusPolicy(Qt::NoFocus);
    const struct { PixmapButton *button; const char *pixmap; } steps[] = {
        { ui->forwordStepButn, ":/data/skip-forward24.png" },
        { ui->backStepButn, ":/data/skip-backwards24.png" },
    };
    for (const auto &step : steps) {
        step.button->setPixmap(QPixmap(QString::fromLatin1(step.pixmap)));
        step.button->setFixedSize(16, 16);
        step.button->setFlat(true);
        step.button->setIconSize(QSize(16, 16));
        step.button->setFocusPolicy(Qt::NoFocus);
    }
    ui->startTimeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss.z"));
    ui->endTimeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss.z"));
}

void VideoAppliance::connectPlayer()
{
    connect(mpv, &MPVController::needUpdate, this, &VideoAppliance::onNeedUpdate);
    connect(trimWidget, &Timeline::VideoTrimWidget::indicatorTimeChanged, mpv, &MPVController::seek);
    connect(trimWidget, &Timeline::VideoTrimWidget::beginTimeChanged, this, &VideoAppliance::setStartTime);
    connect(trimWidget, &Timeline::VideoTrimWidget::endTimeChanged, this, &VideoAppliance::setEndTime);
    connect(mpv, &MPVController::videoPaused, this, [this](bool paused) {
        ui->playPauseButn->setPixmap(QPixmap(paused ? QStringLiteral(":/data/play24.png") : QStringLiteral(":/data/pause24.png")));
    });
    auto *space = new QAction(this);
    space->setShortcut(Qt::Key_Space);
    sceneView()->addAction(space);
    connect(space, &QAction::triggered, this, [this] {
        if (mpv)
            mpv->pauseResume();
    });
    connect(ui->playPauseButn, SIGNAL(clicked()), mpv, SLOT(pauseResume()));
    connect(ui->forwordStepButn, SIGNAL(clicked()), mpv, SLOT(forwardStep()));
    connect(ui->backStepButn, SIGNAL(clicked()), mpv, SLOT(backStep()));
    connect(ui->volumeButn, &QPushButton::clicked, this, [this] {
        mpv->setMuted(!mpv->isMuted());
        ui->volumeButn->setPixmap(QPixmap(mpv->isMuted() ? QStringLiteral(":/data/mute-on24.png")
                                                        : QStringLiteral(":/data/mute-off24.png")));
    });
    connect(ui->volumeSlider, &QSlider::valueChanged, this, [this](int v) {
        mpv->setVolume(v);
        Settings::instance()->setVideoVolume(v);
    });
    const int volume = Settings::instance()->videoVolume();
    ui->volumeSlider->setValueAndNotify(volume);
    mpv->setVolume(volume);

    connect(ui->startTimeEdit, &QTimeEdit::userTimeChanged, this,
            [this](const QTime &t) { setStartTime(t.msecsSinceStartOfDay() / 1000.0); });
    connect(ui->endTimeEdit, &QTimeEdit::userTimeChanged, this,
            [this](const QTime &t) { setEndTime(t.msecsSinceStartOfDay() / 1000.0); });
    for (QTimeEdit *edit : { static_cast<QTimeEdit *>(ui->startTimeEdit), static_cast<QTimeEdit *>(ui->endTimeEdit) }) {
        const QSignalBlocker blocker(edit);
        edit->setTime(QTime(0, 0));
    }
    ui->positionLabel->setText(timeText(0));
    ui->trimLabel->setText(timeText(videoInfo.duration));
    connect(mpv, &MPVController::positionChanged, this, [this](double position) {
        ui->positionLabel->setText(timeText(position));
        trimWidget->setIndicatorTime(position);
    });
    connect(mpv, &MPVController::videoLoaded, this, &VideoAppliance::onMPVFileLoad);
    connect(mpv, &MPVController::durationChanged, this, &VideoAppliance::onMPVDurationChanged);
    connect(mpv, &MPVController::videoFailed, this, &VideoAppliance::onVideoFailed);
}

void VideoAppliance::onMPVDurationChanged(double d)
{
    // A file that ends early is trimmed within the part that holds pictures.
    const QString file = pendingSource.isEmpty() ? exportJob.sourcePath : pendingSource;
    const double readable = readableEnds.value(file, 0);
    m_duration = readable > 0 && readable < d ? readable : d;
    if (readable > 0 && readable < d && !toldEndsEarly.contains(file)) {
        toldEndsEarly.insert(file);
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Video to GIF"),
                                    tr("This video ends early: its pictures stop at %1, although the file gives its length as %2.")
                                        .arg(timeText(readable), timeText(d)),
                                    QMessageBox::Ok, windowWidget());
        box->setInformativeText(tr("The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.")
                                    .arg(timeText(readable)));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
    }
    const double end = lastEnd();
    trimWidget->setTimeRange(m_duration, 0, end);
    if (Settings::instance()->video2gifFirst()) {
        const QString tip = tr("Drag here to trim video");
        trimWidget->showTimeTip(true, tip);
        trimWidget->showTimeTip(false, tip);
        Settings::instance()->setVideo2gifFirst(false);
    }
    exportJob.startSec = 0;
    exportJob.endSec = end;
    showStretch();
    ui->positionLabel->setText(timeText(d));
    restoreAfterReload(2);
}

// The edits, their limits and the length, for the job's stretch.
void VideoAppliance::showStretch()
{
    const double start = exportJob.startSec;
    const double end = exportJob.endSec;
    const double last = lastEnd();
    {
        const QSignalBlocker blocker(ui->startTimeEdit);
        ui->startTimeEdit->setLimits(0, msOf(std::max(0.0, end - 0.5)));
        ui->startTimeEdit->setTime(timeOf(start));
    }
    {
        const QSignalBlocker blocker(ui->endTimeEdit);
        ui->endTimeEdit->setLimits(msOf(std::min(start + 0.5, last)), msOf(last));
        ui->endTimeEdit->setTime(timeOf(end));
    }
    ui->trimLabel->setText(timeText(toTenths(end - start)));
}

void VideoAppliance::onMPVFileLoad()
{
    // "Open Video": the new file is the source from the moment it has loaded.
    if (!pendingSource.isEmpty()) {
        exportJob.sourcePath = pendingSource;
        pendingSource.clear();
    }
    const QSize s = mpv->videoSize();
    if (s != QSize(videoInfo.width, videoInfo.height))
        videoInfo.size = s;
    const Canvas::ContentPlaces places = videoCanvas() ? videoCanvas()->contentPlaces() : Canvas::ContentPlaces();
    const bool sound = mpv->getPropertyInt("aid") != 0;
    ui->volumeButn->setVisible(sound);
    ui->volumeSlider->setVisible(sound);
    if (VideoCanvas *canvas = videoCanvas()) {
        canvas->sizeInfo()->setSourceSize(QSizeF(s));
        canvas->sizeInfo()->setSize(QSizeF(s));
    }
    // A new video comes at its own size; the one reloaded after a failed open gets the user's back.
    if (reopening)
        setOutputSize(s);
    else
        resetToSourceSize();
    // The texts and pictures stay where they were on the picture, scaled with it.
    if (VideoCanvas *canvas = videoCanvas())
        canvas->placeContents(places);
    setAdjustments(0, 0, 0);
    setMirror(false, false);
    restoreAfterReload(1);
}

void VideoAppliance::onVideoFailed(const QString &file)
{
    if (reopening) {
        // The video the editor holds would not load again either: only the preview is lost.
        reopening = false;
        restoreJob.reset();
        return;
    }
    if (!pendingSource.isEmpty()) {
        // The new video would not play: the one the editor holds stays the source, and the
        // player gets it back with the stretch, adjustments and size the user had set.
        pendingSource.clear();
        restoreJob = exportJob;
        restoreParts = 0;
        QTimer::singleShot(0, this, [this] {
            reopening = true;
            if (mpv && !mpv->open(exportJob.sourcePath)) {
                reopening = false;
                restoreJob.reset();
            }
        });
    }
    QMessageBox::warning(windowWidget(), tr("Video to GIF"),
                         tr("The current file cannot be opened. It is either damaged or unsupported.")
                             + QLatin1Char('\n') + QDir::toNativeSeparators(file));
}

// After the player has reloaded the editor's video (Open Video failed): the loaded file and
// its duration reset the panels; the user's settings go back on once both have arrived.
void VideoAppliance::restoreAfterReload(int part)
{
    if (!restoreJob)
        return;
    restoreParts |= part;
    if (restoreParts != 3)
        return;
    const VideoExportInfo saved = *restoreJob;
    restoreJob.reset();
    reopening = false;
    setStartTime(saved.startSec);
    setEndTime(saved.endSec);
    setOutputSize(QSize(saved.width, saved.height));
    setAdjustments(saved.saturation, saved.contrast, saved.brightness);
    setMirror(saved.mirrorH, saved.mirrorV);
}

void VideoAppliance::setStartTime(double x)
{
    // On the tenth the edit shows, at least half a second before the end.
    const double latest = std::max(0.0, toTenths(std::min(exportJob.endSec, lastEnd()) - 0.5));
    const double start = std::clamp(toTenths(x), 0.0, latest);
    exportJob.startSec = start;
    trimWidget->setBeginTime(start);
    showStretch();
    // Called with every step of a trim drag: what the player reported is used, not asked for.
    if (mpv) {
        const double duration = mpv->knownDuration();
        if (mpv->knownLoopB() == 0)
            mpv->setLoopB(std::min(exportJob.endSec, duration));
        if (start > mpv->knownPosition())
            mpv->seek(qMin(start + 0.5, duration));
        mpv->setLoopA(start);
    }
}

void VideoAppliance::setEndTime(double x)
{
    const double last = lastEnd();
    const double earliest = std::min(toTenths(exportJob.startSec + 0.5), last);
    const double end = std::clamp(toTenths(x), earliest, last);
    exportJob.endSec = end;
    trimWidget->setEndTime(end);
    showStretch();
    if (mpv) {
        if (mpv->knownPosition() > end)
            mpv->seek(exportJob.startSec);
        if (mpv->knownLoopA() == 0)
            mpv->setLoopA(0);
        mpv->setLoopB(std::min(end, mpv->knownDuration()));
    }
}

void VideoAppliance::setupAdjustments()
{
    const struct { QSliderWidget *slider; QString text; } rows[] = {
        { ui->staturationWidget, tr("Saturation") },
        { ui->contrastWidget, tr("Contrast") },
        { ui->brightnessWidget, tr("Brightness") },
    };
    for (const auto &row : rows) {
        row.slider->setDescription(row.text);
        row.slider->setRange(-100, 100);
        row.slider->setValue(0);
    }
    connect(ui->staturationWidget, &QSliderWidget::propertyValueChanged, this, [this](const QString &, int v) {
        exportJob.saturation = v;
        if (mpv)
            mpv->setSaturation(v);
    });
    connect(ui->contrastWidget, &QSliderWidget::propertyValueChanged, this, [this](const QString &, int v) {
        exportJob.contrast = v / 2;
        if (mpv)
            mpv->setContrast(v / 2);
    });
    connect(ui->brightnessWidget, &QSliderWidget::propertyValueChanged, this, [this](const QString &, int v) {
        exportJob.brightness = v / 2;
        if (mpv)
            mpv->setBrightness(v / 2);
    });
}

void VideoAppliance::setAdjustments(int saturation, int contrast, int brightness)
{
    exportJob.saturation = saturation;
    exportJob.contrast = contrast;
    exportJob.brightness = brightness;
    ui->staturationWidget->setValue(saturation);
    // The contrast and brightness sliders show twice the player's value (see setupAdjustments).
    ui->contrastWidget->setValue(contrast * 2);
    ui->brightnessWidget->setValue(brightness * 2);
    if (mpv) {
        mpv->setSaturation(saturation);
        mpv->setContrast(contrast);
        mpv->setBrightness(brightness);
    }
}

void VideoAppliance::setMirror(bool horizontal, bool vertical)
{
    exportJob.mirrorH = horizontal;
    exportJob.mirrorV = vertical;
    if (mpv) {
        mpv->setMirror(true, horizontal);
        mpv->setMirror(false, vertical);
    }
    for (QAction *action : { flipHorizontal, flipVertical }) {
        const QSignalBlocker blocker(action);
        action->setChecked(action == flipHorizontal ? horizontal : vertical);
    }
}

void VideoAppliance::slotLoadVideo()
{
    QWidget *parent = windowWidget();
    QStringList paths;
    if (openFilesDialog(parent, paths, 4, Settings::instance()->videoDir(), QFileDialog::ExistingFile) != QDialog::Accepted
        || paths.isEmpty())
        return;
    const QString path = paths.first();
    if (path == exportJob.sourcePath)
        return;
    Settings::instance()->setVideoDir(QFileInfo(path).path());
    tagBaseVideoInfo probed;
    if (!probeVideo(path, &probed) || probed.width <= 0 || probed.height <= 0 || !mpv) {
        showToast(tr("The current file cannot be opened. It is either damaged or unsupported."), 1000, 0.5, 0.5, parent);
        return;
    }
    readableEnds.insert(path, probed.readableDuration);
    pendingSource = path;
    // A refused file is reported through videoFailed; one that vanished since the probe is not.
    if (!mpv->open(path) && !pendingSource.isEmpty())
        onVideoFailed(path);
}

// ---------------------------------------------------------------------------------------------
// Output size and GIF settings

void VideoAppliance::applyCanvasSize(const QSize &)
{
    if (VideoCanvas *canvas = videoCanvas()) {
        canvas->sizeInfo()->setMode(CanvasSizeInfo::FixedVideo);
        fitViewToOutput();
    }
}

QSize VideoAppliance::sourceSize() const
{
    return videoInfo.size;
}

void VideoAppliance::setupSizeSection()
{
    ui->sizeButn->setMenu(createSizeMenu());
    setupSizeControls(&exportJob, { ui->sizeButn, ui->widthSpinBox, ui->heightSpinBox, ui->scaleCheck,
                                    originalSizeAction, tr("Custom") });
    showSizeLabel(tr("Original Video Size"));
}

QMenu *VideoAppliance::createSizeMenu()
{
    auto *menu = new QMenu(ui->sizeButn);
    originalSizeAction = menu->addAction(QIcon(QStringLiteral(":/data/video-icon")), tr("Original Video Size"), this,
                                         SLOT(slotSizeMenu()));
    menu->addSeparator();
    IQCanvasSizes::addSocialMenus(menu, this, SLOT(slotSizeMenu()));
    menu->addSeparator();
    QMenu *fit = menu->addMenu(QIcon(QStringLiteral(":/data/fit-icon")), tr("Fit into"));
    IQCanvasSizes::addSizeActions(fit, IQCanvasSizes::fitIntoSizes(), false, this, SLOT(slotSizeMenu()));
    return menu;
}

void VideoAppliance::setupSettingsSection()
{
    ui->framerateComboBox->setCurrentText(QString::number(std::round(1 / exportJob.interval), 'g', 6));
    ui->framerateComboBox->setCompleter(nullptr);
    connect(ui->framerateComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { onFrameRateText(ui->framerateComboBox->currentText()); });
    connect(ui->framerateComboBox->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { onFrameRateText(ui->framerateComboBox->lineEdit()->text()); });

    setupLoopCount(&exportJob, ui->loopLineEdit);

    ui->qualityWidget->setDescription(tr("Quality"));
    ui->qualityWidget->setRange(50, 100);
    ui->qualityWidget->setValue(exportJob.quality);
    connect(ui->qualityWidget, &QSliderWidget::propertyValueChanged, this, [this](const QString &, int v) {
        exportJob.quality = v;
        Settings::instance()->setGifQuality(v);
    });

    ui->sequenceButtonGroup->setId(ui->normalRadio, Normal);
    ui->sequenceButtonGroup->setId(ui->reverseRadio, Reverse);
    ui->normalRadio->setChecked(true);
    connect(ui->sequenceButtonGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            exportJob.direction = id;
    });
}

void VideoAppliance::onFrameRateText(const QString &text)
{
    bool ok = false;
    int n = text.toInt(&ok, 10);
    if (!ok)
        n = 0;
    if (n < 1 || n > 50) {
        QTimer::singleShot(0, this, [this] { restoreFrameRateText(); });
        return;
    }
    exportJob.interval = intervalOf(n);
}

void VideoAppliance::restoreFrameRateText()
{
    const QSignalBlocker blocker(ui->framerateComboBox);
    ui->framerateComboBox->setCurrentText(QString::number(std::round(1 / exportJob.interval), 'g', 6));
}

void VideoAppliance::setupBackground()
{
    ui->bkChck->setChecked(false);
    connect(ui->bkChck, &QCheckBox::toggled, this, &VideoAppliance::onBackgroundToggled);
    ui->bkColorButn->setColor(exportJob.background, true);
    ui->bkColorButn->setFixedSize(16, 16);
    connect(ui->bkColorButn, &QColorSelectorButton::clicked, this, [this] { toggleColorPopup(ui->bkColorButn->color()); });
}

void VideoAppliance::onBackgroundToggled(bool on)
{
    exportJob.useBackground = on;
    if (mpv)
        mpv->setBackgroundColor(on ? exportJob.background : VideoCanvas::checkerDark());
    if (VideoCanvas *canvas = videoCanvas()) {
        CanvasBackground background = canvas->background();
        background.mode = on ? 1 : 0;
        canvas->setBackground(background);
    }
}

void VideoAppliance::backgroundColorPicked(const QColor &color)
{
    ui->bkColorButn->setColor(color, false);
    {
        const QSignalBlocker blocker(ui->bkChck);
        ui->bkChck->setChecked(true);
    }
    exportJob.useBackground = true;
    exportJob.background = color;
    if (mpv)
        mpv->setBackgroundColor(color);
}

// ---------------------------------------------------------------------------------------------
// Export

void VideoAppliance::slotFileExport()
{
    QWidget *parent = windowWidget();
    if (!outputSizeAllowed())
        return;
    QString path;
    if (saveGifDialog(parent, path, Settings::instance()->gifExportDir()) != QDialog::Accepted || path.isEmpty())
        return;
    if (mpv)
        mpv->setPaused(true);
    Settings::instance()->setGifExportDir(QFileInfo(path).path());
    exportJob.outputPath = path;
    exportJob.overlay = renderOverlay();
    auto *encoder = new Video2GifEncoder;
    encoder->setJobs({ exportJob });
    runExport(encoder);
}

