// How a hit house looks, now kept out of its rules: the fire's flames run through their frames on
// the house's animator, and the damage number drops and fades, starting over with each hit.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "tests/run/RunFixture.h"

namespace {

// Puts one house into a known state and checks how its fire and damage number look after hits. The
// setup stretches the stage, the house spawning and the rebuilding far beyond any wait here, then
// gives the first house 100 of 100 health, so a hit's damage reads as a percentage. Each test hits
// through the game's own TakeDamage and reads the sprite, position and colour off the house's
// objects as frames pass.
struct BuildingLook : RunFixture {
    void SetUp() override {
        RunFixture::SetUp();
        Weightless();
        Set("LevelController.StageBaseDuration", "600");
        Set("LevelController.houseSpawnCooldown", "1000");
        Start();
        Set("LevelController.currentTown.0.MaxHP", "100");
        Set("LevelController.currentTown.0.currentHP", "100");
        Set("LevelController.currentTown.0.rebuildDelay", "1000");
    }
    Building& house() { return *LevelController::Instance()->currentTown[0].get(); }
    void Hit(double damage) { Call("LevelController.currentTown.0.TakeDamage(" + std::to_string(damage) + ")"); }
};

// Looks after every single frame and collects the sprite names in a set, so all four flames must
// turn up within 30 frames, though their order is not checked.
TEST_F(BuildingLook, ABurningHousesFlamesRunThroughTheirFrames) {
    Hit(60);
    ASSERT_TRUE(house().fire && house().fire->activeSelf());
    auto* flames = house().fire->GetComponent<engine::SpriteAnimator>();
    ASSERT_NE(flames, nullptr);
    std::set<std::string> shown;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        shown.insert(house().fire->GetComponent<engine::SpriteRenderer>()->sprite);
    }
    EXPECT_EQ(flames->current(), "Burn");
    EXPECT_EQ(shown, (std::set<std::string>{"fire_0", "fire_1", "fire_2", "fire_3"}));
}

TEST_F(BuildingLook, TheDamageNumberDropsAndFadesAndEachHitStartsItOver) {
    Hit(10);
    engine::Object& number = *house().indicator;
    const float home = number.transform.localPosition().y;
    Seconds(1);
    EXPECT_NEAR(number.transform.localPosition().y, home - 0.225f, 0.01f);
    EXPECT_NEAR(house().textIndicator->color.a, 0.7f, 0.01f);
    Hit(10);
    EXPECT_NEAR(number.transform.localPosition().y, home, 1e-5);
    EXPECT_NEAR(house().textIndicator->color.a, 1.f, 1e-5);
    EXPECT_NEAR(number.GetComponent<engine::SpriteRenderer>()->color.a, 1.f, 1e-5);
    Seconds(0.5);
    // Half a second at 0.225 a second is 0.1125; had the second hit not reset the drop, it would
    // be about 0.3375.
    EXPECT_NEAR(number.transform.localPosition().y, home - 0.1125f, 0.01f) << "counted from the second hit";
}

}  // namespace
