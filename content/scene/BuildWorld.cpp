// The world: sky, the platform on its pivot, the touch areas beside it, the city's streets.
#include "content/scene/Builders.h"
#include "content/scene/FloatingNumber.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"
#include "game/city/Building.h"
#include "game/city/BuildPoint.h"
#include "game/city/BuildingHolder.h"
#include "game/city/UpgradeManager.h"
#include "game/core/LevelController.h"

namespace content {

using engine::Current;
using engine::Object;
using engine::Vec2;
using nlohmann::json;

namespace {

// Sprites are drawn at 100 pixels a unit; houses and the main house at three quarters of that.
constexpr float kPlatformY = -1.9f;
constexpr Vec2 kPlatformSize{9.2f, 1.4f};  // the deck is the middle 0.6 of the picture
constexpr float kDeckTop = 0.3f;
constexpr float kBuildingScale = 0.75f;
constexpr Vec2 kHouseSize{1.6f * kBuildingScale, 2.0f * kBuildingScale};
constexpr Vec2 kMainHouseSize{2.56f * kBuildingScale, 3.0f * kBuildingScale};
// Along each side: four points in the front row, four a little higher in the back row.
constexpr float kFrontX[4] = {1.45f, 2.2f, 2.95f, 3.7f};
constexpr float kBackX[4] = {1.8f, 2.55f, 3.3f, 4.05f};
constexpr float kBackRise = 0.42f;

// Building parts a copy finds by name: the damage number on its plate, and the fire.
void AddBuildingParts(Object& o, Vec2 size) {
    Object& indicator = MakeSprite("Indicator", &o, "damage_number_bg", {0, size.y + 0.25f}, {0.96f, 0.48f}, 3, 0);
    indicator.GetComponent<engine::SpriteRenderer>()->lit = false;
    indicator.SetActive(false);
    Object& text = Current().scene.CreateObject("Text", &indicator);
    auto& label = text.AddComponent<engine::Label>();
    label.fontSize = 24;
    label.color = engine::Color::Hex(0xfff4e0);
    label.bold = true;
    indicator.AddComponent<FloatingNumber>();
    const float f = size.x / kHouseSize.x;
    Object& fire = MakeSprite("Fire", &o, "fire_0", {0, size.y * 0.12f}, {0.72f * f, 0.96f * f}, 2, 0);
    fire.GetComponent<engine::SpriteRenderer>()->pivot = {0.5f, 0};
    auto& flames = fire.AddComponent<engine::SpriteAnimator>();
    flames.AddClip("Burn", {"fire_0", "fire_1", "fire_2", "fire_3"}, 10, true);
    flames.defaultClip = "Burn";
    fire.SetActive(false);
}

void AddBuildingBody(Object& o, Vec2 size, int order) {
    o.tag = "Building";
    auto& sr = o.AddComponent<engine::SpriteRenderer>();
    sr.size = size;
    sr.pivot = {0.5f, 0};
    sr.sortingLayer = 1;
    sr.sortingOrder = order;
    auto& col = o.AddComponent<engine::Collider2D>();
    col.isTrigger = true;
    col.size = {size.x * 0.6f, size.y * 0.8f};
    col.offset = {0, size.y * 0.4f};
    AddBuildingParts(o, size);
}

void ApplyBuilding(const TuningFile& file, Building& b, const json& e, const std::string& where) {
    file.Apply(b, e, where, {"baseHP", "humanHP", "weight", "rebuildDelay"});
    if (!(b.baseHP > 0)) file.Fail(where + ".baseHP", "must be above 0");
    if (b.humanHP < 0) file.Fail(where + ".humanHP", "can't be negative");
    if (b.weight < 0) file.Fail(where + ".weight", "can't be negative");
    if (b.rebuildDelay < 0) file.Fail(where + ".rebuildDelay", "can't be negative");
}

Object& MakeHouseTemplate(const TuningFile& file, const json& e, size_t i) {
    const std::string where = "houses." + std::to_string(i);
    Object& t = Current().scene.CreateTemplate("House_" + std::to_string(i + 1));
    AddBuildingBody(t, kHouseSize, 0);
    auto& b = t.AddComponent<Building>();
    file.Require(e, "buildingType", where);
    ApplyBuilding(file, b, e, where);
    if (b.buildingType == BuildingType::Main) file.Fail(where + ".buildingType", "a house can't be the main house");
    b.spritePool = {"", "house_damaged", "house_ruin"};
    return t;
}

// Eight streets, four a side; odd positions on the right. A street is two neighbouring points:
// the first two streets of a side in the front row, inner one first, the next two in the back row.
void MakeStreets(Object& platform, LevelController& level) {
    for (int i = 0; i < 8; ++i) {
        const bool right = i % 2 == 1;
        const int j = i / 2;  // 0..3 along the side
        const bool back = j >= 2;
        Object& street = Current().scene.CreateObject("Street" + std::to_string(i), &platform);
        street.transform.SetLocalPosition({0, kDeckTop + (back ? kBackRise : 0.f), 0});
        for (int k = 0; k < 2; ++k) {
            const float x = (back ? kBackX : kFrontX)[(j % 2) * 2 + k];
            Object& point = Current().scene.CreateObject("Point" + std::to_string(k), &street);
            point.transform.SetLocalPosition({right ? x : -x, 0, 0});
            point.AddComponent<BuildPoint>();
        }
        auto& holder = street.AddComponent<BuildingHolder>();
        holder.isLeft = !right;
        level.linesPool.emplace_back(&holder);
    }
}

// The run's clock and city values from managers.json that the code can't work with.
void CheckRunTuning(const std::string& contentDir, const LevelController& level) {
    auto fail = [&](const std::string& field, const std::string& problem) {
        TuningFile(contentDir, "managers.json").Fail("LevelController." + field, problem);
    };
    if (level.SpecialStageDelay < 1) fail("SpecialStageDelay", "must be at least 1");
    if (!(level.SpecialStageDuration > 0)) fail("SpecialStageDuration", "must be above 0");
    if (!(level.TimeSmooth > 0)) fail("TimeSmooth", "must be above 0");
    if (!(level.houseSpawnCooldown >= 0)) fail("houseSpawnCooldown", "can't be negative");
    if (!(level.weatherCooldown >= 0)) fail("weatherCooldown", "can't be negative");
    for (int v : level.difficultSteps)
        if (v < 0) fail("difficultSteps", "monsters per wave can't be negative");
}

}  // namespace

void BuildWorld(const Assets& assets, const std::string& contentDir) {
    auto& scene = Current().scene;
    Object& cam = scene.CreateObject("Main Camera");
    cam.AddComponent<engine::Camera>().orthographicSize = engine::kLogicalHeight / 200.f;
    scene.CreateObject("Global Light").AddComponent<engine::Light2D>();

    MakeSprite("Sky", nullptr, "sky_day", {0, 0}, {12.8f, 7.2f}, -100, 0).GetComponent<engine::SpriteRenderer>()->lit = false;
    // The run's night: a starry overlay over the day sky, shown while the night lasts.
    Object& night = MakeSprite("NightBackdrop", nullptr, "night_backdrop", {0, 0}, {12.8f, 7.2f}, -90, 0);
    night.GetComponent<engine::SpriteRenderer>()->lit = false;
    night.SetActive(false);

    // The chain hangs from the top of the screen to the hinge; the platform turns about the hinge.
    for (int i = 0; i < 3; ++i) MakeSprite("Chain" + std::to_string(i), nullptr, "chain", {0, kPlatformY + 1.28f + 2.56f * float(i)}, {0.32f, 2.56f}, -2, 0);
    MakeSprite("Anchor", nullptr, "pivot", {0, kPlatformY}, {0.96f, 0.96f}, -1, 0);
    Object& platform = MakeSprite("Platform", nullptr, "platform", {0, kPlatformY}, kPlatformSize, 0, 0);
    platform.tag = "Platform";
    platform.AddComponent<engine::Rigidbody2D>().bodyType = engine::BodyType::Kinematic;

    // Each area sits beside the end its push lifts: "Right" turns the platform clockwise, which
    // raises the left end, so it lies on the left, and "Left" on the right.
    for (bool onRight : {true, false}) {
        Object& zone = MakeSprite(onRight ? "LiftRightZone" : "LiftLeftZone", nullptr, onRight ? "touch_right" : "touch_left",
                                  {onRight ? 5.45f : -5.45f, 0}, {1.9f, 7.2f}, -50, 0);
        zone.tag = onRight ? "Left" : "Right";
        auto& col = zone.AddComponent<engine::Collider2D>();
        col.isTrigger = true;
        col.size = {1.9f, 7.2f};
    }

    // The fans stand below the platform, clear of the touch strip and the skill buttons.
    Object& fans = MakeSprite("FansAvatar", nullptr, "fans", {-3.5f, -3.05f}, {1.1f, 1.1f}, -3, 0);
    fans.SetActive(false);

    auto* level = LevelController::Instance();
    level->townPlatform.reset(platform.GetComponent<engine::Rigidbody2D>());
    level->background.reset(&night);
    level->fansAvatar.reset(&fans);

    TuningFile buildings(contentDir, "buildings.json");
    Object& mainHouse = scene.CreateObject("MainHouse", &platform);
    mainHouse.transform.SetLocalPosition({0, kDeckTop, 0});
    AddBuildingBody(mainHouse, kMainHouseSize, 10);
    auto& main = mainHouse.AddComponent<Building>();
    main.buildingType = BuildingType::Main;
    ApplyBuilding(buildings, main, buildings.Require(buildings.root(), "mainHouse", "top"), "mainHouse");
    main.spritePool = {"", "house_damaged", "house_ruin"};
    // As placed in the scene it shows the first era of the first city skin; the game's start
    // then gives it the player's skin, era and hit points.
    if (!assets.citySkins.empty()) {
        const CitySkinProfile& skin = *assets.citySkins.front();
        main.agesPool = {skin.mainHouse1, skin.mainHouse2, skin.mainHouse3, skin.mainHouse4};
        main.spritePool[0] = skin.mainHouse1;
        main.SetSprite(BuildingCondition::Normal);
    }
    level->mainHouse.reset(&main);
    UpgradeManager::Instance()->MainHouse.reset(&main);

    const json& houses = buildings.Require(buildings.root(), "houses", "top");
    if (!houses.is_array() || houses.empty()) buildings.Fail("houses", "expected at least one house template");
    for (size_t i = 0; i < houses.size(); ++i) level->buildingsPool.emplace_back(MakeHouseTemplate(buildings, houses[i], i).GetComponent<Building>());

    MakeStreets(platform, *level);
    CheckRunTuning(contentDir, *level);
}

}  // namespace content
