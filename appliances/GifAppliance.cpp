/*
 * Drives the GIF editor. One job record holds what an export will do; the handlers write trimming,
 * timing, colour, flip and rotation choices into it and pass them to the preview or the canvas.
 * The constructor wires the controls first and loads the GIF afterwards, since loading resets
 * widgets and menu actions that the wiring creates. Loading another GIF resets range, size and
 * adjustments and replaces the preview controller, whose frames become the canvas background.
 * Frames count from 0 in the job and the preview, from 1 in the spin boxes. Exporting adds the
 * rendered overlay to the job and gives it to an encoder.
 */
#include "appliances/GifAppliance.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QPointer>
#include <QTimer>

#include <cmath>

#include "app/GifProbe.h"
#include "app/SceneView.h"
#include "app/Settings.h"
#include "app/Workflow.h"
#include "appliances/IQCanvasSizes.h"
#include "canvas/CanvasSizeInfo.h"
#include "canvas/GifCanvas.h"
#include "media/GIF2GIFEncoder.h"
#include "media/MediaTypes.h"
#include "ui_GifApplianceElements.h"
#include "widgets/AnimationTrimWidget.h"
#include "widgets/QToolBoxWidget.h"

namespace {

const QString toolButtonStyle = QStringLiteral(
    "QToolButton {background-color:#222222;  border:1px solid #444444; border-radius:4px;}"
    "QToolButton:hover {background-color:#333333; border:1px solid #444444; border-radius:4px;}"
    "QToolButton:disabled {background-color:#222222; color:#646464;border:1px solid #444444; "
    "border-radius:4px;}");
const QString exportButtonStyle = QStringLiteral(
    "QPushButton{background-color: #439cf3;border: 0px;border-radius:4px}"
    "QPushButton:hover {background-color:#63bcff;}QPushButton:pressed{background-color: #237cd3;}");

// The upper limit both for the rate derived from a GIF's delay and for a rate typed by the user.
constexpr int maximumRate = 50;
// GIF viewers show a frame without a delay for a tenth of a second.
constexpr int zeroDelayMs = 100;

// The preview rate of a delay, as the frame-rate box shows it: 1 to 50 frames per second.
int rateForDelay(int delayMs)
{
    // A delay of 40 ms gives 25. A delay of 0 counts as 100 ms and gives 10, which also avoids
    // dividing by zero. A delay of 10 ms would give 100 and is cut to 50; one of 3000 ms rounds to
    // 0 and is raised to 1, so the result can be divided by.
    const int delay = delayMs > 0 ? delayMs : zeroDelayMs;
    return qBound(1, int(std::lround(1000.0 / delay)), maximumRate);
}

// The turns that swap width and height; 0 and 180 keep the shape.
bool quarterTurn(int degrees)
{
    return degrees == 90 || degrees == 270;
}

} // namespace

GifAppliance::GifAppliance(GifCanvas *gifCanvas, const QString &file, const BaseAnimationInfo &info,
                           QObject *parent)
    : CanvasAppliance(gifCanvas, parent)
{
    // Not a usable rate: loadAnimation() sets the real interval before showIntervalRate() divides
    // by it.
    job.interval = -1.0;
    job.sourceTiming = true;

    // The generated form is built on a host widget that is not itself put into a bar; its parts
    // are handed to the bars one by one below.
    host = new QWidget;
    ui = new Ui::GifApplianceElements;
    ui->setupUi(host);
    setTitle(tr("GIF Editor"));

    // Mode 0 is the state of the unticked background box; wireBackground() switches between 0 and
    // 1.
    if (Canvas *c = canvas())
        c->setBackground(CanvasBackground{0, Qt::white, false});

    addBottomBarWidget(ui->bottomWidget, 120, -1);
    ui->addContentBox->setProperty("@onTopbar", true);
    addTopBarWidget(ui->addContentBox, 36, false, -1);
    wireAddContentBar();
    createTransformMenus();

    connect(ui->finetuneWidget, &FinetuneWidget::valueChanged, this, &GifAppliance::slotFinetuneChanged);
    const QList<QPair<QString, QWidget *>> sections = {{tr("GIF Adjustment"), ui->enhancementWidget},
                                                       {tr("GIF Size"), ui->contentWidget},
                                                       {tr("GIF Settings"), ui->formatWidget}};
    for (const auto &section : sections) {
        auto *box = new QToolBoxWidget(nullptr, 0);
        box->setContent(section.first, section.second, true);
        ui->scrollLayout->addWidget(box);
    }
    // The expanding spacer takes up the spare height, so the sections stay packed at the top.
    ui->scrollLayout->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    addRightBarWidget(ui->propertiesBox, -1);
    addRightBarWidget(ui->canvasPropertiesBox, -1);
    addTopBarWidget(ui->rightBox, 36, true, -1);

    wireBackground();
    wireZoom();
    wirePlayer();
    wireSettings();
    wireSize();

    // Has to follow the menus and all the wiring: it unticks the flip actions, walks the rotation
    // group and sets the trim strip, the size controls and the loop count, all of which are set up
    // above.
    loadAnimation(file, info);
    QCoreApplication::processEvents();
    // Queued with this editor as context, so the hint is dropped if the editor is destroyed within
    // the 10 ms.
    QTimer::singleShot(10, this, &GifAppliance::showFirstRunHint);
    setPanelPlaces(ui->propLayout, ui->propertiesBox, ui->canvasPropertiesBox);
}

