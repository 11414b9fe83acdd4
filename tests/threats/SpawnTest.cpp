// The waves: their size, their pace, the kinds they draw, and the spawner's target queries.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "tests/threats/ThreatsFixture.h"

namespace {

struct Spawn : ThreatsFixture {};

TEST_F(Spawn, AWaveHoldsTheMonsterCountRoundedUpAndNoneAtZero) {
    const struct {
        const char* mod;
        int monsters;
    } cases[] = {{"0", 0}, {"0.5", 1}, {"2.5", 3}, {"3", 3}, {"10", 10}};
    for (auto& c : cases) {
        Set("EnemySpawnController.spawnCooldown", "2");
        Start();
        Set("LevelController.MOD_Monster", c.mod);
        const int waves = std::stoi(Get("EnemySpawnController.wavesSpawned"));
        Seconds(2.05);
        EXPECT_EQ(Call("EnemySpawnController.MonsterCount()"), std::to_string(c.monsters)) << "MOD_Monster " << c.mod;
        EXPECT_EQ(std::stoi(Get("EnemySpawnController.wavesSpawned")), waves + 1) << "MOD_Monster " << c.mod;
        EXPECT_EQ(Get("EnemySpawnController.waveRunning"), "true") << "the next wait has begun";
        Call("LevelController.GameOver(false)");
        EXPECT_EQ(Call("EnemySpawnController.MonsterCount()"), "0");
        EXPECT_EQ(Get("EnemySpawnController.waveRunning"), "false");
    }
}

TEST_F(Spawn, EveryMonsterStandsOnAPointOfItsKindWithItsSideFromThePointsIndex) {
    Set("EnemySpawnController.spawnCooldown", "1");
    Start();
    Set("LevelController.MOD_Monster", "10");
    Seconds(1.05);
    auto* s = Spawner();
    ASSERT_EQ(s->monsterUnits.size(), 10u);
    for (auto& m : s->monsterUnits) {
        auto& points = m->monsterType == MonsterType::Flying    ? s->SkySpawn
                       : m->monsterType == MonsterType::Slender ? s->SideSpawn
                       : m->monsterType == MonsterType::Slug    ? s->PlatformSpawn
                                                                : s->PortalSpawn;
        engine::Object* point = m->object().parent();
        ASSERT_TRUE(point == points[0].get() || point == points[1].get()) << m->object().name;
        EXPECT_EQ(m->isLeftSide, point == points[1].get());
        const bool mirrored = m->object().transform.localScale().x < 0;
        EXPECT_EQ(mirrored, m->monsterType == MonsterType::Portal ? m->isLeftSide : !m->isLeftSide) << m->object().name;
    }
}

TEST_F(Spawn, TheChanceRollIsOneOfElevenTenthsAndTheDrawFollowsTheTemplatesChances) {
    std::map<int, int> rolls;
    for (int i = 0; i < 2200; ++i) ++rolls[int(std::lround(Spawner()->GotChance() * 10))];
    EXPECT_EQ(rolls.size(), 11u);
    for (auto& [k, n] : rolls) {
        EXPECT_TRUE(k >= 0 && k <= 10) << k;
        EXPECT_GT(n, 120) << "roll " << k;
    }

    // Share of the first template (Flying) among draws, for the chances of the four templates.
    const struct {
        float chances[4];
        double first;
    } cases[] = {
        {{1, 0, 0, 0}, 10.0 / 11 + 1.0 / 44},  // any roll above 0 is taken by it; a roll of 0 takes the drawn one
        {{0, 0, 0, 0}, 0.25},                  // nothing reaches a roll: the drawn template is taken anyway
        {{0.9f, 0.9f, 0.9f, 0.9f}, 0.25},      // a roll of 1.0 falls back to the drawn template
        {{0, 1, 1, 1}, 1.0 / 44},              // only a roll of 0 keeps it
    };
    ASSERT_EQ(Template(MonsterType::Flying), Spawner()->monsterPrefabs[0].get());
    for (auto& c : cases) {
        for (int i = 0; i < 4; ++i) Spawner()->monsterPrefabs[size_t(i)]->Chance = c.chances[i];
        int first = 0;
        const int n = 6000;
        for (int i = 0; i < n; ++i) first += Spawner()->GotRandomMonster() == Spawner()->monsterPrefabs[0].get();
        EXPECT_NEAR(double(first) / n, c.first, 0.025) << c.chances[0] << " " << c.chances[1];
    }
}

TEST_F(Spawn, AFreeTargetIsOfferedOnlyWhileOneMonsterIsOnTheField) {
    Start();
    MonsterUnit* a = Put(MonsterType::Flying, true);
    EXPECT_EQ(Spawner()->GotMonster(false), a) << "a tower of the other side flag takes it";
    EXPECT_EQ(Spawner()->GotMonster(true), nullptr);
    a->IsCaptured = true;
    EXPECT_EQ(Spawner()->GotMonster(false), nullptr) << "captured";
    EXPECT_EQ(Spawner()->GotAnyMonster(), a) << "any target may be captured";
    a->IsCaptured = false;
    Put(MonsterType::Flying, false);
    EXPECT_EQ(Spawner()->GotMonster(false), nullptr) << "two on the field";
    EXPECT_EQ(Spawner()->GotMonster(true), nullptr) << "two on the field";
    EXPECT_EQ(Spawner()->GotAnyMonster(), a);
}

TEST_F(Spawn, ADeadMonsterFallingIsStillATargetUntilItLeavesTheField) {
    Start();
    MonsterUnit* m = Put(MonsterType::Flying);
    m->TakeDamage(m->currentHP + 1);
    EXPECT_FALSE(m->alive());
    EXPECT_EQ(m->deathTriggers, 1);
    Frames(2);
    EXPECT_EQ(Spawner()->GotAnyMonster(), m);
    const float y0 = m->object().transform.position().y;
    Seconds(0.5);
    EXPECT_LT(m->object().transform.position().y, y0 - 0.3f) << "it falls";
    Seconds(4);
    EXPECT_EQ(Listed(), 0) << "the clearing area below took it";
    EXPECT_EQ(Spawner()->GotAnyMonster(), nullptr);
}

TEST_F(Spawn, TheAttackSkillsHitPostponesTheNextWaveEvenOnAnEmptyField) {
    Set("EnemySpawnController.spawnCooldown", "5");
    Start();
    Set("LevelController.MOD_Monster", "1");
    Seconds(4);
    Call("EnemySpawnController.DamageAllMonsters(true, 0)");
    Seconds(3);
    EXPECT_EQ(Get("EnemySpawnController.wavesSpawned"), "0") << "the wait began again";
    Call("EnemySpawnController.DamageAllMonsters(true, 0)");
    Seconds(4.9);
    EXPECT_EQ(Get("EnemySpawnController.wavesSpawned"), "0");
    Seconds(0.2);
    EXPECT_EQ(Get("EnemySpawnController.wavesSpawned"), "1");
}

TEST_F(Spawn, ClearingAnEmptyFieldLeavesItEmptyAndAWaveGoesOn) {
    Start();
    Call("EnemySpawnController.ClearMonsters()");
    EXPECT_EQ(Listed(), 0);
    EXPECT_EQ(Get("EnemySpawnController.waveRunning"), "true");
}

}  // namespace
