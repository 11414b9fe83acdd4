#pragma once
// Faith-bought upgrade levels, their run bonuses and the era change.
#include "game/core/Singleton.h"

class UpgradeManager : public Singleton<UpgradeManager> {
public:
    static void Reflect(engine::reflect::Builder<UpgradeManager>& b);

    int MoreHousesI = 0;
    int SkillBalanceI = 0;
    int StrongDefenceI = 0;
    int FaithPowerI = 0;
    int StrongBuildingsI = 0;
    int FansI = 0;
    int SkillSupportCrewI = 0;
    int SpeedBuildI = 0;
    int ComfortI = 0;
    int SkillHarvesI = 0;

    void Upgrades();
    void CheckUpgrades();
};
