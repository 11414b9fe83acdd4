#pragma once
// The pieces BuildScene is made of; each builds one part of the scene.
#include <string>

#include "content/scene/Assets.h"
#include "content/scene/Tuning.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace content {

// Eras and skins from ages.json and skins.json.
void LoadAssets(Assets& assets, const std::string& contentDir);
// Backgrounds, platforms and city skins (skins.json) and the shop's offers (shop.json): LoadSkins.cpp.
void LoadSkinsAndShop(Assets& assets, const std::string& contentDir);
// Camera, light, skies, platform, touch areas, main house, streets and house templates.
void BuildWorld(const Assets& assets, const std::string& contentDir);
// The interface: one screen canvas whose panels draw in this order (BuildInterface.cpp), and the
// sound players (UiSound.cpp).
void BuildInterface();
void BuildRunPanel(engine::Object& hud);          // UiRun.cpp: the in-run controls and indicators
void BuildMainMenu(engine::Object& hud);          // UiMenus.cpp
void BuildStorePanels(engine::Object& hud);       // UiStore.cpp: upgrades and shop
void BuildMenuWindows(engine::Object& hud);       // UiMenus.cpp: difficulty and settings
void BuildResultWindows(engine::Object& hud);     // UiRun.cpp: result and airship
void BuildRewardWindows(engine::Object& hud);     // UiStore.cpp: daily reward, rate us, customization
void BuildConsentWindow(engine::Object& hud);     // UiMenus.cpp
void BuildTutorialPanels(engine::Object& hud);    // UiTutorial.cpp
void BuildNightScene();                           // UiRun.cpp: the night look over the world
void BuildSound();
// The merchant airship and its offers (airship.json).
void BuildAirship(Assets& assets, const std::string& contentDir);
// UiFeel.cpp: the pause layer, the windows' guards, the back key's ways out, the run's feedback.
void BuildFeel();
// The scene objects the skins change (BuildSkins.cpp), after the world and the interface.
void BuildSkinScene();
// The specialization window and its seven profiles (specializations.json).
void BuildSpecializations(Assets& assets, const std::string& contentDir);
// Monsters, their spawn points and zones, the towers and their bolts (monsters.json, defence.json).
void BuildThreats(const std::string& contentDir);
// Weather profiles and their looks, the sun and the camera shake (weather.json).
void BuildWeather(Assets& assets, const std::string& contentDir);
// The three skill profiles and the buttons' padlocks and rings (skills.json).
void BuildSkills(Assets& assets, const std::string& contentDir);
// KeptCopies.cpp: the run's monsters, bolts and weather effects are made again from retired ones.
void KeepCopies();
// A clip of the generated sound catalog, made when first played.
engine::ClipRef SoundClip(const std::string& name);

// Small makers shared by the builders.
engine::Object& MakeSprite(const std::string& name, engine::Object* parent, const std::string& sprite, engine::Vec2 pos,
                           engine::Vec2 size, int layer, int order);
engine::UiRect& MakeRect(engine::Object& o, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 offset, engine::Vec2 size);

}  // namespace content
