#pragma once
// A monster kind's tuning, set on its template and copied with it.
#include "engine/core/Component.h"

enum class MonsterType { Flying = 0, Slender = 1, Slug = 2, Portal = 3 };
VELDRAKE_ENUM_NAMES(MonsterType, "Flying", "Slender", "Slug", "Portal");

class EnemyProfile : public engine::Component {
public:
    static void Reflect(engine::reflect::Builder<EnemyProfile>& b);

    float MonsterSpeed = 1;
    MonsterType monsterType = MonsterType::Flying;
    float CoefHP = 1;
    float CoefAttack = 0;
    float MaxHp = 1;
    float Damage = 0;
    float BaseDamage = 0;
    float SpeedAttack = 1;
    float Chance = 1;
};
