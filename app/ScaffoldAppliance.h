#pragma once

#include <QObject>

#include "app/AbstractAppliance.h"

class QLabel;

// A plain editor screen: the editor's title, a Home button and a note of the opened source.
// Stands in for an editor that has not been built yet.
class ScaffoldAppliance : public QObject, public PlugGui::AbstractAppliance
{
    Q_OBJECT
public:
    ScaffoldAppliance(const QString &name, const QString &details, bool askBeforeLeaving,
                      QObject *parent = nullptr);
    ~ScaffoldAppliance() override;

    QString name() override;
    bool askBeforeLeaving() override;

private slots:
    void slotHome();

private:
    QString editorName;
    bool ask = false;
    QWidget *central = nullptr;
    QWidget *homeButton = nullptr;
};
