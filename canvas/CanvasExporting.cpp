/*
 * Holds the export flag shared across the program; it starts out false.
 */
#include "canvas/CanvasExporting.h"

bool canvasExporting = false;
