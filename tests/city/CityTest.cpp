// The city of a run: where houses go up, how many, who lives in them, the faith they earn, and the
// buildings that monsters and storms are sent to.
#include <gtest/gtest.h>

#include <set>

#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/threats/MonsterUnit.h"
#include "game/ui/SkinsManager.h"
#include "tests/run/RunFixture.h"

namespace {

// Sets up the era and the timers but starts no run, so a test can still change these values before
// StartWith() or Start(). The long stage and cooldown keep new stages and timed houses out. Eight
// streets with two points each have room for 16 houses, the same number as the limit.
struct City : RunFixture {
    void SetUp() override {
        RunFixture::SetUp();
        Weightless();
        Set("LevelController.StageBaseDuration", "600");
        Set("LevelController.houseSpawnCooldown", "1000");
        Set("MainGameManager.CurrentAge.StreetsCount", "8");
        Set("MainGameManager.CurrentAge.BuildingsLimit", "16");
    }
    // A run with `houses` houses (an even number), the upgrades' house limit out of the way.
    void StartWith(int houses) {
        Start();
        // `houses` must not be above 16: at the limit CreateBuilding() adds nothing more, and the
        // loop would never end.
        Set("LevelController.HouseCurrentLimit", "16");
        while (Num("LevelController.currentTown.length") < houses) Call("LevelController.CreateBuilding()");
    }
    nlohmann::json Houses() { return Dump()["houses"]; }
    LevelController& level() { return *LevelController::Instance(); }
    Building& house(int i) { return *level().currentTown[size_t(i)].get(); }
    void Ruin(int i) {
        // The delay is raised before the hit, because the damage is what starts the self-repair.
        // 100000 is far more than a house of these tests has, so one hit makes a ruin.
        Set("LevelController.currentTown." + std::to_string(i) + ".rebuildDelay", "1000");
        Call("LevelController.currentTown." + std::to_string(i) + ".TakeDamage(100000)");
    }
    void Burn(int i) {
        Set("LevelController.currentTown." + std::to_string(i) + ".rebuildDelay", "1000");
        // Taking 60 percent leaves 40, which is under half but above zero: the house burns and is
        // no ruin.
        Call("LevelController.currentTown." + std::to_string(i) + ".TakeDamage(" + std::to_string(Num("LevelController.currentTown." + std::to_string(i) + ".MaxHP") * 0.6) + ")");
    }
    // Runs frames until the next income tick and returns what it paid.
    int NextTick() {
        const double before = Num("MainGameManager.CurrentFaithAmount");
        // Only a change of the faith ends the loop early. A tick that pays nothing looks the same
        // as no tick within 70 frames, and both give 0.
        for (int f = 0; f < 70; ++f) {
            Frames(1);
            const double now = Num("MainGameManager.CurrentFaithAmount");
            if (now != before) return int(now - before);
        }
        return 0;
    }
};

TEST_F(City, RightHandHousesTakeOddStreetsAndLeftHandOnesEvenStreetsInnerFirst) {
    Set("MainGameManager.CurrentAge.StreetsCount", "3");
    StartWith(2);
    // Of three streets only street 1 is on the right, with two points. The first two pairs fill it
    // together with street 0. The last two calls find no room on the right and still add their
    // left house, on street 2. That makes two houses on the right and four on the left.
    for (int i = 0; i < 3; ++i) Call("LevelController.CreateBuilding()");
    std::vector<std::pair<int, int>> right, left;
    const nlohmann::json houses = Houses();
    // Relies on the dump listing the houses in the order of currentTown, since the side comes from
    // one and the place from the other.
    for (size_t i = 0; i < level().currentTown.size(); ++i) {
        const auto& h = houses[i];
        (house(int(i)).isLeft ? left : right).push_back({h["street"].get<int>(), h["point"].get<int>()});
    }
    EXPECT_EQ(right, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
    EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {2, 0}, {2, 1}}));
    EXPECT_EQ(Call("LevelController.CheckLines(true)"), "null") << "no free point on the right";
}

