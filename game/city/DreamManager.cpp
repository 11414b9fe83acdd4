#include "game/city/DreamManager.h"

void DreamManager::Reflect(engine::reflect::Builder<DreamManager>& b) {
    b.op("CheckBonusTime", &DreamManager::CheckBonusTime)
        .op("SessionStop", &DreamManager::SessionStop);
}

void DreamManager::CheckBonusTime() {}
void DreamManager::SessionStop() {}
