// The bot from the command line: it plays run after run and prints one JSON line per run it
// finishes, then a line of totals. Headless it runs as fast as it can; otherwise in a window.
#include <chrono>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/GameView.h"
#include "app/Modes.h"
#include "app/WindowSession.h"
#include "engine/audio/MixerBackend.h"
#include "app/bot/Bot.h"
#include "content/scene/Tuning.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace {

nlohmann::json RunJson(const BotRun& r) {
    return {{"run", r.run},           {"difficulty", r.difficulty}, {"stage", r.stage},     {"faith", r.faith},
            {"bonus", r.bonus},       {"ended", r.ending},          {"frames", r.frames},   {"seconds", r.seconds},
            {"night", r.reachedNight}, {"houses", r.housesBuilt},   {"cards", r.cardsChosen},
            {"kills", r.kills},         {"monsterTaps", r.monsterTaps}, {"skills", r.skillsUsed},
            {"era", r.era},           {"upgrades", r.upgradesBought}, {"airship", r.airshipTaken}};
}

nlohmann::json Totals(const Bot& bot, double gameSeconds, double wallSeconds) {
    int best = 0, nights = 0;
    double stages = 0;
    std::map<std::string, int> endings;
    for (auto& r : bot.runs()) {
        best = std::max(best, r.stage);
        stages += r.stage;
        nights += r.reachedNight ? 1 : 0;
        ++endings[r.ending];
    }
    const size_t n = bot.runs().size();
    return {{"totals", true},
            {"runs", n},
            {"frames", bot.frames()},
            {"gameSeconds", gameSeconds},
            {"wallSeconds", wallSeconds},
            {"framesPerSecond", wallSeconds > 0 ? double(bot.frames()) / wallSeconds : 0.0},
            {"meanStage", n ? stages / double(n) : 0.0},
            {"bestStage", best},
            {"nights", nights},
            {"endings", endings},
            {"erasReached", bot.highestEra() + 1},
            {"upgradesBought", bot.upgradesBought()}};
}

}  // namespace

int RunBot(const CommandLine& cl) {
    BotOptions bo;
    bo.difficulty = cl.botDifficulty == "hard" ? 1 : cl.botDifficulty == "nightmare" ? 2 : 0;
    if (cl.game.seed) bo.seed = *cl.game.seed;
    const int runs = cl.botRuns > 0 || cl.botMinutes > 0 ? cl.botRuns : 1;
    // Without --minutes a game hour at most: a run the bot never loses would otherwise never end.
    const double limit = (cl.botMinutes > 0 ? cl.botMinutes : 60.0) * 60.0;

    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Renderer> renderer;
    if (!cl.headless) {
        std::string why;
        if (!engine::DisplayAvailable(&why, /*keepVideo=*/true)) {
            std::cerr << "veldrake: no display for the bot's window (" << why << "); add --headless\n";
            return 2;
        }
        platform = engine::Platform::Open({}, &why);
        if (platform) renderer = engine::Renderer::CreateForWindow(platform->window(), &why);
        if (!platform || !renderer) {
            std::cerr << "veldrake: can't open the bot's window: " << why << "\n";
            return 2;
        }
        PrepareRenderer(*renderer);
    }

    std::unique_ptr<Game> game;
    try {
        game = std::make_unique<Game>(cl.game);
    } catch (const content::ContentError& e) {
        std::cerr << "veldrake: " << e.what() << "\n";
        return 2;
    }
    Bot bot(*game, bo);
    bot.onRunEnd = [](const BotRun& r) { std::cout << RunJson(r).dump() << "\n" << std::flush; };
    auto done = [&] {
        if (runs > 0 && int(bot.runs().size()) >= runs) return true;
        return game->engine().time.time >= limit;
    };
    // Nothing the bot can press has come for a whole minute: it can't play on.
    auto stuck = [&] { return bot.stuckFrames() > 3600; };

    const auto wallStart = std::chrono::steady_clock::now();
    if (platform) {
        // In a window the bot plays with sound, the art made behind the loading cover.
        std::string error;
        if (auto mixer = engine::MixerBackend::Open(&error)) game->engine().audio.SetBackend(std::move(mixer));
        WindowSession session(*game, *platform, *renderer, MediaFolder(cl.cacheDir));
        if (session.ShowCover())
            session.Play([&] {
                bot.Observe();
                if (done() || stuck()) platform->events.quit = true;
                else bot.Act();
            });
    } else {
        while (!done() && !stuck()) bot.Step();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    nlohmann::json totals = Totals(bot, game->engine().time.time, wall);
    totals["cut"] = runs > 0 && int(bot.runs().size()) < runs;  // the time ran out before the runs did
    if (bot.inRun()) totals["unfinished"] = RunJson(bot.currentRun());
    std::cout << totals.dump() << "\n";
    if (!bot.lastProblem().empty()) std::cerr << "veldrake: bot: " << bot.lastProblem() << "\n";
    if (stuck()) {
        std::cerr << "veldrake: bot: the game stopped and nothing on the screen answers it\n";
        return 1;
    }
    return 0;
}
