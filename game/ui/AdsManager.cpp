#include "game/ui/AdsManager.h"

void AdsManager::Reflect(engine::reflect::Builder<AdsManager>& b) {
}

