#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>

#include "viewers/GraphicsImageViewer.h"

// Hands a viewer widget's zoom, scroll, lock and fit commands on to one of its image viewers, and
// the viewer's dragged-out report back; the connections are returned so that they can be undone.
template<typename Widget>
QList<QMetaObject::Connection> forwardViewerCommands(Widget *widget, GraphicsImageViewer *v)
{
    return {
        QObject::connect(widget, &Widget::zoomIn, v, &GraphicsImageViewer::zoomIn),
        QObject::connect(widget, &Widget::zoomOut, v, &GraphicsImageViewer::zoomOut),
        QObject::connect(widget, &Widget::zoomInCursor, v, &GraphicsImageViewer::zoomInCursor),
        QObject::connect(widget, &Widget::zoomOutCursor, v, &GraphicsImageViewer::zoomOutCursor),
        QObject::connect(widget, &Widget::scrollUp, v, &GraphicsImageViewer::scrollUp),
        QObject::connect(widget, &Widget::scrollDown, v, &GraphicsImageViewer::scrollDown),
        QObject::connect(widget, &Widget::scrollLeft, v, &GraphicsImageViewer::scrollLeft),
        QObject::connect(widget, &Widget::scrollRight, v, &GraphicsImageViewer::scrollRight),
        QObject::connect(widget, &Widget::toggleLockZoom, v, &GraphicsImageViewer::toggleLockZoom),
        QObject::connect(widget, &Widget::toggleLockView, v, &GraphicsImageViewer::toggleLockView),
        QObject::connect(widget, &Widget::fitWindow, v, &GraphicsImageViewer::setFitWindow),
        QObject::connect(widget, &Widget::fitWidth, v, &GraphicsImageViewer::setFitWidth),
        QObject::connect(widget, &Widget::fitOriginal, v, &GraphicsImageViewer::setFitOriginal),
        QObject::connect(v, &GraphicsImageViewer::draggedOut, widget, &Widget::draggedOut),
    };
}
