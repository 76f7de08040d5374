/*
 * Builds a placeholder screen from a centred text and a Home button, and hands both to the
 * appliance base as central widget and top-bar entry. The button leads back through the Workflow
 * instance.
 */
#include "app/ScaffoldAppliance.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Workflow.h"

ScaffoldAppliance::ScaffoldAppliance(const QString &name, const QString &details,
                                     bool askBeforeLeaving, QObject *parent)
    : QObject(parent)
    , editorName(name)
    , ask(askBeforeLeaving)
{
    central = new QWidget;
    central->setObjectName(QStringLiteral("scaffoldWidget"));
    central->setAttribute(Qt::WA_StyledBackground);
    // The selector must match the object name set above; it keeps the colour off the label inside.
    central->setStyleSheet(QStringLiteral("QWidget#scaffoldWidget {background-color:#1a1a1a;}"));
    auto *layout = new QVBoxLayout(central);
    auto *label = new QLabel(details, central);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);

    auto *button = new QPushButton(tr("Home"));
    button->setObjectName(QStringLiteral("scaffoldHomeButton"));
    connect(button, &QPushButton::clicked, this, &ScaffoldAppliance::slotHome);
    homeButton = button;

    setTitle(name);
    setCentralWidget(central);
    addTopBarWidget(homeButton, 36, false, -1);
}

ScaffoldAppliance::~ScaffoldAppliance()
{
    // Both widgets were created without a parent, and this class deletes them itself; the label
    // goes with its parent, central.
    delete homeButton;
    delete central;
}

QString ScaffoldAppliance::name()
{
    return editorName;
}

bool ScaffoldAppliance::askBeforeLeaving()
{
    return ask;
}

void ScaffoldAppliance::slotHome()
{
    // Without a workflow the click has no effect.
    if (Workflow *workflow = Workflow::instance())
        workflow->goBack();
}