// The controller was made without a parent, so it is deleted here. The boxes were handed to the
// bars and are deleted one by one ahead of the host; one that is still a child of the host leaves
// it on deletion, so it is not deleted twice. Deleting ui frees just the struct of pointers, so it
// comes after the last use of them.
GifAppliance::~GifAppliance()
{
    delete animation;
    delete ui->addContentBox;
    delete ui->propertiesBox;
    delete ui->canvasPropertiesBox;
    delete ui->rightBox;
    delete ui->bottomWidget;
    delete host;
    delete ui;
}

QString GifAppliance::name()
{
    return tr("GIF Editor");
}

// Answers true whatever the canvas holds, unlike the base class, which looks at the canvas for
// added content and changes.
bool GifAppliance::askBeforeLeaving()
{
    return true;
}

// ---------------------------------------------------------------- workspace

void GifAppliance::wireAddContentBar()
{
    connect(ui->bPicture, &QToolButton::clicked, this, &GifAppliance::slotAddPicture);
    connect(ui->bText, &QToolButton::clicked, this, &GifAppliance::slotAddText);
    connect(ui->bHome, &QToolButton::clicked, this, [] {
        if (Workflow *workflow = Workflow::instance())
            workflow->goBack();
    });
    connect(ui->bOpenGIF, &QToolButton::clicked, this, &GifAppliance::slotLoadGif);
    ui->bOpenGIF->setShortcut(QKeySequence::Open);
    for (QToolButton *button : {ui->bPicture, ui->bText, ui->bHome, ui->bOpenGIF, ui->bMirror, ui->bRotate})
        button->setStyleSheet(toolButtonStyle);
    ui->createButn->setStyleSheet(exportButtonStyle);
    connect(ui->createButn, &QPushButton::clicked, this, &GifAppliance::slotFileExport);
    setExportButton(ui->createButn);
}

// Shows the tip at both ends of the trim strip, then clears the stored flag so that later editors
// skip it.
void GifAppliance::showFirstRunHint()
{
    // The events handled here may take the editor away (a queued "go back").
    const QPointer<GifAppliance> alive(this);
    QCoreApplication::processEvents();
    if (!alive)
        return;
    Settings *settings = Settings::instance();
    if (!settings->gif2gifFirst())
        return;
    trimWidget->showTimeTip(true, tr("Drag here to trim GIF"));
    trimWidget->showTimeTip(false, tr("Drag here to trim GIF"));
    settings->setGif2gifFirst(false);
}

// Links slider and view both ways: the slider sets the view's scale, and a scale changed elsewhere
// comes back through syncScaleSlider().
void GifAppliance::wireZoom()
{
    ui->scaleSlider->setRange(0.05, 4.0);
    connect(ui->scaleSlider, qOverload<double>(&QDoubleSlider::valueChanged), this, [this](double value) {
        sceneView()->setViewScale(value);
    });
    connect(sceneView(), &SceneView::viewScaleChanged, this, &GifAppliance::syncScaleSlider);

    ui->fitinButn->setFixedSize(16, 16);
    ui->fitinButn->setPixmap(QPixmap(QStringLiteral(":/data/icon_fit_in")));
    ui->fitinButn->setToolTip(tr("Fit in"));
    connect(ui->fitinButn, &QPushButton::clicked, this, [this] {
        // The slider is set by hand as well, because a fit that ends at the scale already in use
        // sends no viewScaleChanged.
        sceneView()->zoomToFit();
        syncScaleSlider();
    });
    ui->actualButn->setFixedSize(16, 16);
    ui->actualButn->setPixmap(QPixmap(QStringLiteral(":/data/icon-actual_size")));
    ui->actualButn->setToolTip(QStringLiteral("1:1"));
    connect(ui->actualButn, &QPushButton::clicked, this, [this] {
        sceneView()->setViewScale(1.0);
        ui->scaleSlider->setValue(1.0, true);
    });
}

