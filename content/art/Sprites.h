#pragma once
// The sprite registry: each art file adds its named generators.
#include <functional>
#include <string>
#include <vector>

#include "content/art/Canvas.h"

namespace content::art {

struct SpriteEntry {
    std::string name;
    std::function<Canvas()> make;
};
using SpriteList = std::vector<SpriteEntry>;

void addBuildings(SpriteList& out);
void addTowers(SpriteList& out);
void addPlatforms(SpriteList& out);
void addSkies(SpriteList& out);
void addMonsters(SpriteList& out);
void addEffects(SpriteList& out);
void addFigures(SpriteList& out);
void addIcons(SpriteList& out);
void addUi(SpriteList& out);
void addLogo(SpriteList& out);
// The skill buttons' padlock and recharge ring (skill_ring_0..kRingSteps), the weather tints.
void addSkillParts(SpriteList& out);
inline constexpr int kRingSteps = 24;
void addSkinArt(SpriteList& out);

// Dark line colour shared by the world sprites.
inline Color ink() { return hex(0x2a1c16); }

}  // namespace content::art
