// The bot playing the real headless game from a fixed record: simulated frames per second of wall
// time, and the game's peak heap. Each iteration starts afresh, so no result depends on another.
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "bench/Records.h"

static void BotSession(benchmark::State& state, Record record) {
    int64_t frames = 0;
    int64_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ScratchFolder dir;
        ResetAllocPeak();
        auto game = OpenGame(record, dir.path);
        Bot bot(*game);
        state.ResumeTiming();
        for (int64_t f = 0; f < state.range(0); ++f) bot.Step();
        frames += state.range(0);
        peak = std::max(peak, CurrentAllocs().peakBytes);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["peak_heap_MB"] = double(peak) / (1 << 20);
}
BENCHMARK_CAPTURE(BotSession, new_player, Record::NewPlayer)->Arg(3600)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BotSession, last_era, Record::LastEra)->Arg(3600)->Iterations(3)->Unit(benchmark::kMillisecond);