void GifAppliance::syncScaleSlider()
{
    ui->scaleSlider->setValue(sceneView()->viewScale(), true);
}

// ---------------------------------------------------------------- loading and playback

void GifAppliance::slotLoadGif()
{
    QString path;
    if (openGifDialog(windowWidget(), path, Settings::instance()->gif2gifDir()) != QDialog::Accepted)
        return;
    // The folder is remembered before the file is tried, so the next dialog starts there even when
    // loading fails.
    Settings::instance()->setGif2gifDir(QFileInfo(path).path());
    loadGifFile(path);
}

// Probes into a local record first, so job, animationInfo and the preview change only once the
// file has proved readable.
bool GifAppliance::loadGifFile(const QString &path)
{
    BaseAnimationInfo info;
    if (!probeGif(path, &info)) {
        // The editor keeps the GIF it has.
        QMessageBox::warning(windowWidget(), tr("Open GIF"),
                             tr("The current file cannot be opened. It is either damaged or unsupported."));
        return false;
    }
    loadAnimation(path, info);
    return true;
}

// Makes file the edited GIF and starts the preview. Range, size, timing mode, adjustments, flips
// and rotation start afresh; play direction, quality and background colour are not reset and carry
// over from the GIF before.
void GifAppliance::loadAnimation(const QString &file, const BaseAnimationInfo &info)
{
    // Taken before resetToSourceSize() changes the canvas, because the places have to be measured
    // against the old size.
    const Canvas::ContentPlaces places = canvas() ? canvas()->contentPlaces() : Canvas::ContentPlaces();
    // Stored ahead of resetToSourceSize(), which gets the new size through sourceSize().
    animationInfo = info;
    job.sourcePath = file;
    job.sourceTiming = true;
    job.startFrame = 0;
    // The custom rate starts at the rate the box shows, so the preview plays what it says.
    job.interval = double(1.0f / float(rateForDelay(info.delay)));
    job.width = info.size.width();
    job.height = info.size.height();
    // The last frame is inclusive and counted from 0: a GIF of 12 frames gives the range 0 to 11.
    job.endFrame = int(info.frameCount - 1);

    resetToSourceSize();
    // The texts and pictures stay where they were on the picture, scaled with it.
    if (Canvas *c = canvas())
        c->placeContents(places);
    setAdjustments(0, 0, 0);
    setFlips(false, false);
    resetRotation();

    // The reader folds "no loop extension" and "for ever" into 0; Qt's reader tells them apart.
    const bool once = info.loopCount == 0 && QImageReader(file).loopCount() == 0;
    setSourceLoopCount(info.loopCount, once);

    {
        // Blocked so that onRateModeChanged() does not run and set a duration on the controller
        // that openAnimation() is about to replace. What it would have done is covered here:
        // sourceTiming is set above and the rate box is hidden below.
        const QSignalBlocker blocker(ui->rateComboBox);
        ui->rateComboBox->setCurrentIndex(0);
    }
    ui->framerateComboBox->hide();
    showIntervalRate();

    openAnimation(file);

    // A negative count becomes 0, and the last frame is computed only for a count above 0, as
    // subtracting 1 from an unsigned 0 would wrap to a huge number.
    const quint64 count = quint64(qMax<qint64>(info.frameCount, 0));
    trimWidget->setFrameRange(count, 0, count > 0 ? count - 1 : 0);
    trimWidget->setEnabled(info.frameCount > 1);
    // The boxes count frames from 1. A GIF of one frame has nothing to trim: both show 1.
    const int frames = int(qMax<qint64>(info.frameCount, 1));
    {
        // Changing a bound can move a box's value and send valueChanged, which would run
        // setTrimEnd() with a half-finished range. With 12 frames this box runs from 2 to 12 and
        // shows 12; with one frame both bounds are 1.
        const QSignalBlocker blocker(ui->endSpinBox);
        ui->endSpinBox->setMaximum(frames);
        ui->endSpinBox->setMinimum(qMin(2, frames));
        ui->endSpinBox->setValue(frames);
    }
    {
        // Blocked for the same reason, here against setTrimStart(). With 12 frames the box runs
        // from 1 to 11, which leaves at least one frame after the start.
        const QSignalBlocker blocker(ui->startSpinBox);
        ui->startSpinBox->setMinimum(1);
        ui->startSpinBox->setMaximum(qMax(1, frames - 1));
        ui->startSpinBox->setValue(1);
    }
    ui->startSpinBox->setEnabled(frames > 1);
    ui->endSpinBox->setEnabled(frames > 1);
    ui->positionLabel->setText(QStringLiteral("1"));
    ui->trimLabel->setText(QString::number(info.frameCount));
    if (animation)
        animation->play();
}

