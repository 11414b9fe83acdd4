// One frame of a run (logic and physics, no drawing) from a fixed record, the bot answering every
// window between frames so that time really runs; only the frame itself is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/Records.h"
#include "game/core/LevelController.h"

namespace {

using Clock = std::chrono::steady_clock;

// The bot acts, the frame alone is timed, the bot looks at what it brought.
void TimedFrame(Game& game, Bot& bot, benchmark::State& state, std::vector<double>& us) {
    bot.Act();
    auto t0 = Clock::now();
    game.Frame();
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    bot.Observe();
    state.SetIterationTime(s);
    us.push_back(s * 1e6);
}

void RunFrame(benchmark::State& state, Record record) {
    ScratchFolder dir;
    auto game = OpenGame(record, dir.path);
    Bot bot(*game);
    IntoRun(*game, bot, record);
    std::vector<double> us;
    int64_t stopped = 0, frames = 0;
    for (auto _ : state) {
        TimedFrame(*game, bot, state, us);
        ++frames;
        stopped += game->engine().time.timeScale == 0.f;
        if (!bot.inRun()) IntoRun(*game, bot, record);  // untimed: the menu and a new run
    }
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["stopped_share"] = frames ? double(stopped) / double(frames) : 0.0;
    state.counters["houses"] = double(LevelController::Instance()->currentTown.size());
}

// Allocations per frame once a run has settled: the per-frame path should make none.
void SteadyAllocations(benchmark::State& state, Record record) {
    ScratchFolder dir;
    auto game = OpenGame(record, dir.path);
    Bot bot(*game);
    IntoRun(*game, bot, record);
    for (int i = 0; i < 600; ++i) bot.Step();  // settle
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        bot.Act();
        uint64_t before = CurrentAllocs().allocations;
        TraceAllocs(true);
        game->Frame();
        TraceAllocs(false);
        allocs += CurrentAllocs().allocations - before;
        ++frames;
        bot.Observe();
        if (!bot.inRun()) IntoRun(*game, bot, record);
    }
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0.0;
}

BENCHMARK_CAPTURE(RunFrame, new_player, Record::NewPlayer)->UseManualTime()->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunFrame, last_era_full_town, Record::LastEra)->UseManualTime()->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadyAllocations, new_player, Record::NewPlayer)->Iterations(3000);
BENCHMARK_CAPTURE(SteadyAllocations, last_era_full_town, Record::LastEra)->Iterations(3000);

}  // namespace
