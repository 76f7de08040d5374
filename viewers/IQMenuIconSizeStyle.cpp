#include "viewers/IQMenuIconSizeStyle.h"

#include <QCommonStyle>

IQMenuIconSizeStyle::IQMenuIconSizeStyle() = default;

void IQMenuIconSizeStyle::setIconSize(int iconSize)
{
    size = iconSize;
}

int IQMenuIconSizeStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                     const QWidget *widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return size;
    // Every other metric is the common style's own, not the proxied style's.
    return QCommonStyle::pixelMetric(metric, option, widget);
}
