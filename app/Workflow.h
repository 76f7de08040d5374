#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include "app/AbstractAppliance.h"

class AbstractEditorFactory;
class QTimer;
class QWidget;

// A navigation request: 0 back to a level (the argument), 1 open Photo to GIF, 2 open Video to
// GIF, 3 open the GIF editor.
struct WorkflowCommand
{
    int command = 0;
    QVariant argument;
};

// The stack of appliances over one window: the home appliance at the bottom, the editor the user
// works in on top. Requests are queued and run one at a time from a zero-delay timer, so a request
// made inside a click handler runs after that handler has returned.
class Workflow : public QObject
{
    Q_OBJECT
public:
    Workflow(PlugGui::Container *container, QObject *parent = nullptr);
    ~Workflow() override;

    static Workflow *instance();
    // The editors every workflow opens, handed over by the program before its window is built.
    static void setEditorFactory(const AbstractEditorFactory *factory);

    void push(PlugGui::AbstractAppliance *appliance);
    bool pop(bool ask);
    bool quit();
    void enqueueCommand(const WorkflowCommand &command);

    void goBack();
    void startVideoGif();
    void startGifEditor();
    void startPhotosGif();

    QString currentTitle();
    bool forwardCommand(uint command);

    int depth() const { return stack.size(); }
    PlugGui::AbstractAppliance *top() const { return stack.isEmpty() ? nullptr : stack.last(); }
    int queuedCommands() const { return queue.size(); }

signals:
    void applianceChanged(PlugGui::AbstractAppliance *appliance);

private slots:
    void slotNodeClicked(uint index);
    void slotProcessQueue();

private:
    bool processCommand(const WorkflowCommand &command);
    bool backToLevel(const QVariant &argument);
    bool openPhotoEditor();
    bool openVideoEditor();
    bool openGifEditor();
    QWidget *containerWidget() const;
    void showCannotOpen();

    PlugGui::Container *container = nullptr;
    QTimer *queueTimer = nullptr;
    QList<WorkflowCommand> queue;
    bool processing = false;
    QList<PlugGui::AbstractAppliance *> stack;
};
