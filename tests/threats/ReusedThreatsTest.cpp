// Monsters, bolts and weather effects are made again from retired ones: a reused one starts as a
// new one does and carries nothing of its earlier life (hit points, hit marks, routines, the
// towers' aim, its body's fall), and everything that held the earlier one reads it as gone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "game/threats/Ammo.h"
#include "game/threats/WeatherController.h"
#include "game/threats/WeatherProfile.h"
#include "tests/support/TreeState.h"
#include "tests/threats/ThreatsFixture.h"

namespace {

struct ReusedThreats : ThreatsFixture {
    static TuretController* Tower(int i) { return DefenceManager::Instance()->turets[size_t(i)].get(); }
    static engine::Scene& Scene() { return engine::Current().scene; }
    // Goes as the clear zone takes a monster: off the spawner's list, destroyed.
    static void Remove(MonsterUnit* m) {
        Spawner()->MonsterKilled(m);
        Scene().Destroy(m->object());
    }
    // A monster of `type` made new from its template (not from a kept one), on the left. The
    // copies made ahead come first: those taken stand aside until `Unpark`.
    MonsterUnit* PutNew(MonsterType type) {
        const engine::Object& original = Template(type)->object();
        const uint64_t made = Scene().keptCopies(original).made;
        for (;;) {
            MonsterUnit* next = Put(type);
            if (Scene().keptCopies(original).made > made) return next;
            next->isMoving = false;
            parked_.push_back(next);
        }
    }
    void Unpark() {
        for (MonsterUnit* m : parked_) Remove(m);
        parked_.clear();
        Frames(1);
    }
    std::vector<MonsterUnit*> parked_;
};

TEST_F(ReusedThreats, AKilledMonstersSuccessorIsAsNewAsTheFirstWas) {
    Start();
    for (MonsterType type : {MonsterType::Flying, MonsterType::Slender, MonsterType::Slug, MonsterType::Portal}) {
        SCOPED_TRACE(int(type));
        const engine::Object& original = Template(type)->object();
        MonsterUnit* a = PutNew(type);
        a->isMoving = false;
        const std::string born = TreeState(a->object());
        const float fullHp = a->currentHP;
        Frames(1);
        // A life: aimed at, hit, turned round, dying.
        Tower(0)->SetTarget(a);
        ASSERT_EQ(Tower(0)->target.get(), a);
        engine::Ref<MonsterUnit> old(a);
        engine::Ref<engine::Object> oldIndicator(a->indicator.get());
        a->TakeDamage(1);
        a->FlipMe();
        if (type == MonsterType::Slug) {
            Seconds(2.1);  // it lies for 2 s, then goes by its own routine
        } else {
            a->TakeDamage(a->currentHP + 1);
            ASSERT_FALSE(a->alive());
            Frames(5);  // falling
            Remove(a);
            Frames(1);
        }
        ASSERT_FALSE(old);
        const engine::Object* memory = old.raw() ? &old.raw()->object() : nullptr;
        const uint64_t reused = Scene().keptCopies(original).reused;

        MonsterUnit* b = Put(type);
        b->isMoving = false;
        EXPECT_EQ(&b->object(), memory) << "made from the one killed";
        EXPECT_EQ(Scene().keptCopies(original).reused, reused + 1);
        EXPECT_FALSE(old) << "a handle to the killed one still reads as gone";
        EXPECT_FALSE(oldIndicator);
        EXPECT_FALSE(Tower(0)->target) << "the tower's aim at the killed one does not come back";
        EXPECT_EQ(TreeState(b->object()), born);
        EXPECT_EQ(b->currentHP, fullHp);
        EXPECT_TRUE(b->alive());
        EXPECT_EQ(b->deathTriggers, 0);
        EXPECT_FALSE(b->indicator->activeSelf());
        EXPECT_EQ(b->rb->bodyType, engine::BodyType::Kinematic) << "not the fall of the killed one";
        // Its own life runs, and none of the earlier one's routines.
        b->TakeDamage(1);
        EXPECT_TRUE(b->indicator->activeSelf());
        if (type == MonsterType::Slug) {
            EXPECT_EQ(b->deathTriggers, 1);
            engine::Ref<MonsterUnit> dying(b);
            Seconds(1.9);
            EXPECT_TRUE(dying);
            Seconds(0.2);
            EXPECT_FALSE(dying);
        } else {
            Seconds(1.9);
            EXPECT_TRUE(b->indicator->activeSelf()) << "its hit number shows its own 2 s";
            Seconds(0.2);
            EXPECT_FALSE(b->indicator->activeSelf());
            EXPECT_LT(b->currentHP, fullHp);
            Remove(b);
        }
        Frames(1);
        Unpark();
    }
}

TEST_F(ReusedThreats, ANewRunsBoltsAreMadeFromTheLastOnesAndStillBringAMonsterDown) {
    Start();
    HoldFire(false);
    MonsterUnit* m = Put(MonsterType::Flying, true);
    m->isMoving = false;
    m->currentHP = 1e6f;
    DefenceManager::Instance()->ToggleDefence(true, false);
    Seconds(3);
    const engine::Object& bolt = Tower(0)->ammoPrefab->object();
    ASSERT_GT(Tower(0)->ammos.size(), 0u);
    const size_t flying = Tower(0)->ammos.size() + Tower(1)->ammos.size();
    std::vector<engine::Ref<Ammo>> old(Tower(0)->ammos.begin(), Tower(0)->ammos.end());
    const size_t waiting = Scene().keptCopies(bolt).waiting;
    Tower(0)->ClearAmmo();
    Tower(1)->ClearAmmo();
    Frames(1);
    EXPECT_EQ(Scene().keptCopies(bolt).waiting, waiting + flying);
    for (auto& a : old) EXPECT_FALSE(a);
    const uint64_t reused = Scene().keptCopies(bolt).reused;
    const float hp = m->currentHP;
    Seconds(3);
    EXPECT_GT(Scene().keptCopies(bolt).reused, reused);
    EXPECT_LT(m->currentHP, hp) << "the bolts made again hit";
    for (auto& a : old) EXPECT_FALSE(a) << "a handle to a cleared bolt stays empty";
    m->currentHP = 1;
    engine::Ref<MonsterUnit> ref(m);
    Seconds(6);
    EXPECT_TRUE(!ref || !ref->alive());
}

TEST_F(ReusedThreats, AWeatherEffectMadeAgainStartsAsTheFirstDid) {
    Start();
    auto* w = WeatherController::Instance();
    const std::vector<WeatherProfile*> all = w->weatherProfiles;
    for (WeatherProfile* p : all) {
        SCOPED_TRACE(p->name);
        w->weatherProfiles = {p};
        Call("WeatherController.SetWeather()");
        ASSERT_EQ(w->weatherParent->children().size(), 1u);
        engine::Object* first = w->weatherParent->children()[0];
        const std::string born = TreeState(*first);
        Seconds(1);
        ASSERT_GT(first->Find("Particles")->GetComponent<engine::ParticleEmitter>()->aliveCount(), 0);
        engine::Ref<engine::Object> old(first);
        Call("WeatherController.StopWeather()");
        Frames(2);
        EXPECT_FALSE(old);
        Call("WeatherController.SetWeather()");
        ASSERT_EQ(w->weatherParent->children().size(), 1u);
        engine::Object* again = w->weatherParent->children()[0];
        EXPECT_EQ(again, first) << "made from the one that went";
        EXPECT_FALSE(old);
        EXPECT_EQ(TreeState(*again), born) << "no particle of the earlier event is left";
        Seconds(1);
        EXPECT_GT(again->Find("Particles")->GetComponent<engine::ParticleEmitter>()->aliveCount(), 0);
        Call("WeatherController.StopWeather()");
        Frames(2);
    }
    w->weatherProfiles = all;
}

}  // namespace
