/*
 * Builds the home screen and turns its scene's three start signals into calls on the workflow. The
 * scene sits in a view and the view in a plain widget, which is registered as the central one. The
 * start slots look the workflow up when they run and do nothing if there is none.
 */
#include "app/HomeAppliance.h"

#include <QHBoxLayout>
#include <QWidget>

#include "app/HomeScene.h"
#include "app/SceneView.h"
#include "app/Workflow.h"

HomeAppliance::HomeAppliance(QObject *parent)
    : QObject(parent)
{
    homeWidget = new QWidget;
    auto *layout = new QHBoxLayout(homeWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    view = new SceneView;
    layout->addWidget(view);

    scene = new HomeScene;
    view->setScene(scene);
    view->update();

    // String-based connections are checked at run time, so a renamed signal or slot still
    // compiles.
    connect(scene, SIGNAL(startVideoGif()), this, SLOT(slotStartVideoGif()));
    connect(scene, SIGNAL(startGifEditor()), this, SLOT(slotStartGifEditor()));
    connect(scene, SIGNAL(startPhotosGif()), this, SLOT(slotPhotosGif()));

    setCentralWidget(homeWidget);
}

HomeAppliance::~HomeAppliance()
{
    // A view does not own its scene, so the scene needs its own delete. Deleting the view before
    // its parent widget keeps it from being deleted twice.
    delete scene;
    delete view;
    delete homeWidget;
}

QString HomeAppliance::name()
{
    return QStringLiteral("Home");
}

void HomeAppliance::slotOpenFile()
{
}

void HomeAppliance::slotStartVideoGif()
{
    if (Workflow *workflow = Workflow::instance())
        workflow->startVideoGif();
}

void HomeAppliance::slotStartGifEditor()
{
    if (Workflow *workflow = Workflow::instance())
        workflow->startGifEditor();
}

void HomeAppliance::slotPhotosGif()
{
    if (Workflow *workflow = Workflow::instance())
        workflow->startPhotosGif();
}
