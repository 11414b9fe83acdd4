// Weather events and the camera shake.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ScreenTint.h"
#include "game/threats/CameraController.h"
#include "game/threats/WeatherController.h"
#include "game/ui/UIManager.h"
#include "tests/threats/ThreatsFixture.h"

namespace {

struct Weather : ThreatsFixture {
    static WeatherController* W() { return WeatherController::Instance(); }
    // Only the profile named `name` can come.
    void Only(const std::string& name) {
        std::vector<WeatherProfile*> keep;
        for (auto* p : W()->weatherProfiles)
            if (p->name == name) keep.push_back(p);
        ASSERT_EQ(keep.size(), 1u) << name;
        W()->weatherProfiles = keep;
    }
    float Push() { return LevelController::Instance()->WeatherCoef; }
    static engine::Vec3 CameraAt() { return CameraController::Instance()->view->transform.localPosition(); }
};

TEST_F(Weather, ThreeProfilesLastTenSixAndFourSecondsEachWithItsOwnLook) {
    std::vector<float> durations;
    std::set<std::string> looks;
    for (auto* p : W()->weatherProfiles) {
        durations.push_back(p->Duration);
        ASSERT_TRUE(p->WeatherPrefab);
        looks.insert(p->WeatherPrefab->name);
    }
    EXPECT_EQ(durations, (std::vector<float>{10, 6, 4}));
    EXPECT_EQ(looks.size(), 3u);
}

TEST_F(Weather, AConstantWindOnALevelPlatformPushesWithNothing) {
    Only("Dust");
    Start();
    ASSERT_EQ(LevelController::Instance()->CurrentAngle(), 0);
    Call("WeatherController.SetWeather()");
    for (int i = 0; i < 3 * 60; ++i) {
        Frames(1);
        ASSERT_EQ(Push(), 0) << "frame " << i;
    }
}

TEST_F(Weather, AChangingWindPushesWithNothingUntilItsFirstDrawThenWithTheStage) {
    Only("Storm");
    Start();
    auto* p = W()->weatherProfiles[0];
    Call("WeatherController.SetWeather()");
    EXPECT_TRUE(W()->weatherParent->activeSelf());
    Seconds(p->DirectionChangeDelay - 0.1f);
    EXPECT_EQ(Push(), 0);
    Seconds(0.2);
    const float stage = float(LevelController::Instance()->CurrentDifficultStage);
    EXPECT_FLOAT_EQ(std::fabs(Push()), p->Strength * stage);
    EXPECT_EQ(Push() > 0 ? 1 : -1, W()->coef);
    // One icon for one direction.
    auto* ui = UIManager::Instance();
    EXPECT_NE(ui->windLeft->object().activeSelf(), ui->windRight->object().activeSelf());
}

TEST_F(Weather, AStormDamagesBuildingsShakesTheCameraAndEndsClean) {
    Only("Storm");
    Start();
    auto* p = W()->weatherProfiles[0];
    auto* house = LevelController::Instance()->mainHouse.get();
    const float hp = house->currentHP;
    Call("WeatherController.SetWeather()");
    auto* ui = UIManager::Instance();
    EXPECT_TRUE(ui->windLeft->object().activeSelf() && ui->windRight->object().activeSelf()) << "both icons at a breaking event's start";
    Frames(2);
    EXPECT_NE(CameraAt(), CameraController::Instance()->DEFAULT_POSITION) << "the world shakes";
    Seconds(p->Duration);
    EXPECT_FALSE(W()->currentProfile);
    EXPECT_EQ(Push(), 0);
    EXPECT_EQ(CameraAt(), CameraController::Instance()->DEFAULT_POSITION);
    // The town of the first seconds is the main house and a house or two: every tick hit one of them.
    float lost = hp - house->currentHP;
    for (auto& h : LevelController::Instance()->currentTown) lost += h->MaxHP - h->currentHP;
    EXPECT_GE(lost, p->Damage * float(p->BreaksCount - 1));
}

TEST_F(Weather, GameOverMidEventClearsEverythingAndTheSunComesBack) {
    Only("Storm");
    Start();
    Call("WeatherController.SetWeather()");
    Seconds(3);
    auto* sun = W()->sun.get();
    ASSERT_LT(sun->intensity, 1);
    Call("LevelController.GameOver(false)");
    Frames(1);
    EXPECT_EQ(Push(), 0);
    EXPECT_FALSE(W()->currentProfile);
    EXPECT_FALSE(W()->weatherParent->activeSelf());
    EXPECT_TRUE(W()->weatherParent->children().empty());
    auto* ui = UIManager::Instance();
    EXPECT_FALSE(ui->windLeft->object().activeSelf());
    EXPECT_FALSE(ui->windRight->object().activeSelf());
    EXPECT_EQ(Get("CameraController.shaking"), "false");
    const float dim = sun->intensity;
    Seconds(1);
    EXPECT_GT(sun->intensity, dim) << "brightening";
    Seconds(3);  // the loss's own jolt has passed
    EXPECT_EQ(CameraAt(), CameraController::Instance()->DEFAULT_POSITION);
}

TEST_F(Weather, AShakeOfNoTimeEndsInItsFirstFrameAtRest) {
    Start();
    Call("CameraController.ToogleShake(true, 0)");
    Frames(1);
    EXPECT_EQ(Get("CameraController.shaking"), "false");
    EXPECT_EQ(CameraAt(), CameraController::Instance()->DEFAULT_POSITION);
}

TEST_F(Weather, AShortShakeEndsALongerOneThatHasRunAsLong) {
    Start();
    Call("CameraController.ToogleShake(true, 10)");
    Seconds(0.5);
    Call("CameraController.ToogleShake(true, 0.2)");
    Frames(2);
    EXPECT_EQ(Get("CameraController.shaking"), "false") << "all shakes share one length";
}

}  // namespace

namespace {

TEST_F(Weather, EveryEventTintsTheWorldAndItsParticlesFlyWhileItLasts) {
    Start();
    const std::vector<WeatherProfile*> all = W()->weatherProfiles;
    std::set<std::string> sprites;
    for (auto* p : all) {
        W()->weatherProfiles = {p};
        Call("WeatherController.SetWeather()");
        Seconds(1);
        ASSERT_EQ(W()->weatherParent->children().size(), 1u) << p->name;
        engine::Object* look = W()->weatherParent->children()[0];
        engine::Object* tint = look->Find("Tint");
        engine::Object* fall = look->Find("Particles");
        ASSERT_TRUE(tint && fall) << p->name;
        EXPECT_GT(tint->GetComponent<engine::ScreenTint>()->color.a, 0) << p->name;
        auto* e = fall->GetComponent<engine::ParticleEmitter>();
        EXPECT_GT(e->aliveCount(), 0) << p->name;
        sprites.insert(e->sprite);
        Call("WeatherController.StopWeather()");
        Frames(2);
        EXPECT_TRUE(W()->weatherParent->children().empty()) << p->name;
    }
    W()->weatherProfiles = all;
    EXPECT_EQ(sprites.size(), all.size()) << "rain, snow and dust look apart";
}

}  // namespace
