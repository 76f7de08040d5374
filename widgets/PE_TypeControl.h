#pragma once

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>

// The common part of a property binding: an editing control, the object whose named Qt
// property it edits, and that property (invalid when the name was not found). The binding is a
// child of its parent (the panel); the guarded pointers make it harmless when the control or
// the target goes first.
template <class T>
class PE_TypeControl : public QObject
{
public:
    PE_TypeControl(T *widget, QObject *object, const char *propertyName, QObject *parent)
        : QObject(parent)
        , control(widget)
        , target(object)
    {
        if (object) {
            const QMetaObject *meta = object->metaObject();
            const int index = meta->indexOfProperty(propertyName);
            if (index >= 0)
                property = meta->property(index);
        }
    }

protected:
    int propertyType() const { return property.isValid() ? property.metaType().id() : 0; }
    bool alive() const { return control && target && property.isValid(); }

    // Connects the property's notify signal to the binding's slotPropertyChanged(). Called by
    // the binding classes, whose meta-object carries the slot.
    void followProperty()
    {
        if (!target || !property.isValid() || !property.hasNotifySignal())
            return;
        const QByteArray signature = property.notifySignal().methodSignature();
        if (signature.size() > 254)
            return;
        const QByteArray signal = "2" + signature;
        QObject::connect(target, signal.constData(), this, "1slotPropertyChanged()");
    }

    QPointer<T> control;
    QPointer<QObject> target;
    QMetaProperty property;
};
