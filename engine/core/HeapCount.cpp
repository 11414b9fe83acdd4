/*
 * Keeps live and peak byte counts in two accounts, the game's and the driver's. A per-thread depth
 * says which one an allocation belongs to.
 */
#include "engine/core/HeapCount.h"

#include <atomic>

namespace engine::heap {

namespace {
std::atomic<bool> counting{false};
std::atomic<int64_t> gameLive{0}, gamePeak{0}, driverLive{0}, driverPeak{0};
thread_local int driverDepth = 0;

void Raise(std::atomic<int64_t>& peak, int64_t now) {
    // A failed exchange reloads `top`, so the loop also ends once another thread has stored a
    // higher peak.
    for (int64_t top = peak.load(std::memory_order_relaxed); now > top && !peak.compare_exchange_weak(top, now, std::memory_order_relaxed);) {
    }
}
}  // namespace

bool Counting() { return counting.load(std::memory_order_relaxed); }
void SetCounting() { counting.store(true); }
Counts Game() { return {gameLive.load(), gamePeak.load()}; }
Counts Driver() { return {driverLive.load(), driverPeak.load()}; }

DriverScope::DriverScope() { ++driverDepth; }
DriverScope::~DriverScope() { --driverDepth; }
bool InDriver() { return driverDepth > 0; }

void Allocated(std::size_t bytes, bool driver) {
    auto& live = driver ? driverLive : gameLive;
    // fetch_add returns the count before the addition: 100 live plus 20 new offers 120 as the
    // peak.
    Raise(driver ? driverPeak : gamePeak, live.fetch_add(int64_t(bytes), std::memory_order_relaxed) + int64_t(bytes));
}

void Freed(std::size_t bytes, bool driver) { (driver ? driverLive : gameLive).fetch_sub(int64_t(bytes), std::memory_order_relaxed); }

}  // namespace engine::heap
