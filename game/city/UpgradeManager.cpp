/*
 * Keeps the upgrade levels and turns them into bonuses for the city, the defence and the skills.
 * Levels live twice: in the counter fields and in the profiles. Load copies counters to profiles
 * and applies the bonuses, Save copies profiles to counters, and InitMenu loads before it rebuilds
 * the rows and sets the era button. A changed level must therefore be saved before InitMenu runs,
 * or Load puts the old one back.
 */
#include "game/city/UpgradeManager.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/ui/UiScrollList.h"
#include "engine/reflect/Reflect.h"
#include "game/city/Building.h"
#include "game/city/UpgradeItem.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/SkillProfile.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/TutorialManager.h"

using engine::Current;

// currentLevel and MaxLevel are fields and not tuning, since Load and UpgradeItem::Init overwrite
// them during play.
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
    // Operations on a profile take its index in profilesPool: a console line can't hold a reference.
    b.field("currentAge", &U::currentAge)
        .field("AgeUp", &U::AgeUp)
        .field("ageProfiles", &U::ageProfiles)
        .field("ageValue", &U::ageValue)
        .field("upgradeParent", &U::upgradeParent)
        .field("upgradePrefab", &U::upgradePrefab)
        .field("profilesPool", &U::profilesPool)
        .field("currentListUpgrades", &U::currentListUpgrades)
        .field("currentAgeProfile", &U::currentAgeProfile)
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
        .get("TuretsPower", [](U& u) { return u.bonusOf[int(UpgradeType::StrongDefence)]; })
        .get("SkillBalanceStrength", [](U& u) { return u.bonusOf[int(UpgradeType::SkillBalance)]; })
        .get("SkillSupportCrewStrength", [](U& u) { return u.bonusOf[int(UpgradeType::SkillSupportCrew)]; })
        .get("SkillHarvestStrength", [](U& u) { return u.bonusOf[int(UpgradeType::SkillHarvest)]; })
        .op("Upgrades", &U::Upgrades)
        .op("Load", &U::Load)
        .op("CheckUpgrades", &U::CheckUpgrades)
        .op("CheckUpgrade", +[](int i) {
            // A bad index or an empty place in the pool answers 0.
            UpgradeProfile* p = Instance()->ProfileAt(i);
            return p ? Instance()->CheckUpgrade(p) : 0.f;
        })
        .op("CheckType", +[](int i) {
            if (UpgradeProfile* p = Instance()->ProfileAt(i)) Instance()->CheckType(p);
        })
        .op("UpdateLevel", +[](int i, int lvl) {
            if (UpgradeProfile* p = Instance()->ProfileAt(i)) Instance()->UpdateLevel(p, lvl);
        })
        .op("InitMenu", &U::InitMenu)
        .op("SetUpUpgrades", &U::SetUpUpgrades)
        .op("ClearUpgrades", &U::ClearUpgrades)
        .op("Save", &U::Save)
        .op("NewAge", &U::NewAge);
}

// Null can mean an index out of range or an empty entry of the pool, so callers test the result.
UpgradeProfile* UpgradeManager::ProfileAt(int index) const {
    if (index < 0 || index >= int(profilesPool.size())) return nullptr;
    return profilesPool[size_t(index)];
}

// Returning the address lets Load and Save share one mapping, the first reading through it and the
// second writing. Profiles of the same type share a counter: if two of them hold levels 2 and 3 in
// pool order, Save keeps 3 and the next Load gives 3 to both.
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
    // A type without a counter is skipped by Load and Save, so its profile keeps its own level.
    return nullptr;
}

void UpgradeManager::Upgrades() { Load(); }

void UpgradeManager::Load() {
    for (UpgradeProfile* p : profilesPool)
        if (int* c = p ? CounterOf(p->upgradeType) : nullptr) p->currentLevel = *c;
    // The bonuses are computed from currentLevel, so this has to follow the copy above.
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
    // An ordinary upgrade gives its base value before anything is bought; a skill gives nothing
    // until its first level.
    if (L == 0) return profile->isSkill ? 0.f : b;
    if (L == 1 && profile->isSkill) return b;
    if (L < 0) return b;
    float v = b;
    // Growth compounds once per level. A base of 10 with a coefficient of 0.5 gives 15 at level 1
    // and 22.5 at level 2, while MoreHouses multiplies outright: 4 with a coefficient of 2 gives
    // 8, then 16. A skill returns its plain base at level 1 and enters this loop from level 2, so
    // it goes from 10 to 22.5.
    for (int i = 0; i < L; ++i) v = profile->upgradeType == UpgradeType::MoreHouses ? v * c : v + v * c;
    return v;
}

