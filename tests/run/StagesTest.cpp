// A run's clock: day stages, the specialization pause between them, the night, and the stage bonus.
#include <gtest/gtest.h>

#include <vector>

#include "tests/run/RunFixture.h"

namespace {

// Plays runs with short stages and checks what each change of stage does to the stage number, the
// difficulty coefficient, the monster count, the time of day and the bonuses. A day stage ends in
// a pause that holds the clock until a card is chosen, and NextDayStage waits for that pause and
// chooses; at night the periods follow one another without it. RunEnd builds on the same SetUp and
// compares what going to sleep and losing leave for the next run.
struct Stages : RunFixture {
    void SetUp() override {
        RunFixture::SetUp();
        Weightless();
        Set("MainGameManager.Normal", "1.5");  // s = 2.25 once squared
        Set("LevelController.StageBaseDuration", "2");
        Set("LevelController.SpecialStageDuration", "5");
        Set("LevelController.TimeSmooth", "0.0166667");
    }
    // Lets the day stage run out and picks a card, as the player does at every stage's end.
    void NextDayStage() {
        // 400 frames are about 6.7 seconds, well over a day stage of 2, so a pause that never
        // comes fails the check below instead of looping forever. That also happens at night, when
        // the window stays closed. A failed ASSERT leaves only this helper, not the test that
        // called it.
        for (int i = 0; i < 400 && Get("SpecializationManager.isOpen") != "true"; ++i) Frames(1);
        ASSERT_EQ(Get("SpecializationManager.isOpen"), "true");
        Choose("Tools");
    }
    double Coef() { return Num("LevelController.CurrentDifficultCoef"); }
};

TEST_F(Stages, DayStagesThenTheNightWithItsOwnMonsterCounts) {
    // With a delay of 3 the first two stages are day and the third change begins the night. The
    // coefficient goes 2.25, 2.25, 4.5, 6.75, 9: by day a step is added only when k is even, at
    // night at every change.
    Set("LevelController.SpecialStageDelay", "3");
    Set("LevelController.difficultSteps", "[1, 2, 3, 4, 5]");
    Start();
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "1");
    EXPECT_EQ(Get("LevelController.countBaseStages"), "1");
    EXPECT_DOUBLE_EQ(Coef(), 2.25) << "k = 0 is even";
    EXPECT_EQ(Get("LevelController.MOD_Monster"), "1.0");
    EXPECT_EQ(Get("LevelController.isDayTime"), "true");

    Seconds(1);
    // One second is half of the two-second stage. The tolerance of 0.02 is 0.04 seconds, or a
    // little over two frames.
    EXPECT_NEAR(Num("LevelController.currentDifAmount"), 0.5, 0.02) << "the stage bar fills once per stage";
    Seconds(1.05);
    EXPECT_EQ(Get("SpecializationManager.isOpen"), "true");
    EXPECT_EQ(Get("MainGameManager.isTimeStopped"), "true");
    EXPECT_EQ(Get("LevelController.isStep"), "false");
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "1") << "the next stage waits for the choice";
    // Ten seconds would hold five day stages, so an unchanged count shows that the stage clock
    // stands still during the pause.
    Seconds(10);
    EXPECT_EQ(Get("LevelController.countBaseStages"), "1");

    Choose("Tools");
    EXPECT_EQ(Get("SpecializationManager.isOpen"), "false");
    EXPECT_EQ(Get("MainGameManager.isTimeStopped"), "false");
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "2");
    EXPECT_DOUBLE_EQ(Coef(), 2.25) << "k = 1 is odd";
    EXPECT_EQ(Get("LevelController.MOD_Monster"), "2.0");

    NextDayStage();
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "3") << "the change that begins the night still counts";
    EXPECT_DOUBLE_EQ(Coef(), 4.5);
    EXPECT_EQ(Get("LevelController.isDayTime"), "false");
    EXPECT_EQ(Get("LevelController.MOD_Monster"), "3.0") << "difficultSteps[2]";
    EXPECT_EQ(Get("LevelController.background.active"), "true");

    // The extra 0.05 seconds carry the clock just past the end of the five-second period. That
    // lead remains, so the next wait can be exactly 5.
    Seconds(5.05);
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "3") << "night periods add no stage";
    EXPECT_DOUBLE_EQ(Coef(), 6.75);
    EXPECT_EQ(Get("LevelController.MOD_Monster"), "4.0") << "difficultSteps[3]";
    EXPECT_EQ(Get("SpecializationManager.isOpen"), "false") << "no choice at night";
    Seconds(5);
    EXPECT_DOUBLE_EQ(Coef(), 9);
    // Later night periods stay at difficultSteps[3]; the fifth entry, 5, is not reached at night.
    EXPECT_EQ(Get("LevelController.MOD_Monster"), "4.0");
    EXPECT_EQ(Get("LevelController.countBaseStages"), "5");
}

