#include "appliances/CanvasAppliance.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "appliances/IQCanvasSizes.h"
#include "appliances/WorkerProgressDialog.h"
#include "app/SceneView.h"
#include "app/Settings.h"
#include "canvas/Canvas.h"
#include "canvas/AbstractContent.h"
#include "canvas/AbstractScene.h"
#include "canvas/CanvasSizeInfo.h"
#include "media/ExportInfo.h"
#include "media/GifExporterBase.h"
#include "media/IQLoadImageThread.h"
#include "media/MediaTypes.h"
#include "media/MemoryRelease.h"
#include "media/SizeAspect.h"
#include "widgets/FloatingWidgetContainer.h"
#include "widgets/QPopupColorWidget.h"
#include "widgets/QWaitingDialog.h"
#include "widgets/RSIntValidator.h"
#include "widgets/ZoomIndicator.h"

namespace {

// Runs a callback whenever a widget's room for its text changes: its size, font or style.
class TextRoomWatcher : public QObject
{
public:
    TextRoomWatcher(QWidget *watched, std::function<void()> changed)
        : QObject(watched)
        , onChange(std::move(changed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::StyleChange)
            onChange();
        return false;
    }

private:
    std::function<void()> onChange;
};

} // namespace


CanvasAppliance::CanvasAppliance(QGraphicsScene *scene, QObject *parent)
    : QObject(parent)
{
    // This class's own workspace; an editor's override is not reached from the constructor.
    CanvasAppliance::buildWorkspace(scene);
}

CanvasAppliance::~CanvasAppliance()
{
    // A cancelled export may still be finishing its file; it ends before the editor does.
    if (m_exportThread && m_exportThread->isRunning())
        m_exportThread->wait();
    delete m_sizeButtonWatcher.data();
    delete m_colorPopup.data();
    delete m_zoomIndicator;
    // The view and the zoom read-out go with the holder; the scene is the Workflow's.
    delete m_workspace.data();
}

void CanvasAppliance::buildWorkspace(QGraphicsScene *scene)
{
    m_workspace = new FloatingWidgetContainer;
    auto *layout = new QHBoxLayout(m_workspace);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new SceneView;
    m_view->setScene(qobject_cast<AbstractScene *>(scene));
    layout->addWidget(m_view, 0);

    m_scene = scene;
    setCentralWidget(m_workspace);

    m_zoomIndicator = new ZoomIndicator(m_workspace);
    connect(m_view, &SceneView::viewScaleChanged, this, &CanvasAppliance::showZoom);
}

void CanvasAppliance::showZoom()
{
    m_zoomIndicator->setZoom(m_view->viewScale());
    m_zoomIndicator->show(400);
}

QGraphicsScene *CanvasAppliance::takeScene()
{
    QGraphicsScene *taken = m_scene;
    if (taken)
        disconnect(taken, nullptr, this, nullptr);
    m_scene = nullptr;
    if (m_view)
        m_view->setScene(nullptr);
    return taken;
}

Canvas *CanvasAppliance::canvas() const
{
    return qobject_cast<Canvas *>(m_scene);
}

void CanvasAppliance::setPanelPlaces(QLayout *panelLayout, QWidget *panelBox, QWidget *sectionsBox)
{
    m_panelLayout = panelLayout;
    m_panelBox = panelBox;
    m_sectionsBox = sectionsBox;
    if (Canvas *c = canvas())
        connect(c, &Canvas::showPropertiesWidget, this, &CanvasAppliance::slotShowPropertiesWidget);
}

