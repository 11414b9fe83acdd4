// The platform's balance as the player feels it: the weight's tilt, pushes, forced balance, game over.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/core/InputManager.h"
#include "game/threats/MonsterUnit.h"
#include "game/core/LevelController.h"
#include "tests/support/GameFixture.h"

namespace {

// Drives the platform through text commands and compares its angle after an exact number of
// frames, so the order of steps inside a frame matters to the expected numbers. The set-up gets
// past the opening windows and zeroes the weather and the bonuses, which leaves the main house's
// weight to set the tilt. Tests then choose a weight, turn the platform to a starting angle and
// count frames; the push tests add a tap window on top. Positive angles lean counter-clockwise.
struct Balance : GameFixture {
    void SetUp() override {
        StartGame();
        Frames(2);
        Ok("press GDPCYesButton");
        Ok("press TutorialNoButton");  // the tutorial's window stops time
        Frames(1);
        Ok("call UIManager.CloseAll()");  // nothing of the interface lies over the platform
        // A run's balance without its city: only the main house weighs.
        Ok("set LevelController.isGameOver false");
        Ok("set LevelController.WeatherCoef 0");
        Ok("set LevelController.FansBonus 0");
        Ok("set LevelController.ZeroGravity 0");
    }
    double Angle() { return Num("LevelController.townPlatform.rotation"); }
    void Weight(double w) { Ok("set LevelController.mainHouse.weight " + std::to_string(w)); }
    double Call(const std::string& expr) { return std::stod(Ok("call " + expr)); }
    // Puts the platform at an angle, with the balance held off for the frame it takes.
    void TurnTo(double a) {
        // The game-over flag is what holds the balance off. Clearing it at the end also revives a
        // run that an earlier case ended, so cases in a loop don't affect each other.
        Ok("set LevelController.isGameOver true");
        Ok("call LevelController.townPlatform.MoveRotation(" + std::to_string(a) + ")");
        Frames(1);
        Ok("set LevelController.isGameOver false");
    }
};

TEST_F(Balance, ALevelPlatformStartsToLeanCounterClockwiseByTheTiltStep) {
    Weight(10);
    Ok("set LevelController.WeatherCoef 0.05");
    // The weather is not part of this value: 10 / 100 = 0.1. It joins in the turn itself, 0.1 +
    // 0.05 = 0.15 a frame, hence 1.5 after ten frames.
    EXPECT_NEAR(Call("LevelController.GotWeight()"), 0.1, 1e-6);
    Frames(1);
    EXPECT_NEAR(Angle(), 0.15, 1e-4) << "d + WeatherCoef";
    Frames(9);
    EXPECT_NEAR(Angle(), 1.5, 1e-3);
}

TEST_F(Balance, TheTiltStepFollowsTheWeightAndItsBonuses) {
    struct Case { double weight, fans, zeroGravity, d; };
    // The cases fit d = weight * (1 - fans) / 100 - zeroGravity / 100: a bonus of 0.5 gives 0.05,
    // and a zeroGravity of 15 gives 0.1 - 0.15 = -0.05.
    for (Case c : {Case{10, 0, 0, 0.1}, Case{10, 1, 0, 0}, Case{10, 0.5, 0, 0.05}, Case{10, 0, 4, 0.06}, Case{10, 0, 15, -0.05}}) {
        Weight(c.weight);
        Ok("set LevelController.FansBonus " + std::to_string(c.fans));
        Ok("set LevelController.ZeroGravity " + std::to_string(c.zeroGravity));
        EXPECT_NEAR(Call("LevelController.GotWeight()"), c.d, 1e-6) << c.weight << " " << c.fans << " " << c.zeroGravity;
    }
}

TEST_F(Balance, WithTheWholeWeightCancelledThePlatformHoldsItsAngle) {
    Weight(10);
    // A bonus of 1 makes d zero. Sixty frames give even a tiny leftover step time to show.
    Ok("set LevelController.FansBonus 1");
    TurnTo(7);
    Frames(60);
    EXPECT_NEAR(Angle(), 7, 1e-4);
}

TEST_F(Balance, ANegativeStepPullsTowardsLevelAndSwingsAroundIt) {
    Weight(10);
    Ok("set LevelController.ZeroGravity 30");  // d = -0.2
    TurnTo(1);
    // 1 degree at 0.2 a frame takes five frames to reach level.
    Frames(5);
    EXPECT_NEAR(Angle(), 0, 1e-4);
    Frames(1);
    EXPECT_NEAR(Angle(), -0.2, 1e-4) << "at 0 it leans counter-clockwise, so a negative step turns it the other way";
    // The step is applied towards the side the platform leans to, so at -0.2 a negative step
    // brings it back up to 0.
    Frames(1);
    EXPECT_NEAR(Angle(), 0, 1e-4);
}

TEST_F(Balance, TheWeightNeverTurnsThePlatformPast45) {
    // Moves the game-over angles out to the clamp, as otherwise 42 would already end the run.
    Ok("set LevelController.minAngle -45");
    Ok("set LevelController.maxAngle 45");
    Weight(500);  // 5 degrees a frame
    TurnTo(42);
    // 42 + 5 would be 47, and the clamp cuts it to 45.
    Frames(1);
    EXPECT_NEAR(Angle(), 45, 1e-4);
    EXPECT_EQ(Ok("get LevelController.isGameOver"), "false") << "the angle read before the step was still 42";
    // This frame starts by reading 45, which counts as reaching maxAngle, so the run ends one
    // frame after the clamp.
    Frames(1);
    EXPECT_EQ(Ok("get LevelController.isGameOver"), "true");
    EXPECT_EQ(Ok("get LevelController.tryAgain.active"), "true");
}

TEST_F(Balance, TheZoneFollowsTheAngleAndStaysPutOnItsBorders) {
    Weight(0);
    struct Case { double angle; const char* zone; };
    // The order of the cases matters, because a border angle keeps the zone held before it: 15
    // comes after 3 and stays A, 30 comes after 20 and stays B, and -15 comes after -35 and stays
    // C.
    for (Case c : {Case{3, "\"A\""}, Case{15, "\"A\""}, Case{20, "\"B\""}, Case{30, "\"B\""}, Case{-35, "\"C\""}, Case{-15, "\"C\""},
                   Case{-14.9, "\"A\""}}) {
        TurnTo(c.angle);
        Ok("call LevelController.CheckAngle()");
        EXPECT_EQ(Ok("get LevelController.CurrentZone"), c.zone) << c.angle;
    }
}

TEST_F(Balance, CrossingAGameOverAngleEndsTheRun) {
    Weight(0);
    struct Case { double angle; bool over; };
    // The limit itself counts as crossed: 40 ends the run and 39.9 does not, the same on both
    // sides.
    for (Case c : {Case{39.9, false}, Case{40, true}, Case{-40, true}, Case{-39.9, false}}) {
        TurnTo(c.angle);
        Ok("call LevelController.CheckAngle()");
        EXPECT_EQ(Ok("get LevelController.isGameOver"), c.over ? "true" : "false") << c.angle;
    }
}

TEST_F(Balance, ForcedBalanceStepsBackToLevel) {
    Weight(10);
    Ok("set LevelController.isForceBalance true");
    Ok("set LevelController.isGodHand true");
    TurnTo(0.3);
    Ok("set LevelController.isGodHand true");
    Frames(2);
    EXPECT_NEAR(Angle(), 0, 1e-5) << "below half a degree it goes straight to level";

    TurnTo(3);
    Ok("set LevelController.isGodHand true");
    Frames(1);
    // The weight of 10 would add 0.1 and cancel the step back, so reading 2.9 also shows that the
    // weight is held off.
    EXPECT_NEAR(Angle(), 2.9, 1e-4);
    Frames(25);  // 2.9 -> 0.4 in 0.1 steps, then straight to 0
    EXPECT_NEAR(Angle(), 0.4, 1e-3);
    Frames(2);
    EXPECT_NEAR(Angle(), 0, 1e-5);

    TurnTo(-2);
    Ok("set LevelController.isGodHand true");
    Frames(1);
    // From the other side the same 0.1 step goes up, towards level.
    EXPECT_NEAR(Angle(), -1.9, 1e-4);
}

struct Pushes : Balance {
    void SetUp() override {
        // Has to come first: it starts the game whose settings the next lines change.
        Balance::SetUp();
        Ok("set LevelController.TapPower 1");
        Ok("set LevelController.TapSmooth 0.05");
        Ok("set InputManager.tapDelay 0.25");  // a window of 15 frames
    }
};

TEST_F(Pushes, ARightPushTurnsClockwiseByTheWindowsSum) {
    Weight(10);  // d = 0.1
    TurnTo(10);
    Ok("touch-tag Right");
    Frames(16);
    // The touch's own frame still tilts by d; its window pushes on the next 15.
    const int n = 15;
    // The push loses 0.05 of its power each frame, 1 + 0.95 + ... + 0.3 = 9.75 over 15 frames,
    // while the weight counts for only a hundredth of its step, 0.015 in all. That gives 10.1 -
    // 9.75 + 0.015 = 0.365.
    double expected = 10 + 0.1 - (n * 1.0 - 0.05 * n * (n - 1) / 2.0) + n * 0.1 / 100.0;
    EXPECT_NEAR(Angle(), expected, 0.02);
    EXPECT_EQ(Ok("get InputManager.isTapped"), "false");
    EXPECT_EQ(Ok("get LevelController.isGodHand"), "false");
    Frames(1);
    EXPECT_GT(Angle(), expected) << "the weight pulls again once the window is over";
}

TEST_F(Pushes, ALeftPushTurnsCounterClockwiseAndPausesTheWeight) {
    Weight(10);
    TurnTo(-10);
    Ok("touch-tag Left");
    Frames(1);
    EXPECT_EQ(Ok("get LevelController.isGodHand"), "true");
    EXPECT_NEAR(Angle(), -10.1, 1e-4) << "the touch's frame still tilts";
    Frames(1);
    EXPECT_NEAR(Angle(), -10.1 + 1 - 0.001, 1e-4);
    Frames(1);
    // The second push step is 0.95, and the weight has added 0.001 twice, so the angle is -8.152.
    EXPECT_NEAR(Angle(), -10.1 + 1 + 0.95 - 0.002, 1e-4) << "the weight stays paused while the window runs";
}

TEST_F(Pushes, ATouchOnNothingEndsThePush) {
    Weight(10);
    TurnTo(10);
    Ok("touch-tag Right");
    Frames(3);
    Ok("touch 640 30");  // the sky above the platform
    Frames(1);
    EXPECT_EQ(Ok("get InputManager.isTapped"), "false");
    double a = Angle();
    // The two flags fall a frame apart, isTapped first and isGodHand next. The angle is therefore
    // sampled before this frame and compared only after one more, when the weight is back.
    Frames(1);
    EXPECT_EQ(Ok("get LevelController.isGodHand"), "false");
    Frames(1);
    EXPECT_GT(Angle(), a) << "the weight pulls again";
}

TEST_F(Pushes, ANewTouchRestartsThePushFromFullPower) {
    TurnTo(10);
    Ok("touch-tag Right");
    Frames(10);
    // The touch's own frame takes no step, so ten frames leave 1 - 9 * 0.05 = 0.55.
    EXPECT_NEAR(Num("LevelController.currentSmooth"), 0.55, 1e-5) << "nine steps of the window";
    Ok("touch-tag Right");
    Frames(1);
    EXPECT_NEAR(Num("LevelController.currentSmooth"), 1.0, 1e-6);
    Frames(1);
    EXPECT_NEAR(Num("LevelController.currentSmooth"), 0.95, 1e-5);
}

TEST_F(Pushes, HoldingAFingerDoesNotRepeatItsPushAndOnlyTheFirstFingerCounts) {
    TurnTo(10);
    auto& input = game().engine().input;
    auto* cam = game().engine().mainCamera();
    ASSERT_NE(cam, nullptr);
    // The "Right" area lifts the left end, so it lies beside it.
    engine::Vec2 right = cam->WorldToScreen({-5.4f, 0});
    engine::Vec2 left = cam->WorldToScreen({5.4f, 0});
    // Both fingers go down before the same frame and are never lifted, on opposite sides, so
    // isRight shows which of them was taken.
    input.BeginTouch(0, right, true);
    input.BeginTouch(1, left, true);
    Frames(1);
    EXPECT_EQ(Ok("get InputManager.isRight"), "true");
    // Twice the 15-frame window, long enough for a second push to be seen if holding could start
    // one.
    Frames(30);
    EXPECT_EQ(Ok("get InputManager.isTapped"), "false") << "a held finger doesn't start a second push";
}

TEST_F(Pushes, TouchesDoNotPushDuringForcedBalance) {
    TurnTo(10);
    Ok("set LevelController.isForceBalance true");
    Ok("set LevelController.isGodHand true");
    Ok("touch-tag Right");
    Frames(2);
    EXPECT_EQ(Ok("get InputManager.isTapped"), "false");
    // Two frames of 0.1 from 10 give 9.8; a single push step would take off a whole degree.
    EXPECT_NEAR(Angle(), 9.8, 1e-3) << "only the forced balance turns it";
}

TEST_F(Pushes, ATouchOnAMonsterKeepsThePushGoing) {
    auto& scene = game().engine().scene;
    auto& monster = scene.CreateObject("TestMonster");
    monster.tag = "Monster";
    monster.transform.SetLocalPosition({0, 2.5f, 0});
    monster.AddComponent<engine::Collider2D>().isTrigger = true;
    monster.AddComponent<MonsterUnit>();
    Frames(1);
    TurnTo(10);
    Ok("touch-tag Right");
    Frames(2);
    // Only a few frames of the 15-frame window have passed, so if the push is over after this
    // touch, the touch ended it and not the clock.
    Ok("touch-world 0 2.5");
    Frames(1);
    EXPECT_EQ(Ok("get InputManager.isTapped"), "true");
    EXPECT_EQ(Ok("get InputManager.hit"), "\"TestMonster\"");
}

}  // namespace

