#pragma once

#include <QObject>

#include "app/AbstractAppliance.h"

// The root appliance of the workflow: the home screen.
class HomeAppliance : public QObject, public PlugGui::AbstractAppliance
{
    Q_OBJECT
public:
    explicit HomeAppliance(QObject *parent = nullptr);
    ~HomeAppliance() override;

    QString name() override;

private slots:
    void slotOpenFile();
    void slotStartVideoGif();
    void slotStartGifEditor();
    void slotPhotosGif();

private:
    QWidget *homeWidget = nullptr;
};
