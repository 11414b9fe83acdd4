/*
 * Writes the player's progress into the state dump as three objects: upgrades, night and airship.
 * DumpProgression reads the managers' current values and changes no field of theirs itself;
 * UpgradeRows and Offer turn the listed upgrades and the airship's current offer into JSON.
 * Optional scene objects are tested before use and come out as null, false or 0 when absent. The
 * managers themselves are used untested, so they must exist by then.
 */
#include "app/Game.h"
#include "app/dump/Sections.h"
#include "game/city/AirShipManager.h"
#include "game/city/DreamManager.h"
#include "game/city/UpgradeItem.h"
#include "game/city/UpgradeManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/persistence/PlayerParams.h"

using engine::reflect::Codec;
using engine::reflect::FloatJson;
using nlohmann::json;

namespace {

// Covers only the rows in the manager's current list, in that order and without empty ones; the
// levels of the whole profile pool are written separately by DumpProgression.
json UpgradeRows(UpgradeManager& m) {
    json rows = json::array();
    auto* main = MainGameManager::Instance();
    for (auto& row : m.currentListUpgrades) {
        if (!row || !row->profile) continue;
        const UpgradeProfile& p = *row->profile;
        const int price = row->CheckCost();
        const bool open = p.currentLevel < p.MaxLevel;
        // Skill upgrades are paid for in crystals and the others in faith, so each row is compared
        // with its own currency.
        const int balance = p.isSkill ? main->crystallsAmount : main->faithAmount;
        // A balance equal to the price is enough: at level 3 of 5 with price 40 and 40 faith,
        // buyable is true. At level 5 of 5 the row is no longer open, so the price is null and
        // buyable is false whatever the balance. refused holds only while the row's flash value is
        // above zero.
        rows.push_back({{"type", Codec<UpgradeType>::ToJson(p.upgradeType)},
                        {"level", p.currentLevel},
                        {"maxLevel", p.MaxLevel},
                        {"price", open ? json(price) : json(nullptr)},
                        {"currency", p.isSkill ? "crystals" : "faith"},
                        {"buyable", open && balance >= price},
                        {"refused", row->refusedFlash > 0}});
    }
    return rows;
}

// No offer gives null, so a reader can tell it from an offer whose value is 0.
json Offer(const AirShipBonusProfile* p) {
    if (!p) return nullptr;
    return {{"name", p->name},
            {"type", Codec<BonusType>::ToJson(p->bonusType)},
            {"category", Codec<BonusCategory>::ToJson(p->category)},
            {"value", p->BonusValue}};
}

}  // namespace

void DumpProgression(Game&, json& out) {
    auto* up = UpgradeManager::Instance();
    auto* main = MainGameManager::Instance();
    // The bonuses come from two places: fields of LevelController, and the upgrade manager's
    // bonusOf table, which is indexed by the UpgradeType value.
    json bonuses = {{"HouseCurrentLimit", LevelController::Instance()->HouseCurrentLimit},
                    {"FaithBonus", FloatJson(LevelController::Instance()->FaithBonus)},
                    {"BuildingsStrengthBonus", FloatJson(LevelController::Instance()->BuildingsStrengthBonus)},
                    {"FansBonus", FloatJson(LevelController::Instance()->FansBonus)},
                    {"BuildingVelocityBonus", FloatJson(LevelController::Instance()->BuildingVelocityBonus)},
                    {"ComfortBonus", LevelController::Instance()->ComfortBonus},
                    {"TuretsPower", FloatJson(up->bonusOf[int(UpgradeType::StrongDefence)])},
                    {"SkillBalance", FloatJson(up->bonusOf[int(UpgradeType::SkillBalance)])},
                    {"SkillSupportCrew", FloatJson(up->bonusOf[int(UpgradeType::SkillSupportCrew)])},
                    {"SkillHarvest", FloatJson(up->bonusOf[int(UpgradeType::SkillHarvest)])}};
    // Levels are keyed by the type's text, so the codec must give a string here: get throws on
    // anything else. If two profiles share a type, the later one in the pool overwrites the
    // earlier.
    json levels = json::object();
    for (UpgradeProfile* p : up->profilesPool)
        if (p) levels[Codec<UpgradeType>::ToJson(p->upgradeType).get<std::string>()] = p->currentLevel;
    out["upgrades"] = {{"rows", UpgradeRows(*up)},
                       {"levels", levels},
                       {"bonuses", bonuses},
                       {"UpgradeCount", main->UpgradeCount},
                       {"eraRequest", main->CurrentAge ? main->CurrentAge->UpgradeRequest : 0},
                       {"ageUpShown", up->AgeUp && up->AgeUp->object().activeSelf()},
                       {"ageUpUsable", up->AgeUp && up->AgeUp->usable()},
                       {"ageFill", up->ageValue ? FloatJson(up->ageValue->fillAmount) : json(nullptr)}};

    auto* dream = DreamManager::Instance();
    out["night"] = {{"asleep", LevelController::Instance()->IsDream},
                    {"since", TimeSpanToText(main->StartDreaming)},
                    {"minutes", dream->MinutesAsleep()},
                    {"bonusNow", dream->BonusNow()},
                    {"checkIn", FloatJson(dream->InGameCountLeft())},
                    {"CtulhuTime", dream->CtulhuTime}};

    auto* ship = AirShipManager::Instance();
    json timed = json::array();
    // The order of these names must match the indices BonusTimeLeft takes, and the loop bound must
    // match their count. Bonuses with no time left are dropped, so an empty "timed" list means
    // none is running.
    const char* names[] = {"MoreFaith", "AmmoGod", "Anomaly"};
    for (int i = 0; i < 3; ++i)
        if (float left = ship->BonusTimeLeft(i); left > 0) timed.push_back({{"type", names[i]}, {"left", FloatJson(left)}});
    // Stays null without an airship object; otherwise it is a pair, x then y, relative to the
    // airship's parent and not in world coordinates.
    json pos = nullptr;
    if (ship->Airship) pos = {FloatJson(ship->Airship->transform.localPosition().x), FloatJson(ship->Airship->transform.localPosition().y)};
    // The manager's isActive flag and the object's own active state are written separately, so a
    // mismatch between them is visible.
    out["airship"] = {{"flying", ship->isActive},
                      {"shown", ship->Airship && ship->Airship->activeSelf()},
                      {"side", ship->side},
                      {"mirrored", ship->sprite && ship->sprite->flipX},
                      {"position", pos},
                      {"offer", Offer(ship->currentProfile)},
                      {"isAdLoaded", ship->isAdLoaded},
                      {"multipliers", {{"MonsterSpeed", ship->MonsterSpeed}, {"FaithExp", ship->FaithExp}, {"TuretsPower", ship->TuretsPower}}},
                      {"timed", timed}};
}
