#include "game/city/UpgradeManager.h"

void UpgradeManager::Reflect(engine::reflect::Builder<UpgradeManager>& b) {
    b.field("MoreHousesI", &UpgradeManager::MoreHousesI)
        .field("SkillBalanceI", &UpgradeManager::SkillBalanceI)
        .field("StrongDefenceI", &UpgradeManager::StrongDefenceI)
        .field("FaithPowerI", &UpgradeManager::FaithPowerI)
        .field("StrongBuildingsI", &UpgradeManager::StrongBuildingsI)
        .field("FansI", &UpgradeManager::FansI)
        .field("SkillSupportCrewI", &UpgradeManager::SkillSupportCrewI)
        .field("SpeedBuildI", &UpgradeManager::SpeedBuildI)
        .field("ComfortI", &UpgradeManager::ComfortI)
        .field("SkillHarvesI", &UpgradeManager::SkillHarvesI)
        .op("Upgrades", &UpgradeManager::Upgrades)
        .op("CheckUpgrades", &UpgradeManager::CheckUpgrades);
}

void UpgradeManager::Upgrades() {}
void UpgradeManager::CheckUpgrades() {}
