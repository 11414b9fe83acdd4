#pragma once
// One offer of the merchant airship: how it is granted, what it grants and its icon.
#include <string>

#include "engine/reflect/Reflect.h"

enum class BonusCategory { Free = 0, Ads = 1 };
enum class BonusType { MoreFaith = 0, AmmoGod = 1, Anomaly = 2, AdsCrystalls = 3, FreeCrystals = 4, FreeFaith = 5 };
VELDRAKE_ENUM_NAMES(BonusCategory, "Free", "Ads");
VELDRAKE_ENUM_NAMES(BonusType, "MoreFaith", "AmmoGod", "Anomaly", "AdsCrystalls", "FreeCrystals", "FreeFaith");

struct AirShipBonusProfile {
    std::string name;
    BonusCategory category = BonusCategory::Free;
    BonusType bonusType = BonusType::FreeFaith;
    int BonusValue = 0;
    std::string BonusSprite;
    // The offer as the panel words it.
    std::string Description;
    std::string DescriptionEN;

    static void Reflect(engine::reflect::Builder<AirShipBonusProfile>& b) {
        b.tuning("category", &AirShipBonusProfile::category)
            .tuning("bonusType", &AirShipBonusProfile::bonusType)
            .tuning("BonusValue", &AirShipBonusProfile::BonusValue)
            .tuning("BonusSprite", &AirShipBonusProfile::BonusSprite)
            .tuning("Description", &AirShipBonusProfile::Description)
            .tuning("DescriptionEN", &AirShipBonusProfile::DescriptionEN);
    }
};
