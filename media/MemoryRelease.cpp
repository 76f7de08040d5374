#include "media/MemoryRelease.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void tuneAllocatorForFrames()
{
#if defined(__GLIBC__)
    // Frames stay on the heaps (mapping each one anew costs a third of an export's time), and
    // a heap whose free top passes a megabyte is shrunk at once: otherwise the allocator lets
    // that limit grow with the largest block freed, and each worker thread's heap keeps the
    // frames' worth of pages after the export.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif
}
