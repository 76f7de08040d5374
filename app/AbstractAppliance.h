#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "app/Container.h"

namespace PlugGui {

// One screen of the workflow (the home screen or an editor). It keeps its title, central widget,
// bar widgets and values across any number of attach/detach cycles, so a covered appliance shows
// the same widgets again when it is uncovered. It owns none of the widgets.
class AbstractAppliance
{
public:
    AbstractAppliance() = default;
    virtual ~AbstractAppliance();

    virtual bool attachContainer(Container *container);
    virtual void detachContainer();
    virtual QString name() = 0;
    virtual bool handleCommand(int command);
    virtual bool askBeforeLeaving();
    virtual bool reservedQuery1();
    virtual bool reservedQuery2();

    void setTitle(const QString &title);
    void clearTitle();
    void setCentralWidget(QWidget *widget);
    void addTopBarWidget(QWidget *widget, int height, bool rightSide, int index);
    void addRightBarWidget(QWidget *widget, int index);
    void addLeftBarWidget(QWidget *widget, int index);
    void addBottomBarWidget(QWidget *widget, int height, int index);
    void setValue(int key, const QVariant &value);

    Container *attachedContainer() const { return container; }

protected:
    QString title;
    QPointer<QWidget> centralWidget;
    QList<QPointer<QWidget>> topBarWidgets;
    QList<QPointer<QWidget>> rightBarWidgets;
    QList<QPointer<QWidget>> leftBarWidgets;
    QList<QPointer<QWidget>> bottomBarWidgets;
    Container *container = nullptr;
    QMap<int, QVariant> values;

private:
    void sendTopBar(int height);
    void sendRightBar();
    void sendLeftBar();
    void sendBottomBar(int height);
};

} // namespace PlugGui

Q_DECLARE_METATYPE(PlugGui::AbstractAppliance *)