void CanvasAppliance::slotShowPropertiesWidget(QWidget *panel)
{
    if (!m_panelLayout)
        return;
    if (QLayoutItem *item = m_panelLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (panel) {
        m_sectionsBox->hide();
        panel->setParent(m_panelBox);
        m_panelLayout->addWidget(panel);
        panel->show();
        m_panelBox->show();
    } else {
        m_panelBox->hide();
        m_sectionsBox->show();
    }
}

bool CanvasAppliance::attachContainer(PlugGui::Container *target)
{
    const bool attached = PlugGui::AbstractAppliance::attachContainer(target);
    // The window shows every bar widget; only one of the two right-hand boxes belongs on screen.
    if (m_panelLayout) {
        const bool panelShown = m_panelLayout->count() > 0;
        m_panelBox->setVisible(panelShown);
        m_sectionsBox->setVisible(!panelShown);
    }
    return attached;
}

void CanvasAppliance::detachContainer()
{
    PlugGui::AbstractAppliance::detachContainer();
    if (m_zoomIndicator)
        m_zoomIndicator->hide();
}

bool CanvasAppliance::handleCommand(int command)
{
    return PlugGui::AbstractAppliance::handleCommand(command);
}

bool CanvasAppliance::askBeforeLeaving()
{
    Canvas *c = canvas();
    return c && c->isModified();
}

void CanvasAppliance::focusView()
{
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
}

QWidget *CanvasAppliance::windowWidget() const
{
    return container ? container->containerWidget() : nullptr;
}

void CanvasAppliance::slotAddPicture()
{
    QStringList files;
    const int answer = openFilesDialog(windowWidget(), files, ImageFiles,
                                       Settings::instance()->stickerDir(), QFileDialog::ExistingFile);
    if (answer == QDialog::Accepted && !files.isEmpty()) {
        if (m_scene)
            m_scene->clearSelection();
        Settings::instance()->setStickerDir(QFileInfo(files.first()).path());
        QPointer<CanvasAppliance> self(this);
        loadPictures(files, [self](int index, const QString &file, const QImage &image) {
            if (!self)
                return;
            if (image.isNull()) {
                // An unreadable or oversized picture is left out, and the user is told so.
                QTimer::singleShot(0, self, [] {
                    QMessageBox::warning(nullptr, tr("Error"), tr("Failed to load file."), QMessageBox::Ok);
                });
                return;
            }
            if (Canvas *c = self->canvas()) {
                const QPoint offset(30 * index, 30 * index);
                c->addPictureAt(file, image, c->newContentPos() + offset);
            }
        });
    }
    focusView();
}

void CanvasAppliance::slotAddText()
{
    if (Canvas *c = canvas())
        c->addText();
    focusView();
}

void CanvasAppliance::chooseBackgroundPicture(pictureLoadedCallback callback)
{
    QStringList files;
    const int answer = openFilesDialog(windowWidget(), files, ImageFiles,
                                       Settings::instance()->lastBackgroundDir(),
                                       QFileDialog::ExistingFile);
    if (answer != QDialog::Accepted || files.isEmpty())
        return;
    Settings::instance()->setLastBackgroundDir(QFileInfo(files.first()).path());
    loadPictures(files, [this, callback](int index, const QString &file, const QImage &image) {
        if (image.isNull()) {
            QTimer::singleShot(0, this, [] {
                QMessageBox::warning(nullptr, tr("Error"), tr("Failed to load file."), QMessageBox::Ok);
            });
        } else if (callback) {
            callback(index, file, image);
        }
    });
}

void CanvasAppliance::loadPictures(const QStringList &files, const pictureLoadedCallback &loaded)
{
    // The dialog lives for this call only: deleted (its busy indicator stopped) once the
    // thread has finished. Guarded, since closing the window would take it along.
    QPointer<QWaitingDialog> waiting = new QWaitingDialog(windowWidget());
    auto *thread = new IQLoadImageThread(files);
    connect(thread, &IQLoadImageThread::loaded, this, loaded);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, waiting.data(), &QDialog::close);
    thread->start(QThread::InheritPriority);
    waiting->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    waiting->exec();
    delete waiting.data();
}

bool CanvasAppliance::isExporting() const
{
    return m_exportRunning;
}

QImage CanvasAppliance::renderOverlay() const
{
    Canvas *c = canvas();
    if (!c)
        return QImage();
    // The frame's own picture (and one left over from an emptied frame list) is a hidden item
    // of the same list: only what the user sees placed over it counts.
    const QList<AbstractContent *> contents = c->contents();
    if (std::none_of(contents.cbegin(), contents.cend(), [](const AbstractContent *item) { return item->isVisible(); }))
        return QImage();
    const QSizeF size = c->sizeInfo()->size();
    return c->renderToImage(QSize(qRound(size.width()), qRound(size.height())), Qt::KeepAspectRatio, true,
                            QImage::Format_ARGB32);
}

void CanvasAppliance::toggleColorPopup(const QColor &current)
{
    if (!m_colorPopup) {
        m_colorPopup = new QPopupColorWidget(nullptr);
        connect(m_colorPopup.data(), &QPopupColorWidget::colorChanged, this,
                &CanvasAppliance::backgroundColorPicked);
    }
    {
        const QSignalBlocker blocker(m_colorPopup.data());
        m_colorPopup->setColor(current);
    }
    if (m_colorPopup->isVisible())
        m_colorPopup->hide();
    else
        m_colorPopup->showAt(QCursor::pos());
}

void CanvasAppliance::backgroundColorPicked(const QColor &)
{
}

