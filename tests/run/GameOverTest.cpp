// A run ends once: the fallen main house, the angle check and the menu can't end it twice, and
// nothing left over from one run ends the next.
#include <gtest/gtest.h>

#include "tests/run/RunFixture.h"

namespace {

// Brings runs to an end by a fallen main house, by tipping over and by direct calls, and checks
// that the flags, the healing and the faith bonus follow once. SetUp removes all weight so the
// angle can't end a run unasked, and makes the day stage 60 seconds long so no specialization
// pause falls into the few seconds a test waits. Fell deals damage equal to the hit points left,
// after which the end comes by a timed wait.
struct GameOver : RunFixture {
    void SetUp() override {
        RunFixture::SetUp();
        Weightless();
        Set("LevelController.StageBaseDuration", "60");
    }
    void Fell() { Call("LevelController.mainHouse.TakeDamage(" + Get("LevelController.mainHouse.currentHP") + ")"); }
};

TEST_F(GameOver, TheMainHouseEndsTheRunTwoSecondsAfterItFalls) {
    Start();
    const std::string condition = Get("LevelController.mainHouse.buildingCondition");
    Fell();
    EXPECT_LE(Num("LevelController.mainHouse.currentHP"), 0);
    EXPECT_EQ(Get("LevelController.mainHouse.buildingCondition"), condition) << "the main house never becomes a ruin";
    // At 60 frames a second this is 114 frames, and the next step brings it to 126, so the two
    // checks lie six frames on either side of the two seconds.
    Seconds(1.9);
    EXPECT_EQ(Get("LevelController.isRunning"), "true");
    Seconds(0.2);
    EXPECT_EQ(Get("LevelController.isRunning"), "false");
    EXPECT_EQ(Get("LevelController.isGameOver"), "true");
    EXPECT_EQ(Num("LevelController.mainHouse.currentHP"), Num("LevelController.mainHouse.MaxHP")) << "healed for the next run";
}

TEST_F(GameOver, HitsOnTheFallenMainHouseEndTheRunOnceAndLeaveTheNextRunAlone) {
    Start();
    Set("LevelController.ExtraFaith", "40");
    Fell();
    Seconds(1);
    Call("LevelController.mainHouse.TakeDamage(5)");
    Seconds(0.5);
    Call("LevelController.mainHouse.TakeDamage(5)");
    EXPECT_EQ(Get("LevelController.mainHouse.pendingGameOverWaits"), "3") << "every hit starts a wait";
    // This is 2.05 seconds after the fall, so only the first wait has run out. The waits begun at
    // 1 and 1.5 seconds had until 3 and 3.5, which is why the three seconds played in the next run
    // are enough to expose them.
    Seconds(0.55);
    ASSERT_EQ(Get("LevelController.isRunning"), "false");
    EXPECT_EQ(Get("LevelController.mainHouse.pendingGameOverWaits"), "0") << "the other waits end with the run";
    EXPECT_EQ(Get("MainGameManager.FaithBonusAmount"), "40");

    // The player takes the bonus and plays again at once.
    Set("MainGameManager.FaithBonusAmount", "0");
    Start();
    Seconds(3);
    EXPECT_EQ(Get("LevelController.isRunning"), "true") << "a wait of the last run would have ended this one";
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "1");
    EXPECT_EQ(Get("MainGameManager.FaithBonusAmount"), "0") << "the bonus is offered once";
}

TEST_F(GameOver, OutsideARunGameOverChangesNothing) {
    Start();
    // Ending the run first puts the later calls outside a run. The values are set after it, so
    // this real end can't disturb them.
    Call("LevelController.GameOver(false)");
    Set("MainGameManager.savedStages", "5");
    Set("MainGameManager.FaithBonusAmount", "0");
    Set("LevelController.ExtraFaith", "90");
    for (const char* sleep : {"false", "true"}) {
        Call(std::string("LevelController.GameOver(") + sleep + ")");
        EXPECT_EQ(Get("MainGameManager.savedStages"), "5") << sleep;
        EXPECT_EQ(Get("MainGameManager.FaithBonusAmount"), "0") << sleep;
        EXPECT_EQ(Get("LevelController.IsDream"), "false") << sleep;
    }
}

TEST_F(GameOver, TippingOverStillEndsTheRunOnce) {
    Start();
    Set("LevelController.ExtraFaith", "25");
    // This gives back weight that SetUp took away. One second is shorter than the wait after a
    // fall, so an end by then comes from the tilt.
    Set("LevelController.mainHouse.weight", "400");  // four degrees a frame
    Seconds(1);
    EXPECT_EQ(Get("LevelController.isRunning"), "false");
    EXPECT_EQ(Get("LevelController.isGameOver"), "true");
    EXPECT_EQ(Get("MainGameManager.FaithBonusAmount"), "25");
    EXPECT_EQ(Get("LevelController.tryAgain.active"), "true");
}

}  // namespace