TEST_F(City, EachCallAddsTheRightHouseFirstThenTheLeftOne) {
    StartWith(2);
    EXPECT_FALSE(house(0).isLeft);
    EXPECT_TRUE(house(1).isLeft);
    EXPECT_EQ(house(0).spriteBuilding->sortingOrder, -1) << "later houses are drawn behind earlier ones";
    EXPECT_EQ(house(1).spriteBuilding->sortingOrder, -2);
}

TEST_F(City, TheHouseLimitStopsTheCallAtOrAboveIt) {
    struct Case { int limit, houses; };
    // The limit is compared once per call, before the pair goes up, so an odd limit is passed by
    // one: at 3 there are 2 houses, the call goes ahead and makes 4. A limit of 0 leaves the 2
    // that Start() has put up.
    for (Case c : {Case{2, 2}, Case{3, 4}, Case{4, 4}, Case{5, 6}, Case{0, 2}}) {
        Start();
        Set("LevelController.HouseCurrentLimit", std::to_string(c.limit));
        for (int i = 0; i < 5; ++i) Call("LevelController.CreateBuilding()");
        EXPECT_EQ(Num("LevelController.currentTown.length"), c.houses) << "limit " << c.limit;
        // Ends the run, so that the next case's Start() begins with a new town.
        Call("LevelController.GameOver(false)");
    }
}

TEST_F(City, TheBuildingTimerAddsPairsUntilTheErasLimit) {
    Set("LevelController.houseSpawnCooldown", "2");
    Set("MainGameManager.CurrentAge.BuildingsLimit", "6");
    StartWith(2);
    // The extra 0.05 puts each check just after a tick of the two-second timer and not right on
    // it.
    Seconds(2.05);
    EXPECT_EQ(Num("LevelController.currentTown.length"), 4);
    Seconds(2);
    EXPECT_EQ(Num("LevelController.currentTown.length"), 6);
    // Lets one more cooldown pass at the limit of 6, so that the timer has come to its end before
    // the limit goes up. The 10 seconds that follow would be enough for several pairs.
    Seconds(2);
    Set("MainGameManager.CurrentAge.BuildingsLimit", "12");
    Seconds(10);
    EXPECT_EQ(Num("LevelController.currentTown.length"), 6) << "once at the limit the timer is over for the run";
}

TEST_F(City, AFullBuildSpeedBonusAddsAPairEveryFrame) {
    Set("LevelController.houseSpawnCooldown", "1");
    Set("MainGameManager.CurrentAge.BuildingsLimit", "12");
    StartWith(2);
    Set("LevelController.BuildingVelocityBonus", "1");
    // The bonus arrives when a wait of one second may already be under way, so that second goes by
    // before the houses are counted.
    Seconds(1);
    const double first = Num("LevelController.currentTown.length");
    Frames(1);
    EXPECT_EQ(Num("LevelController.currentTown.length"), first + 2);
    // Ten frames could bring twenty houses, so it is the era's limit that holds the town at 12.
    Frames(10);
    EXPECT_EQ(Num("LevelController.currentTown.length"), 12);
}

TEST_F(City, OnlyIntactHousesAndTheMainHouseHousePeople) {
    Set("MainGameManager.CurrentAge.HumanPerBuilding", "4");
    StartWith(4);
    Set("LevelController.ComfortBonus", "0");
    Ruin(2);
    Call("LevelController.PeopleCount()");
    EXPECT_EQ(Get("LevelController.peopleCount"), "16") << "(3 + 1) x 4";
    // The comfort bonus goes to each house and not to the total: 3 x 5 = 15, where 3 x 4 + 1 would
    // be 13.
    Burn(0);
    Set("LevelController.ComfortBonus", "1");
    Call("LevelController.PeopleCount()");
    EXPECT_EQ(Get("LevelController.peopleCount"), "15") << "(2 + 1) x (4 + 1)";
}

