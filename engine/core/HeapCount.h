#pragma once
// The process's own heap as `operator new` sees it, counted only when a binary installs the counting
// allocator (app/CountingNew.cpp) and turns it on; allocations made inside a DriverScope (the GL driver
// building its context, compiling shaders, taking textures) are counted apart from the game's.
#include <cstddef>
#include <cstdint>

namespace engine::heap {

struct Counts {
    int64_t live = 0;
    int64_t peak = 0;
};

// Whether the allocator counts (false in binaries without it, or when it was not turned on).
bool Counting();
Counts Game();
Counts Driver();

// While one is alive on a thread, that thread's allocations are the driver's.
class DriverScope {
public:
    DriverScope();
    ~DriverScope();
    DriverScope(const DriverScope&) = delete;
    DriverScope& operator=(const DriverScope&) = delete;
};

// For the allocator: which account an allocation made now goes to, and the bookkeeping.
bool InDriver();
void SetCounting();
void Allocated(std::size_t bytes, bool driver);
void Freed(std::size_t bytes, bool driver);

}  // namespace engine::heap
