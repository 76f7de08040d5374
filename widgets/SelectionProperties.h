#pragma once

#include <QList>
#include <QWidget>

#include "ui_SelectionProperties.h"

class AbstractContent;

// The panel shown while several contents are selected: how many there are (pictures or
// objects) and a Remove button that asks for the selection to be deleted.
class SelectionProperties : public QWidget, public Ui_SelectionProperties
{
    Q_OBJECT
public:
    SelectionProperties(const QList<AbstractContent *> &contents, QWidget *parent = nullptr);

    // The selected contents that are pictures, in selection order.
    QList<AbstractContent *> pictures() const { return m_pictures; }

signals:
    void deleteSelection();

private:
    QList<AbstractContent *> m_pictures;
};