TEST_F(City, TheIncomeTickRoundsTheCitysFaithAndAddsTheCultistsShare) {
    StartWith(2);
    Ruin(1);  // one intact house and the main house: 2 x HumanPerBuilding people
    Set("LevelController.ComfortBonus", "0");
    // `paid` is the rounded coef x people x bonus, plus that amount x cultists x exp. In the first
    // case 0.5 x 16 x 1 = 8, and 8 x 0.5 x 1 adds 4. Without cultists an exp of 4 changes nothing.
    // The cases with 2.5 and 3.5 show that halves go to the even number.
    struct Case { float coef; int human; float bonus, cultists; int exp; int paid, perSec; };
    const Case cases[] = {
        {0.5f, 8, 1, 0.5f, 1, 12, 8},   // 8 + 4
        {0.5f, 8, 1, 0.5f, 4, 24, 8},   // 8 + 16: the airship's bonus acts through the cultists
        {0.5f, 8, 1, 0, 4, 8, 8},
        {0.625f, 2, 1, 0, 1, 2, 2},     // 2.5 goes to 2
        {0.875f, 2, 1, 0, 1, 4, 4},     // 3.5 goes to 4
        {0.5f, 8, 2, 0.25f, 1, 20, 16}, // 16 + 4
    };
    for (const Case& c : cases) {
        Set("MainGameManager.CurrentAge.FaithCoef", std::to_string(c.coef));
        Set("MainGameManager.CurrentAge.HumanPerBuilding", std::to_string(c.human));
        Set("LevelController.FaithBonus", std::to_string(c.bonus));
        Set("LevelController.Cultists", std::to_string(c.cultists));
        Set("AirShipManager.FaithExp", std::to_string(c.exp));
        // The tick comes first, because it is what works with the new values. The figure per
        // second is without the cultists: it stays 8 where 12 or 24 is paid.
        EXPECT_EQ(NextTick(), c.paid) << c.coef << " " << c.human << " " << c.cultists << " " << c.exp;
        EXPECT_EQ(Num("LevelController.PeopleBonusPerSec"), c.perSec);
    }
    // In single precision 0.1 x 25 is exactly 2.5, which goes to 2; in double it would be a hair above.
    Ruin(0);
    // With house 0 in ruins as well only the main house has people, so the 25 are the whole city.
    Set("MainGameManager.CurrentAge.FaithCoef", "0.1");
    Set("MainGameManager.CurrentAge.HumanPerBuilding", "25");
    Set("LevelController.FaithBonus", "1");
    Set("LevelController.Cultists", "0");
    EXPECT_EQ(NextTick(), 2);
}

TEST_F(City, FlyingAndSlenderMonstersGoForTheOuterIntactHouseOfTheirSideThenTheMainHouse) {
    // Right-hand houses have the even indexes and left-hand ones the odd. On the right, 0 and 2
    // stand on street 1 and 4 and 6 on street 3; on the left, 1 and 3 stand on street 0 and 5 and
    // 7 on street 2. The second of each two is at point 1.
    StartWith(8);
    auto& scene = game().engine().scene;
    auto& flying = scene.CreateObject("Flying").AddComponent<MonsterUnit>();
    auto& slender = scene.CreateObject("Slender").AddComponent<MonsterUnit>();
    // Only this unit is given a type; the other keeps the one a new MonsterUnit starts with.
    slender.monsterType = MonsterType::Slender;
    Building* main = level().mainHouse.get();
    // isLeftSide searches the right-hand (odd) streets, from the last street and its last point.
    for (MonsterUnit* m : {&flying, &slender}) {
        m->isLeftSide = true;
        Building* target = level().GetBuildingForMonster(m);
        ASSERT_NE(target, nullptr);
        EXPECT_FALSE(target->isLeft);
        EXPECT_EQ(target, &house(6)) << "street 3, point 1";
        m->isLeftSide = false;
        EXPECT_EQ(level().GetBuildingForMonster(m), &house(7)) << "street 2, point 1";
    }
    // Puts both houses of street 3 out of the search, one by fire and one as a ruin, so it has to
    // move in to street 1.
    Burn(6);
    Ruin(4);
    flying.isLeftSide = true;
    EXPECT_EQ(level().GetBuildingForMonster(&flying), &house(2)) << "street 1, point 1: burning and ruined houses are passed over";
    // Now none of the four right-hand houses is intact. The intact ones on the left are not an
    // alternative for this monster.
    Burn(0);
    Burn(2);
    EXPECT_EQ(level().GetBuildingForMonster(&flying), main);
    EXPECT_TRUE(flying.isLeftSide) << "the flag stays";
}

