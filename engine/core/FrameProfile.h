#pragma once
// Where one frame's time went, phase by phase, for benchmarks and tools. Off, it costs a test per
// phase; on, two clock readings each.
#include <chrono>

namespace engine {

struct FrameProfile {
    bool on = false;
    // Seconds spent in the last frame: the per-frame hooks, the timed routines, the physics step
    // (Box2D's own step within it apart) and the rest (input, sound, destruction, drawing hooks).
    double updates = 0, routines = 0, physics = 0, box2d = 0, rest = 0;

    using Clock = std::chrono::steady_clock;
    static double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
};

}  // namespace engine
