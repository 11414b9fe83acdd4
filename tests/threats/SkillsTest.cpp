// The three skills: locked buttons, recharges, and each effect.
#include <gtest/gtest.h>

#include "game/city/UpgradeManager.h"
#include "game/threats/CameraController.h"
#include "game/threats/SkillsManager.h"
#include "game/ui/UIManager.h"
#include "tests/threats/ThreatsFixture.h"

namespace {

struct Skills : ThreatsFixture {
    static SkillsManager* S() { return SkillsManager::Instance(); }
    // Button order: balance, support, attack.
    // Gives a skill its level and strength directly, as the console can; the skill's upgrade is
    // unhooked so the run's start doesn't write its own level over them.
    void Unlock(int num, float strength) {
        SkillProfile* skill = S()->skillProfiles[size_t(num)];
        for (UpgradeProfile* u : UpgradeManager::Instance()->profilesPool)
            if (u && u->SkillOpened == skill) u->SkillOpened = nullptr;
        skill->SkillLevel = 1;
        skill->Strength = strength;
    }
    bool Usable(int num) { return S()->Usable(num); }
};

TEST_F(Skills, ButtonsAreBalanceSupportAndAttackAndALockedOneNeverBecomesUsable) {
    ASSERT_EQ(S()->skillProfiles.size(), 3u);
    EXPECT_EQ(S()->First->Archetype, SkillType::Balance);
    EXPECT_EQ(S()->Second->Archetype, SkillType::Support);
    EXPECT_EQ(S()->Third->Archetype, SkillType::Attack);
    Unlock(1, 1);
    Start();
    const float delay = S()->skillRechargeDelay;
    EXPECT_FALSE(Usable(1)) << "a run starts with every button recharging";
    EXPECT_GT(S()->RechargeLeft(1), 0);
    Seconds(delay + 0.1f);
    EXPECT_TRUE(Usable(1));
    for (int locked : {0, 2}) {
        EXPECT_FALSE(Usable(locked));
        S()->FastRecharge(locked);
        S()->ToggleInteractOne(locked, true);
        EXPECT_FALSE(Usable(locked)) << locked;
        Frames(1);
        EXPECT_TRUE(S()->buttonsPool[size_t(locked)]->object().Find("Padlock")->activeSelf());
    }
    EXPECT_FALSE(S()->buttonsPool[1]->object().Find("Padlock")->activeSelf());
}

TEST_F(Skills, AUseStartsTheRechargeWhoseRingFills) {
    Unlock(1, 1);
    Start();
    S()->FastRecharge(1);
    ASSERT_TRUE(Usable(1));
    Ok("press SkillButton1");
    EXPECT_FALSE(Usable(1));
    Frames(1);
    auto* ring = S()->buttonsPool[1]->object().Find("Ring");
    ASSERT_TRUE(ring->activeSelf());
    const std::string early = ring->GetComponent<engine::UiImage>()->sprite;
    Seconds(S()->skillRechargeDelay * 0.6f);
    EXPECT_NE(ring->GetComponent<engine::UiImage>()->sprite, early);
    Seconds(S()->skillRechargeDelay * 0.5f);
    EXPECT_TRUE(Usable(1));
    EXPECT_FALSE(ring->activeSelf());
}

TEST_F(Skills, AttackOfStrengthOneKillsEveryMonsterWithoutTheirDeathAnimation) {
    Unlock(2, 1);
    Start();
    std::vector<MonsterUnit*> field;
    for (MonsterType t : {MonsterType::Flying, MonsterType::Slender, MonsterType::Slug, MonsterType::Portal}) field.push_back(Put(t));
    S()->FastRecharge(2);
    Ok("press SkillButton2");
    for (auto* m : field) {
        EXPECT_LE(m->currentHP, 0) << m->object().name;
        EXPECT_FALSE(m->alive());
        EXPECT_EQ(m->deathTriggers, 0) << m->object().name;
    }
    Frames(1);
    EXPECT_TRUE(UIManager::Instance()->Harvest->activeSelf()) << "the attack's overlay";
    Seconds(4.1);
    EXPECT_FALSE(UIManager::Instance()->Harvest->activeSelf());
}

TEST_F(Skills, SupportHealsEveryHouseByItsShareAndNeverAboveFull) {
    Unlock(1, 0.5f);
    Start();
    Seconds(2);
    auto& town = LevelController::Instance()->currentTown;
    ASSERT_FALSE(town.empty());
    for (auto& h : town) h->currentHP = h->MaxHP * 0.8f;
    S()->UseSupport(S()->Second);
    for (auto& h : town) EXPECT_FLOAT_EQ(h->currentHP, h->MaxHP);
}

TEST_F(Skills, TwoOverlappingBalancesEndWithTheFirstAndGameOverClearsThemAtOnce) {
    Unlock(0, 5);
    Start();
    auto* level = LevelController::Instance();
    S()->FastRecharge(0);
    Ok("press SkillButton0");
    EXPECT_TRUE(level->isForceBalance && level->isGodHand);
    Seconds(2);
    S()->FastRecharge(0);
    Ok("press SkillButton0");
    Seconds(2.9);
    EXPECT_TRUE(level->isForceBalance);
    Seconds(0.2);
    EXPECT_FALSE(level->isForceBalance) << "the first to end clears both";
    EXPECT_FALSE(level->isGodHand);

    S()->FastRecharge(0);
    Ok("press SkillButton0");
    Call("LevelController.GameOver(false)");
    EXPECT_FALSE(level->isForceBalance);
    EXPECT_FALSE(level->isGodHand);
    Start();
    Seconds(1);
    EXPECT_FALSE(level->isForceBalance) << "the next run is not held level";
}

}  // namespace
