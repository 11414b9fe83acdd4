/*
 * Writes the dangers of a run and the defences against them into the state dump: monsters, waves,
 * towers, weather, camera and skills. DumpThreats takes the single values straight from the
 * managers and leaves the two longer lists to Monsters and Towers, which share Name for their
 * targets. Empty list entries are skipped, so a position in the output need not be the index in
 * the game's own list. The managers are used without a null test and must exist first.
 */
#include "app/Game.h"
#include "app/dump/Sections.h"
#include "engine/core/Engine.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/threats/CameraController.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/EnemySpawnController.h"
#include "game/threats/MonsterUnit.h"
#include "game/threats/SkillsManager.h"
#include "game/threats/TuretController.h"
#include "game/threats/WeatherController.h"

using engine::reflect::Codec;
using engine::reflect::FloatJson;

namespace {

// Lets a unit without a target be written as null. Callers test their own reference before taking
// the address of its object, so that nothing is reached through an empty one.
nlohmann::json Name(const engine::Object* o) { return o ? nlohmann::json(o->name) : nlohmann::json(nullptr); }

nlohmann::json Monsters() {
    nlohmann::json list = nlohmann::json::array();
    for (auto& m : EnemySpawnController::Instance()->monsterUnits) {
        if (!m) continue;
        const engine::Vec2 p = m->object().transform.position();
        // side is written as "right" when isLeftSide is true, and the raw flag stands beside it.
        // Units that are no longer alive are still listed while the spawner holds them, so read
        // "alive" before counting.
        list.push_back({{"kind", Codec<MonsterType>::ToJson(m->monsterType)},
                        {"side", m->isLeftSide ? "right" : "left"},
                        {"isLeftSide", m->isLeftSide},
                        {"hp", FloatJson(m->currentHP)},
                        {"visible", m->isVisible},
                        {"captured", m->IsCaptured},
                        {"alive", m->alive()},
                        {"attacking", m->isTriggered},
                        {"target", Name(m->target ? &m->target->object() : nullptr)},
                        {"x", FloatJson(p.x)},
                        {"y", FloatJson(p.y)}});
    }
    return list;
}

nlohmann::json Towers() {
    nlohmann::json list = nlohmann::json::array();
    for (auto& t : DefenceManager::Instance()->turets) {
        if (!t) continue;
        // bolts is the size of the tower's whole ammo list, while boltsInFlight is asked of the
        // tower separately; the two need not be equal.
        list.push_back({{"name", t->object().name},
                        {"isLeft", t->isLeft},
                        {"target", Name(t->target ? &t->target->object() : nullptr)},
                        {"bolts", t->ammos.size()},
                        {"boltsInFlight", t->BoltsInFlight()},
                        {"shots", t->shots}});
    }
    return list;
}

}  // namespace

void DumpThreats(Game&, nlohmann::json& out) {
    auto* spawner = EnemySpawnController::Instance();
    out["monsters"] = Monsters();
    out["waves"] = {{"spawned", spawner->wavesSpawned},
                    {"waiting", spawner->waveRunning()},
                    {"spawnCooldown", FloatJson(spawner->spawnCooldown)},
                    {"MOD_Monster", FloatJson(LevelController::Instance()->MOD_Monster)}};
    auto* defence = DefenceManager::Instance();
    out["towers"] = {{"TuretsPower", FloatJson(defence->TuretsPower)}, {"PowerBolts", FloatJson(defence->PowerBolts)}, {"list", Towers()}};
    auto* weather = WeatherController::Instance();
    out["weather"] = {{"profile", weather->currentProfile ? nlohmann::json(weather->currentProfile->name) : nlohmann::json(nullptr)},
                      {"push", FloatJson(LevelController::Instance()->WeatherCoef)},
                      {"direction", weather->coef},
                      {"timeLeft", FloatJson(weather->TimeLeft())},
                      {"sun", weather->sun ? FloatJson(weather->sun->intensity) : nlohmann::json(nullptr)}};
    auto* camera = CameraController::Instance();
    // Without a view the default position is reported, so "position" has three numbers in either
    // case. With one, it is the local position, relative to the view's parent.
    const engine::Vec3 at = camera->view ? camera->view->transform.localPosition() : camera->DEFAULT_POSITION;
    out["camera"] = {{"shaking", camera->shaking()}, {"duration", FloatJson(camera->duration)}, {"position", {FloatJson(at.x), FloatJson(at.y), FloatJson(at.z)}}};
    auto* skills = SkillsManager::Instance();
    nlohmann::json list = nlohmann::json::array();
    // The index is the profile's slot, which Usable and RechargeLeft take as well. Skipping an
    // empty slot must therefore not renumber the rest: with slot 0 empty, the first entry is still
    // queried as skill 1.
    for (size_t i = 0; i < skills->skillProfiles.size(); ++i) {
        const SkillProfile* p = skills->skillProfiles[i];
        if (!p) continue;
        list.push_back({{"skill", Codec<SkillType>::ToJson(p->Archetype)},
                        {"level", p->SkillLevel},
                        {"strength", FloatJson(p->Strength)},
                        {"usable", skills->Usable(int(i))},
                        {"rechargeLeft", FloatJson(skills->RechargeLeft(int(i)))}});
    }
    // balanceActive is a quantity in the manager; the dump keeps only whether it is above zero.
    out["skills"] = {{"list", list}, {"balanceActive", skills->balanceActive > 0}};
}
