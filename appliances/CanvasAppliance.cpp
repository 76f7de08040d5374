#include "appliances/CanvasAppliance.h"

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <memory>

#include "app/SceneView.h"
#include "app/Settings.h"
#include "canvas/Canvas.h"
#include "canvas/AbstractScene.h"
#include "media/GifExporterBase.h"
#include "media/IQLoadImageThread.h"
#include "media/MediaTypes.h"
#include "widgets/FloatingWidgetContainer.h"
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

void CanvasAppliance::runExport(GifExporterBase *exporter, const QString &outputPath)
{
    QWidget *parent = windowWidget();
    // A cancelled run goes on finishing its file in the background: nothing else may write that
    // file meanwhile.
    static QSet<QString> filesBeingWritten;
    const QString target = QFileInfo(outputPath).absoluteFilePath();
    if (filesBeingWritten.contains(target)) {
        delete exporter;
        QMessageBox::warning(parent, tr("Export"),
                             tr("The last export to this file is still being finished. Please try again in a moment."));
        return;
    }
    filesBeingWritten.insert(target);

    auto *dialog = new QProgressDialog(parent);
    dialog->reset();
    dialog->setWindowModality(Qt::WindowModal);
    auto *cancel = new QPushButton(tr("Cancel"));
    dialog->setCancelButton(cancel);
    dialog->setAutoClose(false);
    dialog->setRange(0, 100);
    dialog->setMinimumWidth(480);
    dialog->setMaximumWidth(480);
    dialog->setWindowTitle(tr("Export"));
    dialog->setWindowFlag(Qt::WindowCloseButtonHint, false);

    auto *thread = new QThread;
    exporter->moveToThread(thread);
    connect(exporter, &GifExporterBase::progress, dialog, [dialog, cancel](const QString &text, int value) {
        if (dialog->wasCanceled())
            return;
        dialog->setLabelText(text);
        dialog->setValue(value);
        if (value == 99)
            cancel->setEnabled(false); // compressing cannot be stopped
    });
    auto failure = std::make_shared<QString>();
    connect(exporter, &GifExporterBase::exportFailed, dialog, [failure](const QString &message) {
        if (failure->isEmpty())
            *failure = message;
    });
    connect(thread, &QThread::started, exporter, &GifExporterBase::runInThread);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, exporter, &QObject::deleteLater);
    connect(thread, &QThread::finished, dialog, &QObject::deleteLater);
    connect(dialog, &QProgressDialog::canceled, exporter, [exporter] { exporter->abort(); }, Qt::DirectConnection);
    connect(thread, &QThread::finished, dialog, &QProgressDialog::close);
    // Told once the run has ended, so that no box opens under the progress dialog.
    QPointer<QWidget> owner(parent);
    connect(thread, &QThread::finished, qApp, [target, failure, owner] {
        filesBeingWritten.remove(target);
        if (!failure->isEmpty())
            QMessageBox::warning(owner, QCoreApplication::translate("CanvasAppliance", "Export"), *failure);
    });
    thread->start(QThread::InheritPriority);
    dialog->exec();
}
