/*
 * Keeps a stack of appliances over one window and moves between them through queued commands. The
 * start functions and goBack only append to the queue; slotProcessQueue later takes the commands
 * out in order, and processCommand turns them into pops or into pushes of an editor made by the
 * shared factory. Only the top appliance is attached to the container, so push detaches the old
 * top first and pop attaches the one below again. A command that returns false, such as a refused
 * leave, empties the rest of the queue.
 */
#include "app/Workflow.h"

#include "media/MemoryRelease.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "app/AbstractEditorFactory.h"
#include "app/GifProbe.h"
#include "app/HomeAppliance.h"
#include "app/Settings.h"
#include "app/VideoProbe.h"
#include "media/MediaTypes.h"
#include "widgets/QToast.h"

namespace {
QPointer<Workflow> currentWorkflow;
// Not owned, and shared by every Workflow; while it is null the open commands do nothing and still
// count as done.
const AbstractEditorFactory *editorFactory = nullptr;

// Editors size their canvas for the window's screen; without a window, the usual 96 dpi.
int dpiX(const QWidget *window)
{
    return window ? window->physicalDpiX() : 96;
}

int dpiY(const QWidget *window)
{
    return window ? window->physicalDpiY() : 96;
}
} // namespace

Workflow::Workflow(PlugGui::Container *window, QObject *parent)
    : QObject(parent)
    , container(window)
{
    // Set before the push, so that code run while the home appliance attaches already finds this
    // object through instance().
    currentWorkflow = this;
    push(new HomeAppliance(nullptr));
}

Workflow::~Workflow()
{
    // Each lower appliance is attached again before it is popped in turn.
    while (!stack.isEmpty())
        pop(false);
    queue.clear();
    container = nullptr;
    if (currentWorkflow == this)
        currentWorkflow = nullptr;
}

Workflow *Workflow::instance()
{
    return currentWorkflow.data();
}

void Workflow::setEditorFactory(const AbstractEditorFactory *factory)
{
    editorFactory = factory;
}

// Takes ownership: pop deletes the appliance. It is on the stack before it attaches, so top()
// already names it during attachContainer. It must not be null.
void Workflow::push(PlugGui::AbstractAppliance *appliance)
{
    if (!stack.isEmpty() && container)
        stack.last()->detachContainer();
    stack.append(appliance);
    if (container)
        appliance->attachContainer(container);
    emit applianceChanged(appliance);
}

bool Workflow::pop(bool ask)
{
    if (stack.isEmpty())
        return true;
    PlugGui::AbstractAppliance *topAppliance = stack.last();
    if (ask && topAppliance->askBeforeLeaving()) {
        QWidget *parent = containerWidget();
        const auto answer = QMessageBox::question(parent, tr("Leave"), tr("Do you want to leave?"),
                                                  QMessageBox::Yes | QMessageBox::Cancel,
                                                  QMessageBox::Yes);
        if (answer == QMessageBox::Cancel || answer == QMessageBox::NoButton)
            return false;
    }
    // The editor's canvas goes before the window lets go of the editor's widgets.
    if (editorFactory)
        editorFactory->deleteEditorScene(topAppliance);
    if (container)
        topAppliance->detachContainer();
    delete topAppliance;
    stack.removeLast();
    // The editor's player, decoders and caches are gone: give their memory back.
    releaseFreedMemory();
    if (container && !stack.isEmpty()) {
        stack.last()->attachContainer(container);
        emit applianceChanged(stack.last());
    }
    return true;
}

// Asks only while something lies above the home appliance; Cancel is the default here, unlike in
// pop. After true the stack is empty, so top() is null and the destructor has nothing left to pop.
bool Workflow::quit()
{
    if (stack.size() > 1) {
        QWidget *parent = containerWidget();
        const auto answer = QMessageBox::question(parent, tr("Quit"),
                                                  tr("Are you sure you want to quit?"),
                                                  QMessageBox::Yes | QMessageBox::Cancel,
                                                  QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel || answer == QMessageBox::NoButton)
            return false;
    }
    while (!stack.isEmpty())
        pop(false);
    return true;
}

void Workflow::enqueueCommand(const WorkflowCommand &command)
{
    if (!queueTimer) {
        queueTimer = new QTimer(this);
        queueTimer->setSingleShot(true);
        connect(queueTimer, SIGNAL(timeout()), this, SLOT(slotProcessQueue()));
    }
    queue.append(command);
    // Restarting a pending timer leaves one timeout, so commands queued together, such as the pair
    // from startVideoGif, run in one pass.
    queueTimer->start(0);
}

