/*
 * Builds a GIF from an ordered list of pictures. Imported files become frame records in the strip,
 * and selecting one sends it to the canvas either as a still read on a worker thread or through a
 * player for an animated picture. Edits are written to the current record and to the canvas
 * together, so the picture can be placed again later with the same look. A second player runs the
 * whole sequence; while its pointer is set, the editor counts as playing and late stills are
 * dropped. Output settings gather in one job, which goes to the encoder together with the frames.
 */
#include "appliances/PhotoAppliance.h"

#include "ui_PhotoApplianceElements.h"

#include "app/Settings.h"
#include "app/SceneView.h"
#include "app/Workflow.h"
#include "appliances/IQCanvasSizes.h"
#include "appliances/PhotoFrameStrip.h"
#include "canvas/CPixmap.h"
#include "canvas/CanvasSizeInfo.h"
#include "canvas/PhotoCanvas.h"
#include "media/AnimationController.h"
#include "media/IQLoadImageThread.h"
#include "media/MediaTypes.h"
#include "media/Photos2GIFEncoder.h"
#include "media/TimelineController.h"
#include "widgets/FloatingWidgetContainer.h"
#include "widgets/OverlayWidget.h"
#include "widgets/PixmapButton.h"
#include "widgets/QColorSelectorButton.h"
#include "widgets/QToolBoxWidget.h"
#include "widgets/TrianglePopupWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QtMath>
#include <QTimer>

namespace {

const char kToolButtonStyle[] =
    "QToolButton {background-color:#222222;  border:1px solid #444444; border-radius:4px;}"
    "QToolButton:hover {background-color:#333333; border:1px solid #444444; border-radius:4px;}"
    "QToolButton:disabled {background-color:#222222; color:#646464;border:1px solid #444444; border-radius:4px;}";

const char kCreateButtonStyle[] =
    "QPushButton{background-color: #439cf3;border: 0px;border-radius:4px}"
    "QPushButton:hover {background-color:#63bcff;}"
    "QPushButton:pressed{background-color: #237cd3;}"
    "QPushButton:disabled{background-color:#343434;color:#666666}";

// The leading dot limits the rule to plain QWidget objects, so subclasses such as the labels and
// buttons inside the panel get no border or background from it.
const char kAnimWidgetStyle[] =
    ".QWidget {background-color: rgba(25,25,25,128);border-color: black;"
    "border: 1px solid rgba(64,64,64,255);border-radius: 3px;}";

const QString kPlay = QStringLiteral(":/data/play24.png");
const QString kPause = QStringLiteral(":/data/pause24.png");
const QString kPlayDisabled = QStringLiteral(":/data/play24-disable.png");
const QString kBack = QStringLiteral(":/data/skip-backwards24.png");
const QString kBackDisabled = QStringLiteral(":/data/skip-backwards24-disable.png");
const QString kForward = QStringLiteral(":/data/skip-forward24.png");
const QString kForwardDisabled = QStringLiteral(":/data/skip-forward24-disable.png");

// The shortest duration a frame can get: the sequence preview shows no item for less, and a GIF
// holds it exactly (10 centiseconds), so what the box shows is what plays and what is written.
constexpr int kMinimumDurationMs = 100;
// Both limits serve twice: as the range of the duration box and as the bounds showDuration clamps
// a stored duration to.
constexpr int kMaximumDurationMs = 1000;

// A button that shows its "-disable" pixmap whenever it is disabled.
void setButtonState(PixmapButton *button, bool enabled, const QString &normal, const QString &disabled)
{
    button->setEnabled(enabled);
    button->setPixmap(QPixmap(enabled ? normal : disabled));
}

// Records hold seconds and the box holds milliseconds. Rounding matters because a product that
// lands just below 70 would otherwise be cut to 69, and showDuration would take that for a
// different duration.
int durationMs(const IQAnimFrame &frame)
{
    return qRound(1000.0 * frame.duration);
}

// Makes a fresh object for each call, so changing one frame's effects cannot reach those of
// another frame. The rectangle stays empty, as in the effects sent straight to the canvas.
QSharedPointer<PictureEffect> effect(int id, double param, bool enabled)
{
    return QSharedPointer<PictureEffect>(new PictureEffect { id, param, QRect(), enabled });
}

// The effects that show a frame's adjustments on the canvas's copy of its picture.
PictureEffectMap frameEffects(const IQAnimFrame &frame)
{
    // The keys are the effect ids, and the menu handlers and slotFinetuneChanged send the same
    // numbers, so a change here must be made there too. A frame turned by 90 degrees with contrast
    // 20 enables 3 with parameter 90 and 16 with parameter 20, while the other adjustments at zero
    // stay disabled.
    PictureEffectMap effects = CPixmap::defaultEffects();
    const FrameAdjustment &a = frame.adjustment;
    effects.insert(1, effect(1, 0, a.flipHorizontal));
    effects.insert(2, effect(2, 0, a.flipVertical));
    effects.insert(3, effect(3, a.rotation, a.rotation != 0));
    effects.insert(15, effect(15, a.saturation, a.saturation != 0));
    effects.insert(16, effect(16, a.contrast, a.contrast != 0));
    effects.insert(17, effect(17, a.brightness, a.brightness != 0));
    return effects;
}

} // namespace

