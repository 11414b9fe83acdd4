/*
 * Replaces the global operator new and delete so that allocations can be counted and, on request,
 * traced. The forms of new go through Allocate and those of delete through Free, which keep the
 * count, live bytes and peak in atomics shared by all threads. CurrentAllocs reads these one after
 * another, so with other threads running the three values may not belong to the same instant.
 */
#include "bench/AllocCounter.h"

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> count{0};
std::atomic<int64_t> live{0}, peak{0};
std::atomic<bool> tracing{false};
// Taking a backtrace may itself allocate and come back into Trace; this flag stops that recursion,
// separately for each thread.
thread_local bool inTrace = false;

void Trace() {
    if (!tracing.load(std::memory_order_relaxed) || inTrace) return;
    inTrace = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    // Written straight to descriptor 2, without stdio, so that printing a trace needs no stream
    // buffer.
    static const char line[] = "--- allocation\n";
    (void)!write(2, line, sizeof line - 1);
    backtrace_symbols_fd(frames, n, 2);
    inTrace = false;
}

void* Allocate(std::size_t n, std::size_t align = 0) {
    // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes at 64 become (100
    // + 63) / 64 * 64 = 128. A plain request for 0 bytes asks for 1, since new must not return
    // null.
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align) : std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    count.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // Counts the block's usable size, not the size asked for, because Free can read that same
    // number back from the pointer.
    int64_t now = live.fetch_add(int64_t(malloc_usable_size(p)), std::memory_order_relaxed) + int64_t(malloc_usable_size(p));
    // A failed exchange reloads top with the current peak, so the loop ends once this thread has
    // stored its value or another has stored one at least as high.
    for (int64_t top = peak.load(std::memory_order_relaxed); now > top && !peak.compare_exchange_weak(top, now);) {
    }
    return p;
}
void Free(void* p) {
    if (!p) return;
    // The size must be read before the block is freed.
    live.fetch_sub(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return Allocate(n, std::size_t(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return Allocate(n, std::size_t(a)); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }

AllocCounts CurrentAllocs() { return {count.load(), live.load(), peak.load()}; }
void ResetAllocPeak() { peak.store(live.load()); }

void TraceAllocs(bool on) {
    // The environment is read once, at the first call; setting the variable later has no effect.
    static const bool wanted = std::getenv("VELDRAKE_ALLOC_TRACE") != nullptr;
    if (!wanted) return;
    if (on) {
        void* warm[2];
        backtrace(warm, 2);  // its first call loads the unwinder, which allocates
    }
    tracing.store(on, std::memory_order_relaxed);
}