namespace {

// The shares (weight relief, extra hit points, building speed) keep their fraction: rounded,
// anything under a half would do nothing and a whole one would make the city weightless or
// build without pause. Every other bonus is a whole number.
bool KeepsFraction(UpgradeType t) {
    return t == UpgradeType::Fans || t == UpgradeType::StrongBuildings || t == UpgradeType::SpeedBuild;
}

float Bonus(UpgradeManager& m, UpgradeProfile* p) {
    const float v = m.CheckUpgrade(p);
    return KeepsFraction(p->upgradeType) ? v : float(engine::RoundToInt(v));
}

}  // namespace

// Bonus has already rounded this type, so the cast to int cuts nothing off.
void UpgradeManager::MoreHouses(UpgradeProfile* p) { LevelController::Instance()->HouseCurrentLimit = int(Bonus(*this, p)); }
void UpgradeManager::StrongDefence(UpgradeProfile* p) {
    // The copy in bonusOf is what the TuretsPower entry in Reflect reads.
    DefenceManager::Instance()->TuretsPower = bonusOf[int(p->upgradeType)] = Bonus(*this, p);
}
void UpgradeManager::FaitPower(UpgradeProfile* p) { LevelController::Instance()->FaithBonus = Bonus(*this, p); }
void UpgradeManager::BuildingsStrength(UpgradeProfile* p) { LevelController::Instance()->BuildingsStrengthBonus = Bonus(*this, p); }
void UpgradeManager::BuildVelocity(UpgradeProfile* p) { LevelController::Instance()->BuildingVelocityBonus = Bonus(*this, p); }
void UpgradeManager::Comfort(UpgradeProfile* p) { LevelController::Instance()->ComfortBonus = int(Bonus(*this, p)); }
void UpgradeManager::Fans(UpgradeProfile* p) { LevelController::Instance()->FansBonus = Bonus(*this, p); }
SkillProfile* UpgradeManager::SkillOf(UpgradeProfile* p) { return p ? p->SkillOpened : nullptr; }

void UpgradeManager::SkillUpgrade(UpgradeProfile* p) {
    // Stored even when no skill is attached, because the Strength entries in Reflect read it from
    // here.
    bonusOf[int(p->upgradeType)] = Bonus(*this, p);
    // The level unlocks the skill as soon as it is bought, not only once the menu is drawn again.
    if (p->SkillOpened) {
        p->SkillOpened->Strength = bonusOf[int(p->upgradeType)];
        p->SkillOpened->SkillLevel = p->currentLevel;
    }
}

// The methods called here assign the whole bonus instead of adding to it, so the check can be
// repeated, as InitMenu does, without a bonus growing.
void UpgradeManager::CheckType(UpgradeProfile* profile) {
    switch (profile->upgradeType) {
        case UpgradeType::MoreHouses: MoreHouses(profile); break;
        case UpgradeType::StrongDefence: StrongDefence(profile); break;
        case UpgradeType::FaithPower: FaitPower(profile); break;
        case UpgradeType::StrongBuildings: BuildingsStrength(profile); break;
        case UpgradeType::Fans: Fans(profile); break;
        case UpgradeType::SpeedBuild: BuildVelocity(profile); break;
        case UpgradeType::Comfort: Comfort(profile); break;
        case UpgradeType::SkillBalance:
        case UpgradeType::SkillSupportCrew:
        case UpgradeType::SkillHarvest: SkillUpgrade(profile); break;
    }
}

void UpgradeManager::InitMenu() {
    auto* main = MainGameManager::Instance();
    // Read again on each call, since NewAge changes CurrentAge and SetUpUpgrades filters the rows
    // by this copy.
    currentAgeProfile = main->CurrentAge;
    if (currentAge && currentAgeProfile) {
        // An era without a Russian name falls back to AgeName.
        const bool ru = LocalizationManager::Instance()->Lang == 0 && !currentAgeProfile->AgeNameRU.empty();
        currentAge->text = ru ? currentAgeProfile->AgeNameRU : currentAgeProfile->AgeName;
    }
    Load();
    // The rows print currentLevel and the price that follows from it, so the levels must be loaded
    // by now.
    SetUpUpgrades();
    CheckUpgrades();
    if (!AgeUp || !currentAgeProfile) return;
    // Index 3 and above count as the last era: the button is hidden and the bar stays full.
    if (currentAgeProfile->AgeIndex >= 3) {
        AgeUp->object().SetActive(false);
        if (ageValue) ageValue->fillAmount = 1;
        return;
    }
    AgeUp->object().SetActive(true);
    const int request = currentAgeProfile->UpgradeRequest;
    // Three upgrades bought out of twelve requested fill a quarter of the bar. A surplus stops at
    // 1, and a request of 0 counts as met, which also avoids dividing by zero.
    if (ageValue) ageValue->fillAmount = request > 0 ? std::min(1.f, float(main->UpgradeCount) / float(request)) : 1.f;
    if (main->UpgradeCount < request) {
        AgeUp->interactable = false;
        return;
    }
    AgeUp->interactable = true;
    // The tutorial's hook: it waits here for the era-up button (there is nothing to wait for while it has no stages).
    auto* tutorial = TutorialManager::Instance();
    if (!main->isTutorialPassed && tutorial->currentTutorialStage == 12) tutorial->SetStage();
}