// The strip is a child of the editor and is deleted by QObject. The form's pieces start under
// formHost but are handed to the window's bars below, which is why the destructor has to delete
// them one by one.
PhotoAppliance::PhotoAppliance(PhotoCanvas *canvas, const QString &, QObject *parent)
    : CanvasAppliance(canvas, parent)
    , form(new Ui::PhotoApplianceElements)
    , formHost(new QWidget)
    , strip(new PhotoFrameStrip(this))
{
    form->setupUi(formHost);
    // Minus one means that no output size is known yet. Until one is set, previewBox returns an
    // invalid size.
    job.width = -1;
    job.height = -1;
    job.quality = 90;
    job.repeat = 0;
    job.direction = Normal;
    job.useBackground = false;
    job.background = Qt::white;
    job.encoderType = 0;

    setTitle(name());
    // The canvas starts with the same background state as the job above: switched off, with white
    // as the colour to use once it is switched on.
    CanvasBackground background = canvas->background();
    background.mode = 0;
    background.color = Qt::white;
    background.checkerboard = false;
    canvas->setBackground(background);

    addBottomBarWidget(form->bottomWidget, 72, -1);
    form->addContentBox->setProperty("@onTopbar", true);
    addTopBarWidget(form->addContentBox, 36, false, -1);

    setupBarButtons();
    form->finetuneWidget->setEnabled(false);
    form->durationSpinBox->setRange(kMinimumDurationMs, kMaximumDurationMs);
    // Without this, typing 1000 would pass through 100, which is a valid value, and applyDuration
    // would store that before the typing is finished.
    form->durationSpinBox->setKeyboardTracking(false);
    form->durationSpinBox->setEnabled(false);
    form->durationOptionComboBox->hide();
    form->durationOptionLabel->hide();
    connect(form->durationOptionComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PhotoAppliance::applyDurationOption);
    connect(form->durationSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &PhotoAppliance::applyDuration);
    // The flip actions and the rotate group made here are used without a null check whenever a
    // frame is shown or the panel is reset, so they must exist before the strip's signals are
    // connected.
    createTransformMenus();

    // QT_TR_NOOP marks the titles for the translation tools but leaves them untranslated; the tr()
    // call in the loop looks up the translation at run time.
    const struct { const char *title; QWidget *content; } sections[] = {
        { QT_TR_NOOP("Frame Adjustment"), form->enhancementWidget },
        { QT_TR_NOOP("GIF Size"), form->contentWidget },
        { QT_TR_NOOP("GIF Settings"), form->formatWidget },
    };
    for (const auto &section : sections) {
        auto *box = new QToolBoxWidget(nullptr, 0);
        box->setContent(tr(section.title), section.content, true);
        form->scrollLayout->addWidget(box);
    }
    connect(form->finetuneWidget, &FinetuneWidget::valueChanged, this, &PhotoAppliance::slotFinetuneChanged);
    form->scrollLayout->addSpacerItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    form->propertiesBox->hide();
    addRightBarWidget(form->propertiesBox, -1);
    addRightBarWidget(form->canvasPropertiesBox, -1);
    addTopBarWidget(form->rightBox, 36, true, -1);

    setupZoomControls();
    setupFrameStrip();
    setupPlayerButtons();
    setupOutputSettings();

    setPanelPlaces(form->propLayout, form->propertiesBox, form->canvasPropertiesBox);
    // showFrame and resetFramePanel use this overlay without a null check. It can be built last
    // because frames are imported after construction.
    createAnimWidget();
}

PhotoAppliance::~PhotoAppliance()
{
    // Both players are paused and deleted here, ahead of the strip, which goes later with the
    // other children of this object.
    if (timeline) {
        timeline->pause();
        delete timeline;
        timeline = nullptr;
    }
    stopItemPlayer();
    // The bars of the window hold these; they go with the editor.
    delete form->addContentBox;
    delete form->propertiesBox;
    delete form->canvasPropertiesBox;
    delete form->rightBox;
    delete form->bottomWidget;
    // This follows the pieces above on purpose. A piece that is still its child leaves it when
    // deleted, whereas the other order would delete that piece twice. The mirror, rotate and size
    // menus are children of formHost and go with it.
    delete formHost;
    // The form object holds pointers and does not own the widgets, so it can go last, after its
    // pointers have been used for the deletions above.
    delete form;
}

QString PhotoAppliance::name()
{
    return tr("Photo to GIF");
}

bool PhotoAppliance::attachContainer(PlugGui::Container *host)
{
    const bool attached = CanvasAppliance::attachContainer(host);
    // The editor is the timer's context object, so the call is cancelled if the editor is deleted
    // before the two milliseconds are over.
    QTimer::singleShot(2, this, [this] {
        // The events handled here may take the editor away (a queued "go back").
        const QPointer<PhotoAppliance> alive(this);
        // Lets events that are already queued, such as layout and resize requests, run before the
        // first output size is set.
        QCoreApplication::processEvents();
        if (!alive)
            return;
        setOutputSize(QSize(640, 640));
        // No member is used after this call, so the pointer needs no second check even if the
        // editor goes away here.
        QCoreApplication::processEvents();
    });
    return attached;
}

// One frame in the list is enough to ask, whether or not it has been adjusted.
bool PhotoAppliance::askBeforeLeaving()
{
    return strip->frameList()->count() > 0;
}

// The cast holds because the constructor accepts a PhotoCanvas and passes that same object to the
// base class.
PhotoCanvas *PhotoAppliance::photoCanvas() const
{
    return static_cast<PhotoCanvas *>(canvas());
}

// May be null when no frame is selected, so the handlers test it first. The shared pointer keeps
// the record alive while a handler works on it.
QSharedPointer<IQAnimFrame> PhotoAppliance::currentFrame() const
{
    return strip->currentFrame();
}

// ---------------------------------------------------------------- workspace

