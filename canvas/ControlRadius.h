#pragma once

class QGraphicsItem;

// Half-width of a handle or button disc: zoomed out, it grows by the view's factor so that it
// keeps its size on screen, but never beyond a quarter of the owning item's shorter side.
int compensatedControlRadius(const QGraphicsItem *control, int radius);
