// The card window after every day stage: the draw, the seven effects, and what the window does to
// the game's clock.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/city/SpecializationManager.h"
#include "tests/run/RunFixture.h"

namespace {

// A stage of one second brings the card window up quickly. After Start() the limit is raised and
// one more pair added, so the tests can count on the four houses 0 to 3.
struct Cards : RunFixture {
    void SetUp() override {
        RunFixture::SetUp();
        Weightless();
        Set("LevelController.StageBaseDuration", "1");
        Set("LevelController.SpecialStageDelay", "30");
        Set("LevelController.houseSpawnCooldown", "1000");
        Set("MainGameManager.CurrentAge.StreetsCount", "8");
        Start();
        Set("LevelController.HouseCurrentLimit", "16");
        Call("LevelController.CreateBuilding()");
    }
    void ToTheWindow() {
        // Stops on the very frame the window opens, or gives up after 200. The assertion below
        // ends just this helper, so a test that calls it runs on even when the window never came.
        for (int f = 0; f < 200 && Get("SpecializationManager.isOpen") != "true"; ++f) Frames(1);
        ASSERT_EQ(Get("SpecializationManager.isOpen"), "true");
    }
    // The value of the card of `type`, as its profile says.
    float Value(const std::string& type) {
        auto* m = SpecializationManager::Instance();
        // Compares by the type's name in JSON, the same spelling the tests use for Choose() and in
        // the names of the card pictures.
        for (auto* p : m->specializationProfiles)
            if (engine::reflect::Codec<SpecType>::ToJson(p->Type) == nlohmann::json(type)) return p->Value;
        ADD_FAILURE() << "no profile of " << type;
        // ADD_FAILURE() marks the test as failed without leaving the function, so a value is still
        // needed.
        return 0;
    }
};

TEST_F(Cards, EveryDrawOffersThreeDifferentCardsOfTheFirstSeven) {
    auto* m = SpecializationManager::Instance();
    ASSERT_EQ(m->specializationProfiles.size(), 7u);
    SpecializationProfile extra;  // an eighth profile is never drawn
    extra.Type = SpecType::Repair;
    // The manager now holds a pointer to a local variable, so it must be taken out again before
    // the test ends. The checks in between are all EXPECT, which don't leave the test, and so
    // pop_back() is reached.
    m->specializationProfiles.push_back(&extra);
    std::map<int, std::set<SpecializationProfile*>> seen;
    // If the draw is even, a given card misses a given slot 300 times with a chance of (6/7)^300,
    // which is practically nothing.
    for (int draw = 0; draw < 300; ++draw) {
        Call("SpecializationManager.SetSlots()");
        std::set<SpecializationProfile*> cards{m->One->profile, m->Two->profile, m->Three->profile};
        EXPECT_EQ(cards.size(), 3u);
        EXPECT_FALSE(cards.count(&extra));
        seen[0].insert(m->One->profile);
        seen[1].insert(m->Two->profile);
        seen[2].insert(m->Three->profile);
    }
    for (auto& [slot, profiles] : seen) EXPECT_EQ(profiles.size(), 7u) << "slot " << slot << " shows every card in time";
    m->specializationProfiles.pop_back();
}

TEST_F(Cards, TheWindowStopsTheGameUntilACardIsPicked) {
    ToTheWindow();
    EXPECT_EQ(Get("MainGameManager.isTimeStopped"), "true");
    const auto dump = Dump();
    EXPECT_NE(dump["panels"].dump().find("SpecWindow"), std::string::npos);
    EXPECT_EQ(dump["specializationWindow"]["open"], true);
    EXPECT_EQ(dump["specializationWindow"]["cards"].size(), 3u);
    for (auto& card : dump["specializationWindow"]["cards"]) EXPECT_TRUE(card.is_string()) << dump["specializationWindow"];
    const double faith = Num("MainGameManager.CurrentFaithAmount");
    // Five times the length of a stage: with the clock running there would have been both income
    // and a new stage.
    Seconds(5);
    EXPECT_EQ(Num("MainGameManager.CurrentFaithAmount"), faith) << "no income while the cards are up";
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "1");
    Ok("press SpecCard2");
    EXPECT_EQ(Get("MainGameManager.isTimeStopped"), "false");
    EXPECT_EQ(Get("SpecializationManager.isOpen"), "false");
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "2") << "the pick starts the next stage";
    Seconds(1.1);
    EXPECT_GT(Num("MainGameManager.CurrentFaithAmount"), faith);
}

