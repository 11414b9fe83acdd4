#include "game/ui/LocalizationManager.h"

void LocalizationManager::Reflect(engine::reflect::Builder<LocalizationManager>& b) {
    b.field("Lang", &LocalizationManager::Lang)
        .op("SetLanguage", &LocalizationManager::SetLanguage)
        .op("SetRU", &LocalizationManager::SetRU)
        .op("SetEN", &LocalizationManager::SetEN);
}

void LocalizationManager::SetLanguage(int) {}
void LocalizationManager::SetRU() {}
void LocalizationManager::SetEN() {}
