/*
 * Builds the generated form on this widget and frees the form object with it.
 */
#include "widgets/PictureProperties.h"

PictureProperties::PictureProperties(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_PictureProperties)
{
    m_ui->setupUi(this);
}

PictureProperties::~PictureProperties()
{
    delete m_ui;
}
