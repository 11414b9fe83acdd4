/*
 * Registers a monster kind's numbers for reflection, as tuning values except for Damage, which is
 * a plain field like the damage of a bolt.
 */
#include "game/threats/EnemyProfile.h"
#include "engine/reflect/Reflect.h"

void EnemyProfile::Reflect(engine::reflect::Builder<EnemyProfile>& b) {
    using E = EnemyProfile;
    b.tuning("MonsterSpeed", &E::MonsterSpeed)
        .tuning("monsterType", &E::monsterType)
        .tuning("CoefHP", &E::CoefHP)
        .tuning("CoefAttack", &E::CoefAttack)
        .tuning("MaxHp", &E::MaxHp)
        .field("Damage", &E::Damage)
        .tuning("BaseDamage", &E::BaseDamage)
        .tuning("SpeedAttack", &E::SpeedAttack)
        .tuning("Chance", &E::Chance);
}
