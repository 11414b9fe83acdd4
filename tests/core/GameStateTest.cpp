// Game-wide state: first-run defaults, difficulty, records, the doubled bonus, saving while loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Fixture for tests that look at a game's saved data. SetUp is empty because each test starts its
// game through Boot, with the system language it needs and, in some cases, several times over.
struct GameState : GameFixture {
    void SetUp() override {}
    std::unique_ptr<TempFolder> folder;
    fs::path data;
    void Boot(const std::string& lang) {
        // The previous game goes first, so that none is still running on the folder that the next
        // line gives up.
        game_.reset();
        folder = std::make_unique<TempFolder>();
        data = folder->path();
        StartGame(lang, data.string());
        Ok("clock 21:30:15 100");
        Frames(2);
    }
    // Members of this fixture are destroyed before those of its base, so without this the folder
    // would go while the game that uses it still existed.
    void TearDown() override { game_.reset(); }
};

// Expects the starting values after loading but before the player has answered anything, which is
// why isGameOver is still true. The language is one of those that fall back to Lang 1.
TEST_F(GameState, AFirstRunStartsFromTheFreshPlayersDefaults) {
    Boot("de");
    EXPECT_EQ(Ok("get MainGameManager.CurrentAge"), "\"Village\"");
    EXPECT_EQ(Ok("get MainGameManager.CurrentFaithAmount"), "0");
    EXPECT_EQ(Ok("get MainGameManager.CurrentCrystallsAmount"), "0");
    EXPECT_EQ(Ok("get MainGameManager.isAdsAllowed"), "true");
    EXPECT_EQ(Ok("get MainGameManager.isTutorialPassed"), "false");
    // -1 stands for no visit yet.
    EXPECT_EQ(Ok("get DailyRewardManager.LastVisit"), "-1");
    EXPECT_EQ(Ok("get DailyRewardManager.CurrentRewardIndex"), "0");
    EXPECT_EQ(Ok("get LevelController.durationBonusFaith"), "1.0");
    EXPECT_EQ(Ok("get LevelController.isGameOver"), "true");
    EXPECT_EQ(Ok("get MainGameManager.loadingScreen.active"), "false");
    EXPECT_FALSE(fs::exists(data / "veldrakeData.json")) << "a first run writes no record while loading";
}

TEST_F(GameState, AFirstRunTakesTheLanguageFromTheSystem) {
    struct Case { const char* system; int lang; };
    // Three system languages lead to 0, and the others tried here lead to 1, German and Polish
    // included. Boot gives each case a new folder, so no case can pick up a language stored by the
    // one before.
    for (Case c : {Case{"ru", 0}, Case{"uk", 0}, Case{"be", 0}, Case{"en", 1}, Case{"de", 1}, Case{"pl", 1}}) {
        Boot(c.system);
        EXPECT_EQ(Num("LocalizationManager.Lang"), c.lang) << c.system;
    }
}

TEST_F(GameState, SetDifficlutPicksTheModeAndItsMultiplierAndIgnoresOtherNumbers) {
    Boot("en");
    struct Case { int num; const char* mode; const char* multiplierField; };
    // 0 comes last, after Nightmare, so that choosing Normal has to change something to pass.
    for (Case c : {Case{1, "\"Hard\"", "Hard"}, Case{2, "\"Nightmare\"", "Nightmare"}, Case{0, "\"Normal\"", "Normal"}}) {
        Ok("call MainGameManager.SetDifficlut(" + std::to_string(c.num) + ")");
        EXPECT_EQ(Ok("get MainGameManager.difficultMode"), c.mode);
        EXPECT_EQ(Num("LevelController.CurrentDifficultMod"), Num(std::string("MainGameManager.") + c.multiplierField));
    }
    // Hard is chosen first so that an ignored number can be told from one that falls back to
    // Normal.
    Ok("call MainGameManager.SetDifficlut(1)");
    for (int bad : {3, -1, 7}) {
        Ok("call MainGameManager.SetDifficlut(" + std::to_string(bad) + ")");
        EXPECT_EQ(Ok("get MainGameManager.difficultMode"), "\"Hard\"");
        EXPECT_EQ(Num("LevelController.CurrentDifficultMod"), Num("MainGameManager.Hard"));
    }
}

TEST_F(GameState, CheckHighKeepsTheBetterRecordOfTheCurrentDifficulty) {
    Boot("en");
    struct Case { int record; int saved; int expected; };
    // The record becomes the larger of the old one and savedStages: 9 against 7 stays 9, and 5
    // against 7 becomes 7.
    for (Case c : {Case{9, 7, 9}, Case{5, 7, 7}, Case{7, 7, 7}}) {
        Ok("call MainGameManager.SetDifficlut(1)");
        Ok("set MainGameManager.HardHigh " + std::to_string(c.record));
        // 3 is lower than each saved value used here, so updating the wrong difficulty's record
        // would show.
        Ok("set MainGameManager.NoralHigh 3");
        Ok("set MainGameManager.savedStages " + std::to_string(c.saved));
        Ok("call MainGameManager.CheckHigh()");
        EXPECT_EQ(Num("MainGameManager.HardHigh"), c.expected);
        EXPECT_EQ(Num("MainGameManager.currentHigh"), c.expected);
        EXPECT_EQ(Num("MainGameManager.NoralHigh"), 3) << "other difficulties' records stay";
    }
}

