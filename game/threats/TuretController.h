#pragma once
// One tower: picks a monster, turns its head to it and fires bolts at a fixed pace.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

class Ammo;
class MonsterUnit;
struct CitySkinProfile;

class TuretController : public engine::Behaviour<TuretController> {
public:
    static void Reflect(engine::reflect::Builder<TuretController>& b);

    engine::Ref<MonsterUnit> target;
    float cooldown = 1;  // editor
    std::vector<engine::Ref<Ammo>> ammos;
    engine::Ref<Ammo> ammoPrefab;             // editor
    float ammoPower = 0;                      // editor
    int maxAmmo = 1;                          // editor
    engine::Ref<engine::Object> shootPoint;   // editor
    engine::Ref<engine::Object> turetHead;    // editor
    bool isLeft = false;                      // editor
    float startRotation = 0;
    engine::Ref<engine::SpriteRenderer> Body;  // editor
    engine::Ref<engine::SpriteRenderer> Head;  // editor

    // Shots fired since the game started, for the console.
    int shots = 0;

    void Awake() override;
    void Update() override;

    void SetSkin(CitySkinProfile* citySkin);
    bool GetSideLeft() { return isLeft; }
    void LetsWork();
    void AnyTarget();
    void SetTarget(MonsterUnit* monster);
    void StopWork();
    void ClearAmmo();
    void HideAllBullets();
    void HideMe(Ammo* ammo);
    void BestShout(Ammo* ammo);
    int BoltsInFlight() const;

    engine::Routine Awaiting();
    engine::Routine SpawnAmmo();

private:
    void Take(MonsterUnit* monster);
};
