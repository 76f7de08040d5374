#include "appliances/CanvasAppliance.h"

#include "media/MemoryRelease.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "appliances/WorkerProgressDialog.h"
#include "app/SceneView.h"
#include "app/Settings.h"
#include "canvas/Canvas.h"
#include "canvas/AbstractContent.h"
#include "canvas/AbstractScene.h"
#include "canvas/CanvasSizeInfo.h"
#include "media/GifExporterBase.h"
#include "media/IQLoadImageThread.h"
#include "media/MediaTypes.h"
#include "widgets/FloatingWidgetContainer.h"
#include "widgets/QPopupColorWidget.h"
#include "widgets/QWaitingDialog.h"
#include "widgets/ZoomIndicator.h"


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
            if (!self || image.isNull())
                return; // an unreadable picture is left out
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
    return m_exportThread && m_exportThread->isRunning();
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
