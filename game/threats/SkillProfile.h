#pragma once
// One skill's tuning: its effect, its strength (written by its upgrade) and its level.
#include <string>

#include "engine/reflect/Reflect.h"

enum class SkillType { Balance = 0, Attack = 1, Support = 2 };
VELDRAKE_ENUM_NAMES(SkillType, "Balance", "Attack", "Support");

struct SkillProfile {
    std::string name;
    SkillType Archetype = SkillType::Balance;
    float Strength = 0;
    int SkillLevel = 0;

    static void Reflect(engine::reflect::Builder<SkillProfile>& b);
};
