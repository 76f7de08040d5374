#include "widgets/SelectionProperties.h"

#include "canvas/AbstractContent.h"

SelectionProperties::SelectionProperties(const QList<AbstractContent *> &contents,
                                         QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    // Pictures are told apart by their class name, so the panel needs no picture internals.
    for (AbstractContent *content : contents)
        if (content && content->inherits("PictureContent"))
            m_pictures.append(content);
    const QString count = QString::number(contents.size());
    cLabel->setText(m_pictures.size() == contents.size() ? tr("%1 pictures selected").arg(count)
                                                         : tr("%1 objects selected").arg(count));
    connect(tRemove, &QPushButton::clicked, this, &SelectionProperties::deleteSelection);
}
