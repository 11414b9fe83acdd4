// The bot plays the real game from the menu, as a player would: it starts, balances, picks cards
// and starts again after every end.
#include <gtest/gtest.h>

#include "app/bot/Bot.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "tests/support/GameFixture.h"

namespace {

// Lets a Bot play and reads the outcome from the game's objects, its console values and the bot's
// list of finished runs. The loops are limited by a number of steps, counted as 60 to a second, so
// a stuck bot ends in a failed assertion that prints lastProblem instead of a hang.
struct BotPlay : GameFixture {
    std::string Get(const std::string& path) { return Ok("get " + path); }
};

TEST_F(BotPlay, ARunGrowsTheCityEarnsFaithEverySecondAndReachesTheNight) {
    Bot bot(game());
    const int delay = int(Num("LevelController.SpecialStageDelay"));
    auto* level = LevelController::Instance();
    bool left = false, right = false;
    int seconds = 0, richer = 0, windows = 0;
    double faith = -1;
    std::string lastStage;
    // The economy on its own: a new player's city loses most runs to the waves before the night,
    // and a cracked house stops its people's faith, so this run is left in peace by monsters and
    // weather (their own tests and the bot's sessions cover them).
    Ok("set EnemySpawnController.spawnCooldown 100000");
    Ok("set LevelController.weatherCooldown 100000");
    for (int f = 0; f < 60 * 60 * 10 && !(bot.inRun() && !level->isDayTime); ++f) {
        bot.Step();
        if (!bot.inRun()) continue;
        for (auto& h : level->currentTown) (h->isLeft ? left : right) = true;
        if (Get("SpecializationManager.isOpen") == "true") ++windows;
        if (game().engine().time.frameCount % 60 == 0 && !MainGameManager::Instance()->isTimeStopped) {
            const double now = Num("MainGameManager.CurrentFaithAmount");
            if (faith >= 0) ++seconds, richer += now > faith;
            faith = now;
        }
    }
    ASSERT_TRUE(bot.inRun()) << bot.lastProblem();
    ASSERT_EQ(Get("LevelController.isDayTime"), "false") << "the night never came";
    EXPECT_TRUE(bot.runs().empty()) << "the first run reached the night";
    EXPECT_EQ(Num("LevelController.countBaseStages"), delay);
    EXPECT_EQ(Num("LevelController.CurrentDifficultStage"), delay);
    EXPECT_TRUE(left && right) << "houses on both sides";
    EXPECT_GT(seconds, 60);
    EXPECT_GE(richer, seconds - 1) << "faith rises every second";
    EXPECT_GT(windows, 0) << "it answered the card windows";
    EXPECT_EQ(Get("LevelController.background.active"), "true");
}

TEST_F(BotPlay, ARunThatTipsOverEndsAndTheBotPlaysAgain) {
    Bot bot(game());
    // A city far too heavy to hold: every run is lost to the angle.
    for (int f = 0; f < 600 && !bot.inRun(); ++f) bot.Step();
    ASSERT_TRUE(bot.inRun()) << bot.lastProblem();
    for (int f = 0; f < 60 * 60 * 3 && bot.runs().size() < 3; ++f) {
        // Set again before each step, so the weight also applies to the runs the bot starts later.
        Ok("set LevelController.mainHouse.weight 2000");
        bot.Step();
    }
    ASSERT_GE(bot.runs().size(), 3u) << bot.lastProblem();
    for (const BotRun& r : bot.runs()) {
        EXPECT_EQ(r.ending, "tipped") << r.run;
        EXPECT_EQ(r.difficulty, "Normal");
        EXPECT_EQ(r.stage, 1);
        EXPECT_GT(r.frames, 0u);
    }
}

}  // namespace
