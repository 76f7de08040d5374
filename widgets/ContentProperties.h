#pragma once

#include <QWidget>

#include "ui_ContentProperties.h"

// The property panel of one content item: its title, the Layer page (stacking, perspective,
// opacity, shadow colour) and a scrolling column (scrollLayout) that receives the sections.
// The content item that assembles it does all the wiring; the children are reached by name.
class ContentProperties : public QWidget, public Ui::ContentProperties
{
    Q_OBJECT
public:
    explicit ContentProperties(QWidget *parent = nullptr);
};
