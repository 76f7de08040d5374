/*
 * Emits clicked() for a release of whichever mouse button, without passing the event on to QLabel.
 */
#include "widgets/ClickableLabel.h"

ClickableLabel::ClickableLabel(QWidget *parent, Qt::WindowFlags f)
    : QLabel(parent, f)
{
}

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
{
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *)
{
    emit clicked();
}
