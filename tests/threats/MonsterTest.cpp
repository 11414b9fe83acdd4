// What one monster does: its hits on buildings, the hits it takes, its deaths, and its walk.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "game/city/AirShipManager.h"
#include "tests/threats/ThreatsFixture.h"

namespace {

struct Monster : ThreatsFixture {
    // A monster of `type` put on the main house, so its first hit falls at once.
    MonsterUnit* AtMainHouse(MonsterType type) {
        MonsterUnit* m = Put(type);
        // A newly put monster may already have a target of its own. It is held still while the
        // main house takes that place, then released and moved there, so it stands on the building
        // it aims at.
        m->isMoving = false;
        m->target.reset(LevelController::Instance()->mainHouse.get());
        m->isMoving = true;
        MoveTo(m, MainHouseAt());
        return m;
    }
};

TEST_F(Monster, ASlugDiesFromAnyHitAndLeavesTheListAtOnce) {
    Start();
    MonsterUnit* slug = Put(MonsterType::Slug);
    const float hp = slug->currentHP;
    // Half the hit points go and the slug lives, yet the plain hit of 0.1 that follows kills it
    // with the other half still left. Only plain damage triggers the slug's instant death.
    slug->TakeDamagePerc(0.5f);
    EXPECT_FLOAT_EQ(slug->currentHP, hp * 0.5f) << "a fractional hit only lowers its hit points";
    EXPECT_TRUE(Listed(slug));
    slug->TakeDamage(0.1f);
    EXPECT_FALSE(Listed(slug));
    EXPECT_EQ(slug->deathTriggers, 1);
    EXPECT_FALSE(slug->isMoving);
    // Leaving the list and leaving the scene are separate steps: the object stays for its 2 s
    // after it is unlisted. The checks at 1.9 s and 2.1 s sit on either side of that moment.
    engine::Ref<MonsterUnit> ref(slug);
    Seconds(1.9);
    EXPECT_TRUE(ref) << "it lies for 2 s";
    Seconds(0.2);
    EXPECT_FALSE(ref) << "then it is gone";
}

TEST_F(Monster, HitsShowTheirNumberAndFractionalHitsNeverReachZero) {
    Start();
    // Plain hits show a whole number, with halves going to the even neighbour: 12.5 shows 12 and
    // 13.5 shows 14. Fractional hits take a share of the current hit points and keep their
    // decimals: 0.25 of 10 shows 2.5.
    const struct {
        bool perc;
        float amount, hp;
        const char* shown;
        float left;
    } cases[] = {
        {false, 12.5f, 100, "-12", 87.5f},
        {false, 13.5f, 100, "-14", 86.5f},
        {true, 0.5f, 30, "-15", 15},
        {true, 0.25f, 10, "-2.5", 7.5f},
    };
    for (auto& c : cases) {
        MonsterUnit* m = Put(MonsterType::Flying);
        m->currentHP = c.hp;
        if (c.perc) m->TakeDamagePerc(c.amount);
        else m->TakeDamage(c.amount);
        EXPECT_EQ(m->textIndicator->text, c.shown);
        EXPECT_TRUE(m->indicator->activeSelf());
        EXPECT_FLOAT_EQ(m->currentHP, c.left);
    }
    MonsterUnit* m = Put(MonsterType::Portal);
    // Each hit leaves a tenth, so thirty leave about 1e-30 of the start, still above zero in a
    // float. Only a share of 1 kills, and that death differs from a slug's: no death trigger, and
    // the monster stays listed.
    for (int i = 0; i < 30; ++i) m->TakeDamagePerc(0.9f);
    EXPECT_GT(m->currentHP, 0);
    EXPECT_TRUE(m->alive());
    m->TakeDamagePerc(1);
    EXPECT_FALSE(m->alive());
    EXPECT_EQ(m->deathTriggers, 0) << "the skill's kill has no death animation";
    EXPECT_TRUE(Listed(m)) << "it falls, still listed";
}

TEST_F(Monster, HitsFallAtContactThenAfterEveryPauseWhichTheAnomalyDoubles) {
    Start();
    const struct {
        bool kamikaze;
        int anomaly;
        // The first hit falls at contact, so a pause of 1 s gives hits at 0, 1, 2, 3 and 4 s.
        // Doubled to 2 s it gives 0, 2 and 4. A kamikaze hits once whatever the pause.
        int hits;  // in 4.5 s with a pause of 1 s
    } cases[] = {{false, 1, 5}, {false, 2, 3}, {true, 1, 1}, {true, 2, 1}};
    for (auto& c : cases) {
        AirShipManager::Instance()->MonsterSpeed = c.anomaly;
        MonsterUnit* m = AtMainHouse(MonsterType::Flying);
        m->SpeedAttack = 1;
        m->Kamikaze = c.kamikaze;
        // With a base of 1 and no bonus each hit costs the house one hit point, so the loss can be
        // compared directly with the number of hits.
        m->BaseDamage = 1;
        m->CoefAttack = 0;
        auto* house = LevelController::Instance()->mainHouse.get();
        const float hp = house->currentHP;
        // A kamikaze's monster falls and is gone from the scene: count its hits while it lasts.
        engine::Ref<MonsterUnit> held(m);
        int hits = 0;
        // These are 4.5 s at 60 frames a second. The count is copied out every frame, because it
        // can't be read once the monster is gone.
        for (int f = 0; f < 270; ++f) {
            Frames(1);
            if (held) hits = held->attackTriggers;
        }
        EXPECT_EQ(hits, c.hits) << "kamikaze " << c.kamikaze << " anomaly " << c.anomaly;
        EXPECT_FLOAT_EQ(hp - house->currentHP, float(c.hits)) << "kamikaze " << c.kamikaze << " anomaly " << c.anomaly;
        EXPECT_EQ(held && held->alive(), !c.kamikaze);
        // The next case needs an empty field: a survivor would go on hitting the same house and
        // spoil its count.
        if (held) held->KillMonster();
        Spawner()->ClearMonsters();
        Frames(1);
    }
    AirShipManager::Instance()->MonsterSpeed = 1;
}

TEST_F(Monster, AHitCarriesTheBaseDamagePlusTheAttackBonusGrownByTheDifficulty) {
    Start(1);  // Hard
    const float coef = LevelController::Instance()->CurrentDifficultCoef;
    // With a coefficient of 1 the formulas below would hold even if the difficulty were ignored.
    ASSERT_GT(coef, 1);
    MonsterUnit* t = Template(MonsterType::Flying);
    MonsterUnit* m = AtMainHouse(MonsterType::Flying);
    EXPECT_FLOAT_EQ(m->currentHP, t->MaxHp * t->CoefHP * coef);
    Frames(3);
    ASSERT_EQ(m->attackTriggers, 1);
    // The difficulty scales only the bonus, not the base damage, whereas the hit points above are
    // scaled as a whole. The template supplies the values before scaling.
    EXPECT_FLOAT_EQ(m->Damage, t->BaseDamage + t->CoefAttack * coef);
}

TEST_F(Monster, ASlenderWalksStraightPastWhatItDoesNotTouchIntoAClearingArea) {
    Start();
    MonsterUnit* m = Put(MonsterType::Slender, false);  // from the left, mirrored: it walks right
    ASSERT_TRUE(m->isFlipped);
    m->MonsterSpeed = 8;
    m->object().transform.SetLocalY(3.0f);  // above every building
    const float y = m->object().transform.position().y;
    EXPECT_FALSE(m->isVisible) << "hidden until it leaves its zone";
    engine::Ref<MonsterUnit> ref(m);
    bool seen = false;
    for (int i = 0; i < 600 && ref; ++i) {
        Frames(1);
        // The monster can be destroyed during the frame just run, so `m` may be read only after
        // the reference has been checked again.
        if (!ref) break;
        seen = seen || m->isVisible;
        EXPECT_FLOAT_EQ(m->object().transform.position().y, y);
    }
    EXPECT_TRUE(seen) << "it showed itself once out of its zone";
    EXPECT_FALSE(ref) << "it ended in the clearing area beyond the other side";
    EXPECT_EQ(Listed(), 0);
}

TEST_F(Monster, OthersCloseInOnTheirTargetEveryFrameByAShareOfTheDistance) {
    Start();
    MonsterUnit* m = Put(MonsterType::Flying, true);
    ASSERT_TRUE(m->target);
    auto gap = [&] { return (m->target->object().transform.position() - m->object().transform.position()).length(); };
    const float before = gap();
    Frames(1);
    const float after = gap();
    // One frame closes smoothDeltaTime * MonsterSpeed of the remaining gap: a share of 0.1 would
    // turn a gap of 5 into 4.5. The steps therefore shrink as the monster gets nearer.
    const float share = engine::Current().time.smoothDeltaTime * m->MonsterSpeed;
    EXPECT_NEAR(after, before * (1 - share), before * 0.01f);
}

TEST_F(Monster, APortalMonsterWithNoBuildingOnEitherSideWaitsInPlace) {
    Start();
    auto* level = LevelController::Instance();
    // Once every house in town is cracked, the portal monster finds no building to aim at on
    // either side.
    for (auto& h : level->currentTown) h->buildingCondition = BuildingCondition::Cracked;
    MonsterUnit* m = Put(MonsterType::Portal, true);
    const engine::Vec2 p = m->object().transform.position();
    const bool side = m->isLeftSide;
    Frames(1);
    EXPECT_FALSE(m->target);
    EXPECT_EQ(m->object().transform.position(), p);
    EXPECT_NE(m->isLeftSide, side) << "each ask flips the side it looks at";
}

}  // namespace

