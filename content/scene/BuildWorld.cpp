// The world: sky, the platform on its pivot, the touch areas beside it, the city's streets.
#include "content/scene/Builders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/city/Building.h"
#include "game/city/BuildPoint.h"
#include "game/city/BuildingHolder.h"
#include "game/core/LevelController.h"

namespace content {

using engine::Current;
using engine::Object;
using engine::Vec2;
using nlohmann::json;

namespace {

constexpr float kPlatformY = -1.9f;
constexpr Vec2 kPlatformSize{8.6f, 0.6f};
constexpr Vec2 kHouseSize{1.0f, 1.15f};
constexpr Vec2 kMainHouseSize{1.5f, 1.8f};

// Building parts a copy finds by name: the damage number and the fire.
void AddBuildingParts(Object& o, float height) {
    Object& indicator = Current().scene.CreateObject("Indicator", &o);
    indicator.transform.localPosition = {0, height + 0.3f, 0};
    indicator.SetActive(false);
    auto& label = indicator.AddComponent<engine::Label>();
    label.fontSize = 30;
    label.color = engine::Color::Hex(0xff5a4a);
    label.bold = true;
    Object& fire = MakeSprite("Fire", &o, "fire_0", {0, height * 0.55f}, {0.8f, 0.9f}, 2, 0);
    fire.SetActive(false);
}

void ApplyBuilding(const TuningFile& file, Building& b, const json& e, const std::string& where) {
    file.Apply(b, e, where, {"baseHP", "humanHP", "weight", "rebuildDelay"});
}

Object& MakeHouseTemplate(const TuningFile& file, const json& e, size_t i) {
    Object& t = Current().scene.CreateTemplate("House_" + std::to_string(i + 1));
    t.tag = "Building";
    auto& sr = t.AddComponent<engine::SpriteRenderer>();
    sr.size = kHouseSize;
    sr.pivot = {0.5f, 0};
    sr.sortingLayer = 1;
    auto& col = t.AddComponent<engine::Collider2D>();
    col.isTrigger = true;
    col.size = {kHouseSize.x * 0.8f, kHouseSize.y * 0.9f};
    col.offset = {0, kHouseSize.y * 0.45f};
    AddBuildingParts(t, kHouseSize.y);
    auto& b = t.AddComponent<Building>();
    ApplyBuilding(file, b, e, "houses." + std::to_string(i));
    if (b.buildingType == BuildingType::Main) file.Fail("houses." + std::to_string(i) + ".buildingType", "a house can't be the main house");
    b.spritePool = {"", "house_damaged", "house_ruin"};
    return t;
}

// Eight streets, four a side; odd positions on the right. A street is two neighbouring points,
// the first two streets of a side in the front row, the next two in the back row.
void MakeStreets(Object& platform, LevelController& level) {
    const float top = kPlatformSize.y * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const bool right = i % 2 == 1;
        const int j = i / 2;                 // 0..3 along the side
        const bool back = j >= 2;
        const float start = back ? 1.35f : 0.95f;
        Object& street = Current().scene.CreateObject("Street" + std::to_string(i), &platform);
        street.transform.localPosition = {0, top + (back ? 0.28f : 0.f), 0};
        for (int k = 0; k < 2; ++k) {
            float x = start + 0.8f * float((j % 2) * 2 + k);
            Object& point = Current().scene.CreateObject("Point" + std::to_string(k), &street);
            point.transform.localPosition = {right ? x : -x, 0, 0};
            point.AddComponent<BuildPoint>();
        }
        auto& holder = street.AddComponent<BuildingHolder>();
        holder.isLeft = !right;
        level.linesPool.emplace_back(&holder);
    }
}

}  // namespace

void BuildWorld(const Assets& assets, const std::string& contentDir) {
    auto& scene = Current().scene;
    Object& cam = scene.CreateObject("Main Camera");
    cam.AddComponent<engine::Camera>().orthographicSize = engine::kLogicalHeight / 200.f;
    scene.CreateObject("Global Light").AddComponent<engine::Light2D>();

    MakeSprite("Sky", nullptr, "sky_day", {0, 0}, {12.8f, 7.2f}, -100, 0).GetComponent<engine::SpriteRenderer>()->lit = false;
    Object& night = MakeSprite("NightSky", nullptr, "sky_night", {0, 0}, {12.8f, 7.2f}, -100, 1);
    night.SetActive(false);

    // The anchor hangs from the top of the screen; the platform turns about its pivot.
    MakeSprite("Anchor", nullptr, "pivot", {0, kPlatformY + 2.6f}, {0.6f, 5.4f}, -1, 0);
    Object& platform = MakeSprite("Platform", nullptr, "platform", {0, kPlatformY}, kPlatformSize, 0, 0);
    platform.tag = "Platform";
    platform.AddComponent<engine::Rigidbody2D>().bodyType = engine::BodyType::Kinematic;

    for (bool right : {true, false}) {
        Object& zone = MakeSprite(right ? "RightZone" : "LeftZone", nullptr, right ? "touch_right" : "touch_left",
                                  {right ? 5.45f : -5.45f, 0}, {1.9f, 7.2f}, -50, 0);
        zone.tag = right ? "Right" : "Left";
        auto& col = zone.AddComponent<engine::Collider2D>();
        col.isTrigger = true;
        col.size = {1.9f, 7.2f};
    }

    auto* level = LevelController::Instance();
    level->townPlatform.reset(platform.GetComponent<engine::Rigidbody2D>());
    level->background.reset(&night);

    TuningFile buildings(contentDir, "buildings.json");
    Object& mainHouse = scene.CreateObject("MainHouse", &platform);
    mainHouse.tag = "Building";
    mainHouse.transform.localPosition = {0, kPlatformSize.y * 0.5f, 0};
    auto& sr = mainHouse.AddComponent<engine::SpriteRenderer>();
    sr.size = kMainHouseSize;
    sr.pivot = {0.5f, 0};
    sr.sortingLayer = 1;
    sr.sortingOrder = 10;
    auto& col = mainHouse.AddComponent<engine::Collider2D>();
    col.isTrigger = true;
    col.size = {kMainHouseSize.x * 0.8f, kMainHouseSize.y * 0.9f};
    col.offset = {0, kMainHouseSize.y * 0.45f};
    AddBuildingParts(mainHouse, kMainHouseSize.y);
    auto& main = mainHouse.AddComponent<Building>();
    main.buildingType = BuildingType::Main;
    ApplyBuilding(buildings, main, buildings.Require(buildings.root(), "mainHouse", "top"), "mainHouse");
    main.spritePool = {"", "house_damaged", "house_ruin"};
    level->mainHouse.reset(&main);

    const json& houses = buildings.Require(buildings.root(), "houses", "top");
    if (!houses.is_array() || houses.empty()) buildings.Fail("houses", "expected at least one house template");
    for (size_t i = 0; i < houses.size(); ++i) level->buildingsPool.emplace_back(MakeHouseTemplate(buildings, houses[i], i).GetComponent<Building>());

    MakeStreets(platform, *level);
    (void)assets;
}

}  // namespace content
