#include "game/ui/UIManager.h"

void UIManager::Reflect(engine::reflect::Builder<UIManager>& b) {
    b.op("SetFaithCurrentCount", &UIManager::SetFaithCurrentCount)
        .op("SetCrystallsCurrentCount", &UIManager::SetCrystallsCurrentCount)
        .op("ToggleNight", &UIManager::ToggleNight)
        .op("ToggleDailyReward", &UIManager::ToggleDailyReward)
        .op("ToggleResources", &UIManager::ToggleResources)
        .op("ToggleGDPC", &UIManager::ToggleGDPC)
        .op("ToggleAirship", &UIManager::ToggleAirship)
        .op("SetStage", &UIManager::SetStage)
        .op("ToggleDream", &UIManager::ToggleDream)
        .op("CloseAll", &UIManager::CloseAll)
        .op("ToggleMenuMain", &UIManager::ToggleMenuMain);
}

void UIManager::SetFaithCurrentCount(int) {}
void UIManager::SetCrystallsCurrentCount(int) {}
void UIManager::ToggleNight(bool) {}
void UIManager::ToggleDailyReward(bool) {}
void UIManager::ToggleResources(bool, bool, bool) {}
void UIManager::ToggleGDPC(bool) {}
void UIManager::ToggleAirship(bool) {}
void UIManager::SetStage(float, int) {}
void UIManager::ToggleDream(bool) {}
void UIManager::CloseAll() {}
void UIManager::ToggleMenuMain(bool isOn) {
    if (engine::Object* m = engine::Current().scene.FindObject("MainMenu")) m->SetActive(isOn);
}
