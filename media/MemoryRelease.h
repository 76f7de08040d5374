#pragma once

// Hands the heap memory freed since the last call back to the system. An export frees its
// decoder, frames and encoder buffers, but the allocator keeps the pages of its worker thread
// for later use, so the process would stay at its peak size.
void releaseFreedMemory();

// Called first thing in main: picture-sized blocks (a megabyte and more: video frames, GIF
// canvases) are mapped for themselves and unmapped when freed, instead of growing the heaps of
// the worker threads, which the allocator never shrinks back.
void tuneAllocatorForFrames();
