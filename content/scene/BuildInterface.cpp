// The interface: the loading cover, the balance indicator, the try-again prompt and the menu.
#include "content/scene/Builders.h"
#include "engine/render/Camera.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"

namespace content {

using engine::Current;
using engine::Object;

static Object& MakeLabel(const std::string& name, Object& parent, const std::string& text, int size, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 box) {
    Object& o = Current().scene.CreateObject(name, &parent);
    MakeRect(o, anchor, {0.5f, 0.5f}, offset, box);
    auto& l = o.AddComponent<engine::Label>();
    l.text = text;
    l.fontSize = size;
    return o;
}

static Object& MakeButton(const std::string& name, Object& parent, const std::string& text, engine::Vec2 anchor, engine::Vec2 offset,
                          engine::Vec2 size, std::function<void()> onClick) {
    Object& o = Current().scene.CreateObject(name, &parent);
    MakeRect(o, anchor, {0.5f, 0.5f}, offset, size);
    auto& img = o.AddComponent<engine::UiImage>();
    img.sprite = "button";
    img.sliced = true;
    o.AddComponent<engine::Button>().onClick = std::move(onClick);
    MakeLabel("Text", o, text, 34, {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y - 12});
    return o;
}

void BuildInterface() {
    auto& scene = Current().scene;
    auto* level = LevelController::Instance();

    Object& hud = scene.CreateObject("HUD");
    hud.AddComponent<engine::Canvas>().sortOrder = 0;
    MakeRect(hud, {0, 0}, {0, 0}, {0, 0}, {float(engine::kLogicalWidth), float(engine::kLogicalHeight)});

    Object& indicator = scene.CreateObject("WeightIndicator", &hud);
    MakeRect(indicator, {0.5f, 0}, {0.5f, 0}, {0, 70}, {420, 26});
    auto& slider = indicator.AddComponent<engine::Slider>();
    slider.minValue = -45;
    slider.maxValue = 45;
    slider.interactable = false;
    level->weightIndicator.reset(&slider);

    Object& tryAgain = MakeLabel("TryAgain", hud, "Try again!", 44, {0.5f, 0.5f}, {0, -170}, {600, 70});
    tryAgain.SetActive(false);
    level->tryAgain.reset(&tryAgain);

    Object& menu = scene.CreateObject("MainMenu", &hud);
    MakeRect(menu, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-0.f, -0.f});
    MakeButton("StartButton", menu, "Play", {0.5f, 0.5f}, {0, -40}, {300, 96}, [] {
        MainGameManager::Instance()->SetDifficlut(0);
        if (Object* m = Current().scene.FindObject("MainMenu")) m->SetActive(false);
        LevelController::Instance()->StartLevel();
    });

    Object& loading = scene.CreateObject("LoadingScreen", &hud);
    MakeRect(loading, {0, 0}, {0, 0}, {0, 0}, {float(engine::kLogicalWidth), float(engine::kLogicalHeight)});
    loading.AddComponent<engine::UiImage>().color = engine::Color::Hex(0x14121c);
    MakeLabel("Title", loading, "Veldrake", 72, {0.5f, 0.5f}, {0, 0}, {800, 120});
    MainGameManager::Instance()->loadingScreen.reset(&loading);
}

}  // namespace content
