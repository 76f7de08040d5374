#pragma once

// Qt refuses to decode pictures whose pixel buffer would exceed its process-wide allocation
// limit. The default (256 MB) is too small for large camera photos, while no limit at all would
// let a damaged header ask for any amount of memory. The program sets this finite limit once at
// start-up, before any reader runs; nothing changes it afterwards.
constexpr int kImageAllocationLimitMB = 2048;

void initImageAllocationLimit();