TEST_F(GameState, TheDoubledBonusPaysTwiceAndClearsTheRunsCounters) {
    Boot("en");
    Ok("set MainGameManager.faithAmount 10");
    Ok("set MainGameManager.FaithBonusAmount 40");
    Ok("set MainGameManager.FaithPerSession 25");
    Ok("call MainGameManager.GetDoubleBonus()");
    // 10 + 2 * 40 = 90. The 25 counted for the session is not paid out; it is only cleared.
    EXPECT_EQ(Num("MainGameManager.CurrentFaithAmount"), 90);
    EXPECT_EQ(Num("MainGameManager.FaithBonusAmount"), 0);
    EXPECT_EQ(Num("MainGameManager.FaithPerSession"), 0);
}

TEST_F(GameState, SetFaithAndSetCrystallsAddAndCountTheRunsFaith) {
    Boot("en");
    Ok("call MainGameManager.SetFaith(12)");
    // A negative amount is taken off both the total and the session's count, so 12 - 2 leaves 10
    // in each. Crystals raise only their total, and their session count stays at 0.
    Ok("call MainGameManager.SetFaith(-2)");
    Ok("call MainGameManager.SetCrystalls(5)");
    EXPECT_EQ(Num("MainGameManager.CurrentFaithAmount"), 10);
    EXPECT_EQ(Num("MainGameManager.FaithPerSession"), 10);
    EXPECT_EQ(Num("MainGameManager.CurrentCrystallsAmount"), 5);
    EXPECT_EQ(Num("MainGameManager.CrystallsPerSession"), 0);
}

TEST_F(GameState, TimeStopFreezesGameTimeAndTimeStartResumesIt) {
    Boot("en");
    Ok("call MainGameManager.TimeStop()");
    double t0 = Dump()["time"].get<double>();
    Frames(30);
    // Frames still run while time is stopped, but the clock must not move at all, so the
    // comparison is exact.
    EXPECT_EQ(Dump()["time"].get<double>(), t0);
    EXPECT_EQ(Ok("get MainGameManager.isTimeStopped"), "true");
    Ok("call MainGameManager.TimeStart()");
    Frames(30);
    // Thirty frames are half a second of game time; 0.4 leaves room for rounding.
    EXPECT_GT(Dump()["time"].get<double>(), t0 + 0.4);
}

TEST_F(GameState, ALoadedRecordIsSavedOnceAtTheEndOfLoadingAndRestoredWhole) {
    Boot("en");
    Ok("set MainGameManager.NoralHigh 12");
    Ok("set MainGameManager.faithAmount 345");
    Ok("call MainGameManager.Save()");
    ASSERT_TRUE(fs::exists(data / "veldrakeData.json"));
    // The new game starts on the same data folder, so what it shows now must have come from the
    // file written by Save.
    Ok("restart");
    Frames(2);
    EXPECT_EQ(Num("MainGameManager.NoralHigh"), 12);
    EXPECT_EQ(Num("MainGameManager.CurrentFaithAmount"), 345);
    // The file is read again after loading, so a save that wrote default values over the loaded
    // ones would be caught here as well.
    std::ifstream in(data / "veldrakeData.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"normalHighscore\":12"), std::string::npos) << text;
}

}  // namespace

namespace {

// Fixture for a game that has already begun, on day 120 of a set clock. The calendar cases choose
// their last visit relative to that day.
struct Rewards : GameFixture {
    void SetUp() override {
        StartGame();
        Ok("clock 10:00 120");
        Frames(2);
        Ok("press GDPCYesButton");  // consent answered: the game starts
        Frames(1);
    }
    bool DailyOpen() { return Ok("get UIManager.DailyRewardPanel.active") == "true"; }
};

TEST_F(Rewards, CheckRewardOpensTheCalendarOnANewDayOrBeforeTheFirstReward) {
    struct Case { int lastVisit; int index; bool opens; };
    // The calendar opens when the last visit was not today or when no reward has been taken yet.
    // Only the pair 120 and 3, already here today with rewards taken, keeps it shut.
    for (Case c : {Case{119, 3, true}, Case{120, 3, false}, Case{120, 0, true}, Case{-1, 0, true}, Case{-1, 2, true}}) {
        // Closing the panel first matters, because one left open by the previous case would pass
        // for a new opening.
        Ok("call UIManager.ToggleDailyReward(false)");
        Ok("set DailyRewardManager.LastVisit " + std::to_string(c.lastVisit));
        Ok("set DailyRewardManager.CurrentRewardIndex " + std::to_string(c.index));
        Ok("call MainGameManager.CheckReward()");
        EXPECT_EQ(DailyOpen(), c.opens) << "last visit " << c.lastVisit << ", reward " << c.index;
    }
}

TEST_F(Rewards, TheTestSwitchReplacesTheFaithWhenTheGameStarts) {
    Ok("set MainGameManager.faithAmount 7");
    Ok("set MainGameManager.needMoreFaith true");
    Ok("set MainGameManager.CheatFaith 5000");
    Ok("call MainGameManager.InitGame()");
    EXPECT_EQ(Num("MainGameManager.CurrentFaithAmount"), 5000);
    EXPECT_EQ(Ok("get UIManager.faithCountUI.text"), "\": 5000\"");
    Ok("set MainGameManager.needMoreFaith false");
    // The first InitGame overwrote the amount with 5000, so it is set to 7 again to show that the
    // game start leaves it alone when the switch is off.
    Ok("set MainGameManager.faithAmount 7");
    Ok("call MainGameManager.InitGame()");
    EXPECT_EQ(Num("MainGameManager.CurrentFaithAmount"), 7);
}

TEST_F(Rewards, AZeroFaithChangeStillRedrawsTheCounter) {
    Ok("set MainGameManager.faithAmount 42");
    // Adding nothing leaves the 42 written into the field, and the text must show it all the same,
    // so a zero change can't be used as a reason to skip the redraw.
    Ok("call MainGameManager.SetFaith(0)");
    EXPECT_EQ(Ok("get UIManager.faithCountUI.text"), "\": 42\"");
}

}  // namespace
