// Cost of one headless frame of a run, and of the routine scheduler under load.
#include <benchmark/benchmark.h>

#include "app/Driver.h"
#include "app/Game.h"
#include "engine/core/Engine.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"

namespace {

void RunningFrame(benchmark::State& state) {
    GameOptions o;
    o.seed = 1;
    o.lang = "en";
    Game game(o);
    game.Frames(2);
    // Also called from the timed loop after a game over, so the cost of a restart is part of the
    // measured time there.
    auto start = [&] {
        MainGameManager::Instance()->SetDifficlut(0);
        LevelController::Instance()->StartLevel();
        // No tipping over while measuring: the weight is cancelled.
        LevelController::Instance()->FansBonus = 1;
    };
    start();
    for (auto _ : state) {
        game.Frame();
        if (LevelController::Instance()->isGameOver) start();
    }
}
BENCHMARK(RunningFrame);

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
    // The waits run from 0.5 s at i = 0 to 5.4 s at i = 49 and then repeat, so twenty routines
    // share each interval and the wakes are spread over many frames.
    for (int i = 0; i < 1000; ++i) s.StartRoutine(s.Loop(0.5f + float(i % 50) * 0.1f));
    for (auto _ : state) {
        engine.time.Advance(1.f / 60.f);
        // The scheduler is ticked directly here, so the clock is copied into it by hand, before
        // Tick, or the waits would be judged against the previous frame's time.
        engine.scheduler.gameTime = engine.time.time;
        engine.scheduler.frame = engine.time.frameCount;
        engine.scheduler.Tick();
    }
    state.counters["wakes"] = s.wakes;
}
BENCHMARK(ThousandWaitingRoutines);

}  // namespace
