#pragma once
// A counting allocator for the benchmarks: every operator new in the process is counted, with
// the bytes live and their peak (the game's own heap; the C libraries' malloc is not seen).
#include <cstddef>
#include <cstdint>

struct AllocCounts {
    uint64_t allocations = 0;
    int64_t liveBytes = 0;
    int64_t peakBytes = 0;
};
AllocCounts CurrentAllocs();
void ResetAllocPeak();  // the peak restarts at the bytes live now
// With VELDRAKE_ALLOC_TRACE set, every allocation made while tracing is on prints its call stack
// to stderr (binary offsets: feed them to addr2line -f -C -e), to find what still allocates.
void TraceAllocs(bool on);