namespace {

TEST_F(Monster, ItWalksStrikesThenHoldsItsDeathPoseThroughItsClips) {
    Start();
    MonsterUnit* walker = Put(MonsterType::Slender);
    ASSERT_TRUE(walker->animator);
    std::set<int> frames;
    // The picture is recorded before each step, so the starting one counts too. The set keeps
    // distinct pictures only, however often the walk repeats.
    for (int f = 0; f < 60; ++f, Frames(1)) frames.insert(walker->animator->frame());
    EXPECT_EQ(walker->animator->current(), "Walk");
    EXPECT_EQ(frames.size(), 3u) << "three pictures in turn while it goes";
    MonsterUnit* m = AtMainHouse(MonsterType::Flying);
    // The long pause keeps a second blow out of the second that follows, so the pose seen then
    // still belongs to the first.
    m->SpeedAttack = 5;
    ASSERT_TRUE(m->animator);
    engine::Ref<MonsterUnit> held(m);
    Frames(2);
    ASSERT_EQ(m->attackTriggers, 1);
    EXPECT_EQ(m->animator->current(), "Attack");
    Seconds(1);
    EXPECT_EQ(m->animator->current(), "Attack") << "the blow's pose stays until the next one";
    EXPECT_TRUE(m->animator->finished());
    m->TakeDamage(1e6f);
    ASSERT_EQ(m->deathTriggers, 1);
    // The body may leave the scene within these 60 frames, so the pose is checked only while it
    // exists.
    for (int f = 0; f < 60 && held; ++f) {
        Frames(1);
        if (held) {
            EXPECT_EQ(held->animator->current(), "Death") << "frame " << f;
        }
    }
}

}  // namespace