// Replaces the preview controller. A new one knows nothing of the user's choices, so direction and
// custom rate are put back from job; under source timing no duration is set.
void GifAppliance::openAnimation(const QString &file)
{
    if (animation) {
        // Cuts off every receiver of frameChanged first, so that no frame of the old GIF reaches
        // the canvas while the controller is being destroyed.
        disconnect(animation, &AnimationController::frameChanged, nullptr, nullptr);
        delete animation;
    }
    animation = new AnimationController;
    animation->open(file, QString());
    animation->setReversePlayback(job.direction == Reverse);
    // The interval is kept in seconds and the controller takes milliseconds: 0.04 becomes 40.
    if (!job.sourceTiming)
        animation->setDuration(1000.0 * job.interval, false);

    // Reads the first frame directly, so the canvas has a picture before the controller delivers
    // one.
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QImage first = reader.read();
    if (Canvas *c = canvas())
        c->setBackgroundPicture(file, first);

    connect(animation, &AnimationController::frameChanged, this, &GifAppliance::onFrame);
    connect(animation, &AnimationController::stateChanged, this, &GifAppliance::onPlayState);
}

void GifAppliance::setAnimation(QString file, BaseAnimationInfo info)
{
    if (Canvas *c = canvas()) {
        c->sizeInfo()->setDpi(72, 72);
        c->sizeInfo()->setSize(QSizeF(info.size));
        c->sizeInfo()->setMode(1);
        c->emitSceneSizeChanged();
        c->setBackgroundAspectMode(Qt::KeepAspectRatio);
    }
    // Runs from the event loop once this method has returned, and is dropped if the editor is gone
    // by then.
    QTimer::singleShot(0, this, [this] {
        sceneView()->zoomToFit();
        syncScaleSlider();
    });
    for (auto type : {FinetuneWidget::Saturation, FinetuneWidget::Contrast, FinetuneWidget::Brightness})
        ui->finetuneWidget->setValue(type, 0, true);
    ui->finetuneWidget->setEnabled(true);
    ui->fitinButn->show();
    ui->actualButn->show();
    ui->scaleSlider->show();
    focusView();
    openAnimation(file);
}

// Runs for each frame the controller delivers, whether from playing, stepping or seeking, and
// keeps canvas, strip and read-out on the same frame.
void GifAppliance::onFrame(int frame, const QImage &image)
{
    if (Canvas *c = canvas())
        c->setBackgroundImage(image, true);
    // Clamped before the cast, since a negative frame would turn into a huge unsigned number.
    trimWidget->setIndicatorFrame(quint64(qMax(0, frame)));
    showPosition(frame);
}

// With a range starting at frame 10, frame 14 reads 5. A frame ahead of the start, such as 8,
// would give -1 and reads 1.
void GifAppliance::showPosition(int frame)
{
    // Where the frame lies in the trimmed range, as the read-out beside it counts the range.
    ui->positionLabel->setText(QString::number(qMax(1, frame - job.startFrame + 1)));
}

// The button shows what a click will do: pause while playing, play in any other state.
void GifAppliance::onPlayState(AnimationController::PlayState state)
{
    ui->playPauseButn->setPixmap(QPixmap(state == AnimationController::Playing
                                             ? QStringLiteral(":/data/pause24.png")
                                             : QStringLiteral(":/data/play24.png")));
}

void GifAppliance::togglePlay()
{
    if (!animation)
        return;
    if (animation->playState() != AnimationController::Playing)
        animation->play();
    else
        animation->pause();
}

// In a range of 3 to 9, stepping forward from 9 goes to 3 and stepping back from 3 goes to 9. A
// frame outside the range goes to its first frame when stepping forward and to its last when
// stepping back.
void GifAppliance::step(bool forward)
{
    if (!animation)
        return;
    // Paused before the current frame is read, so that playback does not move on between reading
    // and seeking.
    animation->pause();
    // One frame on from the one shown, round the trimmed range the preview loops through.
    const int current = animation->currentFrame();
    const int first = job.startFrame;
    const int last = job.endFrame;
    int target;
    if (forward)
        target = current >= last || current < first ? first : current + 1;
    else
        target = current <= first || current > last ? last : current - 1;
    animation->seekFrame(target);
}

