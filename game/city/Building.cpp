#include "game/city/Building.h"

#include "game/city/BuildPoint.h"
#include "game/core/MainGameManager.h"
#include "game/ui/SkinProfiles.h"

void Building::Reflect(engine::reflect::Builder<Building>& b) {
    b.field("buildingType", &Building::buildingType)
        .field("spritePool", &Building::spritePool)
        .field("rebuildDelay", &Building::rebuildDelay)
        .field("peopleCount", &Building::peopleCount)
        .field("humanHP", &Building::humanHP)
        .field("baseHP", &Building::baseHP)
        .field("weight", &Building::weight)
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

void Building::Init(BuildPoint* point, int layer, float strengthBonus, float specBonus, float Tools, bool _left) {}

void Building::SetSkin(CitySkinProfile* citySkin) {
    SkinProfile = citySkin;
    CheckAge();
}

void Building::SetMainHouse() {}

void Building::CheckAge() {
    auto* age = MainGameManager::Instance()->CurrentAge;
    if (age && age->AgeIndex >= 0 && size_t(age->AgeIndex) < agesPool.size()) spritePool[0] = agesPool[size_t(age->AgeIndex)];
    SetSprite(buildingCondition);
}

void Building::SetSprite(BuildingCondition condition) {
    if (spriteBuilding) spriteBuilding->sprite = spritePool[size_t(condition == BuildingCondition::Normal ? 0 : condition == BuildingCondition::LittleDamage ? 1 : 2)];
}

void Building::TakeDamage(float damage) {}
void Building::Check() {}
void Building::Rebuild(float coef) {}
void Building::RebuildFast() {}

void Building::ClearPoint() {
    if (parentPoint) parentPoint->isEmpty = true;
}

engine::Routine Building::ShowIndicator(std::string text) { co_return; }
engine::Routine Building::GameOverWait() { co_return; }
engine::Routine Building::BuildStatusChange() { co_return; }
