#include "game/threats/MonsterUnit.h"
#include "engine/reflect/Reflect.h"

void MonsterUnit::Reflect(engine::reflect::Builder<MonsterUnit>& b) {
    b.field("monsterType", &MonsterUnit::monsterType).field("isLeftSide", &MonsterUnit::isLeftSide);
}
