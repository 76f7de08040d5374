#pragma once

#include <QSizeF>

// The size record of an editing canvas: the size it must take, the source media size, the
// resolution, the device pixel ratio and how the canvas answers a resize request.
class CanvasSizeInfo
{
public:
    enum Mode { Adaptive = 0, Fixed = 1, FixedVideo = 2 };

    CanvasSizeInfo();

    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size) { m_size = size; }
    QSizeF sourceSize() const { return m_sourceSize; }
    void setSourceSize(const QSizeF &size) { m_sourceSize = size; }
    QSizeF dpi() const { return QSizeF(m_dpiX, m_dpiY); }
    void setDpi(float x, float y)
    {
        m_dpiX = x;
        m_dpiY = y;
    }
    double devicePixelRatio() const { return m_devicePixelRatio; }
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

private:
    QSizeF m_size{-1.0, -1.0};
    QSizeF m_sourceSize{-1.0, -1.0};
    double m_dpiX = 72.0;
    double m_dpiY = 72.0;
    double m_devicePixelRatio = 1.0;
    int m_mode = Adaptive;
};
