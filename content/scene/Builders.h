#pragma once
// The pieces BuildScene is made of; each builds one part of the scene.
#include <string>

#include "content/scene/Assets.h"
#include "content/scene/Tuning.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace content {

// Eras and skins from ages.json and skins.json.
void LoadAssets(Assets& assets, const std::string& contentDir);
// Camera, light, skies, platform, touch areas, main house, streets and house templates.
void BuildWorld(const Assets& assets, const std::string& contentDir);
// The interface.
void BuildInterface();
// The specialization window and its seven profiles (specializations.json).
void BuildSpecializations(Assets& assets, const std::string& contentDir);

// Small makers shared by the builders.
engine::Object& MakeSprite(const std::string& name, engine::Object* parent, const std::string& sprite, engine::Vec2 pos,
                           engine::Vec2 size, int layer, int order);
engine::UiRect& MakeRect(engine::Object& o, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 offset, engine::Vec2 size);

}  // namespace content