TEST_F(Stages, WithADelayOfOneTheNightBeginsAtOnce) {
    Set("LevelController.SpecialStageDelay", "1");
    Set("LevelController.difficultSteps", "[1, 2, 7, 8]");
    Start();
    // The very first change already reaches the delay. The night's first count is still
    // difficultSteps[2], here 7, although no day stage came before it.
    EXPECT_EQ(Get("LevelController.isDayTime"), "false");
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "1");
    EXPECT_EQ(Get("LevelController.MOD_Monster"), "7.0");
    // Three seconds are longer than a day stage and shorter than a night period, so a day stage
    // would have opened the window by now.
    Seconds(3);
    EXPECT_EQ(Get("SpecializationManager.isOpen"), "false");
}

TEST_F(Stages, DayStagesWalkTheStepsInACycleCappedAtTen) {
    // The start and the seven changes make eight stages, one short of the delay, so all of them
    // are day stages.
    Set("LevelController.SpecialStageDelay", "9");
    Set("LevelController.StageBaseDuration", "1");
    Set("LevelController.difficultSteps", "[1, 25, 3, 4, 5]");
    Start();
    // The first value is taken before the loop because each NextDayStage moves on by one. The
    // eight stages read entries 0, 1, 2, 3, 4, 0, 1, 2, and the 25 in entry 1 comes out as 10.
    std::vector<std::string> seen{Get("LevelController.MOD_Monster")};
    for (int i = 0; i < 7; ++i) {
        NextDayStage();
        seen.push_back(Get("LevelController.MOD_Monster"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1.0", "10.0", "3.0", "4.0", "5.0", "1.0", "10.0", "3.0"}));
}

TEST_F(Stages, TheStageBonusFollowsTheMultipliersAndRoundsHalvesToEven) {
    struct Case { bool day; float duration, profit; int people; int extra; float durationAfter, profitAfter; };
    // By day the duration bonus grows and the factor is 8; at night the profit bonus grows and the
    // factor is 4. The growth comes before the product: 0.5625 becomes 1.5625, and times 8 that is
    // 12.5. Rounding halves up would give 13 there, so the 12.5 rows are the ones that tell the
    // two roundings apart. The fractions are exact in binary, so the halves are true halves.
    const Case cases[] = {
        {true, 2, 1, 5, 120, 3, 1},          // R(1 × (3 × 5) × 8)
        {true, 0.5625f, 1, 1, 12, 1.5625f, 1},  // 12.5 goes to 12
        {true, 0.6875f, 1, 1, 14, 1.6875f, 1},  // 13.5 goes to 14
        {false, 3, 1, 5, 120, 3, 2},         // R(2 × (3 × 5) × 4)
        {false, 1, 2.125f, 1, 12, 1, 3.125f},   // 12.5 goes to 12
    };
    // Five direct calls stay far below this delay, so the isDayTime set for each row decides which
    // bonus grows.
    Set("LevelController.SpecialStageDelay", "100");
    for (const Case& c : cases) {
        // With 1 here the growing bonus goes up by exactly 1 a call, as from 2 to 3 in the first
        // row.
        Set("LevelController.DifficultModificatorValue", "1");
        Set("LevelController.isDayTime", c.day ? "true" : "false");
        Set("LevelController.durationBonusFaith", std::to_string(c.duration));
        Set("LevelController.profitBonusFaith", std::to_string(c.profit));
        Set("LevelController.PeopleBonusPerSec", std::to_string(c.people));
        // Cleared so that the amount read afterwards comes from this one call.
        Set("LevelController.ExtraFaith", "0");
        Call("LevelController.RiseDifficult()");
        EXPECT_EQ(Num("LevelController.ExtraFaith"), c.extra) << c.day << " " << c.duration << " " << c.profit;
        EXPECT_FLOAT_EQ(Num("LevelController.durationBonusFaith"), c.durationAfter);
        EXPECT_FLOAT_EQ(Num("LevelController.profitBonusFaith"), c.profitAfter);
    }
}

TEST_F(Stages, HalfWayThroughADayStageTheDurationBonusGrows) {
    Set("LevelController.SpecialStageDelay", "5");
    Start();
    // The start has already added one step to the base of 1. The next is due one second into the
    // two-second stage, and the checks at 54 and 66 frames lie on either side of it.
    EXPECT_FLOAT_EQ(Num("LevelController.durationBonusFaith"), 1 + 2.25f);
    Seconds(0.9);
    EXPECT_FLOAT_EQ(Num("LevelController.durationBonusFaith"), 1 + 2.25f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Num("LevelController.durationBonusFaith"), 1 + 2 * 2.25f);
}

TEST_F(Stages, StartingTwiceWithoutChoosingTheDifficultySquaresTheStepTwice) {
    Start();
    EXPECT_FLOAT_EQ(Num("LevelController.CurrentDifficultMod"), 2.25f);
    Call("LevelController.GameOver(false)");
    // Start would choose the difficulty again before StartLevel. Calling StartLevel alone squares
    // the value left by the last run: 1.5 became 2.25 and now becomes 5.0625.
    Call("LevelController.StartLevel()");
    EXPECT_FLOAT_EQ(Num("LevelController.CurrentDifficultMod"), 2.25f * 2.25f);
}

// Puts the night within reach of every test here: a delay of 3 gives two day stages before it.
// This has to come after Stages::SetUp, which starts the game anew.
struct RunEnd : Stages {
    void SetUp() override {
        Stages::SetUp();
        Set("LevelController.SpecialStageDelay", "3");
        Set("LevelController.difficultSteps", "[1, 2, 3, 4, 5]");
    }
    // Day stages until the night, with two specializations on the way, then a night period.
    void ToTheNight() {
        Start();
        for (int i = 0; i < 2; ++i) {
            for (int f = 0; f < 400 && Get("SpecializationManager.isOpen") != "true"; ++f) Frames(1);
            // Two different cards are taken so that two separate specialization values are above
            // zero when the run ends, and the tests can see whether they are kept or cleared.
            Choose(i == 0 ? "Tools" : "Cultists");
        }
        // One full night period passes, which takes the coefficient from 4.5 to 6.75.
        Seconds(5.05);
        ASSERT_EQ(Get("LevelController.isDayTime"), "false");
    }
};

TEST_F(RunEnd, GoingToSleepKeepsTheRunsProgressForTheNextRun) {
    ToTheNight();
    // The values are read just before the end, with no frame in between, so any difference
    // afterwards is the work of GameOver.
    const double coef = Coef();
    const double duration = Num("LevelController.durationBonusFaith");
    const std::string step = Get("LevelController.currentDiffStep");
    const std::string people = Get("LevelController.PeopleBonusPerSec");
    EXPECT_NE(people, "0");
    Call("LevelController.GameOver(true)");
    EXPECT_EQ(Get("LevelController.IsDream"), "true");
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "3");
    EXPECT_EQ(Get("MainGameManager.savedStages"), "3");
    EXPECT_DOUBLE_EQ(Coef(), coef);
    EXPECT_DOUBLE_EQ(Num("LevelController.durationBonusFaith"), duration);
    EXPECT_EQ(Get("LevelController.currentDiffStep"), step);
    EXPECT_EQ(Get("LevelController.PeopleBonusPerSec"), people);
    EXPECT_FLOAT_EQ(Num("LevelController.Tools"), 1.5f);
    EXPECT_FLOAT_EQ(Num("LevelController.Cultists"), 0.15f);
    // The count and the profit bonus start over even after going to sleep. The night depends on
    // the count reaching the delay, so resetting it is what brings the day back.
    EXPECT_EQ(Get("LevelController.countBaseStages"), "0");
    EXPECT_EQ(Get("LevelController.profitBonusFaith"), "1.0");
    EXPECT_EQ(Get("LevelController.background.active"), "false");

    Start();
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "4") << "the stage reached, plus one";
    // The count is back at k = 0, which is even, so a step is added at once: 6.75 becomes 9.
    EXPECT_DOUBLE_EQ(Coef(), coef + 2.25) << "the coefficient goes on from where it was";
    EXPECT_EQ(Get("LevelController.isDayTime"), "true") << "the night comes again after the same day stages";
    EXPECT_EQ(Get("LevelController.countBaseStages"), "1");
    EXPECT_FLOAT_EQ(Num("LevelController.Tools"), 1.5f);
}

TEST_F(RunEnd, ALostRunStartsTheNextOneFromScratch) {
    ToTheNight();
    Call("LevelController.GameOver(false)");
    EXPECT_EQ(Get("LevelController.IsDream"), "false");
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "0");
    // The next start adds its first step to this zero, which is why the coefficient is 2.25 again
    // below and not a continuation.
    EXPECT_EQ(Coef(), 0);
    EXPECT_EQ(Get("LevelController.durationBonusFaith"), "1.0");
    EXPECT_EQ(Get("LevelController.profitBonusFaith"), "1.0");
    EXPECT_EQ(Get("LevelController.currentDiffStep"), "0");
    EXPECT_EQ(Get("LevelController.PeopleBonusPerSec"), "0");
    for (const char* f : {"Tools", "Cultists", "ThickBricks", "ZeroGravity"}) EXPECT_EQ(Get(std::string("LevelController.") + f), "0.0") << f;
    EXPECT_EQ(Get("DefenceManager.PowerBolts"), "0.0");
    Start();
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "1");
    EXPECT_DOUBLE_EQ(Coef(), 2.25);
}

