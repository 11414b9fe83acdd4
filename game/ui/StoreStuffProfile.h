/*
 * Holds the data a shop row reads to show an offer and pay it out.
 */
#pragma once
// One shop offer: what it costs, in which money, and what it gives.
#include <string>

#include "engine/reflect/Reflect.h"
#include "game/ui/SkinProfiles.h"

enum class StuffCategory { Faith = 0, City = 1, Crystalls = 2, Sale = 3 };
// Names the price's money in moneyType and the goods in Stuff, where Real grants both faith and
// crystals.
enum class MoneyType { Faith = 0, Crystalls = 1, Real = 2 };
VELDRAKE_ENUM_NAMES(StuffCategory, "Faith", "City", "Crystalls", "Sale");
VELDRAKE_ENUM_NAMES(MoneyType, "Faith", "Crystalls", "Real");

struct StoreStuffProfile {
    std::string name;
    StuffCategory stuffCategory = StuffCategory::Faith;
    std::string StuffIcon;  // sprite
    float cost = 0;
    MoneyType moneyType = MoneyType::Faith;
    int valueFaith = 0;
    int valueCrystalls = 0;
    // Null means the offer has no such item; each pointer that is set is granted, so one offer can
    // bundle several.
    SkinProfile* Skin = nullptr;
    PlatformsProfile* Platform = nullptr;
    CitySkinProfile* CitySkin = nullptr;
    MoneyType Stuff = MoneyType::Faith;
    std::string description;    // Russian
    std::string descriptionEN;
    bool isNoAdsProduct = false;
    static void Reflect(engine::reflect::Builder<StoreStuffProfile>& b);
};
