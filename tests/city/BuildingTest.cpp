// One building: its hit points, the damage number, fire and ruin, self-repair and its look by era.
#include <gtest/gtest.h>

#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/ui/SkinsManager.h"
#include "tests/run/RunFixture.h"

namespace {

// Stage length, spawn cooldown and street count are set before Start(), so that no new stage and
// no house from the timer gets into a test. House 0 can only be set up after Start(), which puts
// up the first pair of houses. With 100 hit points, shares of the full amount give round numbers.
struct Buildings : RunFixture {
    void SetUp() override {
        RunFixture::SetUp();
        Weightless();
        Set("LevelController.StageBaseDuration", "600");
        Set("LevelController.houseSpawnCooldown", "1000");
        Set("MainGameManager.CurrentAge.StreetsCount", "8");
        Start();
        Set("LevelController.HouseCurrentLimit", "16");
        Set("LevelController.currentTown.0.MaxHP", "100");
        Set("LevelController.currentTown.0.currentHP", "100");
    }
    std::string H(const std::string& member) { return Get("LevelController.currentTown.0." + member); }
    double HN(const std::string& member) { return Num("LevelController.currentTown.0." + member); }
    // The damage travels as text with six decimals, so 50.01 arrives as "50.010000" and anything
    // finer is lost.
    void Hit(double damage) { Call("LevelController.currentTown.0.TakeDamage(" + std::to_string(damage) + ")"); }
    Building& house(int i = 0) { return *LevelController::Instance()->currentTown[size_t(i)].get(); }
    std::string Sprite() { return H("spriteBuilding.sprite"); }
};

TEST_F(Buildings, TheConditionFollowsTheShareOfHitPointsLeft) {
    // Moves the self-repair far out of reach, so that only the hits and RebuildFast() change the
    // house.
    Set("LevelController.currentTown.0.rebuildDelay", "1000");
    const double full = HN("MaxHP");
    const std::string intact = Sprite();
    struct Case { double share; const char* condition; const char* sprite; bool fire; };
    // The shares sit on both sides of each border. Of 100 hit points, 0.5 leaves 50 and the house
    // is still Normal, 0.5001 leaves 49.99 and it burns, 0.99 leaves 1 and it still burns, 1.0
    // leaves 0 and it is a ruin. A null sprite stands for the one read before any hit. The 0.99
    // case has to stay last, because the checks after the loop need a burning house.
    for (Case c : {Case{0.5, "\"Normal\"", nullptr, false}, Case{0.5001, "\"LittleDamage\"", "\"house_damaged\"", true},
                   Case{1.0, "\"Cracked\"", "\"house_ruin\"", false}, Case{0.99, "\"LittleDamage\"", "\"house_damaged\"", true}}) {
        // Each case needs a full house without fire: the 1.0 case expects no flames, although the
        // case before it lit them.
        Call("LevelController.currentTown.0.RebuildFast()");
        Hit(full * c.share);
        EXPECT_EQ(H("buildingCondition"), c.condition) << c.share;
        EXPECT_EQ(Sprite(), c.sprite ? std::string(c.sprite) : intact) << c.share;
        EXPECT_EQ(H("fire.active"), c.fire ? "true" : "false") << c.share;
    }
    // From burning to a ruin: the fire is left as it was; hit again, the ruin stays a ruin.
    Hit(full);
    // The house had about 1 hit point left, so this hit takes it to about -99, and the next one to
    // about -109. Hit points aren't held at zero.
    EXPECT_EQ(H("buildingCondition"), "\"Cracked\"");
    EXPECT_EQ(H("fire.active"), "true");
    Hit(10);
    EXPECT_EQ(H("buildingCondition"), "\"Cracked\"");
    EXPECT_LT(HN("currentHP"), 0);
}

TEST_F(Buildings, EachHitShowsItsRoundedDamageForTwoSeconds) {
    const double full = HN("MaxHP");
    Hit(12.5);
    EXPECT_EQ(H("indicator.active"), "true");
    // Halves go to the even neighbour: 12.5 is shown as 12 and, below, 13.5 as 14. Rounding halves
    // up would give 13 here.
    EXPECT_EQ(H("textIndicator.text"), "\"-12\"");
    EXPECT_DOUBLE_EQ(HN("currentHP"), full - 12.5) << "the hit points drop by the unrounded amount";
    Seconds(1);
    Hit(13.5);
    EXPECT_EQ(H("textIndicator.text"), "\"-14\"");
    // Now 2.05 seconds after the first hit but only 1.05 after the second, so the second hit
    // hasn't prolonged the display.
    Seconds(1.05);
    EXPECT_EQ(H("indicator.active"), "false") << "the first hit's two seconds are over, whatever the later hit showed";
    // Waits until the second hit's two seconds are over as well. Otherwise its end could hide the
    // number of the third hit too early.
    Seconds(2);
    Hit(3);
    Seconds(1.9);
    EXPECT_EQ(H("indicator.active"), "true");
    Seconds(0.15);
    EXPECT_EQ(H("indicator.active"), "false");
}

TEST_F(Buildings, ADamagedHouseRepairsItselfAfterItsDelay) {
    Set("LevelController.currentTown.0.rebuildDelay", "3");
    const double full = HN("MaxHP");
    Hit(full * 0.7);
    // The checks at 2.9 and 3.05 seconds stand just before and just after the delay of 3.
    Seconds(2.9);
    EXPECT_EQ(H("buildingCondition"), "\"LittleDamage\"");
    Seconds(0.15);
    EXPECT_EQ(H("buildingCondition"), "\"Normal\"");
    EXPECT_EQ(HN("currentHP"), full) << "a burning house comes back whole";
    EXPECT_EQ(H("fire.active"), "false");

    // Two repairs overlap here. This hit leaves -100 and its repair is due at 3 seconds; the hit
    // one second later has its own, due at 4. At 3.05 the first has set the ruin to 50, not added
    // 50 to the -105. At 4.1 the second has run too, and the 50 must still be there.
    Hit(full * 2);
    Seconds(1);
    Hit(5);  // a second repair is on its way
    Seconds(2.05);
    EXPECT_EQ(H("buildingCondition"), "\"Normal\"");
    EXPECT_EQ(HN("currentHP"), full * 0.5) << "a ruin comes back at half";
    Seconds(1.05);
    EXPECT_EQ(HN("currentHP"), full * 0.5) << "the later repair finds it standing and leaves it";
}

TEST_F(Buildings, HealingNeverGoesAboveFullAndAnIntactHouseStartsNothing) {
    auto& scheduler = game().engine().scheduler;
    // Counted before the two calls, so that a routine started by either of them shows up as a
    // higher number.
    const size_t routines = scheduler.count();
    Call("LevelController.currentTown.0.Rebuild(0.5)");
    Call("LevelController.currentTown.0.RebuildFast()");
    EXPECT_EQ(scheduler.count(), routines);
    const double full = HN("MaxHP");
    Set("LevelController.currentTown.0.rebuildDelay", "1000");
    // Leaves 80. Half of the full amount on top would make 130, so the repair has to stop at 100.
    Hit(full * 0.2);
    Call("LevelController.currentTown.0.Rebuild(0.5)");
    EXPECT_EQ(HN("currentHP"), full);
    // Leaves 20, and a quarter of the full amount brings it to 45. That is still under half, so
    // the house goes on burning.
    Hit(full * 0.8);
    Call("LevelController.currentTown.0.Rebuild(0.25)");
    EXPECT_DOUBLE_EQ(HN("currentHP"), full * 0.2 + full * 0.25);
    EXPECT_EQ(H("buildingCondition"), "\"LittleDamage\"");
}

TEST_F(Buildings, ANewHouseTakesItsHitPointsFromTheEraAndTheBonuses) {
    // Every pool entry gets the same values, so it doesn't matter which of them the new houses are
    // made from.
    for (int i = 0; i < int(Num("LevelController.buildingsPool.length")); ++i) {
        Set("LevelController.buildingsPool." + std::to_string(i) + ".baseHP", "50");
        Set("LevelController.buildingsPool." + std::to_string(i) + ".humanHP", "4");
    }
    Set("MainGameManager.CurrentAge.HumanPerBuilding", "3");
    Set("LevelController.BuildingsStrengthBonus", "0.5");
    Set("LevelController.ThickBricks", "6");
    Call("LevelController.CreateBuilding()");
    // Houses 0 and 1 come from Start(); 2 and 3 are the pair the call has just added. Their hit
    // points are 50 + 4 x 3 = 62, half of that again for the strength bonus, 31, and the 6 from
    // the bricks as a plain amount: 99.
    for (int i : {2, 3}) {
        EXPECT_EQ(house(i).peopleCount, 3);
        EXPECT_FLOAT_EQ(house(i).MaxHP, 62 + 31 + 6) << "a share of strength, plain bricks";
        EXPECT_EQ(house(i).currentHP, house(i).MaxHP);
    }
    EXPECT_TRUE(house(3).isLeft);
}

TEST_F(Buildings, ToolsShortenANewHousesRepairDelayButNeverBelowZero) {
    struct Case { float tools, delay; };
    // 8 - 3 leaves 5 and 8 - 8 leaves exactly 0, which is kept. 8 - 10 would be negative and
    // becomes 0.01 instead.
    for (Case c : {Case{3, 5}, Case{8, 0}, Case{10, 0.01f}}) {
        for (int i = 0; i < int(Num("LevelController.buildingsPool.length")); ++i)
            Set("LevelController.buildingsPool." + std::to_string(i) + ".rebuildDelay", "8");
        Set("LevelController.Tools", std::to_string(c.tools));
        Call("LevelController.CreateBuilding()");
        // New houses go to the end of the town. Its length rises from 2 to 8 over the three cases,
        // well within the limit of 16.
        const int last = int(Num("LevelController.currentTown.length")) - 1;
        EXPECT_FLOAT_EQ(house(last).rebuildDelay, c.delay) << c.tools;
    }
}

TEST_F(Buildings, TheMainHousesHitPointsGrowWithTheEraAndBothBonusesAsShares) {
    Set("LevelController.mainHouse.baseHP", "200");
    Set("LevelController.mainHouse.humanHP", "10");
    Set("MainGameManager.CurrentAge.FaithCoef", "0.5");
    Set("MainGameManager.CurrentAge.HumanPerBuilding", "3");
    Set("LevelController.BuildingsStrengthBonus", "1");
    Set("LevelController.ThickBricks", "0.25");
    Set("LevelController.Tools", "2");
    Set("LevelController.mainHouse.rebuildDelay", "12");
    auto* main = LevelController::Instance()->mainHouse.get();
    main->SetSkin(SkinsManager::Instance()->currentCitySkin);
    // 200 x 0.5 + 10 x 3 = 130, doubled by the strength bonus to 260, and a quarter more for the
    // bricks: 325. Here the bricks count as a share, while for an ordinary house they are a plain
    // amount.
    EXPECT_FLOAT_EQ(main->MaxHP, (200 * 0.5f + 10 * 3) * 2 * 1.25f);
    EXPECT_EQ(main->currentHP, main->MaxHP);
    // 12 less the 2 of the tools. SetSkin() works the hit points out again, but the tools may come
    // off only once.
    EXPECT_FLOAT_EQ(main->rebuildDelay, 10);
    main->SetSkin(SkinsManager::Instance()->currentCitySkin);
    EXPECT_FLOAT_EQ(main->rebuildDelay, 10) << "a second skin change doesn't take the tools off again";

    const float before = house().MaxHP;
    house().SetMainHouse();
    EXPECT_EQ(house().MaxHP, before) << "only the main house";
}

TEST_F(Buildings, HousesAndTheMainHouseShowTheirEraAndSkin) {
    auto* skins = SkinsManager::Instance();
    CitySkinProfile* classic = skins->citySkinsPool[0];
    CitySkinProfile* oneEra = nullptr;
    // Any skin of this kind will do; the loop ends up with the last one in the pool.
    for (auto* s : skins->citySkinsPool)
        if (s->oneEraForLittleHouses) oneEra = s;
    ASSERT_FALSE(classic->oneEraForLittleHouses);
    ASSERT_NE(oneEra, nullptr);
    Building& h = house();
    Building& main = *LevelController::Instance()->mainHouse.get();
    // buildingType counts from 0 and the sprite names from 1. AgeIndex is shifted in the same way,
    // so index 2 shows the sprite of era 3.
    const int type = int(h.buildingType) + 1;
    auto houseSprite = [&](const std::string& prefix, int era) { return prefix + "house_" + std::to_string(type) + "_" + std::to_string(era); };
    EXPECT_EQ(h.spriteBuilding->sprite, houseSprite("", 1));

    Set("MainGameManager.CurrentAge.AgeIndex", "2");
    h.CheckAge();
    main.CheckAge();
    EXPECT_EQ(h.spriteBuilding->sprite, houseSprite("", 3));
    EXPECT_EQ(main.spriteBuilding->sprite, classic->mainHouse3);

    // The age is still at index 2 here. The small house falls back to the first entry of its pool,
    // while the main house keeps its third picture.
    h.SetSkin(oneEra);
    main.SetSkin(oneEra);
    EXPECT_EQ(h.spriteBuilding->sprite, h.agesPool[0]) << "the same house in every era";
    for (auto& s : h.agesPool) EXPECT_EQ(s, h.agesPool[0]);
    EXPECT_EQ(main.spriteBuilding->sprite, oneEra->mainHouse3) << "the main house still follows the era";
    Set("MainGameManager.CurrentAge.AgeIndex", "0");
}

}  // namespace
