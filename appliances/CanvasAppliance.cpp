#include "appliances/CanvasAppliance.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "app/SceneView.h"
#include "app/Settings.h"
#include "canvas/Canvas.h"
#include "canvas/AbstractScene.h"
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
