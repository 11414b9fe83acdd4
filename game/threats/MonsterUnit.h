/*
 * Declares the monster component; unlike the managers it is a Behaviour, not a Singleton.
 */
#pragma once
// One monster: its kind, side and target.
#include "engine/core/Component.h"

enum class MonsterType { Flying = 0, Slender = 1, Slug = 2, Portal = 3 };
// The names follow the enum's values from 0 to 3; keep both lists in step.
VELDRAKE_ENUM_NAMES(MonsterType, "Flying", "Slender", "Slug", "Portal");

class MonsterUnit : public engine::Behaviour<MonsterUnit> {
public:
    static void Reflect(engine::reflect::Builder<MonsterUnit>& b);
    MonsterType monsterType = MonsterType::Flying;
    bool isLeftSide = false;
};
