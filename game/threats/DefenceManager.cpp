#include "game/threats/DefenceManager.h"
#include "engine/reflect/Reflect.h"

void DefenceManager::Reflect(engine::reflect::Builder<DefenceManager>& b) {
    b.field("PowerBolts", &DefenceManager::PowerBolts)
        .op("ToggleDefence", &DefenceManager::ToggleDefence);
}

void DefenceManager::ToggleDefence(bool, bool) {}
void DefenceManager::SetTarget(MonsterUnit*) {}
void DefenceManager::SetSkin(CitySkinProfile*) {}
