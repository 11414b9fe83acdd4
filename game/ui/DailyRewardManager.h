#pragma once
// The seven-day reward calendar: crystals once per calendar day.
#include <vector>

#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"
#include "game/ui/RewardItem.h"

class DailyRewardManager : public Singleton<DailyRewardManager> {
public:
    static void Reflect(engine::reflect::Builder<DailyRewardManager>& b);

    int CurrentRewardIndex = 0;
    int baseCrystallCount = 40;                  // editor
    int coefGrowCrystalls = 10;                  // editor
    std::vector<engine::Ref<RewardItem>> rewards;  // editor: the seven cells
    int LastVisit = -1;
    int currentReward = 0;
    engine::Ref<engine::Button> takeButton;      // editor: the panel's "Take your reward"

    void Init();
    void GetReward();
    // Whether the calendar has a reward to take today.
    bool IsDue() const;
};
