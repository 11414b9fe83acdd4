/*
 * Holds the data of one card: texts in two languages, a picture, and the Type and Value that
 * decide its effect.
 */
#pragma once
// The tuning asset of one specialization card.
#include <string>

#include "engine/reflect/Reflect.h"

enum class SpecType { PowerfullBolts = 0, ThickBricks = 1, ZeroGravity = 2, Tools = 3, Cultists = 4, Repair = 5, Recharge = 6 };
// The names follow the order of the values 0 to 6; keep both lists in step.
VELDRAKE_ENUM_NAMES(SpecType, "PowerfullBolts", "ThickBricks", "ZeroGravity", "Tools", "Cultists", "Repair", "Recharge");

struct SpecializationProfile {
    std::string name;
    std::string SpecName;       // Russian title
    std::string SpecNameEN;
    std::string Description;    // Russian text
    std::string DescriptionEN;
    // Added to the running bonus; Repair and Recharge don't use it.
    float Value = 0;
    SpecType Type = SpecType::PowerfullBolts;
    std::string Image;          // card picture

    static void Reflect(engine::reflect::Builder<SpecializationProfile>& b);
};