void GifAppliance::wirePlayer()
{
    ui->playPauseButn->setPixmap(QPixmap(QStringLiteral(":/data/play24.png")));
    ui->playPauseButn->setFixedSize(20, 20);
    ui->playPauseButn->setFlat(true);
    ui->playPauseButn->setIconSize(QSize(20, 20));
    // Without a focus policy a click on the button leaves the keyboard focus where it was.
    ui->playPauseButn->setFocusPolicy(Qt::NoFocus);
    connect(ui->playPauseButn, &QPushButton::clicked, this, &GifAppliance::togglePlay);

    auto *space = new QAction(sceneView());
    space->setShortcut(QKeySequence(Qt::Key_Space));
    sceneView()->addAction(space);
    connect(space, &QAction::triggered, this, &GifAppliance::togglePlay);

    const struct
    {
        PixmapButton *button;
        const char *pixmap;
        bool forward;
    } steps[] = {{ui->forwordSetpButn, ":/data/skip-forward24.png", true},
                 {ui->backSetpButn, ":/data/skip-backwards24.png", false}};
    for (const auto &s : steps) {
        s.button->setPixmap(QPixmap(QString::fromLatin1(s.pixmap)));
        s.button->setFixedSize(16, 16);
        s.button->setIconSize(QSize(16, 16));
        // Holding the button down repeats clicked, which runs through the frames one at a time.
        s.button->setAutoRepeat(true);
        s.button->setFocusPolicy(Qt::NoFocus);
        // Copied into a local for the lambda to capture by value: the steps table ends with this
        // method, while the connection lives on.
        const bool forward = s.forward;
        connect(s.button, &QPushButton::clicked, this, [this, forward] { step(forward); });
    }

    trimWidget = new Timeline::AnimationTrimWidget(nullptr, 1000);
    trimWidget->setFixedHeight(32);
    trimWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui->trimLayout->addWidget(trimWidget);
    // The strip's time signals carry frame numbers counted from 0, so t is cut to an int and used
    // as a frame.
    connect(trimWidget, &Timeline::AnimationTrimWidget::indicatorTimeChanged, this, [this](double t) {
        if (animation)
            animation->seekFrame(int(t));
    });
    connect(trimWidget, &Timeline::AnimationTrimWidget::beginTimeChanged, this,
            [this](double t) { setTrimStart(t, FromStrip); });
    connect(trimWidget, &Timeline::AnimationTrimWidget::endTimeChanged, this,
            [this](double t) { setTrimEnd(t, FromStrip); });
    // The boxes count from 1 and the setters from 0, hence the minus 1. The origin tells the
    // setter which control already shows the value.
    connect(ui->startSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int v) { setTrimStart(v - 1, FromSpinBox); });
    connect(ui->endSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int v) { setTrimEnd(v - 1, FromSpinBox); });
}

// Moves the first frame of the range, counted from 0, and updates whichever control the change did
// not come from: a drag to frame 4 makes the box show 5. The box is set under a blocker, so a
// change from the strip does not come back as one from the box.
void GifAppliance::setTrimStart(double frame, TrimOrigin origin)
{
    const int x = int(frame);
    if (origin == FromSpinBox)
        trimWidget->setBeginTime(x);
    if (origin == FromStrip) {
        const QSignalBlocker blocker(ui->startSpinBox);
        ui->startSpinBox->setValue(x + 1);
    }
    ui->endSpinBox->setMinimum(x + 1);
    if (animation) {
        animation->setStartFrame(x);
        // A preview standing before the new start is moved up to it, so the frame shown stays
        // inside the range.
        if (x > animation->currentFrame())
            animation->seekFrame(x);
    }
    // Set before the two read-outs are refreshed, as both are computed from job. The position
    // changes even when the frame does not: frame 10 reads 11 with a start of 0 and 7 with a start
    // of 4.
    job.startFrame = x;
    showTrimCount();
    if (animation)
        showPosition(animation->currentFrame());
}

// The counterpart of setTrimStart() for the last frame, which belongs to the range.
void GifAppliance::setTrimEnd(double frame, TrimOrigin origin)
{
    const int x = int(frame);
    if (origin == FromSpinBox)
        trimWidget->setEndTime(x);
    if (origin == FromStrip) {
        const QSignalBlocker blocker(ui->endSpinBox);
        ui->endSpinBox->setValue(x + 1);
    }
    // The box counts from 1 and x from 0, so x as its maximum keeps the start one frame before the
    // end: with the end at frame 7, shown as 8, the start box goes up to 7.
    ui->startSpinBox->setMaximum(x);
    if (animation) {
        // A preview standing beyond the new end goes back to the start of the range, before the
        // controller is given the shorter range.
        if (x < animation->currentFrame())
            animation->seekFrame(job.startFrame);
        animation->setEndFrame(x);
    }
    job.endFrame = x;
    showTrimCount();
    if (animation)
        showPosition(animation->currentFrame());
}

