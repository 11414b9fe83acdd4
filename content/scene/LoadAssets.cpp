/*
 * Fills the era and upgrade pools from JSON, with the skins and shop loaded between the two. Each
 * entry becomes a profile owned by Assets, while the managers hold plain pointers to it, so Assets
 * must outlive their use. MainGameManager and UpgradeManager must already exist when this runs.
 */
#include <set>

#include "content/scene/Builders.h"
#include "game/city/UpgradeManager.h"
#include "game/core/MainGameManager.h"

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
        // The name was already taken above, so Apply is told to skip it.
        file.Apply(*age, list[i], where, {}, {"name"});
        // insert().second is false for an index already seen; four entries with distinct indices
        // from 0 to 3 leave no gap.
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
    // agePool follows the file's order, this table follows AgeIndex: an era listed first with
    // index 2 lands in slot 2. The checks above mean each null is overwritten.
    upgrades->ageProfiles.assign(4, nullptr);
    for (auto& a : assets.ages) upgrades->ageProfiles[size_t(a->AgeIndex)] = a.get();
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
        // The pointer is taken before the move below, which empties u but leaves the profile where
        // it is.
        manager->profilesPool.push_back(u.get());
        assets.upgrades.push_back(std::move(u));
    }
}

void LoadAssets(Assets& assets, const std::string& dir) {
    LoadAges(assets, dir);
    LoadSkinsAndShop(assets, dir);
    LoadUpgrades(assets, dir);
}

}  // namespace content
