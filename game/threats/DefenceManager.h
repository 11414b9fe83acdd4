#pragma once
// The towers: on and off, their target, their look.
#include "game/core/Singleton.h"

class MonsterUnit;
struct CitySkinProfile;

class DefenceManager : public Singleton<DefenceManager> {
public:
    static void Reflect(engine::reflect::Builder<DefenceManager>& b);

    float PowerBolts = 0;

    void ToggleDefence(bool isOn, bool isAny);
    void SetTarget(MonsterUnit* monster);
    void SetSkin(CitySkinProfile* citySkin);
};