TEST_F(City, SlugsGoForTheMainHouseAndPortalsTurnToTheOtherSide) {
    StartWith(2);
    auto& scene = game().engine().scene;
    auto& slug = scene.CreateObject("Slug").AddComponent<MonsterUnit>();
    slug.monsterType = MonsterType::Slug;
    slug.isLeftSide = true;
    EXPECT_EQ(level().GetBuildingForMonster(&slug), level().mainHouse.get());

    Burn(0);  // the only right-hand house
    // Each portal has its own flag. The first search finds nothing and only turns the flag; the
    // house comes with the next call. The second portal shows that the first one's turn hasn't
    // changed anything for it.
    for (const char* name : {"Portal1", "Portal2"}) {
        auto& portal = scene.CreateObject(name).AddComponent<MonsterUnit>();
        portal.monsterType = MonsterType::Portal;
        portal.isLeftSide = true;
        EXPECT_EQ(level().GetBuildingForMonster(&portal), nullptr) << name;
        EXPECT_FALSE(portal.isLeftSide) << "it searches the other side next time";
        EXPECT_EQ(level().GetBuildingForMonster(&portal), &house(1));
    }
    auto& odd = scene.CreateObject("Odd").AddComponent<MonsterUnit>();
    // A value outside the four types used above gets no target, and its side stays as it was.
    odd.monsterType = MonsterType(9);
    EXPECT_EQ(level().GetBuildingForMonster(&odd), nullptr);
    EXPECT_TRUE(odd.isLeftSide);
}

TEST_F(City, AStormHitsAnyHouseUnlessNoneStandsIntact) {
    EXPECT_EQ(level().GetBuilding(), level().mainHouse.get()) << "an empty town";
    StartWith(2);
    Burn(0);
    std::set<Building*> hit;
    // With two houses to choose from, 60 tries leave practically no chance that one of them is
    // never picked.
    for (int i = 0; i < 60; ++i) hit.insert(level().GetBuilding());
    EXPECT_EQ(hit, (std::set<Building*>{&house(0), &house(1)})) << "whatever its condition, once one stands";
    // House 0 is burning and house 1 now a ruin, so no intact house is left and the main house
    // takes the storm.
    Ruin(1);
    EXPECT_EQ(level().GetBuilding(), level().mainHouse.get());
}

TEST_F(City, HealingAllHousesLeavesTheMainHouseAlone) {
    StartWith(4);
    Burn(0);
    Burn(1);
    Call("LevelController.mainHouse.TakeDamage(10)");
    const double mainHp = Num("LevelController.mainHouse.currentHP");
    Call("LevelController.BuildEveryHouse(0.3)");
    // Burn() left 40 percent and the call adds 30. At 70 percent the house is over half again and
    // so back to Normal.
    EXPECT_FLOAT_EQ(house(0).currentHP, house(0).MaxHP * 0.4f + house(0).MaxHP * 0.3f);
    EXPECT_EQ(house(0).buildingCondition, BuildingCondition::Normal);
    EXPECT_EQ(house(2).currentHP, house(2).MaxHP);
    // House 1 would come to 40 + 30 + 50 = 120 percent and has to stop at its full amount.
    Call("LevelController.BuildEveryHouse(0.5)");
    EXPECT_EQ(house(1).currentHP, house(1).MaxHP) << "never above full";
    Burn(3);
    Call("LevelController.Repair()");
    EXPECT_EQ(house(3).currentHP, house(3).MaxHP);
    EXPECT_EQ(Num("LevelController.mainHouse.currentHP"), mainHp);
}

TEST_F(City, ANewCitySkinRedrawsTheMainHouse) {
    auto* skins = SkinsManager::Instance();
    ASSERT_GE(skins->citySkinsPool.size(), 2u);
    // No run has been started: the main house is there already and takes the new skin's picture
    // for the first era.
    level().SetMainSkin(skins->citySkinsPool[1]);
    EXPECT_EQ(Get("LevelController.mainHouse.spriteBuilding.sprite"), "\"" + skins->citySkinsPool[1]->mainHouse1 + "\"");
    EXPECT_EQ(game().engine().device.log.back(), "Set");
}

}  // namespace
