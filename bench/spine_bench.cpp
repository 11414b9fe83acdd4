// The routine scheduler under load (a run's frame is in frame_bench.cpp).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

struct Sleeper : engine::Behaviour<Sleeper> {
    int wakes = 0;
    engine::Routine Loop(float every) {
        for (;;) {
            co_await engine::Wait(every);
            ++wakes;
        }
    }
};

void ThousandWaitingRoutines(benchmark::State& state) {
    engine::Engine engine;
    auto& s = engine.scene.CreateObject("sleepers").AddComponent<Sleeper>();
    // Periods run from 0.5 to 5.4 in steps of 0.1, with twenty routines on each, so the wake-ups
    // spread over many ticks.
    for (int i = 0; i < 1000; ++i) s.StartRoutine(s.Loop(0.5f + float(i % 50) * 0.1f));
    for (auto _ : state) {
        // Each iteration is one 1/60 step; the clock moves first because Tick must see the new
        // time and frame number copied below.
        engine.time.Advance(1.f / 60.f);
        engine.scheduler.gameTime = engine.time.time;
        engine.scheduler.frame = engine.time.frameCount;
        engine.scheduler.Tick();
    }
    state.counters["wakes"] = s.wakes;
}
BENCHMARK(ThousandWaitingRoutines);

}  // namespace
