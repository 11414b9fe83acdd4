#pragma once
// The tuning assets of one game: eras and skins, owned here and pointed at by the managers.
#include <memory>
#include <vector>

#include "game/city/AirShipBonusProfile.h"
#include "game/city/UpgradeProfile.h"
#include "game/city/SpecializationProfile.h"
#include "game/core/GameTypes.h"
#include "game/threats/SkillProfile.h"
#include "game/threats/WeatherProfile.h"
#include "game/ui/SkinProfiles.h"
#include "game/ui/StoreStuffProfile.h"

namespace content {

struct Assets {
    std::vector<std::unique_ptr<AgeProfile>> ages;
    std::vector<std::unique_ptr<SkinProfile>> skins;
    std::vector<std::unique_ptr<PlatformsProfile>> platforms;
    std::vector<std::unique_ptr<CitySkinProfile>> citySkins;
    std::vector<std::unique_ptr<SpecializationProfile>> specializations;
    std::vector<std::unique_ptr<UpgradeProfile>> upgrades;
    std::vector<std::unique_ptr<AirShipBonusProfile>> airshipBonuses;
    std::vector<std::unique_ptr<WeatherProfile>> weathers;
    std::vector<std::unique_ptr<SkillProfile>> skills;
    std::vector<std::unique_ptr<StoreStuffProfile>> offers;
};

struct SceneOptions {
    std::string contentDir;   // tuning files
    std::string dataFolder;   // the player's private data folder; empty keeps nothing on disk
};

// Builds the whole scene: world, city, interface and managers, with every tuning file applied.
// Throws ContentError naming the file and the field when the tuning can't be used.
void BuildScene(Assets& assets, const SceneOptions& options);

}  // namespace content