void GifAppliance::showTrimCount()
{
    // Both ends count, hence the plus 1: frames 4 to 7 make 4.
    ui->trimLabel->setText(QString::number(qAbs(job.startFrame - job.endFrame) + 1));
}

// ---------------------------------------------------------------- timing

void GifAppliance::onRateModeChanged(int index)
{
    // Entry 0 keeps the file's own frame delays and passes -1 in place of a duration; any other
    // entry uses the custom interval, so a rate chosen earlier comes back into force.
    job.sourceTiming = index == 0;
    ui->framerateComboBox->setVisible(index != 0);
    if (animation)
        animation->setDuration(index == 0 ? -1.0 : 1000.0 * job.interval, true);
}

// Takes a rate picked from the list or typed. 25 gives an interval of 0.04 s, or 40 ms for the
// preview; 0, 60 or text that is not a whole number is turned down and leaves the interval as it
// was.
void GifAppliance::checkFrameRate(const QString &text)
{
    bool ok = false;
    int rate = text.toInt(&ok, 10);
    if (!ok)
        rate = 0;
    if (rate < 1 || rate > maximumRate) {
        // Put the rate in force back once the edit is done.
        QTimer::singleShot(0, this, &GifAppliance::showIntervalRate);
        return;
    }
    // Stored under source timing too, but the preview is changed only while the custom rate is in
    // force.
    job.interval = double(1.0f / float(rate));
    if (animation && !job.sourceTiming)
        animation->setDuration(1000.0 * job.interval, true);
}

void GifAppliance::showIntervalRate()
{
    // Blocked, or setting the text could select a list entry and send the rate through
    // checkFrameRate() again. The rounding brings back the whole number, as the interval went
    // through a float and 1 divided by it may miss that slightly.
    const QSignalBlocker blocker(ui->framerateComboBox);
    ui->framerateComboBox->setCurrentText(QString::number(std::lround(1.0 / job.interval)));
}

// ---------------------------------------------------------------- settings

void GifAppliance::wireSettings()
{
    ui->qualityWidget->setDescription(tr("Quality"));
    ui->qualityWidget->setRange(50, 100);
    ui->qualityWidget->setValue(job.quality);
    // Connected after the starting value is set, so that setting up the slider does not write to
    // the stored quality.
    connect(ui->qualityWidget, &QSliderWidget::propertyValueChanged, this, [this](const QString &, int value) {
        job.quality = value;
        Settings::instance()->setGifQuality(value);
    });

    setupLoopCount(&job, ui->loopLineEdit, tr("Once"));

    // The button ids are the values of job.direction, so the handler below can store the id as it
    // is.
    ui->sequenceButtonGroup->setId(ui->normalRadio, Normal);
    ui->sequenceButtonGroup->setId(ui->reverseRadio, Reverse);
    ui->normalRadio->setChecked(true);
    connect(ui->sequenceButtonGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Switching the radio buttons signals twice, once for the button going off; only the one
        // going on counts.
        if (!checked)
            return;
        job.direction = id;
        // The preview plays the way the export will.
        if (animation)
            animation->setReversePlayback(id == Reverse);
    });

    // An editable combo box completes typed text from its list by default, which could turn a
    // short rate into a longer listed one.
    ui->framerateComboBox->setCompleter(nullptr);
    connect(ui->rateComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GifAppliance::onRateModeChanged);
    // A pick from the list and a finished edit arrive by different signals; both go through the
    // same range check.
    connect(ui->framerateComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { checkFrameRate(ui->framerateComboBox->currentText()); });
    connect(ui->framerateComboBox->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { checkFrameRate(ui->framerateComboBox->lineEdit()->text()); });
}

// ---------------------------------------------------------------- background colour

void GifAppliance::wireBackground()
{
    ui->bkChck->setChecked(false);
    ui->bkColorButn->setColor(job.background, true);
    ui->bkColorButn->setFixedSize(16, 16);
    connect(ui->bkChck, &QCheckBox::toggled, this, [this](bool on) {
        job.useBackground = on;
        if (Canvas *c = canvas()) {
            // Changes only the mode in a copy of the current background, so the colour survives
            // switching it off and on.
            CanvasBackground background = c->background();
            background.mode = on ? 1 : 0;
            c->setBackground(background);
        }
    });
    connect(ui->bkColorButn, &QColorSelectorButton::clicked, this,
            [this] { toggleColorPopup(ui->bkColorButn->color()); });
}

