// A run that ends while the card window is open closes it and lets time run again.
#include "tests/run/RunFixture.h"

namespace {

struct GameOverUnderWindow : RunFixture {};

TEST_F(GameOverUnderWindow, TheCardWindowGoesWithTheRunAndTimeRunsAgain) {
    Start();
    Seconds(1);
    Call("SpecializationManager.OpenWindow()");
    ASSERT_EQ(Get("MainGameManager.isTimeStopped"), "true");
    int stage = std::stoi(Get("LevelController.CurrentDifficultStage"));
    Call("LevelController.GameOver(false)");
    EXPECT_EQ(Get("SpecializationManager.SpecWindow.active"), "false");
    EXPECT_EQ(Get("MainGameManager.isTimeStopped"), "false");
    EXPECT_EQ(Dump()["timeScale"], 1.0);
    EXPECT_EQ(Do("press SpecCard0").rfind("error:", 0), 0u) << "a card of the dead run can be pressed";
    Seconds(2);
    EXPECT_EQ(Get("SpecializationManager.SpecWindow.active"), "false");
    EXPECT_LE(std::stoi(Get("LevelController.CurrentDifficultStage")), stage) << "a stage of the dead run started";
}

}  // namespace
