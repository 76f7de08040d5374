/*
 * Starts the size record with the primary screen's pixel ratio.
 */
#include "canvas/CanvasSizeInfo.h"

#include <QGuiApplication>
#include <QScreen>

CanvasSizeInfo::CanvasSizeInfo()
{
    // Without a screen the ratio stays 1.0.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_devicePixelRatio = screen->devicePixelRatio();
}
