#include "game/city/UpgradeManager.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"

void UpgradeProfile::Reflect(engine::reflect::Builder<UpgradeProfile>& b) {
    b.tuning("baseValue", &UpgradeProfile::baseValue)
        .tuning("UpgradeCoef", &UpgradeProfile::UpgradeCoef)
        .tuning("costGrowCoef", &UpgradeProfile::costGrowCoef)
        .tuning("ageParent", &UpgradeProfile::ageParent)
        .tuning("Description", &UpgradeProfile::Description)
        .tuning("DescriptionEN", &UpgradeProfile::DescriptionEN)
        .tuning("cost", &UpgradeProfile::cost)
        .tuning("isSkill", &UpgradeProfile::isSkill)
        .field("currentLevel", &UpgradeProfile::currentLevel)
        .field("MaxLevel", &UpgradeProfile::MaxLevel)
        .tuning("upgradeType", &UpgradeProfile::upgradeType)
        .tuning("MaxLevels", &UpgradeProfile::MaxLevels);
}

void UpgradeManager::Reflect(engine::reflect::Builder<UpgradeManager>& b) {
    using U = UpgradeManager;
    b.field("profilesPool", &U::profilesPool)
        .field("MainHouse", &U::MainHouse)
        .field("MoreHousesI", &U::MoreHousesI)
        .field("SkillBalanceI", &U::SkillBalanceI)
        .field("StrongDefenceI", &U::StrongDefenceI)
        .field("FaithPowerI", &U::FaithPowerI)
        .field("StrongBuildingsI", &U::StrongBuildingsI)
        .field("FansI", &U::FansI)
        .field("SkillSupportCrewI", &U::SkillSupportCrewI)
        .field("SpeedBuildI", &U::SpeedBuildI)
        .field("ComfortI", &U::ComfortI)
        .field("SkillHarvesI", &U::SkillHarvesI)
        .op("Upgrades", &U::Upgrades)
        .op("Load", &U::Load)
        .op("CheckUpgrades", &U::CheckUpgrades)
        .op("InitMenu", &U::InitMenu);
}

void UpgradeManager::InitMenu() {}

int* UpgradeManager::CounterOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::MoreHouses: return &MoreHousesI;
        case UpgradeType::SkillBalance: return &SkillBalanceI;
        case UpgradeType::StrongDefence: return &StrongDefenceI;
        case UpgradeType::FaithPower: return &FaithPowerI;
        case UpgradeType::StrongBuildings: return &StrongBuildingsI;
        case UpgradeType::Fans: return &FansI;
        case UpgradeType::SkillSupportCrew: return &SkillSupportCrewI;
        case UpgradeType::SpeedBuild: return &SpeedBuildI;
        case UpgradeType::Comfort: return &ComfortI;
        case UpgradeType::SkillHarvest: return &SkillHarvesI;
    }
    return nullptr;
}

void UpgradeManager::Upgrades() { Load(); }

void UpgradeManager::Load() {
    for (UpgradeProfile* p : profilesPool)
        if (int* c = p ? CounterOf(p->upgradeType) : nullptr) p->currentLevel = *c;
    CheckUpgrades();
    if (MainHouse) MainHouse->CheckAge();
}

void UpgradeManager::CheckUpgrades() {
    for (UpgradeProfile* p : profilesPool)
        if (p) CheckType(p);
}

float UpgradeManager::CheckUpgrade(UpgradeProfile* profile) {
    // A level past any era's limit is not one the game makes; it must not make the loop long.
    const int L = std::min(profile->currentLevel, 1000);
    const float b = profile->baseValue, c = profile->UpgradeCoef;
    if (L == 0) return profile->isSkill ? 0.f : b;
    if (L == 1 && profile->isSkill) return b;
    if (L < 0) return b;
    float v = b;
    for (int i = 0; i < L; ++i) v = profile->upgradeType == UpgradeType::MoreHouses ? v * c : v + v * c;
    return v;
}

void UpgradeManager::CheckType(UpgradeProfile* profile) {
    const int bonus = engine::RoundToInt(CheckUpgrade(profile));
    auto* level = LevelController::Instance();
    switch (profile->upgradeType) {
        case UpgradeType::MoreHouses: level->HouseCurrentLimit = bonus; break;
        case UpgradeType::FaithPower: level->FaithBonus = float(bonus); break;
        case UpgradeType::StrongBuildings: level->BuildingsStrengthBonus = float(bonus); break;
        case UpgradeType::Fans: level->FansBonus = float(bonus); break;
        case UpgradeType::SpeedBuild: level->BuildingVelocityBonus = float(bonus); break;
        case UpgradeType::Comfort: level->ComfortBonus = bonus; break;
        // Tower power and the skills' strength are set by the towers and skills when they arrive.
        default: break;
    }
}
