/*
 * Writes the state of the current run and its town into a JSON object owned by the caller.
 * DumpCity reads LevelController, DefenceManager and SpecializationManager through their
 * singletons, so all three must exist by then. Each building passes through HouseJson, which also
 * needs the level because a house's place is found by searching the streets.
 */
#include "app/Game.h"
#include "app/dump/Sections.h"
#include "game/city/Building.h"
#include "game/city/BuildPoint.h"
#include "game/city/BuildingHolder.h"
#include "game/city/SpecializationManager.h"
#include "game/core/LevelController.h"
#include "game/threats/DefenceManager.h"

using engine::reflect::Codec;
using engine::reflect::FloatJson;

static nlohmann::json HouseJson(const Building& b, const LevelController& level) {
    nlohmann::json h = {{"type", Codec<BuildingType>::ToJson(b.buildingType)},
                        {"hp", FloatJson(b.currentHP)},
                        {"fullHp", FloatJson(b.MaxHP)},
                        {"condition", Codec<BuildingCondition>::ToJson(b.buildingCondition)}};
    // The place is found by comparing parentPoint by address with the points of the streets. Both
    // keys are written only on a match, so a reader must treat street and point as optional.
    for (size_t i = 0; i < level.linesPool.size(); ++i) {
        const BuildingHolder* street = level.linesPool[i].get();
        if (!street) continue;
        // An empty point slot would equal a null parentPoint, so the second test keeps a building
        // without a point from matching one.
        for (size_t k = 0; k < street->buildingPoints.size(); ++k)
            if (street->buildingPoints[k].get() == b.parentPoint.get() && b.parentPoint) {
                h["street"] = i;
                h["point"] = k;
            }
    }
    return h;
}

void DumpCity(Game& game, nlohmann::json& out) {
    auto* level = LevelController::Instance();
    out["stage"] = level->CurrentDifficultStage;
    out["countBaseStages"] = level->countBaseStages;
    out["isDayTime"] = level->isDayTime;
    out["CurrentDifficultCoef"] = FloatJson(level->CurrentDifficultCoef);
    out["MOD_Monster"] = FloatJson(level->MOD_Monster);
    out["ExtraFaith"] = level->ExtraFaith;
    out["IsDream"] = level->IsDream;
    out["isRunning"] = level->isRunning;
    out["durationBonusFaith"] = FloatJson(level->durationBonusFaith);
    out["profitBonusFaith"] = FloatJson(level->profitBonusFaith);
    out["PeopleBonusPerSec"] = level->PeopleBonusPerSec;
    // The explicit json null gives both branches one type and keeps the key present without a main
    // house.
    out["mainHouse"] = level->mainHouse ? HouseJson(*level->mainHouse, *level) : nlohmann::json(nullptr);
    nlohmann::json town = nlohmann::json::array();
    // Empty slots are skipped, so a house's position here may differ from its index in
    // currentTown.
    for (auto& h : level->currentTown)
        if (h) town.push_back(HouseJson(*h, *level));
    out["houses"] = town;
    out["specializations"] = {{"PowerBolts", FloatJson(DefenceManager::Instance()->PowerBolts)},
                    {"ThickBricks", FloatJson(level->ThickBricks)},
                    {"ZeroGravity", FloatJson(level->ZeroGravity)},
                    {"Tools", FloatJson(level->Tools)},
                    {"Cultists", FloatJson(level->Cultists)}};
    auto* specialization = SpecializationManager::Instance();
    nlohmann::json cards = nlohmann::json::array();
    // An empty slot becomes null to keep the order: with only Two filled the list is [null, type,
    // null].
    for (SpecializationSlot* slot : {specialization->One.get(), specialization->Two.get(), specialization->Three.get()})
        cards.push_back(slot && slot->profile ? Codec<SpecType>::ToJson(slot->profile->Type) : nlohmann::json(nullptr));
    out["specializationWindow"] = {{"open", specialization->isOpen()}, {"cards", cards}};
}
