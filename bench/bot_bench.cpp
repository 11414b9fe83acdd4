// The bot playing the real headless game: simulated frames per second of wall time.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/bot/Bot.h"

static void BM_BotPlays(benchmark::State& state) {
    GameOptions o;
    o.seed = 1;
    o.lang = "en";
    Game game(o);
    Bot bot(game);
    // Past the menu and into a run before the clock starts.
    for (int f = 0; f < 600 && !bot.inRun(); ++f) bot.Step();
    for (auto _ : state)
        for (int64_t f = 0; f < state.range(0); ++f) bot.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlays)->Arg(600)->Arg(3600)->Unit(benchmark::kMillisecond);