void CanvasAppliance::runExport(GifExporterBase *exporter, CancelMode mode)
{
    QWidget *parent = windowWidget();
    // A cancelled run goes on finishing its file in the background: no second run starts
    // meanwhile (an editor waits for its run before it goes, so runs of two editors never meet).
    if (isExporting()) {
        delete exporter;
        QMessageBox::warning(parent, tr("Export"),
                             tr("The last export to this file is still being finished. Please try again in a moment."));
        return;
    }
    auto *dialog = new WorkerProgressDialog(parent, tr("Export"), tr("Cancel"), 100);
    auto *thread = new QThread;
    exporter->moveToThread(thread);
    m_exportThread = thread;
    // Over once its end is seen here, before the dialog closes: the thread itself may still be
    // winding down for a moment, and the user may already start the next export.
    m_exportRunning = true;
    connect(thread, &QThread::finished, this, [this] { m_exportRunning = false; });
    connect(exporter, &GifExporterBase::progress, dialog, [dialog](const QString &text, int value) {
        if (dialog->cancelRequested())
            return;
        dialog->setLabelText(text);
        dialog->setValue(value);
        if (value == 99)
            dialog->cancelButton()->setEnabled(false); // the file is being finished and can no longer stop
    });
    auto failures = std::make_shared<QStringList>();
    // Collected on the worker, read once it has finished (also after a Cancel closed the dialog).
    connect(exporter, &GifExporterBase::exportFailed, exporter, [failures](const QString &message) {
        if (!failures->contains(message))
            failures->append(message);
    }, Qt::DirectConnection);
    connect(thread, &QThread::started, exporter, &GifExporterBase::runInThread);
    // Cancel only raises the exporter's flag, straight from this thread.
    connect(dialog, &QProgressDialog::canceled, exporter, [exporter] { exporter->abort(); }, Qt::DirectConnection);
    if (mode == CancelMode::CloseAtOnce)
        connect(dialog, &QProgressDialog::canceled, dialog, &WorkerProgressDialog::finishWork);
    connect(thread, &QThread::finished, dialog, &WorkerProgressDialog::finishWork);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, exporter, &QObject::deleteLater);
    // What the run held (decoder, frames, encoder buffers) goes back to the system with it.
    connect(exporter, &QObject::destroyed, qApp, [] { releaseFreedMemory(); });
    // Told once the run has ended, so that no box opens under the progress dialog.
    QPointer<QWidget> owner(parent);
    QPointer<QWidget> button(m_exportButton);
    connect(thread, &QThread::finished, qApp, [failures, owner, button] {
        if (button)
            button->setEnabled(true);
        if (!failures->isEmpty())
            QMessageBox::warning(owner, QCoreApplication::translate("CanvasAppliance", "Export"),
                                 failures->join(QLatin1Char('\n')));
    });
    if (button)
        button->setEnabled(false);
    thread->start(QThread::InheritPriority);
    dialog->exec();
    delete dialog;
}

// ---------------------------------------------------------------- output size and loop count

void CanvasAppliance::setupSizeControls(BaseExportInfo *job, const SizeControls &controls)
{
    m_outputJob = job;
    m_size = controls;
    for (QSpinBox *box : {controls.width, controls.height}) {
        box->setRange(IQCanvasSizes::MinimumSide, IQCanvasSizes::MaximumSide);
        box->setKeyboardTracking(false);
    }
    connect(controls.width, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int width) { sizeTyped(QSize(width, m_size.height->value()), true); });
    connect(controls.height, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int height) { sizeTyped(QSize(m_size.width->value(), height), false); });
    // The button takes the width its column has, whatever it names, so that the boxes below
    // never move; the column gets the room its labels leave, and a name longer than that is
    // shortened, in full in the tool tip.
    controls.button->setSizePolicy(QSizePolicy::Ignored, controls.button->sizePolicy().verticalPolicy());
    const QList<QGridLayout *> grids = controls.button->parentWidget()->findChildren<QGridLayout *>();
    for (QGridLayout *grid : grids) {
        const int index = grid->indexOf(controls.button);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        grid->setColumnStretch(column, 1);
    }
    delete m_sizeButtonWatcher.data();
    m_sizeButtonWatcher = new TextRoomWatcher(controls.button, [this] { showSizeLabel(m_sizeLabel); });
}

QSize CanvasAppliance::sourceSize() const
{
    return QSize();
}

void CanvasAppliance::applyCanvasSize(const QSize &size)
{
    if (Canvas *c = canvas()) {
        c->sizeInfo()->setSize(QSizeF(size));
        c->sizeInfo()->setMode(1);
        c->emitSceneSizeChanged();
    }
    if (m_view)
        m_view->zoomToFit();
}

