#include <set>

#include "content/scene/Builders.h"
#include "game/city/UpgradeManager.h"
#include "game/core/MainGameManager.h"
#include "game/ui/SkinsManager.h"

namespace content {

using nlohmann::json;

static void LoadAges(Assets& assets, const std::string& dir) {
    TuningFile file(dir, "ages.json");
    const json& list = file.Require(file.root(), "ages", "top");
    if (!list.is_array() || list.size() != 4) file.Fail("ages", "expected the four eras");
    std::set<int> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        auto age = std::make_unique<AgeProfile>();
        std::string where = "ages." + std::to_string(i);
        age->name = file.Read<std::string>(list[i], "name", where);
        file.Apply(*age, list[i], where, {}, {"name"});
        if (age->AgeIndex < 0 || age->AgeIndex > 3 || !seen.insert(age->AgeIndex).second)
            file.Fail(where + ".AgeIndex", "eras need the distinct indices 0 to 3");
        if (age->StreetsCount < 0 || age->StreetsCount > 8) file.Fail(where + ".StreetsCount", "the platform has 8 streets");
        assets.ages.push_back(std::move(age));
    }
    auto* main = MainGameManager::Instance();
    const std::string start = file.Read<std::string>(file.root(), "startAge", "top");
    for (auto& a : assets.ages) {
        main->agePool.push_back(a.get());
        if (a->name == start) main->startAge = a.get();
    }
    if (!main->startAge) file.Fail("startAge", "names no era");
    // The era change walks the eras by index.
    auto* upgrades = UpgradeManager::Instance();
    upgrades->ageProfiles.assign(4, nullptr);
    for (auto& a : assets.ages) upgrades->ageProfiles[size_t(a->AgeIndex)] = a.get();
}

static void LoadCitySkins(Assets& assets, const std::string& dir) {
    TuningFile file(dir, "skins.json");
    const json& list = file.Require(file.root(), "citySkins", "top");
    if (!list.is_array() || list.empty()) file.Fail("citySkins", "expected at least one city skin");
    auto* skins = SkinsManager::Instance();
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = "citySkins." + std::to_string(i);
        auto skin = std::make_unique<CitySkinProfile>();
        const json& e = list[i];
        skin->name = file.Read<std::string>(e, "name", where);
        skin->idSkin = file.Read<int>(e, "idSkin", where);
        skin->cost = file.Read<int>(e, "cost", where);
        skin->isOpen = file.Read<bool>(e, "isOpen", where);
        skin->oneEraForLittleHouses = file.Read<bool>(e, "oneEraForLittleHouses", where);
        skin->nameEN = file.Read<std::string>(e, "nameEN", where);
        skin->nameRU = file.Read<std::string>(e, "nameRU", where);
        if (skin->idSkin != int(i)) file.Fail(where + ".idSkin", "must equal the skin's position in the list");
        const std::string prefix = file.Read<std::string>(e, "spritePrefix", where);
        std::string* houses[3][4] = {{&skin->type_1_1, &skin->type_1_2, &skin->type_1_3, &skin->type_1_4},
                                     {&skin->type_2_1, &skin->type_2_2, &skin->type_2_3, &skin->type_2_4},
                                     {&skin->type_3_1, &skin->type_3_2, &skin->type_3_3, &skin->type_3_4}};
        for (int t = 0; t < 3; ++t)
            for (int era = 0; era < 4; ++era)
                *houses[t][era] = prefix + "house_" + std::to_string(t + 1) + "_" + std::to_string(era + 1);
        std::string* mains[4] = {&skin->mainHouse1, &skin->mainHouse2, &skin->mainHouse3, &skin->mainHouse4};
        for (int era = 0; era < 4; ++era) *mains[era] = prefix + "main_" + std::to_string(era + 1);
        skin->towerBody = prefix + "tower";
        skin->towerHead = prefix + "tower";
        skin->towerAmmo = "bolt";
        skin->preview = prefix + "main_1";
        skins->citySkinsPool.push_back(skin.get());
        assets.citySkins.push_back(std::move(skin));
    }
}

static void LoadUpgrades(Assets& assets, const std::string& dir) {
    TuningFile file(dir, "upgrades.json");
    const json& list = file.Require(file.root(), "upgrades", "top");
    if (!list.is_array() || list.size() != 10) file.Fail("upgrades", "expected the ten upgrades");
    auto* manager = UpgradeManager::Instance();
    std::set<int> types;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = "upgrades." + std::to_string(i);
        auto u = std::make_unique<UpgradeProfile>();
        u->name = file.Read<std::string>(list[i], "name", where);
        file.Apply(*u, list[i], where, {}, {"name"});
        if (u->MaxLevels.size() != 4) file.Fail(where + ".MaxLevels", "needs one limit per era");
        if (!types.insert(int(u->upgradeType)).second) file.Fail(where + ".upgradeType", "two upgrades of the same type");
        manager->profilesPool.push_back(u.get());
        assets.upgrades.push_back(std::move(u));
    }
}

void LoadAssets(Assets& assets, const std::string& dir) {
    LoadAges(assets, dir);
    LoadCitySkins(assets, dir);
    LoadUpgrades(assets, dir);
}

}  // namespace content