void UpgradeManager::ClearUpgrades() {
    // A scroll list removes its rows itself, at once, and goes back to the top.
    if (auto* list = upgradeParent ? upgradeParent->GetComponent<engine::UiScrollList>() : nullptr) {
        list->Clear();
    } else {
        // Without a scroll list the rows were instantiated straight into the scene, so emptying
        // the vector alone would leave their objects behind.
        for (auto& row : currentListUpgrades)
            if (row) Current().scene.Destroy(row->object());
    }
    currentListUpgrades.clear();
}

void UpgradeManager::SetUpUpgrades() {
    // A rebuild after a buy keeps the list where the player had scrolled it.
    auto* scroll = upgradeParent ? upgradeParent->GetComponent<engine::UiScrollList>() : nullptr;
    // Must be read before ClearUpgrades, which sends a scroll list back to the top.
    const float kept = scroll ? scroll->scrollPosition() : 0.f;
    ClearUpgrades();
    // The old rows are gone by this point, so a missing prefab, parent or era leaves the menu
    // empty.
    if (!upgradePrefab || !upgradeParent || !currentAgeProfile) return;
    for (UpgradeProfile* p : profilesPool) {
        // A row appears from its own era onwards: ageParent 1 is left out in era 0 and shown in
        // eras 1, 2 and later.
        if (!p || p->ageParent > currentAgeProfile->AgeIndex) continue;
        auto* list = upgradeParent->GetComponent<engine::UiScrollList>();
        engine::Object* made = list ? list->AddRow() : &Current().scene.Instantiate(*upgradePrefab, upgradeParent.get());
        if (!made) continue;
        engine::Object& copy = *made;
        copy.name = "Upgrade" + p->name;
        UpgradeItem* row = copy.GetComponent<UpgradeItem>();
        if (!row) continue;
        // Each row's button has a name of its own, so a script can press one.
        if (row->Upgrade) row->Upgrade->object().name = "Buy" + p->name;
        // This also sets the profile's MaxLevel for the current era. Profiles filtered out above
        // don't get here and keep their former limit.
        row->Init(p);
        // ClearUpgrades finds the rows to destroy through this list when there is no scroll list.
        currentListUpgrades.emplace_back(row);
    }
    // Restored last, once the rows that the position refers to exist again.
    if (scroll) scroll->SetScrollPosition(kept);
}

// Takes the new level itself, not a step, and writes it only if the profile is in the pool.
void UpgradeManager::UpdateLevel(UpgradeProfile* p, int lvl) {
    for (UpgradeProfile* q : profilesPool)
        if (q == p) q->currentLevel = lvl;
    // Has to come before InitMenu, whose Load reads the counters: with a counter at 2 and a new
    // level of 3, the other order would set the profile back to 2.
    Save();
    InitMenu();
}

void UpgradeManager::Save() {
    for (UpgradeProfile* p : profilesPool)
        if (int* c = p ? CounterOf(p->upgradeType) : nullptr) *c = p->currentLevel;
    // The counters above are brought up to date before the game itself is saved.
    MainGameManager::Instance()->Save();
}

void UpgradeManager::NewAge() {
    if (!currentAgeProfile) return;
    const int next = currentAgeProfile->AgeIndex + 1;
    AgeProfile* age = nullptr;
    // The next era is found by its index, so the order of ageProfiles doesn't matter; if two share
    // an index, the later one is used.
    for (AgeProfile* a : ageProfiles)
        if (a && a->AgeIndex == next) age = a;
    // Only the button may call this, and only once enough is bought; a stray call does nothing.
    auto* main = MainGameManager::Instance();
    // In the last era no profile has the next index, so the call ends here. The request is
    // compared with UpgradeCount, which this method doesn't reset.
    if (!age || main->UpgradeCount < currentAgeProfile->UpgradeRequest) return;
    // Set before the calls below, because InitMenu reads it for the era's name and request, and
    // the rows take their level limits from it.
    main->CurrentAge = age;
    if (MainHouse) MainHouse->CheckAge();
    main->Save();
    InitMenu();
}
