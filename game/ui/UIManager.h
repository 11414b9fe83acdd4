#pragma once
// Every panel and counter; the only manager that shows and hides panels.
#include "game/core/Singleton.h"

class UIManager : public Singleton<UIManager> {
public:
    static void Reflect(engine::reflect::Builder<UIManager>& b);

    void SetFaithCurrentCount(int count);
    void SetCrystallsCurrentCount(int count);
    void ToggleNight(bool isNight);
    void ToggleDailyReward(bool isOn);
    void ToggleResources(bool isOn, bool isGameOver, bool isSleep);
    void ToggleGDPC(bool isOn);
    void ToggleAirship(bool isOn);
    void SetStage(float amount, int stage);
    void ToggleDream(bool isOn);
    void CloseAll();
    void ToggleMenuMain(bool isOn);
};
