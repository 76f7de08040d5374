/*
 * Declares the home screen as both a QObject, for its slots, and an appliance, for the workflow.
 * QObject must stay the first base, as moc requires. The object owns its widget, view and scene;
 * the accessors only lend them.
 */
#pragma once

#include <QObject>

#include "app/AbstractAppliance.h"

class HomeScene;
class SceneView;
class QWidget;

// The root appliance of the workflow: the home screen with its three tiles.
class HomeAppliance : public QObject, public PlugGui::AbstractAppliance
{
    Q_OBJECT
public:
    explicit HomeAppliance(QObject *parent = nullptr);
    ~HomeAppliance() override;

    QString name() override;

    SceneView *sceneView() const { return view; }
    HomeScene *homeScene() const { return scene; }

private slots:
    void slotOpenFile();
    void slotStartVideoGif();
    void slotStartGifEditor();
    void slotPhotosGif();

private:
    QWidget *homeWidget = nullptr;
    SceneView *view = nullptr;
    HomeScene *scene = nullptr;
};
