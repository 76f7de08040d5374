#pragma once

#include <QSize>
#include <QString>

// One preset output size of the editors' size menus.
struct CanvasSizeItem
{
    QString text;        // the menu entry
    QSize size;          // width and height in pixels
    QString description; // the longer name shown on the size button once chosen
};
