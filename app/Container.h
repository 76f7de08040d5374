#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QWidget;

namespace PlugGui {

// The window side of an appliance: the host that shows an appliance's title, central widget and
// bar widgets. Nothing deletes a container through this interface, hence the protected destructor.
class Container
{
public:
    virtual QWidget *containerWidget() = 0;
    virtual void setContainerTitle(const QString &title) = 0;
    virtual void addContentWidget(QWidget *widget) = 0;
    virtual void removeContentWidget(QWidget *widget) = 0;
    virtual void setTopBarWidgets(const QList<QWidget *> &widgets, int height) = 0;
    virtual void setBottomBarWidgets(const QList<QWidget *> &widgets, int height) = 0;
    virtual void setRightBarWidgets(const QList<QWidget *> &widgets) = 0;
    virtual void setLeftBarWidgets(const QList<QWidget *> &widgets) = 0;
    virtual void setContainerValue(int key, const QVariant &value) = 0;

protected:
    ~Container() = default;
};

} // namespace PlugGui
