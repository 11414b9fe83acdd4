#include "game/ui/AdsManager.h"
#include "engine/reflect/Reflect.h"

void AdsManager::Reflect(engine::reflect::Builder<AdsManager>& b) {
    b.op("ShowRewarded", &AdsManager::ShowRewarded);
}

void AdsManager::ShowRewarded(bool) {}

