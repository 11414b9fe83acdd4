#pragma once
// The towers: on and off, their target, their look, and the two damage bonuses.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

class MonsterUnit;
class TuretController;
struct CitySkinProfile;

class DefenceManager : public Singleton<DefenceManager> {
public:
    static void Reflect(engine::reflect::Builder<DefenceManager>& b);

    std::vector<engine::Ref<TuretController>> turets;  // editor
    float TuretsPower = 0;
    float PowerBolts = 0;

    void ToggleDefence(bool isOn, bool isSingle);
    void SetTarget(MonsterUnit* monster);
    void SetSkin(CitySkinProfile* citySkin);
};
