#pragma once

// How a viewer sizes a newly shown picture; any explicit zoom switches to ManualZoom.
enum ImageFitMode {
    FIT_WINDOW = 0,
    FIT_WIDTH = 1,
    FIT_ORIGINAL = 2,
    FIT_FREE = 3
};

// How a viewer draws a scaled picture. Values other than these are kept and drawn like bilinear.
enum ScalingFilter {
    QI_FILTER_NEAREST = 0,
    QI_FILTER_BILINEAR = 1
};

// The viewers always scroll by the scroll bars.
enum ImageScrolling {
    SCROLL_BY_SCROLLBARS = 1
};