// Picking a colour also switches the background on. This runs for every colour picked while the
// pop-up is open.
void GifAppliance::backgroundColorPicked(const QColor &color)
{
    ui->bkColorButn->setColor(color, false);
    Canvas *c = canvas();
    if (c && c->background().mode == 0) {
        // The blocker keeps the toggled handler from first showing the background in its old
        // colour; job and canvas get mode and colour together below.
        const QSignalBlocker blocker(ui->bkChck);
        ui->bkChck->setChecked(true);
    }
    job.useBackground = true;
    job.background = color;
    if (c) {
        CanvasBackground background = c->background();
        background.mode = 1;
        background.color = color;
        c->setBackground(background);
    }
}

// ---------------------------------------------------------------- adjustments

void GifAppliance::slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value)
{
    static const int effectIds[] = {15, 16, 17};
    // Has to come before the table is used: the type's value is the index into effectIds, so the
    // order of the table must follow that of the enum.
    if (type < FinetuneWidget::Saturation || type > FinetuneWidget::Brightness)
        return;
    // The canvas gets the effect for the preview, while the switch below records the same value
    // for the export.
    if (Canvas *c = canvas())
        c->applyBackgroundEffect(PictureEffect{effectIds[type], double(value), QRect(), true});
    switch (type) {
    case FinetuneWidget::Saturation:
        job.adjustment.saturation = value;
        break;
    case FinetuneWidget::Contrast:
        job.adjustment.contrast = value;
        break;
    case FinetuneWidget::Brightness:
        job.adjustment.brightness = value;
        break;
    }
}

void GifAppliance::slotEffectSelected(uint effectId)
{
    if (Canvas *c = canvas())
        c->applyBackgroundEffect(PictureEffect{int(effectId), 0.0, QRect(), false});
}

// Sets job and sliders together. The sliders are blocked, so slotFinetuneChanged() does not run
// and the canvas gets no effect from here.
void GifAppliance::setAdjustments(int saturation, int contrast, int brightness)
{
    job.adjustment.saturation = saturation;
    job.adjustment.contrast = contrast;
    job.adjustment.brightness = brightness;
    if (ui->finetuneWidget) {
        const QSignalBlocker blocker(ui->finetuneWidget);
        ui->finetuneWidget->setValue(FinetuneWidget::Saturation, saturation, true);
        ui->finetuneWidget->setValue(FinetuneWidget::Contrast, contrast, true);
        ui->finetuneWidget->setValue(FinetuneWidget::Brightness, brightness, true);
    }
}

// Sets the job's flags and the menu ticks together, so that the menu shows what an export will do.
void GifAppliance::setFlips(bool horizontal, bool vertical)
{
    job.adjustment.flipHorizontal = horizontal;
    job.adjustment.flipVertical = vertical;
    for (auto [action, checked] : {std::pair{flipHorizontalAction, horizontal}, std::pair{flipVerticalAction, vertical}}) {
        const QSignalBlocker blocker(action);
        action->setChecked(checked);
    }
}

void GifAppliance::createTransformMenus()
{
    auto *mirror = new QMenu(ui->bMirror);
    flipHorizontalAction = mirror->addAction(tr("Flip Horizontal"));
    flipVerticalAction = mirror->addAction(tr("Flip Vertical"));
    for (QAction *flip : {flipHorizontalAction, flipVerticalAction}) {
        flip->setCheckable(true);
        flip->setShortcut(QKeySequence());
        const bool horizontal = flip == flipHorizontalAction;
        // Connected to triggered, which setChecked() does not send, so setFlips() can change the
        // ticks without applying an effect to the canvas.
        connect(flip, &QAction::triggered, this, [this, horizontal](bool checked) {
            (horizontal ? job.adjustment.flipHorizontal : job.adjustment.flipVertical) = checked;
            if (Canvas *c = canvas())
                c->applyBackgroundEffect(PictureEffect{horizontal ? 1 : 2, 0.0, QRect(), checked});
        });
    }
    ui->bMirror->setMenu(mirror);
    ui->bMirror->setPopupMode(QToolButton::InstantPopup);

    auto *rotate = new QMenu(ui->bRotate);
    rotationGroup = new QActionGroup(rotate);
    rotationGroup->setExclusive(true);
    for (int angle : {0, 90, 180, 270}) {
        QAction *action = rotate->addAction(QString::number(angle) + QChar(0x00B0));
        action->setCheckable(true);
        // onRotation() reads the angle from here, not from the text with its degree sign.
        action->setData(angle);
        action->setChecked(angle == 0);
        rotationGroup->addAction(action);
    }
    rotate->addSeparator();
    QAction *together = rotate->addAction(tr("Rotate Canvas Together"));
    together->setCheckable(true);
    // Ticked before the connection is made, so this does not write rotateCanvasTogether; the
    // member's starting value has to agree with the tick.
    together->setChecked(true);
    connect(together, &QAction::toggled, this, [this](bool on) { rotateCanvasTogether = on; });
    connect(rotationGroup, &QActionGroup::triggered, this, &GifAppliance::onRotation);
    ui->bRotate->setMenu(rotate);
    ui->bRotate->setPopupMode(QToolButton::InstantPopup);
}