TEST_F(RunEnd, ALostRunRaisesTheRecordOfItsDifficultyAndTheNextRunStartsAtOne) {
    Set("MainGameManager.HardHigh", "4");
    Start(1);
    // The stage is written directly to spare the test six stages of play. 6 beats the stored 4 and
    // replaces it, while the record of the difficulty not played stays at 0.
    Set("LevelController.CurrentDifficultStage", "6");
    Call("LevelController.GameOver(false)");
    EXPECT_EQ(Get("MainGameManager.HardHigh"), "6");
    EXPECT_EQ(Get("MainGameManager.NoralHigh"), "0");
    Start(1);
    EXPECT_EQ(Get("LevelController.CurrentDifficultStage"), "1");
}

TEST_F(RunEnd, TheEndClearsTheCityAndHandsOverTheStageAndTheBonus) {
    Set("LevelController.houseSpawnCooldown", "0.5");
    Start();
    // With a cooldown of half a second this is time for two houses, and it is still short of the
    // two-second stage, so no pause gets in the way.
    Seconds(1.2);
    const int houses = int(Num("LevelController.currentTown.length"));
    ASSERT_GE(houses, 2);
    // The main house has to be hurt first, or the later check for full hit points would pass
    // without any healing.
    Call("LevelController.mainHouse.TakeDamage(10)");
    Set("LevelController.ExtraFaith", "77");
    const double faith = Num("MainGameManager.CurrentFaithAmount");
    Call("LevelController.GameOver(false)");
    EXPECT_EQ(Get("MainGameManager.FaithBonusAmount"), "77");
    EXPECT_EQ(Get("LevelController.ExtraFaith"), "77") << "the next start resets it";
    EXPECT_EQ(Get("LevelController.currentTown.length"), "0");
    EXPECT_EQ(Num("LevelController.mainHouse.currentHP"), Num("LevelController.mainHouse.MaxHP"));
    EXPECT_EQ(Get("LevelController.isStep"), "false");
    EXPECT_EQ(Get("LevelController.MOD_Monster"), "0.0");
    EXPECT_EQ(Get("LevelController.tryAgain.active"), "true");
    for (auto& street : {0, 1, 2, 3, 4, 5, 6, 7})
        for (int p = 0; p < 2; ++p)
            EXPECT_EQ(Get("LevelController.linesPool." + std::to_string(street) + ".buildingPoints." + std::to_string(p) + ".isEmpty"), "true");
    // This is longer than a day stage and six times the spawn cooldown, so income, building or a
    // stage clock still at work would show by now.
    Seconds(3);
    EXPECT_EQ(Num("MainGameManager.CurrentFaithAmount"), faith) << "no income once the run is over";
    EXPECT_EQ(Get("LevelController.currentTown.length"), "0") << "no building either";
    EXPECT_EQ(Get("SpecializationManager.isOpen"), "false") << "nor a stage's end";
}

TEST_F(RunEnd, TheFansStandByTheCityWhileTheirBonusWorksDuringARun) {
    // The Fans upgrade's level value at level 0 is its base value, rounded.
    struct Case { const char* baseValue; const char* shown; };
    for (const Case c : {Case{"1", "true"}, Case{"0", "false"}}) {
        // The value is changed between runs and takes effect at the next Start. The check of the
        // type below guards the index 5, which is only a position in the list and would point at
        // another upgrade if the order changed.
        Set("UpgradeManager.profilesPool.5.baseValue", c.baseValue);
        ASSERT_EQ(Get("UpgradeManager.profilesPool.5.upgradeType"), "\"Fans\"");
        EXPECT_EQ(Get("LevelController.fansAvatar.active"), "false") << "not in the menu";
        Start();
        EXPECT_EQ(Get("LevelController.fansAvatar.active"), c.shown) << c.baseValue;
        // Ending the run here brings the second case back to the menu, where its first check
        // expects the avatar hidden.
        Call("LevelController.GameOver(false)");
        EXPECT_EQ(Get("LevelController.fansAvatar.active"), "false");
    }
}

}  // namespace
