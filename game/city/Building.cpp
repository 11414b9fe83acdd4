/*
 * Keeps a house's hit points and turns them into a condition, a picture, fire and a timed
 * self-repair. Init sets the house up on its point and ends in SetSkin, which fills agesPool and
 * goes through CheckAge to SetSprite. TakeDamage, Rebuild and RebuildFast change currentHP and
 * then call Check, which derives buildingCondition and starts BuildStatusChange for a damaged
 * house; that routine waits, repairs and calls Check again. A main house at zero starts
 * GameOverWait instead, with its handle kept so the wait can be cancelled.
 */
#include "game/city/Building.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/city/BuildPoint.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/DefenceManager.h"
#include "game/ui/SkinProfiles.h"
#include "game/ui/SkinsManager.h"
#include "engine/reflect/Reflect.h"

using engine::Current;
using engine::Wait;

void Building::Reflect(engine::reflect::Builder<Building>& b) {
    b.field("buildingType", &Building::buildingType)
        .field("spritePool", &Building::spritePool)
        .field("spriteBuilding", &Building::spriteBuilding)
        .field("rebuildDelay", &Building::rebuildDelay)
        .field("peopleCount", &Building::peopleCount)
        .get("PeopleCount", [](Building& h) { return h.PeopleCount(); })
        .field("humanHP", &Building::humanHP)
        .field("baseHP", &Building::baseHP)
        .field("weight", &Building::weight)
        .get("BuildingWeight", [](Building& h) { return h.BuildingWeight(); })
        .field("agesPool", &Building::agesPool)
        .field("buildingCondition", &Building::buildingCondition)
        .field("parentPoint", &Building::parentPoint)
        .field("MaxHP", &Building::MaxHP)
        .field("currentHP", &Building::currentHP)
        .field("isLeft", &Building::isLeft)
        .field("indicator", &Building::indicator)
        .field("textIndicator", &Building::textIndicator)
        .field("fire", &Building::fire)
        .field("SkinProfile", &Building::SkinProfile)
        .get("pendingGameOverWaits", [](Building& h) { return h.pendingGameOverWaits(); })
        .op("Init", &Building::Init)
        .op("SetSkin", &Building::SetSkin)
        .op("SetMainHouse", &Building::SetMainHouse)
        .op("CheckAge", &Building::CheckAge)
        .op("SetSprite", &Building::SetSprite)
        .op("TakeDamage", &Building::TakeDamage)
        .op("Check", &Building::Check)
        .op("Rebuild", &Building::Rebuild)
        .op("RebuildFast", &Building::RebuildFast)
        .op("ClearPoint", &Building::ClearPoint);
}

void Building::Awake() {
    spriteBuilding.reset(object().GetComponent<engine::SpriteRenderer>());
    indicator.reset(object().Find("Indicator"));
    textIndicator.reset(indicator ? indicator->GetComponentInChildren<engine::Label>() : nullptr);
    fire.reset(object().Find("Fire"));
}

void Building::Init(BuildPoint* point, int layer, float strengthBonus, float specBonus, float Tools, bool _left) {
    buildingCondition = BuildingCondition::Normal;
    SetSprite(BuildingCondition::Normal);
    parentPoint.reset(point);
    if (point) point->isEmpty = false;
    AgeProfile* age = MainGameManager::Instance()->CurrentAge;
    peopleCount = age ? age->HumanPerBuilding : 0;
    if (spriteBuilding) spriteBuilding->sortingOrder = layer;
    isLeft = _left;
    rebuildDelay = rebuildDelay - Tools;
    // A Tools bonus larger than the delay, say 12 against 10, leaves 0.01 instead of a negative
    // wait.
    if (rebuildDelay < 0) rebuildDelay = 0.01f;
    float hp = baseHP;
    if (buildingType == BuildingType::Main) hp = hp * (age ? age->FaithCoef : 0.f);
    hp = hp + humanHP * float(peopleCount);
    // A small house with baseHP 100, humanHP 10, 5 people, strengthBonus 0.2 and specBonus 20 gets
    // 150 + 30 + 20 = 200. For a main house the SetSkin call below replaces the result through
    // SetMainHouse.
    MaxHP = currentHP = hp + hp * strengthBonus + specBonus;
    SetSkin(SkinsManager::Instance()->currentCitySkin);
}

void Building::SetSkin(CitySkinProfile* citySkin) {
    SkinProfile = citySkin;
    if (citySkin) {
        const CitySkinProfile& s = *citySkin;
        // The position in agesPool is the AgeIndex that CheckAge looks up, so the order of the
        // four arguments matters.
        auto fill = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
            agesPool.assign({a, b, c, d});
        };
        const bool oneEra = s.oneEraForLittleHouses;
        switch (buildingType) {
            case BuildingType::Type_1:
                oneEra ? fill(s.type_1_1, s.type_1_1, s.type_1_1, s.type_1_1) : fill(s.type_1_1, s.type_1_2, s.type_1_3, s.type_1_4);
                break;
            case BuildingType::Type_2:
                oneEra ? fill(s.type_2_1, s.type_2_1, s.type_2_1, s.type_2_1) : fill(s.type_2_1, s.type_2_2, s.type_2_3, s.type_2_4);
                break;
            case BuildingType::Type_3:
                oneEra ? fill(s.type_3_1, s.type_3_1, s.type_3_1, s.type_3_1) : fill(s.type_3_1, s.type_3_2, s.type_3_3, s.type_3_4);
                break;
            case BuildingType::Main:
                fill(s.mainHouse1, s.mainHouse2, s.mainHouse3, s.mainHouse4);
                Current().device.Log("Set");
                break;
        }
    }
    CheckAge();
    if (buildingType == BuildingType::Main) SetMainHouse();
}

