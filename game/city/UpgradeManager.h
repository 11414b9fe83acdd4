#pragma once
// Faith-bought upgrade levels, the run bonuses they set, the upgrade menu and the era change.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "game/city/UpgradeProfile.h"
#include "game/core/GameTypes.h"
#include "game/core/Singleton.h"

class Building;
struct SkillProfile;
class UpgradeItem;

class UpgradeManager : public Singleton<UpgradeManager> {
public:
    static void Reflect(engine::reflect::Builder<UpgradeManager>& b);

    engine::Ref<engine::Label> currentAge;           // editor: the era's name
    engine::Ref<engine::Button> AgeUp;               // editor
    std::vector<AgeProfile*> ageProfiles;            // editor, in era order
    engine::Ref<engine::UiImage> ageValue;           // editor: progress towards the next era
    engine::Ref<engine::Object> upgradeParent;       // editor: holds the rows
    engine::Ref<engine::Object> upgradePrefab;       // editor: the row template
    std::vector<UpgradeProfile*> profilesPool;       // editor, in menu order
    std::vector<engine::Ref<UpgradeItem>> currentListUpgrades;
    AgeProfile* currentAgeProfile = nullptr;
    engine::Ref<Building> MainHouse;                 // editor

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

    // The bonuses that no manager of this game holds yet (tower power, the skills' strengths)
    // are kept here by type, so they show and can be read until their owners take them.
    float bonusOf[10] = {};

    void Upgrades();
    // Saved counters into the profiles, the bonuses from them, the main house's era sprite.
    void Load();
    void CheckUpgrades();
    void CheckType(UpgradeProfile* profile);
    float CheckUpgrade(UpgradeProfile* profile);

    void MoreHouses(UpgradeProfile* profile);
    void StrongDefence(UpgradeProfile* profile);
    void FaitPower(UpgradeProfile* profile);
    void BuildingsStrength(UpgradeProfile* profile);
    void BuildVelocity(UpgradeProfile* profile);
    void Comfort(UpgradeProfile* profile);
    void Fans(UpgradeProfile* profile);
    void SkillUpgrade(UpgradeProfile* profile);

    // Builds the menu's rows; the upgrade panel calls it when it opens.
    void InitMenu();
    void SetUpUpgrades();
    void ClearUpgrades();
    void UpdateLevel(UpgradeProfile* p, int lvl);
    void Save();
    void NewAge();

    // The profile at `index` of profilesPool, or nothing (the console's way to name one).
    UpgradeProfile* ProfileAt(int index) const;

    // The skill a skill upgrade improves (its `SkillOpened`, linked when the scene is built).
    SkillProfile* SkillOf(UpgradeProfile* p);

private:
    int* CounterOf(UpgradeType type);
};
