#pragma once

// Hands the heap memory freed since the last call back to the system. An export frees its
// decoder, frames and encoder buffers, but the allocator keeps the pages of its worker thread
// for later use, so the process would stay at its peak size.
void releaseFreedMemory();

// Called first thing in main: the heaps of the worker threads give back their free top as soon
// as it passes a megabyte, instead of keeping the pages of the largest frames for ever.
void tuneAllocatorForFrames();