// The target level is fixed at the moment of the request. At depth 3, two calls before the queue
// runs both ask for level 2, so one appliance goes; at depth 1 the argument 0 is raised to 1 and
// nothing happens.
void Workflow::goBack()
{
    if (!stack.isEmpty())
        enqueueCommand({0, QVariant(qlonglong(stack.size() - 1))});
}

// The empty argument reads as 0 and is raised to level 1, so what lies above the home appliance is
// closed first. If the user refuses to leave an editor, the open command behind it is dropped.
void Workflow::startVideoGif()
{
    enqueueCommand({0, QVariant()});
    enqueueCommand({2, QVariant()});
}

void Workflow::startGifEditor()
{
    enqueueCommand({0, QVariant()});
    enqueueCommand({3, QVariant()});
}

void Workflow::startPhotosGif()
{
    enqueueCommand({0, QVariant()});
    enqueueCommand({1, QVariant()});
}

QString Workflow::currentTitle()
{
    if (stack.isEmpty())
        return QGuiApplication::applicationDisplayName();
    return stack.last()->name();
}

bool Workflow::forwardCommand(uint command)
{
    if (!stack.isEmpty())
        stack.last()->handleCommand(int(command));
    return false;
}

void Workflow::slotNodeClicked(uint index)
{
    enqueueCommand({0, QVariant(index)});
}

void Workflow::slotProcessQueue()
{
    // A dialog's nested event loop may let the timer fire again; the running pass takes the
    // commands that arrive meanwhile.
    if (processing)
        return;
    processing = true;
    while (!queue.isEmpty()) {
        const WorkflowCommand command = queue.takeFirst();
        if (!processCommand(command)) {
            queue.clear();
            break;
        }
    }
    processing = false;
}

bool Workflow::processCommand(const WorkflowCommand &command)
{
    switch (command.command) {
    case 0:
        return backToLevel(command.argument);
    case 1:
        return openPhotoEditor();
    case 2:
        return openVideoEditor();
    case 3:
        return openGifEditor();
    default:
        return false;
    }
}

// A level is the number of appliances left on the stack, at least 1. From depth 3 to level 1 two
// are popped, each asking if it has to; a refusal at the second leaves the first one closed.
bool Workflow::backToLevel(const QVariant &argument)
{
    const int level = qMax(1, argument.toInt());
    while (stack.size() > level) {
        if (dynamic_cast<HomeAppliance *>(stack.last()))
            return true;
        if (!pop(true))
            return false;
    }
    return true;
}

bool Workflow::openPhotoEditor()
{
    // A program that handed over no editors opens none.
    if (!editorFactory)
        return true;
    QWidget *window = containerWidget();
    push(editorFactory->createPhotoEditor(this, dpiX(window), dpiY(window)));
    return true;
}

bool Workflow::openVideoEditor()
{
    if (!editorFactory)
        return true;
    QWidget *window = containerWidget();
    QStringList files;
    const QString startDir = Settings::instance()->videoDir();
    // Cancelling the dialog is no failure: true lets the commands behind this one run.
    if (openFilesDialog(window, files, 4, startDir, QFileDialog::ExistingFile) != QDialog::Accepted
        || files.isEmpty()) {
        return true;
    }
    const QString file = files.first();
    // Stored before the probe, so the next dialog starts in this folder even when the file turns
    // out unreadable.
    Settings::instance()->setVideoDir(QFileInfo(file).path());

    tagBaseVideoInfo info;
    if (!probeVideo(file, &info)) {
        showCannotOpen();
        return true;
    }
    push(editorFactory->createVideoEditor(this, dpiX(window), dpiY(window), file, info));
    return true;
}

bool Workflow::openGifEditor()
{
    if (!editorFactory)
        return true;
    QWidget *window = containerWidget();
    QString file;
    const QString startDir = Settings::instance()->gif2gifDir();
    if (openGifDialog(window, file, startDir) != QDialog::Accepted)
        return true;
    Settings::instance()->setGif2gifDir(QFileInfo(file).path());

    BaseAnimationInfo info;
    // The file is probed before an editor is built, so a failure leaves the stack as it is.
    if (!probeGif(file, &info)) {
        showCannotOpen();
        return true;
    }
    push(editorFactory->createGifEditor(this, dpiX(window), dpiY(window), file, info));
    return true;
}

QWidget *Workflow::containerWidget() const
{
    return container ? container->containerWidget() : nullptr;
}

void Workflow::showCannotOpen()
{
    showToast(tr("The current file cannot be opened. It is either damaged or unsupported."), 1000,
              0.5, 0.5, containerWidget());
}
