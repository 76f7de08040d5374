#include "app/HomeAppliance.h"

#include <QHBoxLayout>
#include <QWidget>

#include "app/Workflow.h"

// Placeholder home screen: an empty dark area until the tile scene lands.
HomeAppliance::HomeAppliance(QObject *parent)
    : QObject(parent)
{
    homeWidget = new QWidget;
    homeWidget->setObjectName(QStringLiteral("homeWidget"));
    homeWidget->setStyleSheet(QStringLiteral("QWidget#homeWidget {background-color:#1a1a1a;}"));
    homeWidget->setAttribute(Qt::WA_StyledBackground);
    new QHBoxLayout(homeWidget);
    setCentralWidget(homeWidget);
}

HomeAppliance::~HomeAppliance()
{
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
    Workflow::instance()->startVideoGif();
}

void HomeAppliance::slotStartGifEditor()
{
    Workflow::instance()->startGifEditor();
}

void HomeAppliance::slotPhotosGif()
{
    Workflow::instance()->startPhotosGif();
}
