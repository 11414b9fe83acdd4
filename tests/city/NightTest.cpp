// The night: going to sleep ends the run and turns the scene to night; the time asleep (whole
// minutes by the device's clock, across midnight too) pays a bonus, at the next start or 245 s
// of game time later; a lost run ends a night.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/city/ProgressionFixture.h"

namespace {

// Sends a run to sleep at a chosen clock time, then moves the clock or lets frames pass and checks
// whether the city wakes and what it is paid. SleepAt does the first half, and the tests then wake
// the city through CheckBonusTime, the in-game countdown, a restart or a lost run. The earnings
// rate is written after StartDreaming, so it replaces whatever that call left there. Where a test
// goes on playing, Grab first clears the result panel.
struct Night : ProgressionFixture {
    // A run sent to sleep at `at` (HH:MM, day 100), the city earning `perSec` faith a second.
    void SleepAt(const std::string& at, int perSec = 5) {
        Weightless();
        StartRun();
        Seconds(2);
        Ok("clock " + at + " 100");
        Call("DreamManager.StartDreaming()");
        Set("LevelController.PeopleBonusPerSec", std::to_string(perSec));
        Frames(1);
    }
    bool Asleep() { return Get("LevelController.IsDream") == "true"; }
    bool NightLook() { return Dump()["indicators"]["night"].get<bool>(); }
};

TEST_F(Night, GoingToSleepEndsTheRunInTheNightWithTheGuardian) {
    SleepAt("10:20");
    auto d = Dump();
    EXPECT_EQ(d["isRunning"], false);
    EXPECT_TRUE(Asleep());
    EXPECT_TRUE(NightLook());
    EXPECT_EQ(d["indicators"]["ctulhu"], true);
    const engine::Color lit = game().engine().scene.FindObject("Global Light")->GetComponent<engine::Light2D>()->color;
    EXPECT_LT(lit.r + lit.g + lit.b, 1.8f) << "the platform and the city darken with the sky";
    EXPECT_EQ(d["night"]["since"], "10:20:00.000");
    EXPECT_EQ(d["save"]["pp"]["isDream"], true);
    EXPECT_EQ(d["save"]["pp"]["LastTime"], "10:20:00.000");
    // The guardian rises from behind the platform.
    auto guardianY = [&] { return game().engine().scene.FindObject("Ctulhu")->transform.localPosition().y; };
    // Read just one frame after falling asleep, so the three seconds that follow cover the rise.
    const float low = guardianY();
    Seconds(3);
    EXPECT_GT(guardianY(), low + 1);
}

// At 5 faith a second a minute asleep is worth 3 x 5 = 15, so 4 minutes pay 60 and 10 pay 150.
// Both 61 and 85 minutes stop at 60 x 15 = 900, and a part of a minute counts for nothing.
TEST_F(Night, TheBonusIsThreeFaithAMinutePerFaithASecondForWholeMinutesAsleep) {
    const struct {
        const char* asleep;
        const char* woken;
        int day;
        bool pays;
        int bonus;
    } cases[] = {
        {"10:20", "10:23:59", 100, false, 0},  // three whole minutes: the city sleeps on
        {"10:20", "10:24", 100, true, 60},
        {"10:20", "10:30", 100, true, 150},
        {"10:20", "11:21", 100, true, 900},  // 61 minutes: CtulhuTime's 60 at most
        {"10:50", "12:15", 100, true, 900},
        {"23:50", "00:10", 101, true, 300},  // across midnight: 20 minutes
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.asleep) + " to " + c.woken);
        // Each case gets a fresh game, with the old one destroyed first, so no night, bonus or
        // clock carries over from the case before.
        game_.reset();
        StartGame();
        Frames(2);
        Set("MainGameManager.isTutorialPassed", "true");
        SleepAt(c.asleep);
        Ok(std::string("clock ") + c.woken + " " + std::to_string(c.day));
        EXPECT_EQ(Dump()["night"]["bonusNow"], c.bonus);
        // Cleared so that the amount read after CheckBonusTime is what the night alone put there.
        Set("MainGameManager.FaithBonusAmount", "0");
        Call("DreamManager.CheckBonusTime()");
        EXPECT_EQ(Asleep(), !c.pays);
        EXPECT_EQ(Num("MainGameManager.FaithBonusAmount"), c.bonus);
        // The remaining checks are about a woken city and its offered bonus, which the case that
        // sleeps on doesn't have.
        if (!c.pays) continue;
        EXPECT_FALSE(NightLook()) << "the day comes back";
    EXPECT_EQ(game().engine().scene.FindObject("Global Light")->GetComponent<engine::Light2D>()->color, (engine::Color{1, 1, 1, 1}));
        EXPECT_TRUE(Shown("ResourcesPanel")) << "the bonus is offered";
        EXPECT_EQ(Num("LevelController.PeopleBonusPerSec"), 0);
        const double faith = Num("MainGameManager.faithAmount");
        Grab();
        EXPECT_EQ(Num("MainGameManager.faithAmount"), faith + c.bonus);
    }
}