// Angles are absolute, not added to the last one. When the canvas turns too, the old quarter turn
// is undone before the new one is applied: a 300x400 canvas at 90 degrees goes back to 400x300 for
// 0 or 180, and is swapped twice and stays 300x400 for 270.
void GifAppliance::onRotation(QAction *action)
{
    const int angle = action->data().toInt();
    if (rotateCanvasTogether) {
        QSize size = roundedCanvasSize();
        // Needs the old rotation, so it has to come before job.adjustment.rotation is overwritten.
        if (quarterTurn(job.adjustment.rotation))
            size.transpose();
        job.adjustment.rotation = angle;
        if (quarterTurn(angle))
            size.transpose();
        setOutputSize(size);
    } else {
        job.adjustment.rotation = angle;
    }
    if (Canvas *c = canvas())
        c->applyBackgroundEffect(PictureEffect{3, double(job.adjustment.rotation), QRect(), true});
}

// Ticking an action from code does not send the group's triggered signal, so onRotation() does not
// run and the size just set is not turned. The exclusive group unticks the angle chosen before.
void GifAppliance::resetRotation()
{
    job.adjustment.rotation = 0;
    for (QAction *action : rotationGroup->actions()) {
        if (action->data().toInt() == 0)
            action->setChecked(true);
    }
}

// ---------------------------------------------------------------- size

void GifAppliance::wireSize()
{
    // The menu comes first because it creates originalSizeAction, which is passed to the size
    // controls.
    createSizeMenu();
    setupSizeControls(&job, {ui->sizeButn, ui->widthSpinBox, ui->heightSpinBox, ui->scaleCheck,
                             originalSizeAction, tr("Custom")});
    showSizeLabel(tr("Original GIF Size"));
}

void GifAppliance::createSizeMenu()
{
    auto *menu = new QMenu(ui->sizeButn);
    originalSizeAction = menu->addAction(QIcon(QStringLiteral(":/data/gif-icon")), tr("Original GIF Size"));
    // Every entry goes to the same slot, which tells them apart by the sending action.
    connect(originalSizeAction, SIGNAL(triggered()), this, SLOT(slotSizeMenu()));
    menu->addSeparator();
    IQCanvasSizes::addSocialMenus(menu, this, SLOT(slotSizeMenu()));
    menu->addSeparator();
    QMenu *fit = menu->addMenu(QIcon(QStringLiteral(":/data/fit-icon")), tr("Fit into"));
    IQCanvasSizes::addSizeActions(fit, IQCanvasSizes::fitIntoSizes(), false, this, SLOT(slotSizeMenu()));
    ui->sizeButn->setMenu(menu);
}

// The canvas keeps a fractional size, rounded here to whole pixels; once the canvas has been
// taken, the job's size is used.
QSize GifAppliance::roundedCanvasSize() const
{
    if (Canvas *c = canvas())
        return c->sizeInfo()->size().toSize();
    return QSize(job.width, job.height);
}

// The size that the base class restores for the "Original" entry and fits into the chosen bounds;
// it ignores any rotation.
QSize GifAppliance::sourceSize() const
{
    return animationInfo.size;
}

void GifAppliance::applyCanvasSize(const QSize &size)
{
    CanvasAppliance::applyCanvasSize(size);
    // A fit that keeps the scale reports no change: the slider is set here too.
    syncScaleSlider();
}

// ---------------------------------------------------------------- export

void GifAppliance::slotFileExport()
{
    // A cancelled run may still be writing; a second writer must wait for it.
    if (isExporting() || !outputSizeAllowed())
        return;
    QString path;
    if (saveGifDialog(windowWidget(), path, Settings::instance()->gifExportDir()) != QDialog::Accepted)
        return;
    if (animation)
        animation->pause();
    Settings::instance()->setGifExportDir(QFileInfo(path).path());
    job.outputPath = path;

    // Rendered anew for every export, so texts and pictures changed or removed since the last one
    // are taken into account.
    job.overlay = renderOverlay();

    // Made without a parent, because runExport() takes it over and runs it on a worker thread.
    // With the default cancel mode the dialog may close before the run has ended, which is why
    // isExporting() is asked first.
    auto *encoder = new GIF2GIFEncoder(nullptr);
    encoder->setJobs({job});
    runExport(encoder);
}
