// What a run shows and sounds beyond its rules: the press of a tap, the lean reddening with a
// creak, houses settling in, faith floating up; and the fall, seen, with the rules unchanged.
#include "tests/ui/UiGame.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/ui/RunFeedback.h"

namespace {

struct Feedback : UiGame {
    void Run() {
        Boot();
        Ok("set MainGameManager.isTutorialPassed true");
        Ok("call LevelController.mainHouse.SetMainHouse()");
        StartRun();
    }
    bool TapPlaying() { return Player("tap")["playing"].get<bool>(); }
};

TEST_F(Feedback, ATapBesideThePlatformSoundsAndLightsThatSideWhereTheFingerLanded) {
    struct Case { const char* touch; bool pressed; const char* glow; };
    for (Case c : {Case{"touch 1185 360", true, "GlowRight"}, Case{"touch 95 500", true, "GlowLeft"},
                   Case{"touch 640 420", false, ""} /* the platform itself */}) {
        SCOPED_TRACE(c.touch);
        Run();
        Frames(20);  // the difficulty button's own tap has ended
        ASSERT_FALSE(TapPlaying());
        Ok(c.touch);
        Frames(1);
        EXPECT_EQ(TapPlaying(), c.pressed);
        EXPECT_EQ(Num("RunFeedback.taps"), c.pressed ? 1 : 0);
        EXPECT_EQ(Shown("TapRing"), c.pressed);
        if (c.pressed) {
            EXPECT_TRUE(Shown(c.glow));
        }
        EXPECT_FALSE(Shown(std::string(c.glow) == "GlowLeft" ? "GlowRight" : "GlowLeft"));
        Frames(30);
        EXPECT_FALSE(Shown("TapRing")) << "the press fades in a moment";
        EXPECT_FALSE(Shown("GlowRight"));
    }
}

TEST_F(Feedback, TheLeanReddensAndCreaksAsItNearsAGameOverAngle) {
    Run();
    bool sawCreak = false;
    double redAtTen = -1, redNearEnd = -1;
    for (int f = 0; f < 1200 && Dump()["isRunning"].get<bool>(); ++f) {
        Frames(1);
        const double angle = std::fabs(Num("LevelController.CurrentAngle"));
        if (angle >= 10 && redAtTen < 0) redAtTen = Num("RunFeedback.red");
        if (angle >= 0.9 * Num("LevelController.maxAngle") && redNearEnd < 0) redNearEnd = Num("RunFeedback.red");
        if (!sawCreak && Num("RunFeedback.creaks") == 1) {
            sawCreak = true;
            const double over = Num("LevelController.CurrentAngle") > 0 ? Num("LevelController.maxAngle") : -Num("LevelController.minAngle");
            EXPECT_GE(angle, 0.66 * over - 1.5) << "the creak comes near the game-over angle";
            EXPECT_EQ(Ok("get RunFeedback.creakSource.isPlaying"), "true");
            EXPECT_EQ(Ok("get RunFeedback.creakSource.clip"), "\"creak\"");
        }
    }
    EXPECT_TRUE(sawCreak);
    EXPECT_EQ(Num("RunFeedback.creaks"), 1) << "once per approach";
    EXPECT_EQ(redAtTen, 0) << "a small lean stays its own colour";
    EXPECT_GT(redNearEnd, 0.6);
}

TEST_F(Feedback, NewHousesSettleInAndFaithFloatsUpFromTheCity) {
    Run();
    Frames(1);
    EXPECT_GT(Num("RunFeedback.settling"), 0) << "the run's first houses";
    Frames(30);
    EXPECT_EQ(Num("RunFeedback.settling"), 0);
    Ok("set LevelController.mainHouse.weight 0");
    const double faith = Num("MainGameManager.faithAmount");
    bool floated = false;
    for (int f = 0; f < 600 && !floated; ++f) {
        Frames(1);
        const double now = Num("MainGameManager.faithAmount");
        if (now > faith) {
            floated = true;
            Frames(1);  // the income comes after the frame's hooks: its number shows the next frame
            EXPECT_EQ(Dump()["labels"]["FaithFloat"], "+" + std::to_string(int(now - faith)));
            EXPECT_TRUE(Shown("FaithFloat"));
            // It rises from just above the main house, where the camera shows it.
            auto& eng = game().engine();
            const engine::Vec2 from =
                eng.mainCamera()->WorldToScreen(LevelController::Instance()->mainHouse->object().transform.position() + engine::Vec2{0, 2.6f});
            int near = 0;
            for (auto& l : RunFeedback::Instance()->faithFloats) {
                if (!l || !l->object().activeSelf()) continue;
                const engine::Vec2 at = l->object().GetComponent<engine::UiRect>()->offset;
                near += std::fabs(at.x - from.x) <= 18.5f && at.y <= from.y + 0.5f && at.y >= from.y - 70.5f;
            }
            EXPECT_EQ(near, 1);
            // A pause's window opens over it: the float waits unseen and goes on after.
            Ok("call PauseController.Pause()");
            Frames(1);
            EXPECT_FALSE(Shown("FaithFloat")) << "no number drawn over the pause's window";
            Ok("call PauseController.Resume()");
            Frames(1);
            EXPECT_TRUE(Shown("FaithFloat"));
        }
    }
    EXPECT_TRUE(floated);
}

// The same lost run with the fall drawn and without: every frame's state, texts, record and bonus
// are the same, and only the picture differs.
TEST_F(Feedback, AFallSeenOrNotLeavesTheRulesAsTheyAre) {
    std::vector<std::string> frames[2];
    std::string records[2];
    for (int drawn = 0; drawn < 2; ++drawn) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        Boot();
        Ok(std::string("set LossAnimation.enabled ") + (drawn ? "true" : "false"));
        Ok("set MainGameManager.isTutorialPassed true");
        Ok("call LevelController.mainHouse.SetMainHouse()");
        Ok("set LevelController.mainHouse.weight 60");  // a quick fall
        StartRun();
        bool sawFall = false;
        for (int f = 0; f < 400; ++f) {
            Frames(1);
            auto d = Dump();
            frames[drawn].push_back(d.dump());
            if (Ok("get LossAnimation.playing") == "true") {
                sawFall = true;
                EXPECT_TRUE(drawn);
                EXPECT_FALSE(d["isRunning"].get<bool>()) << "the run has ended by the rules before the picture moves";
            }
        }
        EXPECT_EQ(sawFall, bool(drawn));
        EXPECT_EQ(Ok("get LossAnimation.playing"), "false") << "over in about a second";
        EXPECT_TRUE(Shown("ResourcesPanel"));
        records[drawn] = RecordFile();
    }
    ASSERT_EQ(frames[0].size(), frames[1].size());
    for (size_t i = 0; i < frames[0].size(); ++i) ASSERT_EQ(frames[0][i], frames[1][i]) << "frame " << i;
    EXPECT_EQ(records[0], records[1]);
}

}  // namespace