void PhotoAppliance::setupBarButtons()
{
    for (QToolButton *button : { form->bHome, form->bAddFrame, form->bPicture, form->bText, form->bMirror, form->bRotate })
        button->setStyleSheet(QLatin1String(kToolButtonStyle));
    connect(form->bHome, &QToolButton::clicked, this, [] {
        if (Workflow *workflow = Workflow::instance())
            workflow->goBack();
    });
    connect(form->bAddFrame, &QToolButton::clicked, this, &PhotoAppliance::slotAddFrame);
    form->bAddFrame->setShortcut(QKeySequence::Open);
    connect(form->bPicture, &QToolButton::clicked, this, &PhotoAppliance::slotAddPicture);
    connect(form->bText, &QToolButton::clicked, this, &PhotoAppliance::slotAddText);
    form->bMirror->setPopupMode(QToolButton::InstantPopup);
    form->bRotate->setPopupMode(QToolButton::InstantPopup);
    // Mirror and rotate act on the current frame, so they wait for updateFrameControls. The create
    // button waits for frameCountChanged to report at least one frame.
    form->bMirror->setEnabled(false);
    form->bRotate->setEnabled(false);
    form->createButn->setStyleSheet(QLatin1String(kCreateButtonStyle));
    form->createButn->setEnabled(false);
    connect(form->createButn, &QPushButton::clicked, this, &PhotoAppliance::slotFileExport);
}

void PhotoAppliance::setupZoomControls()
{
    SceneView *view = sceneView();
    form->scaleSlider->setRange(0.05, 4.0);
    // The view may already be at its first scale, which then sends no change.
    form->scaleSlider->setValue(view->viewScale(), true);
    connect(form->scaleSlider, qOverload<double>(&QDoubleSlider::valueChanged), view, &SceneView::setViewScale);
    // Slider and view follow each other: dragging sets the scale of the view, and a scale changed
    // elsewhere comes back to the slider here.
    connect(view, &SceneView::viewScaleChanged, this, [this, view] { form->scaleSlider->setValue(view->viewScale(), true); });
    form->fitinButn->setFixedSize(16, 16);
    form->fitinButn->setPixmap(QPixmap(QStringLiteral(":/data/icon_fit_in")));
    form->fitinButn->setToolTip(tr("Fit in"));
    connect(form->fitinButn, &QAbstractButton::clicked, this, [this, view] {
        view->zoomToFit();
        // When the view already has the fitting scale no change is sent, so the slider is set here
        // directly.
        form->scaleSlider->setValue(view->viewScale(), true);
    });
    form->actualButn->setFixedSize(16, 16);
    form->actualButn->setPixmap(QPixmap(QStringLiteral(":/data/icon-actual_size")));
    form->actualButn->setToolTip(QStringLiteral("1:1"));
    connect(form->actualButn, &QAbstractButton::clicked, this, [this, view] {
        view->setViewScale(1.0);
        form->scaleSlider->setValue(1.0, true);
    });
}

// ---------------------------------------------------------------- frame list

void PhotoAppliance::setupFrameStrip()
{
    form->timeLayout->addWidget(strip->frameList());
    strip->setScrollBar(form->horizontalScrollBar);
    // These two signals drive the editor: a selection puts a frame on the canvas, and a new count
    // switches the buttons that depend on how many frames there are.
    connect(strip, &PhotoFrameStrip::frameSelected, this, &PhotoAppliance::showFrame);
    connect(strip, &PhotoFrameStrip::countChanged, this, &PhotoAppliance::frameCountChanged);
}

void PhotoAppliance::slotAddFrame()
{
    QWidget *window = container ? container->containerWidget() : nullptr;
    QStringList files;
    if (openFilesDialog(window, files, ImageFiles, Settings::instance()->frameDir(), QFileDialog::ExistingFiles)
        != QDialog::Accepted) {
        return;
    }
    if (!files.isEmpty()) {
        // The folder is remembered before the import, so it is kept even if none of the chosen
        // pictures can be read.
        Settings::instance()->setFrameDir(QFileInfo(files.first()).path());
        importFrames(files);
    }
    QListWidget *list = strip->frameList();
    // Applies when nothing is selected, as after a first import. Later imports leave the selected
    // frame alone.
    if (list->currentRow() < 0 && list->count() > 0) {
        list->setCurrentRow(0);
        list->setFocus(Qt::OtherFocusReason);
    }
    // Cancelling the dialog returns above, so the hint stays due until a dialog has been accepted.
    // Clearing the setting then keeps it from coming back.
    if (Settings::instance()->photo2gifFirst()) {
        showReorderHint();
        Settings::instance()->setPhoto2gifFirst(false);
    }
}

void PhotoAppliance::importFrames(const QStringList &paths)
{
    QWidget *window = container ? container->containerWidget() : nullptr;
    const QStringList unreadable = strip->importFrames(paths, window);
    if (unreadable.isEmpty())
        return;
    QStringList names;
    // Keeps the message box at a readable height. With 25 unreadable files it lists ten names and
    // then dots; with exactly ten the two sizes are equal and no dots are added.
    for (const QString &path : unreadable.mid(0, 10))
        names << QDir::toNativeSeparators(path);
    if (unreadable.size() > names.size())
        names << QStringLiteral("...");
    QMessageBox::warning(window, tr("Import"),
                         tr("These pictures cannot be opened. They are either damaged or unsupported:")
                             + QStringLiteral("\n\n") + names.join(QLatin1Char('\n')));
}

