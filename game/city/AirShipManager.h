#pragma once
// The merchant airship and its bonuses.
#include "game/core/Singleton.h"

class AirShipManager : public Singleton<AirShipManager> {
public:
    static void Reflect(engine::reflect::Builder<AirShipManager>& b);

    int FaithExp = 1;
    int MonsterSpeed = 1;  // 2 while the anomaly bonus lasts: monsters' pause between hits
    int TuretsPower = 1;   // 2 while the bolt bonus lasts: every shot's power

    void Activate();
    void InitBonus();
    void Bonus();
    void StopAirship();
};