// Monsters stacked on one building each touch it, but not each other: their layer ignores itself,
// so the physics keeps no pair between them.
TEST_F(Monster, MonstersStackedOnABuildingMakeNoContactsBetweenThemselves) {
    Start();
    auto& physics = engine::Current().physics;
    Frames(2);
    // The pairs that touch before any monster arrives are the baseline; subtracting it from the
    // next count gives the contacts of one monster.
    const size_t alone = physics.touchingPairs();
    MonsterUnit* first = AtMainHouse(MonsterType::Flying);
    Frames(2);
    const size_t one = physics.touchingPairs();
    ASSERT_GT(one, alone) << "the monster touches its building";
    MonsterUnit* second = AtMainHouse(MonsterType::Flying);
    Frames(2);
    EXPECT_EQ(first->object().GetComponent<engine::Collider2D>()->layer, kMonsterLayer);
    EXPECT_TRUE(physics.IsLayerCollisionIgnored(kMonsterLayer, kMonsterLayer));
    // If 4 pairs touch at first and 6 with one monster, two monsters must give 8. They stand on
    // the same spot, so a contact between them would push the count higher.
    EXPECT_EQ(physics.touchingPairs(), one + (one - alone)) << "the second adds its own contacts and none with the first";
    EXPECT_GE(first->attackTriggers, 1);
    EXPECT_GE(second->attackTriggers, 1);
}
