#pragma once

#include <QProxyStyle>

// A proxy over the application's style that gives small icons (menu icons) a fixed size.
class IQMenuIconSizeStyle : public QProxyStyle
{
    Q_OBJECT
public:
    IQMenuIconSizeStyle();

    void setIconSize(int size);
    int iconSize() const { return size; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int size = 30;
};