TEST_F(Cards, TheCardsReadTheLanguageWhenTheyAreDrawn) {
    auto* m = SpecializationManager::Instance();
    struct Case { int lang; const char* title; };
    // Only language 0 is Russian; 1 and 2 both give English. With Russian in the middle the texts
    // have to change in both directions, so a text left from the case before would be noticed.
    for (Case c : {Case{1, "\"Choose expertise\""}, Case{0, "\"Выберите специализацию\""}, Case{2, "\"Choose expertise\""}}) {
        Set("LocalizationManager.Lang", std::to_string(c.lang));
        // Opens the window directly, with no stage to wait for. The language has to be set first,
        // because open cards don't follow a later change.
        Call("SpecializationManager.OpenWindow()");
        EXPECT_EQ(Get("SpecializationManager.title.text"), c.title);
        for (SpecializationSlot* slot : {m->One.get(), m->Two.get(), m->Three.get()}) {
            const SpecializationProfile& p = *slot->profile;
            EXPECT_EQ(slot->SlotName->text, c.lang == 0 ? p.SpecName : p.SpecNameEN);
            EXPECT_EQ(slot->Desc->text, c.lang == 0 ? p.Description : p.DescriptionEN);
            // The picture's name is made from the type and is the same in every language: the
            // Tools card shows "card_Tools".
            EXPECT_EQ(slot->Cover->sprite, "card_" + engine::reflect::Codec<SpecType>::ToJson(p.Type).get<std::string>());
        }
    }
}

TEST_F(Cards, TheFiveBonusesAddUpStageAfterStage) {
    struct Case { const char* type; const char* field; };
    // Pairs each card with the field it raises. The bolts belong to DefenceManager, the other four
    // to LevelController.
    for (Case c : {Case{"PowerfullBolts", "DefenceManager.PowerBolts"}, Case{"ThickBricks", "LevelController.ThickBricks"},
                   Case{"ZeroGravity", "LevelController.ZeroGravity"}, Case{"Tools", "LevelController.Tools"},
                   Case{"Cultists", "LevelController.Cultists"}}) {
        const double before = Num(c.field);
        // A pick closes the window and starts the next stage, so the next pass gets a window of
        // its own. The second pick must add to the first: after two the field is at `before` plus
        // twice the card's value.
        for (int i = 1; i <= 2; ++i) {
            ToTheWindow();
            Choose(c.type);
            EXPECT_FLOAT_EQ(Num(c.field), before + i * Value(c.type)) << c.type << " chosen " << i << " times";
        }
    }
}

TEST_F(Cards, RepairMendsEveryHouseButNotTheMainHouse) {
    // Without the long delays the two houses could mend themselves while the test waits for the
    // window, and the card would prove nothing.
    Set("LevelController.currentTown.0.rebuildDelay", "1000");
    Set("LevelController.currentTown.3.rebuildDelay", "1000");
    // House 0 keeps 30 percent and burns, house 3 becomes a ruin, 1 and 2 stay whole. The card
    // must bring all four to full, the ruin too, which by itself would only come back at half.
    Call("LevelController.currentTown.0.TakeDamage(" + std::to_string(Num("LevelController.currentTown.0.MaxHP") * 0.7) + ")");
    Call("LevelController.currentTown.3.TakeDamage(100000)");
    Call("LevelController.mainHouse.TakeDamage(10)");
    const std::string mainHp = Get("LevelController.mainHouse.currentHP");
    ToTheWindow();
    Choose("Repair");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(House(i, "currentHP"), House(i, "MaxHP")) << i;
        EXPECT_EQ(House(i, "buildingCondition"), "\"Normal\"") << i;
    }
    EXPECT_EQ(Get("LevelController.mainHouse.currentHP"), mainHp);

    // Compares the whole dump of the houses, so a second Repair may not change their places or
    // looks either.
    const auto before = Dump()["houses"];
    ToTheWindow();
    Choose("Repair");
    EXPECT_EQ(Dump()["houses"], before) << "an intact town stays as it is";
}

TEST_F(Cards, RechargeUsesTheCardUpAndChangesNoBonus) {
    // Taken as one block, so a change to any bonus listed there is noticed, whichever it is.
    const auto before = Dump()["specializations"];
    ToTheWindow();
    Choose("Recharge");
    EXPECT_EQ(Dump()["specializations"], before);
    EXPECT_EQ(Get("SpecializationManager.isOpen"), "false");
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "2");
}

}  // namespace