void PhotoAppliance::showReorderHint()
{
    auto *label = new QLabel(tr("Drag thumbnail to reorder"));
    label->setAlignment(Qt::AlignCenter);
    // The bubble is sized from the text plus a margin of 20 pixels left and right and 10 above and
    // below, since its size has to be given when it is constructed.
    const QSize size = label->fontMetrics().boundingRect(label->text()).size() + QSize(40, 20);
    QListWidget *list = strip->frameList();
    const QPoint anchor = list->mapToGlobal(QPoint(0, 0)) + QPoint(40, 0);
    QScreen *screen = QGuiApplication::primaryScreen();
    auto *bubble = new TrianglePopupWidget(anchor, size, screen ? screen->availableGeometry() : QRect(),
                                           container ? container->containerWidget() : nullptr);
    bubble->addWidget(label);
    // Nothing keeps a pointer to the bubble, so it must free itself when it closes.
    bubble->setAttribute(Qt::WA_DeleteOnClose);
    bubble->setBackgroundColor(QColor(QStringLiteral("#439cf3")));
    bubble->show();
}

void PhotoAppliance::frameCountChanged(int count)
{
    form->createButn->setEnabled(count > 0);
    updatePlayerButtons();
    // Showing a null frame returns at once and changes nothing, so emptying the list needs this
    // separate reset.
    if (count == 0)
        resetFramePanel();
}

void PhotoAppliance::resetFramePanel()
{
    // The player goes first, because a frame it sent later would paint over the canvas that is
    // cleared at the end.
    stopItemPlayer();
    animWidget->hide();
    form->finetuneWidget->setEnabled(false);
    form->durationOptionComboBox->hide();
    form->durationOptionLabel->hide();
    // An animated frame with its own timing had the box and its label hidden. Both come back,
    // disabled, as the layout for stills.
    form->durationSpinBox->show();
    form->durationLabel->show();
    form->durationSpinBox->setEnabled(false);
    form->bMirror->setEnabled(false);
    form->bRotate->setEnabled(false);
    setFinetuneValues(0, 0, 0);
    setFlipActionsChecked(false, false);
    photoCanvas()->clearBackgroundContent();
}

// An animated frame gets a player and a still gets a background read. The controls are refreshed
// afterwards in both cases, so they match the record just shown.
void PhotoAppliance::showFrame(const QSharedPointer<IQAnimFrame> &frame)
{
    if (!frame)
        return;
    if (frame->animated) {
        playItemAnimation(frame);
    } else {
        // The previous animation must stop before the still is requested, or its next frame would
        // replace the still on the canvas.
        animWidget->hide();
        stopItemPlayer();
        requestStill(frame, false);
    }
    updateFrameControls(frame);
}

QSize PhotoAppliance::previewBox() const
{
    if (job.width <= 0 || job.height <= 0)
        return QSize();
    // Square, so that a quarter turn on the canvas still has the pixels it needs.
    const int side = qCeil(qMax(job.width, job.height) * sceneView()->devicePixelRatioF());
    return QSize(side, side);
}

void PhotoAppliance::requestStill(const QSharedPointer<IQAnimFrame> &frame, bool refresh)
{
    // The number tells a late answer from the current one. If request 7 is still reading when
    // request 8 starts, the answer to 7 arrives with a number that no longer matches and is
    // dropped.
    const quint64 request = ++stillRequest;
    // A refresh that overtakes the frame's first placing must place it itself.
    if (!refresh)
        stillPlacePending = true;
    // Selecting a frame sets the pending flag, and a size change before its answer starts a
    // refresh that makes that first request outdated. The flag is still set then, so the refresh
    // also places the picture with its effects. Once a placing has arrived, later refreshes
    // replace pixels alone.
    const bool pixelsOnly = refresh && !stillPlacePending;
    const QString path = QFile::exists(frame->cachePath) ? frame->cachePath : frame->sourcePath;
    const QSize box = previewBox();
    // Remembered so that applyCanvasSize can tell whether a new output size needs the picture to
    // be read again.
    stillBox = box;
    // The worker holds no strong reference: the record belongs to the GUI thread. The answer
    // goes through the application object, since the editor may be gone by then.
    const QWeakPointer<IQAnimFrame> weak = frame;
    const QPointer<PhotoAppliance> guard(this);
    // The worker uses its own copies of the path and box. It passes the weak pointer and the guard
    // along without looking into them, as the objects behind them may be used on the GUI thread
    // alone.
    QThreadPool::globalInstance()->start([path, box, weak, guard, request, pixelsOnly] {
        const QImage image = readPreviewPicture(path, box);
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return; // the program is ending
        QMetaObject::invokeMethod(app, [image, weak, guard, request, pixelsOnly] {
            const QSharedPointer<IQAnimFrame> shown = weak.toStrongRef();
            // Only the latest request counts, and only while its frame is current and the
            // sequence is not playing over the canvas.
            if (!guard || !shown || request != guard->stillRequest || guard->timeline
                || guard->currentFrame() != shown) {
                return;
            }
            if (pixelsOnly) {
                // A picture that can no longer be read leaves the one shown.
                if (!image.isNull())
                    guard->photoCanvas()->setBackgroundImage(image, true);
            } else {
                guard->stillPlacePending = false;
                // The effects are built when the answer arrives, not when the picture was
                // requested, so an adjustment made during the read is included.
                guard->photoCanvas()->setBackgroundPictureWithEffects(shown->sourcePath, image, frameEffects(*shown));
            }
        }, Qt::QueuedConnection);
    });
}

void PhotoAppliance::updatePlayerButtons()
{
    // Playing needs one frame, stepping needs two. While the sequence runs, the play button stays
    // enabled because it is also the way to stop.
    const int rows = strip->frameList()->count();
    const bool playing = timeline != nullptr;
    setButtonState(form->playPauseButn, rows > 0, playing ? kPause : kPlay, kPlayDisabled);
    setButtonState(form->backSetpButn, rows > 1 && !playing, kBack, kBackDisabled);
    setButtonState(form->forwordSetpButn, rows > 1 && !playing, kForward, kForwardDisabled);
}

// ---------------------------------------------------------------- adjustments and timing

