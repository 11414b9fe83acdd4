/*
 * Declares the reward singleton and its state.
 */
#pragma once
// The seven-day reward calendar.
#include "game/core/Singleton.h"

class DailyRewardManager : public Singleton<DailyRewardManager> {
public:
    static void Reflect(engine::reflect::Builder<DailyRewardManager>& b);

    // SaveLocal copies this and `LastVisit` into the player record.
    int CurrentRewardIndex = 0;
    int LastVisit = 0;

    void Init();
    void GetReward();
};
