#pragma once
// The merchant airship and its bonuses.
#include "game/core/Singleton.h"

class AirShipManager : public Singleton<AirShipManager> {
public:
    static void Reflect(engine::reflect::Builder<AirShipManager>& b);

    int FaithExp = 1;

    void Activate();
    void InitBonus();
    void Bonus();
    void StopAirship();
};