void PhotoAppliance::createTransformMenus()
{
    mirrorMenu = new QMenu(formHost);
    flipHorizontalAction = mirrorMenu->addAction(tr("Flip Horizontal"));
    flipVerticalAction = mirrorMenu->addAction(tr("Flip Vertical"));
    for (QAction *action : { flipHorizontalAction, flipVerticalAction }) {
        action->setCheckable(true);
        action->setShortcut(QKeySequence());
    }
    // The triggered signal comes from a user's choice and not from setChecked, so restoring the
    // state of another frame does not write into its record.
    connect(flipHorizontalAction, &QAction::triggered, this, [this](bool checked) {
        const QSharedPointer<IQAnimFrame> frame = currentFrame();
        if (!frame)
            return;
        frame->adjustment.flipHorizontal = checked;
        photoCanvas()->applyBackgroundEffect(PictureEffect { 1, 0, QRect(), checked });
    });
    connect(flipVerticalAction, &QAction::triggered, this, [this](bool checked) {
        const QSharedPointer<IQAnimFrame> frame = currentFrame();
        if (!frame)
            return;
        frame->adjustment.flipVertical = checked;
        photoCanvas()->applyBackgroundEffect(PictureEffect { 2, 0, QRect(), checked });
    });
    form->bMirror->setMenu(mirrorMenu);

    rotateMenu = new QMenu(formHost);
    rotateGroup = new QActionGroup(this);
    rotateGroup->setExclusive(true);
    // The angle is stored as the action's data. The handler below reads it from there, and
    // updateFrameControls uses it to find the entry to check.
    for (int angle : { 0, 90, 180, 270 }) {
        QAction *action = rotateMenu->addAction(QStringLiteral("%1°").arg(angle));
        action->setCheckable(true);
        action->setData(angle);
        action->setChecked(angle == 0);
        rotateGroup->addAction(action);
    }
    connect(rotateGroup, &QActionGroup::triggered, this, [this](QAction *action) {
        const QSharedPointer<IQAnimFrame> frame = currentFrame();
        if (!frame)
            return;
        // The angle is absolute and is not added to the former one: choosing 90 and then 180 gives
        // 180. The effect is sent enabled even for 0, so that a parameter of 0 replaces the
        // earlier turn.
        frame->adjustment.rotation = action->data().toInt();
        photoCanvas()->applyBackgroundEffect(PictureEffect { 3, double(frame->adjustment.rotation), QRect(), true });
    });
    form->bRotate->setMenu(rotateMenu);
}

void PhotoAppliance::updateFrameControls(const QSharedPointer<IQAnimFrame> &frame)
{
    if (!frame) {
        form->finetuneWidget->setEnabled(false);
        form->durationSpinBox->setEnabled(false);
        form->durationOptionComboBox->hide();
        form->durationOptionLabel->hide();
        form->bMirror->setEnabled(false);
        form->bRotate->setEnabled(false);
        return;
    }
    const bool playing = timeline != nullptr;
    form->finetuneWidget->setEnabled(!playing);
    form->durationSpinBox->setEnabled(!playing);
    if (frame->animated) {
        // Entry 0 stands for the animation's own timing and entry 1 for the duration in the box.
        // applyDurationOption reads the index in the same way.
        const int index = frame->ownTiming ? 0 : 1;
        {
            // Without the blocker, showing a frame could run applyDurationOption, which writes to
            // the record as if the user had picked an entry.
            const QSignalBlocker blocker(form->durationOptionComboBox);
            form->durationOptionComboBox->setCurrentIndex(index);
        }
        form->durationOptionComboBox->show();
        form->durationSpinBox->setVisible(index == 1);
        if (index == 1)
            showDuration(*frame);
        form->durationOptionLabel->show();
        form->durationLabel->hide();
    } else {
        form->durationOptionComboBox->hide();
        form->durationOptionLabel->hide();
        form->durationLabel->show();
        form->durationSpinBox->show();
        showDuration(*frame);
    }
    form->bMirror->setEnabled(!playing);
    form->bRotate->setEnabled(!playing);
    setFlipActionsChecked(frame->adjustment.flipHorizontal, frame->adjustment.flipVertical);
    // The Rotate menu shows the angle of the frame on screen, not the last one chosen.
    for (QAction *action : rotateGroup->actions()) {
        if (action->data().toInt() == frame->adjustment.rotation) {
            // This silences the signals the group sends, but the group still reacts to its
            // actions, so the angle checked before is unchecked.
            const QSignalBlocker blocker(rotateGroup);
            action->setChecked(true);
        }
    }
    setFinetuneValues(frame->adjustment.saturation, frame->adjustment.contrast, frame->adjustment.brightness);
}

void PhotoAppliance::showDuration(IQAnimFrame &frame)
{
    // A stored duration the box cannot show (an animation whose pictures have no delay) becomes
    // the shortest one it can: the box, the preview and the export then agree on it.
    const int ms = qBound(kMinimumDurationMs, durationMs(frame), kMaximumDurationMs);
    // A stored 0.04 seconds is 40 ms, so the box shows 100 and the record becomes 0.1. A stored
    // 2.5 seconds becomes 1.0. A record with its own timing is left as it is, since its duration
    // is not in use.
    if (ms != durationMs(frame) && !frame.ownTiming)
        frame.duration = ms / 1000.0;
    // Otherwise the new value would reach applyDuration, which turns the frame's own timing off
    // and overwrites its duration.
    const QSignalBlocker blocker(form->durationSpinBox);
    form->durationSpinBox->setValue(ms);
}

void PhotoAppliance::setFlipActionsChecked(bool horizontal, bool vertical)
{
    {
        const QSignalBlocker blocker(flipHorizontalAction);
        flipHorizontalAction->setChecked(horizontal);
    }
    const QSignalBlocker blocker(flipVerticalAction);
    flipVerticalAction->setChecked(vertical);
}

