#include "game/city/DreamManager.h"
#include "engine/reflect/Reflect.h"

void DreamManager::Reflect(engine::reflect::Builder<DreamManager>& b) {
    b.op("StartDreaming", &DreamManager::StartDreaming)
        .op("CheckBonusTime", &DreamManager::CheckBonusTime)
        .op("CheckCtulhu", &DreamManager::CheckCtulhu)
        .op("SessionStop", &DreamManager::SessionStop);
}

void DreamManager::StartDreaming() {}
void DreamManager::CheckBonusTime() {}
bool DreamManager::CheckCtulhu() { return false; }
void DreamManager::SessionStop() {}
