#pragma once

// True exactly while a canvas renders itself for an export or its preview: the backdrop and every
// editing decoration (selection outlines, handles, buttons) are left out then. GUI thread only.
extern bool canvasExporting;