void PhotoAppliance::setFinetuneValues(int saturation, int contrast, int brightness)
{
    if (!form->finetuneWidget)
        return;
    form->finetuneWidget->setValue(FinetuneWidget::Saturation, saturation, true);
    form->finetuneWidget->setValue(FinetuneWidget::Contrast, contrast, true);
    form->finetuneWidget->setValue(FinetuneWidget::Brightness, brightness, true);
}

void PhotoAppliance::slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value)
{
    const QSharedPointer<IQAnimFrame> frame = currentFrame();
    if (!frame)
        return;
    switch (type) {
    case FinetuneWidget::Saturation:
        // The value goes into the record as well as to the canvas, because the canvas effects are
        // rebuilt from the record when the frame is shown again.
        frame->adjustment.saturation = value;
        break;
    case FinetuneWidget::Contrast:
        frame->adjustment.contrast = value;
        break;
    case FinetuneWidget::Brightness:
        frame->adjustment.brightness = value;
        break;
    }
    // The sum must give the ids used in frameEffects: 15 for saturation, 16 for contrast and 17
    // for brightness. Reordering the enum would send a value to the wrong effect.
    photoCanvas()->applyBackgroundEffect(PictureEffect { 15 + int(type), double(value), QRect(), true });
}

void PhotoAppliance::slotEffectSelected(uint effectId)
{
    photoCanvas()->applyBackgroundEffect(PictureEffect { int(effectId), 0, QRect(), false });
}

void PhotoAppliance::applyDurationOption(int index)
{
    const QSharedPointer<IQAnimFrame> frame = currentFrame();
    if (!frame)
        return;
    // This must be set before showDuration, which corrects a stored duration only when own timing
    // is off. The player below then gets the corrected value, for example 100 ms for a stored 0.04
    // seconds.
    frame->ownTiming = index == 0;
    if (index == 1)
        showDuration(*frame);
    if (itemPlayer)
        itemPlayer->setDuration(index == 1 ? 1000.0 * frame->duration : -1, true);
    form->durationSpinBox->setVisible(index != 0);
}

void PhotoAppliance::applyDuration(int ms)
{
    const QSharedPointer<IQAnimFrame> frame = currentFrame();
    if (!frame)
        return;
    // Entering a duration is itself a choice against the animation's own timing. The box counts in
    // milliseconds and the record in seconds, so 250 is stored as 0.25.
    frame->ownTiming = false;
    frame->duration = ms / 1000.0;
    if (itemPlayer)
        itemPlayer->setDuration(ms, true);
}

// ---------------------------------------------------------------- preview

void PhotoAppliance::setupPlayerButtons()
{
    form->playPauseButn->setFixedSize(20, 20);
    form->playPauseButn->setFlat(true);
    form->playPauseButn->setIconSize(QSize(20, 20));
    form->backSetpButn->setFixedSize(16, 16);
    form->backSetpButn->setIconSize(QSize(16, 16));
    form->backSetpButn->setAutoRepeat(true);
    form->forwordSetpButn->setFixedSize(16, 16);
    form->forwordSetpButn->setIconSize(QSize(16, 16));
    form->forwordSetpButn->setAutoRepeat(true);
    // A button with keyboard focus would take the space key as a click on itself. Without focus,
    // the key is left to the shortcut created below.
    for (PixmapButton *button : { form->playPauseButn, form->backSetpButn, form->forwordSetpButn, form->animPlayButton })
        button->setFocusPolicy(Qt::NoFocus);
    updatePlayerButtons();
    connect(form->playPauseButn, &QAbstractButton::clicked, this, &PhotoAppliance::togglePlayback);
    connect(form->backSetpButn, &QAbstractButton::clicked, strip, &PhotoFrameStrip::selectPrevious);
    connect(form->forwordSetpButn, &QAbstractButton::clicked, strip, &PhotoFrameStrip::selectNext);

    form->animPlayButton->setFixedSize(20, 20);
    form->animPlayButton->setFlat(true);
    form->animPlayButton->setIconSize(QSize(20, 20));
    form->animPlayButton->setPixmap(QPixmap(kPlay));
    connect(form->animPlayButton, &QAbstractButton::clicked, this, &PhotoAppliance::toggleItemPlayer);
    // The key controls the player of a single animated picture. With a still on the canvas there
    // is no such player and toggleItemPlayer does nothing.
    auto *space = new QAction(this);
    space->setShortcut(Qt::Key_Space);
    connect(space, &QAction::triggered, this, &PhotoAppliance::toggleItemPlayer);
    sceneView()->addAction(space);
}

