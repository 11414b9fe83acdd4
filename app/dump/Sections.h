#pragma once
// The dump's sections, one file each; DumpState puts them together.
#include <nlohmann/json.hpp>

class Game;

void DumpCore(Game& game, nlohmann::json& out);       // time, currencies, era, difficulty, balance
void DumpCity(Game& game, nlohmann::json& out);       // the run, the main house and the town
void DumpInterface(Game& game, nlohmann::json& out);  // visible panels, labels and usable buttons
void DumpProgression(Game& game, nlohmann::json& out);  // upgrades, the night, the airship
void DumpThreats(Game& game, nlohmann::json& out);    // monsters, waves, towers, weather, camera, skills
void DumpMeta(Game& game, nlohmann::json& out);       // calendar, shop, skins, tutorial, adverts
