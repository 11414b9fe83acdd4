/*
 * Aims a tower's head at a monster and fires bolts at it from a reused pool. LetsWork, AnyTarget
 * and SetTarget all end in Take, which starts the firing loop, or a delayed retry when there is no
 * monster. Update turns the head separately from the firing, and both share target. HideMe and
 * BestShout put a bolt away and can lead to a new target.
 */
#include "game/threats/TuretController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "game/city/AirShipManager.h"
#include "game/threats/Ammo.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/EnemySpawnController.h"
#include "game/threats/MonsterUnit.h"
#include "game/ui/SkinProfiles.h"

using engine::Current;

void TuretController::Reflect(engine::reflect::Builder<TuretController>& b) {
    using T = TuretController;
    b.field("target", &T::target)
        .tuning("cooldown", &T::cooldown)
        .field("ammos", &T::ammos)
        .field("ammoPrefab", &T::ammoPrefab)
        .tuning("ammoPower", &T::ammoPower)
        .tuning("maxAmmo", &T::maxAmmo)
        .field("shootPoint", &T::shootPoint)
        .field("turetHead", &T::turetHead)
        .field("isLeft", &T::isLeft)
        .field("startRotation", &T::startRotation)
        .field("Body", &T::Body)
        .field("Head", &T::Head)
        .get("shots", [](T& t) { return t.shots; })
        .get("BoltsInFlight", [](T& t) { return t.BoltsInFlight(); })
        .op("GetSideLeft", &T::GetSideLeft)
        .op("LetsWork", &T::LetsWork)
        .op("AnyTarget", &T::AnyTarget)
        .op("SetTarget", &T::SetTarget)
        .op("StopWork", &T::StopWork)
        .op("ClearAmmo", &T::ClearAmmo)
        .op("HideAllBullets", &T::HideAllBullets);
}

void TuretController::Awake() {
    // Kept as a local angle, the one Update turns the head back to when there is no target.
    if (turetHead) startRotation = turetHead->transform.localRotation();
}

void TuretController::SetSkin(CitySkinProfile* citySkin) {
    if (!citySkin) return;
    if (Body) Body->sprite = citySkin->towerBody;
    if (Head) Head->sprite = citySkin->towerHead;
}

// Without a monster, Awaiting tries again after half a second, this time on either side. With one,
// IsCaptured marks it as taken before firing starts.
void TuretController::Take(MonsterUnit* monster) {
    target.reset(monster);
    if (!monster) {
        StartRoutine(Awaiting());
        return;
    }
    monster->IsCaptured = true;
    StartRoutine(SpawnAmmo());
}

void TuretController::LetsWork() {
    if (target) return;
    Take(EnemySpawnController::Instance()->GotMonster(isLeft));
}

void TuretController::AnyTarget() {
    if (target) return;
    Take(EnemySpawnController::Instance()->GotAnyMonster());
}

void TuretController::SetTarget(MonsterUnit* monster) { Take(monster); }

engine::Routine TuretController::Awaiting() {
    co_await engine::Wait(0.5f);
    AnyTarget();
}

engine::Routine TuretController::SpawnAmmo() {
    while (target) {
        co_await engine::Wait(cooldown);
        // Tested again because the target may have gone during the cooldown.
        if (target && shootPoint) {
            const float airship = float(AirShipManager::Instance()->TuretsPower);
            auto* defence = DefenceManager::Instance();
            Ammo* bolt = nullptr;
            float damage = 0;
            // Bolts that no longer exist are dropped first, so they don't count towards maxAmmo.
            std::erase_if(ammos, [](auto& a) { return !a; });
            if (int(ammos.size()) < maxAmmo) {
                if (ammoPrefab) {
                    bolt = Current().scene.Instantiate(ammoPrefab->object(), shootPoint.get()).GetComponent<Ammo>();
                    bolt->object().transform.SetLocalPosition({0, 0, 0});
                    bolt->object().transform.SetLocalRotation(0);
                    ammos.emplace_back(bolt);
                }
                damage = (ammoPower * defence->TuretsPower + defence->PowerBolts) * airship;
            } else {
                // The front is the bolt fired longest ago, and moving it to the back keeps that
                // order. With maxAmmo 3, the fourth shot reuses the first bolt.
                bolt = ammos.front().get();
                ammos.erase(ammos.begin());
                ammos.emplace_back(bolt);
                bolt->object().SetActive(true);
                bolt->object().transform.SetPosition(shootPoint->transform.position());
                damage = (ammoPower + defence->TuretsPower + defence->PowerBolts) * airship;
            }
            if (bolt) {
                // The bolt gets the monster's position at the moment of firing.
                const engine::Vec2 p = target->object().transform.position();
                bolt->Init({p.x, p.y, 0}, this, damage);
                ++shots;
            }
        }
        co_await engine::NextFrame();
    }
}

// The shortest way from one angle to another, in degrees (-180..180].
static float Delta(float from, float to) {
    // From 170 to -170 the raw difference is -340, and adding 360 gives 20, so the head turns the
    // short way.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

void TuretController::Update() {
    if (!turetHead) return;
    engine::Transform& head = turetHead->transform;
    // The head covers this share of the remaining angle each frame, 0.16 at 0.016 s. The limit of
    // 1 keeps a long frame from overshooting.
    const float t = std::clamp(Current().time.smoothDeltaTime * 10.f, 0.f, 1.f);
    if (MonsterUnit* m = target.get()) {
        const engine::Vec2 d = m->object().transform.position() - head.position();
        // Angles count from straight up and grow counterclockwise: a monster directly to the right
        // gives -90.
        const float wanted = -std::atan2(d.x, d.y) / engine::kDegToRad;
        const float now = head.rotation();
        head.SetRotation(now + Delta(now, wanted) * t);
    } else {
        head.SetLocalRotation(head.localRotation() + (Delta(head.localRotation(), startRotation) * t));
        HideAllBullets();
    }
}

void TuretController::StopWork() {
    target.reset();
    ClearAmmo();
    StopAllRoutines();
}

void TuretController::ClearAmmo() {
    for (auto& a : ammos)
        if (a) Current().scene.Destroy(a->object());
    ammos.clear();  // its room stays for the next run's bolts
}

// Hidden bolts stay in the list, ready for SpawnAmmo to use again.
void TuretController::HideAllBullets() {
    for (auto& a : ammos)
        if (a) a->object().SetActive(false);
}

void TuretController::HideMe(Ammo* ammo) {
    if (ammo) ammo->object().SetActive(false);
    // Looks for a new monster on the tower's own side, and only when the current one is gone.
    if (!target) LetsWork();
}

void TuretController::BestShout(Ammo* ammo) {
    if (ammo) ammo->object().SetActive(false);
    // The old firing loop must end before AnyTarget starts another, and target must be empty or
    // AnyTarget returns at once.
    StopAllRoutines();
    target.reset();
    AnyTarget();
}

int TuretController::BoltsInFlight() const {
    int n = 0;
    // Hidden bolts waiting in the pool are not counted.
    for (auto& a : ammos)
        if (a && a->object().activeSelf() && a->isMoving) ++n;
    return n;
}
