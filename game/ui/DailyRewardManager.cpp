#include "game/ui/DailyRewardManager.h"
#include "engine/reflect/Reflect.h"

void DailyRewardManager::Reflect(engine::reflect::Builder<DailyRewardManager>& b) {
    b.field("CurrentRewardIndex", &DailyRewardManager::CurrentRewardIndex)
        .field("LastVisit", &DailyRewardManager::LastVisit)
        .op("Init", &DailyRewardManager::Init)
        .op("GetReward", &DailyRewardManager::GetReward);
}

void DailyRewardManager::Init() {}
void DailyRewardManager::GetReward() {}