// SetSkin ends here for a main house, so a skin change also brings it back to Normal and full hit
// points.
void Building::SetMainHouse() {
    if (buildingType != BuildingType::Main) return;
    auto* level = LevelController::Instance();
    AgeProfile* age = MainGameManager::Instance()->CurrentAge;
    buildingCondition = BuildingCondition::Normal;
    peopleCount = age ? age->HumanPerBuilding : 0;
    // Only the change in Tools since the last call: repeated skin changes don't keep shortening it.
    rebuildDelay = rebuildDelay + toolsTaken_ - level->Tools;
    // With a delay of 10 and Tools at 2 the first call gives 8, a second leaves 8, and Tools
    // raised to 3 gives 7.
    toolsTaken_ = level->Tools;
    MaxHP = baseHP * (age ? age->FaithCoef : 0.f) + humanHP * float(peopleCount);
    MaxHP = MaxHP + MaxHP * level->BuildingsStrengthBonus;
    // The two bonuses compound: 100 with 0.2 and 0.1 becomes 120, then 132, not 130.
    MaxHP = MaxHP + MaxHP * level->ThickBricks;
    currentHP = MaxHP;
}

void Building::CheckAge() {
    AgeProfile* age = MainGameManager::Instance()->CurrentAge;
    // Only the intact picture follows the age. An index outside agesPool keeps the picture already
    // there.
    if (age && age->AgeIndex >= 0 && size_t(age->AgeIndex) < agesPool.size() && !spritePool.empty())
        spritePool[0] = agesPool[size_t(age->AgeIndex)];
    SetSprite(buildingCondition);
}

void Building::SetSprite(BuildingCondition condition) {
    size_t entry = 0;
    // The pool is ordered intact, damaged, ruined, unlike the enum's values (Cracked is 1,
    // LittleDamage 2), so a plain cast to an index would swap the last two.
    switch (condition) {
        case BuildingCondition::Normal:
            entry = 0;
            if (fire) fire->SetActive(false);
            break;
        case BuildingCondition::LittleDamage:
            entry = 1;
            if (fire) fire->SetActive(true);
            break;
        case BuildingCondition::Cracked:
            entry = 2;
            break;
    }
    if (spriteBuilding && entry < spritePool.size()) spriteBuilding->sprite = spritePool[entry];
}

void Building::TakeDamage(float damage) {
    StartRoutine(ShowIndicator(std::to_string(engine::RoundToInt(damage))));
    currentHP = currentHP - damage;
    DefenceManager::Instance()->ToggleDefence(true, false);
    Check();
}

engine::Routine Building::ShowIndicator(std::string text) {
    if (textIndicator) textIndicator->text = "-" + text;
    if (indicator) {
        // Shown afresh, so its look starts over.
        indicator->SetActive(false);
        indicator->SetActive(true);
    }
    co_await Wait(2);
    if (indicator) indicator->SetActive(false);
}

void Building::Check() {
    // Of 200 hit points, 99 counts as LittleDamage while exactly 100 is Normal, since the test is
    // strictly below half.
    BuildingCondition condition = buildingCondition;
    if (currentHP <= 0) {
        if (buildingType == BuildingType::Main) {
            // Each Check at or below zero queues a further wait, so a main house hit again can
            // have several pending; its condition and picture stay unchanged.
            gameOverWaits_.push_back(StartRoutine(GameOverWait()));
            return;
        }
        condition = BuildingCondition::Cracked;
    } else if (currentHP / MaxHP < 0.5f) {
        condition = BuildingCondition::LittleDamage;
    } else {
        condition = BuildingCondition::Normal;
    }
    buildingCondition = condition;
    SetSprite(condition);
    if (condition != BuildingCondition::Normal) StartRoutine(BuildStatusChange());
}

engine::Routine Building::GameOverWait() {
    co_await Wait(2);
    LevelController::Instance()->GameOver(false);
}

void Building::StopGameOverWaits() {
    for (auto h : gameOverWaits_) StopRoutine(h);
    gameOverWaits_.clear();
}

int Building::pendingGameOverWaits() const {
    auto& s = Current().scheduler;
    // Handles of finished waits remain in the list until StopGameOverWaits clears it, so the
    // running ones are counted instead of taking the size.
    return int(std::count_if(gameOverWaits_.begin(), gameOverWaits_.end(), [&](auto h) { return s.IsRunning(h); }));
}

engine::Routine Building::BuildStatusChange() {
    co_await Wait(rebuildDelay);
    // Read after the wait, so damage or a repair in the meantime decides what happens. A Cracked
    // house of 200 gets 100, which Check rates as Normal, so one wait ends the repair; a house
    // found Normal keeps its hit points.
    const BuildingCondition found = buildingCondition;
    if (found == BuildingCondition::LittleDamage) currentHP = MaxHP;
    else if (found == BuildingCondition::Cracked) currentHP = MaxHP * 0.5f;
    SetSprite(found);
    Check();
}

void Building::Rebuild(float coef) {
    if (currentHP == MaxHP) return;
    // coef is a share of MaxHP, not of the loss: 40 of 200 with 0.25 becomes 90, still
    // LittleDamage, so Check starts another repair wait.
    currentHP = std::min(MaxHP, currentHP + MaxHP * coef);
    Check();
}

void Building::RebuildFast() {
    if (currentHP == MaxHP) return;
    currentHP = MaxHP;
    Check();
}

// Undoes the mark Init put on the point; the house itself is not removed here.
void Building::ClearPoint() {
    if (parentPoint) parentPoint->isEmpty = true;
}
