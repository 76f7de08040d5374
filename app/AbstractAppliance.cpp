/*
 * Keeps an appliance's title, widgets and values and replays them into the container it is
 * attached to. The setters store first and pass the change on only while a container is set, so
 * they also work before attachment or while another appliance covers this one. attachContainer()
 * sends the whole stored state, and detachContainer() clears part of it from the container. The
 * send functions use the container without a check, so their callers must test it first.
 */
#include "app/AbstractAppliance.h"

namespace PlugGui {

namespace {

// Only the widgets that still exist are sent, in list order.
QList<QWidget *> liveWidgets(const QList<QPointer<QWidget>> &list)
{
    QList<QWidget *> widgets;
    for (const QPointer<QWidget> &w : list) {
        if (w)
            widgets.append(w.data());
    }
    return widgets;
}

void insertWidget(QList<QPointer<QWidget>> &list, QWidget *widget, int index)
{
    // An index outside the list appends: with 3 entries, both -1 and 3 put the widget last.
    // Entries whose widget has been deleted still count, since liveWidgets() filters a copy and
    // leaves the stored list as it is.
    if (index >= 0 && index < list.size())
        list.insert(index, widget);
    else
        list.append(widget);
}

} // namespace

AbstractAppliance::~AbstractAppliance() = default;

bool AbstractAppliance::attachContainer(Container *target)
{
    // Even a repeated attach to the same container detaches first, so the old host does not keep
    // this appliance's title and values.
    if (container)
        detachContainer();
    container = target;
    // A null target amounts to a plain detach and still reports success.
    if (!container)
        return true;
    container->setContainerTitle(title);
    container->addContentWidget(centralWidget.data());
    // The bars always get their standard heights on attach, whatever was asked while detached.
    sendTopBar(36);
    sendRightBar();
    sendLeftBar();
    sendBottomBar(72);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        container->setContainerValue(it.key(), it.value());
    return true;
}

void AbstractAppliance::detachContainer()
{
    if (!container)
        return;
    container->setContainerTitle(QString());
    container->removeContentWidget(centralWidget.data());
    container->setTopBarWidgets(QList<QWidget *>(), 0);
    // The next appliance's attach replaces the side panels and the bottom bar.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        container->setContainerValue(it.key(), QVariant());
    // Reset last, because the calls above still go through this pointer.
    container = nullptr;
}

bool AbstractAppliance::handleCommand(int)
{
    return false;
}

bool AbstractAppliance::askBeforeLeaving()
{
    return false;
}

bool AbstractAppliance::reservedQuery1()
{
    return true;
}

bool AbstractAppliance::reservedQuery2()
{
    return true;
}

void AbstractAppliance::setTitle(const QString &newTitle)
{
    title = newTitle;
    if (container)
        container->setContainerTitle(title);
}

void AbstractAppliance::clearTitle()
{
    setTitle(QString());
}

void AbstractAppliance::setCentralWidget(QWidget *widget)
{
    centralWidget = widget;
    if (container)
        container->addContentWidget(widget);
}

void AbstractAppliance::addTopBarWidget(QWidget *widget, int height, bool rightSide, int index)
{
    if (!widget)
        return;
    // The container receives just a list and a height, so the side travels on the widget as a
    // dynamic property, set before the list is sent.
    widget->setProperty("@rightBar", rightSide);
    insertWidget(topBarWidgets, widget, index);
    if (container)
        sendTopBar(height);
}

void AbstractAppliance::addRightBarWidget(QWidget *widget, int index)
{
    if (!widget)
        return;
    insertWidget(rightBarWidgets, widget, index);
    if (container)
        sendRightBar();
}

void AbstractAppliance::addLeftBarWidget(QWidget *widget, int index)
{
    if (!widget)
        return;
    insertWidget(leftBarWidgets, widget, index);
    if (container)
        sendLeftBar();
}

void AbstractAppliance::addBottomBarWidget(QWidget *widget, int height, int index)
{
    if (!widget)
        return;
    insertWidget(bottomBarWidgets, widget, index);
    if (container)
        sendBottomBar(height);
}

void AbstractAppliance::setValue(int key, const QVariant &value)
{
    // An invalid QVariant removes the key. The container gets the invalid value too, which is also
    // how detachContainer() clears a key.
    if (value.isValid())
        values.insert(key, value);
    else
        values.remove(key);
    if (container)
        container->setContainerValue(key, value);
}

void AbstractAppliance::sendTopBar(int height)
{
    container->setTopBarWidgets(liveWidgets(topBarWidgets), height);
}

void AbstractAppliance::sendRightBar()
{
    container->setRightBarWidgets(liveWidgets(rightBarWidgets));
}

void AbstractAppliance::sendLeftBar()
{
    container->setLeftBarWidgets(liveWidgets(leftBarWidgets));
}

void AbstractAppliance::sendBottomBar(int height)
{
    container->setBottomBarWidgets(liveWidgets(bottomBarWidgets), height);
}

} // namespace PlugGui