void CanvasAppliance::setOutputSize(const QSize &size)
{
    if (!m_typingProportionally)
        m_shape = size;
    if (m_outputJob) {
        m_outputJob->width = size.width();
        m_outputJob->height = size.height();
    }
    applyCanvasSize(size);
    if (m_size.width) {
        const QSignalBlocker width(m_size.width);
        const QSignalBlocker height(m_size.height);
        m_size.width->setValue(size.width());
        m_size.height->setValue(size.height());
    }
}

bool CanvasAppliance::outputSizeAllowed()
{
    if (!m_outputJob)
        return true;
    // The encoder holds several frames of this size at once: a size typed far beyond any
    // picture's would ask for more memory than the machine has.
    const QSize source = sourceSize();
    const qint64 pixels = qint64(m_outputJob->width) * m_outputJob->height;
    if (pixels <= std::max(kMaximumOutputPixels, qint64(source.width()) * source.height()))
        return true;
    QMessageBox::warning(windowWidget(), tr("Export"),
                         tr("The output size %1 x %2 is too large. Please choose a smaller size.")
                             .arg(m_outputJob->width).arg(m_outputJob->height));
    return false;
}

void CanvasAppliance::resetToSourceSize()
{
    setOutputSize(IQCanvasSizes::boundedSize(sourceSize()));
    if (m_size.original)
        showSizeLabel(m_size.original->text());
}

void CanvasAppliance::sizeTyped(const QSize &typed, bool widthTyped)
{
    QSize size = typed;
    m_typingProportionally = m_size.scale->isChecked();
    if (m_typingProportionally) {
        const SizeAspect shape(m_shape);
        size = widthTyped ? shape.sizeForWidth(typed.width()) : shape.sizeForHeight(typed.height());
    }
    showSizeLabel(m_size.custom);
    setOutputSize(IQCanvasSizes::boundedSize(size));
    m_typingProportionally = false;
}

void CanvasAppliance::slotSizeMenu()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !m_size.button)
        return;
    if (action == m_size.original) {
        resetToSourceSize();
        return;
    }
    QSize size = action->property("size").toSize();
    const QSize source = sourceSize();
    if (!action->property("social").toBool() && !source.isEmpty())
        size = SizeAspect(source).scaled(size, Qt::KeepAspectRatio);
    setOutputSize(IQCanvasSizes::boundedSize(size));
    showSizeLabel(action->property("desc").toString());
    m_size.scale->setChecked(true);
}

void CanvasAppliance::showSizeLabel(const QString &text)
{
    m_sizeLabel = text;
    QPushButton *button = m_size.button;
    if (!button)
        return;
    // The room the style leaves for the text beside the menu arrow.
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::HasMenu;
    option.text = text;
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // A little gap keeps a shortened name off the arrow.
    const int room = contents.width() - button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button) - 4;
    const QString shown = button->fontMetrics().elidedText(text, Qt::ElideRight, room);
    button->setText(shown);
    button->setToolTip(shown != text ? text : QString());
}

void CanvasAppliance::setupLoopCount(BaseExportInfo *job, QLineEdit *edit, const QString &oncePlaceholder)
{
    m_outputJob = job;
    m_loopEdit = edit;
    m_foreverPlaceholder = edit->placeholderText();
    m_oncePlaceholder = oncePlaceholder;
    // Never lets a number outside 0..1000 into the box, also not while it is being typed.
    edit->setValidator(new RSIntValidator(0, 1000, edit));
    connect(edit, &QLineEdit::textChanged, this, &CanvasAppliance::loopTextChanged);
}

void CanvasAppliance::setSourceLoopCount(int count, bool once)
{
    m_loopEdit->setText(count > 0 ? QString::number(count) : QString());
    setPlaysOnce(once);
}

void CanvasAppliance::loopTextChanged(const QString &text)
{
    if (!text.isEmpty())
        setPlaysOnce(false); // the user's count replaces the file's "once"
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    if (!ok || count == 0) {
        if (!text.isEmpty())
            m_loopEdit->clear();
        m_outputJob->repeat = m_playsOnce ? -1 : 0;
        return;
    }
    m_outputJob->repeat = count;
}

void CanvasAppliance::setPlaysOnce(bool once)
{
    m_playsOnce = once;
    m_loopEdit->setPlaceholderText(once ? m_oncePlaceholder : m_foreverPlaceholder);
    if (m_loopEdit->text().isEmpty())
        m_outputJob->repeat = once ? -1 : 0;
}
