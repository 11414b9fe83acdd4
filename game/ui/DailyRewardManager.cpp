/*
 * Shows the reward calendar and pays out its current day. Init pauses the game, works out the
 * reward and marks the cells; GetReward pays that amount, moves the calendar on, saves and resumes
 * the game. Init has to run first, because currentReward is 0 until then.
 */
#include "game/ui/DailyRewardManager.h"
#include "engine/reflect/Reflect.h"

#include "engine/core/Engine.h"
#include "game/core/MainGameManager.h"
#include "game/ui/UIManager.h"

using engine::Current;

void DailyRewardManager::Reflect(engine::reflect::Builder<DailyRewardManager>& b) {
    using D = DailyRewardManager;
    b.field("CurrentRewardIndex", &D::CurrentRewardIndex)
        .tuning("baseCrystallCount", &D::baseCrystallCount)
        .tuning("coefGrowCrystalls", &D::coefGrowCrystalls)
        .field("rewards", &D::rewards)
        .field("LastVisit", &D::LastVisit)
        .field("currentReward", &D::currentReward)
        .field("takeButton", &D::takeButton)
        .get("IsDue", [](D& d) { return d.IsDue(); })
        .op("Init", &D::Init)
        .op("GetReward", &D::GetReward);
}

bool DailyRewardManager::IsDue() const { return LastVisit != Current().device.Now().dayOfYear || CurrentRewardIndex == 0; }

void DailyRewardManager::Init() {
    auto* ui = UIManager::Instance();
    ui->ToggleMenuMain(false);
    ui->ToggleGameElements(true);
    MainGameManager::Instance()->TimeStop();
    // With the default 40 and 10, index 0 pays 40 and index 3 pays 70.
    currentReward = baseCrystallCount + CurrentRewardIndex * coefGrowCrystalls;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (!rewards[i]) continue;
        rewards[i]->Current(int(i) == CurrentRewardIndex);
        // At index 3, cells 0 to 2 are marked gathered and cell 3 is the current one.
        if (int(i) < CurrentRewardIndex) rewards[i]->Gathered(true);
    }
    if (takeButton) takeButton->interactable = IsDue();
}

void DailyRewardManager::GetReward() {
    auto* main = MainGameManager::Instance();
    main->SetCrystalls(currentReward);
    // Index 5 goes to 6, and 6 wraps to 0 to begin a new round.
    CurrentRewardIndex = CurrentRewardIndex >= 6 ? 0 : CurrentRewardIndex + 1;
    LastVisit = Current().device.Now().dayOfYear;
    main->TimeStart();
    main->Save();
    auto* ui = UIManager::Instance();
    ui->ToggleDailyReward(false);
    ui->CloseAll();
    ui->ToggleMenuMain(true);
}
