// The weather: its profiles from weather.json, each with its own look (a tint over the world and
// an emitter of drops, flakes or dust), the holder the look goes under, the sun, and the camera shake.
#include "content/scene/Builders.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ScreenTint.h"
#include "game/threats/CameraController.h"
#include "game/threats/WeatherController.h"

namespace content {

using engine::Current;
using engine::Object;
using nlohmann::json;

namespace {

// How each kind of weather looks: a gloom over the world and what the wind carries through it.
struct Look {
    const char* name;
    engine::Color tint;
    const char* particle;
    engine::Vec2 from;  // where the emitter stands, world units
    engine::Vec2 area;  // the box it emits in
    float direction, spread, speedMin, speedMax, lifetime, rate, size;
    int maxParticles;
};
const Look kLooks[] = {
    // Rain: long drops falling fast and a little aslant from above the screen.
    {"storm", {0.10f, 0.12f, 0.22f, 0.38f}, "rain_drop", {0, 4.6f}, {15, 0.2f}, 258, 6, 10, 13, 0.9f, 110, 0.34f, 128},
    // Snow: slow flakes drifting down, spread wide.
    {"snow", {0.86f, 0.91f, 1.0f, 0.26f}, "snow_flake", {0, 4.4f}, {15, 0.2f}, 270, 40, 0.8f, 1.6f, 6.5f, 24, 0.22f, 192},
    // Dust: streaks blown across from the left edge.
    {"dust", {0.62f, 0.46f, 0.24f, 0.30f}, "wind_streak", {-7.4f, 0}, {0.2f, 8}, 0, 8, 7, 10, 2.0f, 36, 0.7f, 96},
};

const Look* FindLook(const std::string& name) {
    for (auto& l : kLooks)
        if (name == l.name) return &l;
    return nullptr;
}

Object& LookTemplate(const Look& look) {
    auto& scene = Current().scene;
    Object& t = scene.CreateTemplate(std::string("Weather_") + look.name);
    Object& tint = scene.CreateObject("Tint", &t);
    tint.AddComponent<engine::ScreenTint>().color = look.tint;
    Object& fall = scene.CreateObject("Particles", &t);
    fall.transform.SetLocalPosition({look.from.x, look.from.y, 0});
    auto& e = fall.AddComponent<engine::ParticleEmitter>();
    e.sprite = look.particle;
    e.area = look.area;
    e.direction = look.direction;
    e.spread = look.spread;
    e.speedMin = look.speedMin;
    e.speedMax = look.speedMax;
    e.lifetime = look.lifetime;
    e.lifetimeSpread = look.lifetime * 0.15f;
    e.rate = look.rate;
    e.startSize = e.endSize = look.size;
    e.startColor = {1, 1, 1, 0.9f};
    e.endColor = {1, 1, 1, 0.5f};
    e.maxParticles = look.maxParticles;
    e.sortingLayer = 40;
    e.lit = false;
    return t;
}

}  // namespace

void BuildWeather(Assets& assets, const std::string& contentDir) {
    auto& scene = Current().scene;
    TuningFile file(contentDir, "weather.json");
    auto* camera = CameraController::Instance();
    file.Apply(*camera, file.Require(file.root(), "CameraController", "top"), "CameraController");
    if (camera->shakeSpeed < 0 || camera->smooth < 0) file.Fail("CameraController", "shakeSpeed and smooth can't be negative");
    if (Object* view = scene.FindObject("Main Camera")) {
        view->transform.SetLocalPosition(camera->DEFAULT_POSITION);
        camera->view.reset(view);
    }

    auto* weather = WeatherController::Instance();
    Object& holder = scene.CreateObject("WeatherParent");
    holder.SetActive(false);
    weather->weatherParent.reset(&holder);
    if (Object* sun = scene.FindObject("Global Light")) weather->sun.reset(sun->GetComponent<engine::Light2D>());

    const json& list = file.Require(file.root(), "profiles", "top");
    if (!list.is_array() || list.empty()) file.Fail("profiles", "expected at least one weather profile");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "profiles." + std::to_string(i);
        auto p = std::make_unique<WeatherProfile>();
        p->name = file.Require(list[i], "name", where).get<std::string>();
        const json& lookName = file.Require(list[i], "look", where);
        const Look* look = lookName.is_string() ? FindLook(lookName.get<std::string>()) : nullptr;
        if (!look) file.Fail(where + ".look", "expected one of storm, snow, dust");
        file.Apply(*p, list[i], where, {}, {"name", "look"});
        if (!(p->Duration > 0)) file.Fail(where + ".Duration", "must be above 0");
        if (p->BreaksCount < 0) file.Fail(where + ".BreaksCount", "can't be negative");
        if (!(p->DirectionChangeDelay > 0)) file.Fail(where + ".DirectionChangeDelay", "must be above 0");
        if (p->Damage < 0) file.Fail(where + ".Damage", "can't be negative");
        p->WeatherPrefab.reset(&LookTemplate(*look));
        weather->weatherProfiles.push_back(p.get());
        assets.weathers.push_back(std::move(p));
    }
}

}  // namespace content
