#pragma once
// Faith-bought upgrade levels and the run bonuses they set. (The menu and the era change are
// built on top of this.)
#include <vector>

#include "game/city/UpgradeProfile.h"
#include "game/core/Singleton.h"

class Building;

class UpgradeManager : public Singleton<UpgradeManager> {
public:
    static void Reflect(engine::reflect::Builder<UpgradeManager>& b);

    std::vector<UpgradeProfile*> profilesPool;  // editor, in menu order
    engine::Ref<Building> MainHouse;            // editor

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
    // Saved counters into the profiles, the bonuses from them, the main house's era sprite.
    void Load();
    void CheckUpgrades();
    void CheckType(UpgradeProfile* profile);
    float CheckUpgrade(UpgradeProfile* profile);
    // Builds the menu's rows; the upgrade panel calls it when it opens.
    void InitMenu();

private:
    int* CounterOf(UpgradeType type);
};
