// The result panel after a fall, after going to sleep and after a night; taking the bonus; the
// offer to rate the game.
#include "tests/ui/UiGame.h"

namespace {

// Brings up the result panel and checks what it shows, what it saves and what follows once the
// bonus is taken. EndRunAt plays the whole way: it starts a run, writes the stage and ends it.
// Other tests set the fields by hand and open the panel with ToggleResources. Pressing
// GrabBonusButton then closes the panel and may lead to the calendar or the rating offer. The
// fixture boots nothing by itself, so a test must call Boot first, and those with a table boot
// again for each row so that no row inherits from another.
struct UiResultPanel : UiGame {
    // A run of the given difficulty that ends at `stage`, by a fall or by going to sleep.
    void EndRunAt(int stage, bool sleep, const std::string& difficultyButton = "NormalButton") {
        StartRun(difficultyButton);
        Ok("set LevelController.CurrentDifficultStage " + std::to_string(stage));
        // The argument tells going to sleep, true, from a fall, false. The stage has to be written
        // before this call, which works from it.
        Ok(std::string("call LevelController.GameOver(") + (sleep ? "true" : "false") + ")");
        Frames(1);
    }
};

TEST_F(UiResultPanel, AFallShowsTheStageReachedThenStartsTheNextRunFromNothing) {
    Boot();
    // Starts below the stage the run will reach, so the record has to rise from 3 to 6; with 6 or
    // more here the check would prove nothing.
    Ok("set MainGameManager.NoralHigh 3");
    EndRunAt(6, false);
    EXPECT_TRUE(Shown("ResourcesPanel"));
    EXPECT_FALSE(Shown("MainMenu")) << "the result panel takes the main menu's place";
    EXPECT_EQ(Label("currentStages"), "6");
    EXPECT_EQ(Label("highscore"), "6") << "the record is raised before it is shown";
    EXPECT_EQ(Num("MainGameManager.NoralHigh"), 6);
    // Compared with the game's own number, so the test does not depend on how much faith a run
    // earns.
    EXPECT_EQ(Label("faithSession"), Ok("get MainGameManager.FaithPerSession"));
    EXPECT_EQ(Label("faithBonus"), Ok("get MainGameManager.FaithBonusAmount"));
    EXPECT_EQ(Label("exitText"), "Demolished like with a bulldozer!");
    EXPECT_EQ(Str("UIManager.exitPick.sprite"), "result_lost");
    EXPECT_EQ(Num("MainGameManager.savedStages"), 0) << "reset after it was shown";
    EXPECT_EQ(Player("danger")["clip"], "death");
    EXPECT_NE(RecordFile().find("\"currentStage\":0"), std::string::npos) << "the panel saves the record";
}

TEST_F(UiResultPanel, GoingToSleepKeepsTheStageForTheNextRun) {
    Boot("ru");
    EndRunAt(6, true);
    EXPECT_EQ(Label("currentStages"), "6");
    // After a fall from the same stage this field is 0.
    EXPECT_EQ(Num("MainGameManager.savedStages"), 6);
    EXPECT_EQ(Label("exitText"), "Падая, закрывайте двери!");
    EXPECT_EQ(Str("UIManager.exitPick.sprite"), "result_won");
}

TEST_F(UiResultPanel, AfterANightTheRunsFaithIsASingleSpaceAndTheStageStays) {
    Boot();
    Ok("set MainGameManager.savedStages 4");
    // A real amount is set so that the blank label below cannot come from an empty value.
    Ok("set MainGameManager.FaithPerSession 77");
    Ok("set MainGameManager.FaithBonusAmount 150");
    Ok("call UIManager.ToggleResources(true, false, true)");
    EXPECT_EQ(Label("faithSession"), " ");
    EXPECT_EQ(Label("faithBonus"), "150");
    EXPECT_EQ(Label("currentStages"), "4");
    EXPECT_EQ(Num("MainGameManager.savedStages"), 4);
    EXPECT_EQ(Label("exitText"), "When fall, shut the doors!");
}

TEST_F(UiResultPanel, TheRecordShownIsTheChosenDifficultysBest) {
    struct Case { const char* button; const char* record; int before; int stage; const char* shown; };
    // The rows cover a record above, below and equal to the stage reached: 9 against 7 stays 9, 2
    // against 5 becomes 5, and 5 against 5 stays 5. The field names must be spelled as the game
    // has them, NoralHigh included.
    for (Case c : {Case{"HardButton", "HardHigh", 9, 7, "9"}, Case{"NightmareButton", "NightmareHigh", 2, 5, "5"},
                   Case{"NormalButton", "NoralHigh", 5, 5, "5"}}) {
        SCOPED_TRACE(c.button);
        Boot();
        Ok(std::string("set MainGameManager.") + c.record + " " + std::to_string(c.before));
        EndRunAt(c.stage, false, c.button);
        EXPECT_EQ(Label("highscore"), c.shown);
        EXPECT_EQ(Ok(std::string("get MainGameManager.") + c.record), c.shown);
    }
}

TEST_F(UiResultPanel, GrabbingTheBonusPaysItOnceAndBringsTheMenuBack) {
    Boot();
    EndRunAt(3, false);
    // Written after the run has ended, so it replaces whatever bonus the run itself earned.
    Ok("set MainGameManager.FaithBonusAmount 40");
    // Read after the run and before the press, so the difference is the bonus alone.
    const int faith = int(Num("MainGameManager.CurrentFaithAmount"));
    Ok("press GrabBonusButton");
    EXPECT_EQ(Num("MainGameManager.CurrentFaithAmount"), faith + 40);
    EXPECT_EQ(Label("faithCountUI"), ": " + std::to_string(faith + 40));
    // With the bonus back at 0 nothing is left to be paid a second time.
    for (const char* zeroed : {"FaithBonusAmount", "FaithPerSession", "CrystallsPerSession"})
        EXPECT_EQ(Num(std::string("MainGameManager.") + zeroed), 0) << zeroed;
    EXPECT_FALSE(Shown("ResourcesPanel"));
    EXPECT_EQ(Player("music")["clip"], "theme_menu");
    EXPECT_EQ(Player("music")["playing"], true);
    EXPECT_TRUE(Shown("DailyRewardPanel")) << "a new player's reward is due at once";
    EXPECT_FALSE(Shown("RateUsPanel")) << "a fall leaves no stage to rate";
}

TEST_F(UiResultPanel, TheRatingIsOfferedAfterANightOnlyToAPlayerWhoHasNotAnswered) {
    struct Case { int savedStages; bool asleep; bool rated; bool offered; };
    // The first row is the one that gets the offer; each other row changes a single condition of
    // it: no saved stage, still asleep, or already rated.
    for (Case c : {Case{4, false, false, true}, Case{0, false, false, false}, Case{4, true, false, false}, Case{4, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.savedStages << " " << c.asleep << " " << c.rated);
        Boot();
        Ok("set MainGameManager.savedStages " + std::to_string(c.savedStages));
        Ok(std::string("set LevelController.IsDream ") + (c.asleep ? "true" : "false"));
        Ok(std::string("set MainGameManager.isRated ") + (c.rated ? "true" : "false"));
        Ok("call UIManager.ToggleResources(true, false, true)");
        Ok("press GrabBonusButton");
        EXPECT_EQ(Shown("RateUsPanel"), c.offered);
    }
}

TEST_F(UiResultPanel, RatingPaysOnlyAYesAndEitherAnswerEndsTheOffer) {
    struct Case { const char* button; int crystals; bool opensStore; };
    for (Case c : {Case{"RateYesButton", 50, true}, Case{"RateNoButton", 0, false}}) {
        SCOPED_TRACE(c.button);
        Boot();
        game().engine().device.openUrl = nullptr;  // the test's machine keeps its browser closed
        Ok("call UIManager.ToggleRateUs(true)");
        Ok(std::string("press ") + c.button);
        // A new player starts with no crystals, so the balance equals the reward.
        EXPECT_EQ(Num("MainGameManager.CurrentCrystallsAmount"), c.crystals);
        EXPECT_EQ(Label("crystallsCountUI"), ": " + std::to_string(c.crystals));
        const std::string store = Str("UIManager.urlRate");
        EXPECT_EQ(store.rfind("https://", 0), 0u) << "the game's page in the store: " << store;
        // The device still lists the addresses it was asked to open, so a Yes leaves exactly one
        // entry and a No leaves none.
        EXPECT_EQ(game().engine().device.openedUrls, c.opensStore ? std::vector{store} : std::vector<std::string>{});
        EXPECT_FALSE(Shown("RateUsPanel"));
        EXPECT_NE(RecordFile().find("\"isRated\":true"), std::string::npos);

        // The same conditions under which the offer is made in the test above, so only the answer
        // just given can hold it back.
        Ok("set MainGameManager.savedStages 4");
        Ok("call UIManager.ToggleResources(true, false, true)");
        Ok("press GrabBonusButton");
        EXPECT_FALSE(Shown("RateUsPanel")) << "the offer is not made again";
    }
}

TEST_F(UiResultPanel, TheDoubleBonusButtonIsThereOnlyWhileAnAdvertIsReady) {
    Boot();
    EndRunAt(2, false);
    auto dump = Dump();
    // A button that is present but covered is listed under coveredButtons, so being absent means
    // being in neither list.
    EXPECT_FALSE(Has(dump["buttons"], "DoubleBonusButton") || Has(dump["coveredButtons"], "DoubleBonusButton")) << "no advert is ready yet";
    EXPECT_TRUE(Has(dump["coveredButtons"], "GrabBonusButton")) << "a window just opened takes no touch for half a second";
    Ok("call UIManager.EnableAdBonus(true)");
    // Long enough for the half second without touch to pass, so both buttons move from covered to
    // reachable.
    Frames(30);
    EXPECT_TRUE(Reachable("GrabBonusButton"));
    EXPECT_TRUE(Reachable("DoubleBonusButton"));
}

}  // namespace
