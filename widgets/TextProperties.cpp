#include "widgets/TextProperties.h"

TextProperties::TextProperties(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_TextProperties)
{
    m_ui->setupUi(this);
}

TextProperties::~TextProperties()
{
    delete m_ui;
}
