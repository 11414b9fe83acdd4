#pragma once
// One upgrade's tuning: how its level value grows, what it costs, which bonus it sets.
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

struct SkillProfile;

enum class UpgradeType {
    MoreHouses = 0,
    SkillBalance = 1,
    StrongDefence = 2,
    FaithPower = 3,
    StrongBuildings = 4,
    Fans = 5,
    SkillSupportCrew = 6,
    SpeedBuild = 7,
    Comfort = 8,
    SkillHarvest = 9
};
// Names stand in the order of the values 0 to 9; change both together.
VELDRAKE_ENUM_NAMES(UpgradeType, "MoreHouses", "SkillBalance", "StrongDefence", "FaithPower", "StrongBuildings", "Fans",
                    "SkillSupportCrew", "SpeedBuild", "Comfort", "SkillHarvest");

struct SkillProfile;

struct UpgradeProfile {
    std::string name;
    float baseValue = 0;
    float UpgradeCoef = 0;
    float costGrowCoef = 0;
    int ageParent = 0;
    std::string Description;
    std::string DescriptionEN;
    int cost = 0;
    bool isSkill = false;
    int currentLevel = 0;
    int MaxLevel = 0;
    UpgradeType upgradeType = UpgradeType::MoreHouses;
    std::vector<int> MaxLevels{0, 0, 0, 0};
    SkillProfile* SkillOpened = nullptr;  // a skill upgrade's skill, linked when the scene is built

    static void Reflect(engine::reflect::Builder<UpgradeProfile>& b);
};
