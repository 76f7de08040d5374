/*
 * Fills the panel from its generated form when constructed.
 */
#include "widgets/ContentProperties.h"

ContentProperties::ContentProperties(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
}