namespace {

TEST_F(Pushes, ATapOnAButtonIsTheButtonsAndLeavesThePushAlone) {
    auto& scene = game().engine().scene;
    auto& canvas = scene.CreateObject("TestCanvas");
    canvas.AddComponent<engine::Canvas>().sortOrder = 100;
    auto& o = scene.CreateObject("TestButton", &canvas);
    auto& rect = o.AddComponent<engine::UiRect>();
    // Places the button over the point 640 30, which another test touches as empty sky, so the
    // button is what makes the outcome differ.
    rect.anchor = {0.5f, 0};
    rect.pivot = {0.5f, 0};
    rect.size = {200, 60};
    int presses = 0;
    o.AddComponent<engine::Button>().onClick = [&] { ++presses; };
    TurnTo(10);
    Ok("touch-tag Right");
    Frames(3);
    Ok("touch 640 30");
    Frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Ok("get InputManager.isTapped"), "true") << "a touch on nothing would have ended the push";
}

}  // namespace

namespace {

TEST_F(Pushes, APushHeldByAWindowThatStopsTimeGoesOnWhenTimeDoes) {
    Weight(10);
    TurnTo(10);
    Ok("touch-tag Right");
    Frames(4);  // the touch's frame and three push steps
    const double before = Angle();
    Ok("call MainGameManager.TimeStop()");
    // Ten seconds of frames, forty times the window. Both the window's clock and the fading of the
    // push must stand still for the next step to fit.
    Frames(600);
    EXPECT_NEAR(Angle(), before, 1e-4);
    Ok("call MainGameManager.TimeStart()");
    Frames(1);
    // Three steps have brought the power from 1 to 0.85. The weight adds its 0.001 back.
    EXPECT_NEAR(Angle(), before - (1.0 - 0.05 * 3) + 0.001, 1e-4) << "the fourth step, as if the window had never opened";
    EXPECT_EQ(Ok("get InputManager.isTapped"), "true");
}

}  // namespace