// Twenty minutes are long enough to wake, and 20 x 3 x 0 is nothing to pay: waking hangs on the
// time asleep, not on the amount.
TEST_F(Night, ACityThatEarnedNothingStillWakes) {
    SleepAt("10:20", 0);
    Ok("clock 10:40 100");
    Call("DreamManager.CheckBonusTime()");
    EXPECT_FALSE(Asleep());
    EXPECT_EQ(Num("MainGameManager.FaithBonusAmount"), 0);
    EXPECT_FALSE(NightLook());
}

TEST_F(Night, AnOpenGameIsPaid245SecondsAfterFallingAsleep) {
    SleepAt("10:20");
    Grab();
    // The tolerance leaves room for the few frames that SleepAt and Grab run.
    EXPECT_NEAR(Num("DreamManager.InGameCountLeft"), 245, 0.1);
    Seconds(244.5);
    EXPECT_TRUE(Asleep());
    Seconds(1);
    EXPECT_FALSE(Asleep()) << "four whole minutes have passed on the clock";
    // The clock moves along with the frames: 245 s are 4 minutes and 5 seconds, and 4 x 15 gives
    // 60.
    EXPECT_EQ(Num("MainGameManager.FaithBonusAmount"), 60);
    EXPECT_TRUE(Shown("ResourcesPanel"));
}

TEST_F(Night, ANightIsPickedUpAfterARestart) {
    SleepAt("10:20");
    Grab();
    Ok("clock 10:22 100");
    Ok("restart");
    Frames(2);
    Ok("press GDPCYesButton");
    if (Get("TutorialManager.stagesPool.0.gameObject.active") == "true") Ok("press TutorialNoButton");
    Frames(1);
    EXPECT_TRUE(Asleep()) << "two minutes: it sleeps on";
    EXPECT_TRUE(NightLook());
    // The test doesn't set the rate again after the restart, so the 5 must have come back with the
    // saved night.
    EXPECT_EQ(Num("LevelController.PeopleBonusPerSec"), 5);
    Ok("clock 10:35 100");
    // The clock is moved before the restart because the payment is worked out while the game
    // starts: 15 minutes x 15 is 225.
    Ok("restart");
    Frames(2);
    EXPECT_FALSE(Asleep());
    EXPECT_EQ(Num("MainGameManager.FaithBonusAmount"), 225) << "paid at start-up for 15 minutes";
}

TEST_F(Night, ALostRunEndsTheNight) {
    SleepAt("10:20");
    Grab();
    StartRun();
    Seconds(2);
    Call("LevelController.GameOver(false)");
    EXPECT_FALSE(Asleep());
    EXPECT_FALSE(NightLook());
    EXPECT_EQ(Num("DreamManager.InGameCountLeft"), -1) << "no payment waits any more";
    Grab();
    Ok("clock 10:40 100");
    // Longer than the 245 s countdown, with the clock also 20 minutes on, so a night still pending
    // would have had both chances to pay.
    Seconds(250);
    EXPECT_EQ(Num("MainGameManager.FaithBonusAmount"), 0);
}

TEST_F(Night, ARunPlayedWhileAsleepKeepsTheScreenUntilItEnds) {
    SleepAt("10:20");
    Grab();
    // A run that nothing ends: no monsters, no weather.
    Set("LevelController.weatherCooldown", "100000");
    StartRun();
    Call("EnemySpawnController.StopEnemies()");
    // Passes the 245 s mark with the run still going, which is the moment the payment would
    // otherwise come up.
    Seconds(250);
    EXPECT_EQ(Get("LevelController.isRunning"), "true");
    EXPECT_FALSE(Shown("ResourcesPanel")) << "the night doesn't pay over a run";
    Call("DreamManager.StartDreaming()");
    EXPECT_TRUE(Asleep()) << "a new night begins";
}

}  // namespace
