// The towers: what a bolt deals, taps that retarget them, and switching them off.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/city/AirShipManager.h"
#include "game/threats/Ammo.h"
#include "tests/threats/ThreatsFixture.h"

namespace {

struct Defence : ThreatsFixture {
    static TuretController* Tower(int i) { return DefenceManager::Instance()->turets[size_t(i)].get(); }
};

TEST_F(Defence, ANewBoltMultipliesByTheTowerPowerAndAReusedOneAddsIt) {
    // A new bolt deals (ammoPower * TuretsPower + PowerBolts) * airship, a reused one (ammoPower +
    // TuretsPower + PowerBolts) * airship. The last row gives (2 * 10 + 1) * 2 = 42 and (2 + 10 +
    // 1) * 2 = 26.
    const struct {
        float ammoPower, turetsPower, powerBolts;
        int airship;
        float fresh, reused;
    } cases[] = {
        {2, 0, 3, 1, 3, 5},      // no strength upgrade: a new bolt deals only the specialization's bonus
        {2, 10, 0, 1, 20, 12},
        {2, 10, 1, 2, 42, 26},   // the airship's bolt bonus doubles both
    };
    Start();
    MonsterUnit* m = Put(MonsterType::Flying, true);
    m->isMoving = false;
    // The target has to survive the bolts of all three cases, as the same monster is used
    // throughout.
    m->currentHP = 1e9f;
    for (auto& c : cases) {
        auto* defence = DefenceManager::Instance();
        // Switching off drops the bolts left from the previous case, so the first shot below has
        // to make a new one.
        defence->ToggleDefence(false, false);
        defence->TuretsPower = c.turetsPower;
        defence->PowerBolts = c.powerBolts;
        AirShipManager::Instance()->TuretsPower = c.airship;
        TuretController* t = Tower(0);
        t->ammoPower = c.ammoPower;
        // With room for a single bolt, the second shot can't make another and must take the first
        // one again.
        t->maxAmmo = 1;
        t->cooldown = 0.2f;
        t->SetTarget(m);
        const int shots = t->shots;
        while (t->shots == shots) Frames(1);
        ASSERT_EQ(t->ammos.size(), 1u);
        EXPECT_FLOAT_EQ(t->ammos[0]->damage, c.fresh);
        if (!t->target) t->SetTarget(m);
        while (t->shots == shots + 1) Frames(1);
        ASSERT_EQ(t->ammos.size(), 1u) << "the bolt is taken again";
        EXPECT_FLOAT_EQ(t->ammos[0]->damage, c.reused);
    }
    AirShipManager::Instance()->TuretsPower = 1;
}

TEST_F(Defence, TowersFindAMonsterAimAtItAndKillIt) {
    Start();
    HoldFire(false);
    MonsterUnit* m = Put(MonsterType::Flying, true);
    m->isMoving = false;
    // A killed monster is removed from the scene, which would leave `m` dangling. The reference
    // turns empty instead, so it is tested before alive() is asked.
    engine::Ref<MonsterUnit> ref(m);
    DefenceManager::Instance()->ToggleDefence(true, false);
    EXPECT_EQ(Tower(0)->target.get(), m);
    EXPECT_EQ(Tower(1)->target.get(), m);
    EXPECT_TRUE(m->IsCaptured);
    Seconds(12);
    ASSERT_TRUE(!ref || !ref->alive()) << "the bolts brought it down";
    EXPECT_GT(Tower(0)->shots + Tower(1)->shots, 0);
}

TEST_F(Defence, ATapOnAMonsterTurnsEveryTowerToItAndShowsItsMarker) {
    Start();
    MonsterUnit* a = Put(MonsterType::Flying, true);
    MonsterUnit* b = Put(MonsterType::Portal, false);
    a->isMoving = b->isMoving = false;
    DefenceManager::Instance()->ToggleDefence(true, false);
    ASSERT_EQ(Tower(0)->target.get(), a);
    Frames(2);
    auto* cam = engine::Current().mainCamera();
    // A touch is given in screen coordinates, so the monster's world position goes through the
    // camera first. Both monsters stand still, which keeps `b` under the tap.
    const engine::Vec2 screen = cam->WorldToScreen(b->object().transform.position());
    Ok("touch " + std::to_string(screen.x) + " " + std::to_string(screen.y));
    Frames(1);
    EXPECT_EQ(Tower(0)->target.get(), b);
    EXPECT_EQ(Tower(1)->target.get(), b);
    EXPECT_TRUE(b->targetAnimation->activeSelf());
    Seconds(2.1);
    EXPECT_FALSE(b->targetAnimation->activeSelf()) << "the marker shows for 2 s";
}

TEST_F(Defence, SwitchedOffTowersKeepNoTargetNoRoutineAndNoBolt) {
    Start();
    HoldFire(false);
    MonsterUnit* m = Put(MonsterType::Flying, true);
    m->isMoving = false;
    // The monster must outlive the whole test. Otherwise the silence after the switch-off could
    // simply mean there was nothing left to shoot at.
    m->currentHP = 1e9f;
    DefenceManager::Instance()->ToggleDefence(true, false);
    Seconds(3);
    ASSERT_GT(Tower(0)->shots, 0);
    DefenceManager::Instance()->ToggleDefence(false, false);
    Frames(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Tower(i)->target);
        EXPECT_TRUE(Tower(i)->ammos.empty());
    }
    // The shot counters aren't expected to reset, so the total at this point is the baseline that
    // three more seconds must not raise.
    const int shots = Tower(0)->shots + Tower(1)->shots;
    Seconds(3);
    EXPECT_EQ(Tower(0)->shots + Tower(1)->shots, shots) << "no routine fires or looks for targets";
    EXPECT_FALSE(Tower(0)->target);
}

TEST_F(Defence, WithNothingOnTheFieldTowersAskEveryHalfSecond) {
    Start();
    // The order matters: the towers look for a target as they are switched on, and here the field
    // is still empty. The monster put afterwards is found only at the next ask, within 0.55 s.
    DefenceManager::Instance()->ToggleDefence(true, false);
    MonsterUnit* m = Put(MonsterType::Flying, true);
    m->isMoving = false;
    EXPECT_FALSE(Tower(0)->target);
    Seconds(0.55);
    EXPECT_EQ(Tower(0)->target.get(), m);
}

}  // namespace
