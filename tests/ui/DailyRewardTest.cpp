// The seven-day calendar: when it opens, what it pays, and the year's turn.
#include "tests/ui/UiGame.h"

namespace {

// Moves the game's clock by hand, asks for the reward check and collects through the button, as a
// player returning on different days would. Check opens the calendar only when a reward is due;
// Collect pays the current cell, closes the panel and lets time run again. The check must come
// before the collection, since the button belongs to the panel that the check opens.
struct DailyReward : UiGame {
    void SetUp() override { Boot(); }  // day 100 of the year
    void Check() { Ok("call MainGameManager.CheckReward()"); }
    nlohmann::json Calendar() { return Dump()["calendar"]; }
    void Collect() { Ok("press TakeRewardButton"); }
};

TEST_F(DailyReward, ANewPlayerSeesTheFirstCellOnOfferAndTheGameStops) {
    Check();
    ASSERT_TRUE(Shown("DailyRewardPanel"));
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_TRUE(Shown("GameElements"));
    EXPECT_EQ(Ok("get MainGameManager.isTimeStopped"), "true");
    auto cal = Calendar();
    EXPECT_EQ(cal["currentReward"], 40);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(cal["cells"][i]["current"], i == 0) << i;
        EXPECT_EQ(cal["cells"][i]["faded"], i != 0) << "later days wait under their cover";
    }
    EXPECT_TRUE(Reachable("TakeRewardButton"));
    Collect();
    EXPECT_EQ(Num("MainGameManager.crystallsAmount"), 40);
    EXPECT_EQ(Label("crystallsCountUI"), ": 40");
    EXPECT_EQ(Ok("get MainGameManager.isTimeStopped"), "false");
    EXPECT_FALSE(Shown("DailyRewardPanel"));
    EXPECT_TRUE(Shown("MainMenu"));
    // The record keeps the day of the collection and the index of the next cell, here moved from 0
    // to 1.
    EXPECT_NE(RecordFile().find("\"lastVisit\":100"), std::string::npos);
    EXPECT_NE(RecordFile().find("\"currentDailyReward\":1"), std::string::npos);
    Check();
    EXPECT_FALSE(Shown("DailyRewardPanel")) << "once a day";
}

TEST_F(DailyReward, DaysAwayPayTheNextCellAndTheSeventhStartsAFreshCycleAtOnce) {
    int total = 0;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // Visits fall on days 101, 104 and so on to 119, so the gaps show that missed days neither
        // skip a cell nor restart the cycle.
        Ok("clock 12:00 " + std::to_string(101 + day * 3));  // a visit every third day
        Check();
        ASSERT_TRUE(Shown("DailyRewardPanel"));
        auto cal = Calendar();
        // Cells rise by 10 from 40 to 100, which adds up to 490 over the week.
        EXPECT_EQ(cal["currentReward"], 40 + day * 10);
        for (int i = 0; i < day; ++i) EXPECT_TRUE(cal["cells"][i]["faded"]) << "taken day " << i;
        EXPECT_TRUE(cal["cells"][day]["current"]);
        Collect();
        total += 40 + day * 10;
        EXPECT_EQ(Num("MainGameManager.crystallsAmount"), total);
    }
    EXPECT_EQ(total, 490);
    // Collecting the last cell, index 6, wraps the index to 0.
    EXPECT_EQ(Num("DailyRewardManager.CurrentRewardIndex"), 0);
    Check();
    EXPECT_TRUE(Shown("DailyRewardPanel")) << "the new cycle's first day is on offer the same day";
    EXPECT_EQ(Calendar()["cells"][0]["current"], true);
    EXPECT_EQ(Calendar()["cells"][6]["faded"], true) << "the other days of the new cycle wait";
}

TEST_F(DailyReward, NewYearsDayAfterACollectionOnTheLastDayOfTheYearOpensTheCalendar) {
    Ok("clock 23:59 365");
    Ok("set DailyRewardManager.CurrentRewardIndex 3");
    Check();
    Collect();
    Check();
    EXPECT_FALSE(Shown("DailyRewardPanel"));
    // The day number drops from 365 to 1 here, so the check can't rely on today's number being
    // greater than the last visit's.
    Ok("clock 00:01 1");
    Check();
    EXPECT_TRUE(Shown("DailyRewardPanel"));
    // The collection at index 3 moved the calendar to index 4: 40 + 4 * 10 = 80.
    EXPECT_EQ(Calendar()["currentReward"], 80);
}

TEST_F(DailyReward, TheResultBonusOpensTheCalendarOnlyWhenSomethingIsDue) {
    Check();
    // Today's reward is taken first, so the first run ends with nothing due; the clock's move to
    // day 101 makes the second one differ.
    Collect();
    StartRun();
    Ok("call LevelController.GameOver(false)");
    Frames(1);
    Ok("press GrabBonusButton");
    EXPECT_FALSE(Shown("DailyRewardPanel"));
    Ok("clock 12:00 101");
    StartRun();
    Ok("call LevelController.GameOver(false)");
    Frames(1);
    Ok("press GrabBonusButton");
    EXPECT_TRUE(Shown("DailyRewardPanel"));
}

}  // namespace