void PhotoAppliance::createAnimWidget()
{
    animWidget = new OverlayWidget(workspace());
    animWidget->setObjectName(QStringLiteral("animWidget"));
    auto *layout = new QHBoxLayout(animWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the widget to this layout moves it from the form into the overlay, which belongs to
    // the workspace.
    layout->addWidget(form->animPlayWidget);
    animWidget->setVerticalMargin(0);
    animWidget->setPosition(2);
    animWidget->setStyleSheet(QLatin1String(kAnimWidgetStyle));
    animWidget->hide();
}

// The timeline pointer is the playing state itself: null means that this click starts the
// sequence, and otherwise the click stops it and brings the editing view back.
void PhotoAppliance::togglePlayback()
{
    QListWidget *list = strip->frameList();
    if (!timeline) {
        // Must come before the timeline starts, because it blocks the list's signals. Otherwise
        // the row change for each sequence frame would run showFrame and start a still or an item
        // player beneath the preview.
        enterPlayingMode();
        timeline = new TimelineController(strip->frames());
        // The output size is multiplied by the screen's pixel ratio, so 640 by 640 at ratio 2 asks
        // for previews of 1280 by 1280.
        timeline->setPreviewSize(QSize(job.width, job.height) * sceneView()->devicePixelRatioF());
        connect(timeline, &TimelineController::frameChanged, this, [this, list](int frame, const QString &, const QImage &image) {
            if (list->currentRow() != frame)
                list->setCurrentRow(frame);
            photoCanvas()->setBackgroundImage(image, false);
        });
        // Starts after the connection above, so that the first picture is not missed.
        timeline->play();
        form->playPauseButn->setPixmap(QPixmap(kPause));
        return;
    }
    timeline->pause();
    delete timeline;
    // Cleared before a row is selected again, since updateFrameControls would keep the controls
    // disabled and requestStill would drop its answer while this pointer is set.
    timeline = nullptr;
    // Deselects while the list is still silent. Selecting a row below is then a real change and
    // sends the signal that brings back the frame and its controls; choosing a row that is already
    // current would send nothing.
    list->setCurrentRow(-1);
    leavePlayingMode();
    list->setCurrentRow(strip->lastFrameRow());
    form->playPauseButn->setPixmap(QPixmap(kPlay));
}

void PhotoAppliance::enterPlayingMode()
{
    for (QWidget *button : { static_cast<QWidget *>(form->bPicture), static_cast<QWidget *>(form->bText),
                             static_cast<QWidget *>(form->bHome), static_cast<QWidget *>(form->bAddFrame),
                             static_cast<QWidget *>(form->bMirror), static_cast<QWidget *>(form->bRotate),
                             static_cast<QWidget *>(form->createButn) })
        button->setEnabled(false);
    QListWidget *list = strip->frameList();
    // Clicks and drags no longer reach the list, so the user cannot select or reorder frames while
    // the sequence is running over them.
    list->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    list->blockSignals(true);
    setButtonState(form->backSetpButn, false, kBack, kBackDisabled);
    setButtonState(form->forwordSetpButn, false, kForward, kForwardDisabled);
    for (QWidget *widget : { static_cast<QWidget *>(form->finetuneWidget), form->formatWidget, form->contentWidget,
                             static_cast<QWidget *>(form->durationOptionComboBox),
                             static_cast<QWidget *>(form->durationSpinBox) })
        widget->setEnabled(false);
    // The player is paused but kept. When playback stops and a frame is selected again, showFrame
    // deletes or replaces it.
    if (itemPlayer) {
        itemPlayer->pause();
        animWidget->hide();
    }
    // The list ignores the mouse but would still accept arrow keys if it had the focus, so the
    // focus moves to the view.
    sceneView()->setFocus(Qt::OtherFocusReason);
}

void PhotoAppliance::leavePlayingMode()
{
    for (QWidget *button : { static_cast<QWidget *>(form->bPicture), static_cast<QWidget *>(form->bText),
                             static_cast<QWidget *>(form->bHome), static_cast<QWidget *>(form->bAddFrame),
                             static_cast<QWidget *>(form->bMirror), static_cast<QWidget *>(form->bRotate),
                             static_cast<QWidget *>(form->createButn) })
        button->setEnabled(true);
    QListWidget *list = strip->frameList();
    list->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // togglePlayback selects a row right after this method and depends on the signal getting
    // through again.
    list->blockSignals(false);
    const bool several = list->count() > 1;
    setButtonState(form->backSetpButn, several, kBack, kBackDisabled);
    setButtonState(form->forwordSetpButn, several, kForward, kForwardDisabled);
    // Enables the whole set without looking at the frame. The selection that follows lets
    // updateFrameControls hide or fill the ones that depend on it.
    for (QWidget *widget : { static_cast<QWidget *>(form->finetuneWidget), form->formatWidget, form->contentWidget,
                             static_cast<QWidget *>(form->durationOptionComboBox),
                             static_cast<QWidget *>(form->durationSpinBox) })
        widget->setEnabled(true);
}

void PhotoAppliance::playItemAnimation(const QSharedPointer<IQAnimFrame> &frame)
{
    // Positions count from zero, so 12 pictures give 0 to 11. A count of zero would give an upper
    // end of -1, which qMax raises to 0.
    form->seekBar->setRange(0, qMax(0, frame->frameCount - 1));
    form->seekBar->setValueAndNotify(0);
    animWidget->show();
    createItemPlayer(frame);
    itemPlayer->play();
}

void PhotoAppliance::createItemPlayer(const QSharedPointer<IQAnimFrame> &frame)
{
    // At most one item player exists at a time, so the former one is removed before its pointer is
    // overwritten.
    stopItemPlayer();
    itemPlayer = new AnimationController;
    itemPlayer->open(frame->sourcePath, frame->format);
    if (!frame->ownTiming)
        itemPlayer->setDuration(1000.0 * frame->duration, false);
    // Places the picture together with its effects before playback begins. The frames that follow
    // then replace just the image.
    photoCanvas()->setBackgroundPictureWithEffects(frame->sourcePath, readPicture(frame->sourcePath), frameEffects(*frame));
    // The capture holds a strong reference, so the record lives as long as this connection. The
    // label counts from one, hence index 0 shows as 1.
    connect(itemPlayer, &AnimationController::frameChanged, this, [this, frame](int index, const QImage &image) {
        photoCanvas()->setBackgroundImage(image, true);
        form->positionLabel->setText(QString::number(index + 1));
        form->animDurationLabel->setText(QString::number(frame->frameCount));
        form->seekBar->setValueAndNotify(index);
    });
    // The icon follows the player's state and not the click, so it is also right when the player
    // is paused from elsewhere, such as by an export.
    connect(itemPlayer, &AnimationController::stateChanged, this, [this](AnimationController::PlayState state) {
        form->animPlayButton->setPixmap(QPixmap(state == AnimationController::Playing ? kPause : kPlay));
    });
}

void PhotoAppliance::stopItemPlayer()
{
    if (!itemPlayer)
        return;
    // Pausing comes before disconnecting, so that a state change it causes can still reset the
    // button's icon. After that no signal reaches the editor while the player is being deleted.
    itemPlayer->pause();
    itemPlayer->disconnect(this);
    delete itemPlayer;
    // The other methods test this pointer to learn whether an item is loaded, so it must not keep
    // the deleted address.
    itemPlayer = nullptr;
}

void PhotoAppliance::toggleItemPlayer()
{
    // States other than Playing lead to play, so an animation that is paused or stopped starts
    // again with the same button.
    if (itemPlayer && itemPlayer->playState() != AnimationController::Playing)
        itemPlayer->play();
    else if (itemPlayer)
        itemPlayer->pause();
}

// ---------------------------------------------------------------- export

void PhotoAppliance::slotFileExport()
{
    QWidget *window = container ? container->containerWidget() : nullptr;
    // Checked before the file dialog, so the user is not asked for a name when the size rules out
    // the export.
    if (!outputSizeAllowed())
        return;
    QString path;
    if (saveGifDialog(window, path, Settings::instance()->gifExportDir()) != QDialog::Accepted || path.isEmpty())
        return;
    if (itemPlayer)
        itemPlayer->pause();
    Settings::instance()->setGifExportDir(QFileInfo(path).path());
    job.outputPath = path;

    // Drawn after the dialogs and just before the job is handed over, so the export has what is on
    // the canvas at that moment. The path and the overlay must both be in the job before setJob
    // receives it.
    job.overlay = renderOverlay();

    auto *encoder = new Photos2GIFEncoder;
    encoder->setJob(strip->frames(), job);
    // The run reads the frame list: the dialog stays, and the list locked, until it has ended.
    runExport(encoder, CancelMode::WaitForRun);
}

// ---------------------------------------------------------------- output settings

void PhotoAppliance::setupOutputSettings()
{
    // Background colour.
    form->bkChck->setChecked(false);
    connect(form->bkChck, &QCheckBox::toggled, this, [this](bool on) {
        // The job and the canvas are switched together, so the view shows the background the
        // export will use. The colour is kept while the background is off.
        job.useBackground = on;
        CanvasBackground background = photoCanvas()->background();
        background.mode = on ? 1 : 0;
        photoCanvas()->setBackground(background);
    });
    form->bkColorButn->setColor(job.background, true);
    form->bkColorButn->setFixedSize(16, 16);
    connect(form->bkColorButn, &QColorSelectorButton::clicked, this,
            [this] { toggleColorPopup(form->bkColorButn->color()); });

    // Loop count and quality.
    setupLoopCount(&job, form->loopLineEdit);
    form->qualityWidget->setDescription(tr("Quality"));
    form->qualityWidget->setRange(50, 100);
    // Set before the connection below, so the starting value is not saved to the settings as if
    // the user had chosen it.
    form->qualityWidget->setValue(job.quality);
    connect(form->qualityWidget, &QSliderWidget::propertyValueChanged, this, [this](const QString &, int value) {
        job.quality = value;
        Settings::instance()->setGifQuality(value);
    });

    // Size.
    sizeMenu = createSizeMenu(this);
    form->sizeButn->setMenu(sizeMenu);
    form->scaleCheck->setChecked(true);
    setupSizeControls(&job, { form->sizeButn, form->widthSpinBox, form->heightSpinBox, form->scaleCheck, nullptr,
                              tr("Custom") });
    showSizeLabel(tr("Custom"));
}

void PhotoAppliance::applyCanvasSize(const QSize &size)
{
    // The base class goes first, so that previewBox below is compared after the new size has been
    // applied.
    CanvasAppliance::applyCanvasSize(size);
    // The picture on the canvas was reduced for the old size.
    const QSharedPointer<IQAnimFrame> shown = currentFrame();
    // The box depends on the longer side: at pixel ratio 1, going from 640 by 480 to 640 by 360
    // keeps it at 640 and nothing is read, while 800 by 600 does cause a read. Animated frames and
    // a running sequence get their pictures from their players.
    if (shown && !shown->animated && !timeline && previewBox() != stillBox)
        requestStill(shown, true);
}

QMenu *PhotoAppliance::createSizeMenu(QObject *receiver)
{
    auto *menu = new QMenu(formHost);
    // The slot is given by name and looked up at run time, so the receiver must declare
    // slotSizeMenu() as a slot; a missing one would not show up when compiling.
    IQCanvasSizes::addSocialMenus(menu, receiver, SLOT(slotSizeMenu()));
    menu->addSeparator();
    QMenu *common = menu->addMenu(QIcon(QStringLiteral(":/data/fit-icon")), tr("Common"));
    IQCanvasSizes::addSizeActions(common, IQCanvasSizes::fixedSizes(), false, receiver, SLOT(slotSizeMenu()));
    return menu;
}

void PhotoAppliance::backgroundColorPicked(const QColor &color)
{
    form->bkColorButn->setColor(color, true);
    CanvasBackground background = photoCanvas()->background();
    if (background.mode == 0) {
        // Picking a colour also switches the background on. The blocker keeps the check box from
        // running its own handler, which would first set the canvas to the old colour; the job and
        // the canvas get mode and colour together below.
        const QSignalBlocker blocker(form->bkChck);
        form->bkChck->setChecked(true);
    }
    job.useBackground = true;
    job.background = color;
    background.mode = 1;
    background.color = color;
    photoCanvas()->setBackground(background);
}
