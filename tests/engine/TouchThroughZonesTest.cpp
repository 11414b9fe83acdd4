// Trigger zones that monsters and bolts fly through lie over the sides the player presses; a tap
// passes through them to "Right" and "Left", while overlap queries still see the zones.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "tests/support/GameFixture.h"

namespace {

struct TouchThroughZones : GameFixture {
    void SetUp() override {
        StartGame();
        Frames(2);
        Ok("press GDPCYesButton");
        Ok("press TutorialNoButton");  // the tutorial's window stops time
        Frames(1);
        Ok("call UIManager.CloseAll()");
        Ok("set LevelController.isGameOver false");
    }
    // A large trigger zone made over both sides, newer than them.
    engine::Collider2D& Zone(bool touchable) {
        auto& eng = game().engine();
        engine::Object& zone = eng.scene.CreateObject("ClearZone");
        zone.tag = "ClearZone";
        auto& c = zone.AddComponent<engine::Collider2D>();
        c.isTrigger = true;
        c.size = {40, 40};
        c.touchable = touchable;
        Frames(1);
        return c;
    }
};

TEST_F(TouchThroughZones, ATapThroughAnUntouchableZoneReachesEitherSide) {
    engine::Collider2D& zone = Zone(false);
    for (const char* side : {"Right", "Left"}) {
        Ok("set InputManager.isTapped false");
        Ok(std::string("touch-tag ") + side);
        Frames(1);
        EXPECT_EQ(Ok("get InputManager.isTapped"), "true") << side;
        EXPECT_EQ(Ok("get InputManager.isRight"), std::string(side) == "Right" ? "true" : "false");
        EXPECT_EQ(Ok("get InputManager.hit.gameObject.tag"), "\"" + std::string(side) + "\"");
    }
    engine::Vec2 tap = game().engine().scene.FindObject("ClearZone")->transform.position();
    EXPECT_EQ(game().engine().physics.OverlapPoint(tap), &zone) << "an overlap query still finds the zone";
    EXPECT_NE(game().engine().physics.TouchPoint(tap), &zone);
}

TEST_F(TouchThroughZones, ATouchableZoneTakesTheTapItCovers) {
    Zone(true);
    Ok("touch-tag Right");
    Frames(1);
    EXPECT_EQ(Ok("get InputManager.isTapped"), "false");
    EXPECT_EQ(Ok("get InputManager.hit.gameObject.tag"), "\"ClearZone\"");
}

}  // namespace
