// The weather: its profiles from weather.json, each with its own look (a tint over the world and
// its drops or flakes or dust), the holder the look goes under, the sun, and the camera shake.
#include "content/scene/Builders.h"
#include "engine/render/Camera.h"
#include "game/threats/CameraController.h"
#include "game/threats/WeatherController.h"

namespace content {

using engine::Current;
using engine::Object;
using nlohmann::json;

namespace {

struct Look {
    const char* name;
    const char* tint;
    const char* particle;
    engine::Vec2 particleSize;
};
constexpr Look kLooks[] = {
    {"storm", "tint_storm", "rain_drop", {0.08f, 0.4f}},
    {"snow", "tint_snow", "snow_flake", {0.22f, 0.22f}},
    {"dust", "tint_dust", "wind_streak", {0.9f, 0.12f}},
};

const Look* FindLook(const std::string& name) {
    for (auto& l : kLooks)
        if (name == l.name) return &l;
    return nullptr;
}

Object& LookTemplate(const Look& look) {
    Object& t = Current().scene.CreateTemplate(std::string("Weather_") + look.name);
    Object& tint = MakeSprite("Tint", &t, look.tint, {0, 0}, {13.6f, 8.0f}, 40, 0);
    tint.GetComponent<engine::SpriteRenderer>()->lit = false;
    // A fixed scatter over the screen: the same on every copy.
    for (int i = 0; i < 36; ++i) {
        const float x = -6.2f + float((i * 37) % 36) * 0.35f;
        const float y = -3.3f + float((i * 23) % 36) * 0.19f;
        Object& p = MakeSprite("Drop" + std::to_string(i), &t, look.particle, {x, y}, look.particleSize, 41, i);
        p.GetComponent<engine::SpriteRenderer>()->lit = false;
    }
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
        view->transform.localPosition = camera->DEFAULT_POSITION;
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
