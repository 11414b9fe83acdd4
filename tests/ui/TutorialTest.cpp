// The first-run tutorial as a new player meets it: the stages' order, the clock while a stage is up,
// what a restart keeps, and the pointers.
#include <filesystem>

#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace {

struct Tutorial : GameFixture {
    void SetUp() override {
        StartGame();
        Ok("clock 12:00 100");
        Frames(3);
        Ok("press GDPCYesButton");
        Frames(1);
    }
    int Stage() { return int(Num("TutorialManager.currentTutorialStage")); }
    nlohmann::json Shown() { return Dump()["tutorial"]["shown"]; }
    bool Stopped() { return Ok("get MainGameManager.isTimeStopped") == "true"; }
    bool Reachable(const std::string& b) {
        auto list = Dump()["buttons"];
        return std::find(list.begin(), list.end(), b) != list.end();
    }
    // Presses a button only when a finger can reach it.
    void Tap(const std::string& b) {
        ASSERT_TRUE(Reachable(b)) << b << " is out of reach; reachable: " << Dump()["buttons"].dump();
        Ok("press " + b);
    }
    std::string ReadRecord() { return ReadText(std::filesystem::path(game().options().dataDir) / "veldrakeData.json"); }
    // The pointers of the stage on screen that point at something.
    std::vector<std::string> Pointing() {
        std::vector<std::string> out;
        const auto dump = Dump();
        for (auto& p : dump["tutorial"]["pointers"]) out.push_back(p["name"]);
        return out;
    }
    // The stage panel on screen must be `stage`'s, at `stage` in the record of the manager.
    void ExpectShown(int stage) {
        ASSERT_EQ(Shown(), stage) << "stage " << Stage() << ", panels " << Dump()["panels"].dump();
        EXPECT_EQ(Stage(), stage);
    }
    // A finger waits out a fresh window's half-second guard, then presses.
    void Finger(const std::string& b) {
        for (int i = 0; i < 90 && !Reachable(b); ++i) Frames(1);
        Tap(b);
        Frames(1);
    }
    // Plays the run as a player keeping the platform level: every tenth of a second, a tap beside the
    // low end lifts it. Stops when `done` holds (checked between taps) or after `frames`.
    template <class Done>
    bool Balance(int frames, Done done, bool pickCards = true) {
        for (int f = 0; f < frames; f += 6) {
            if (done()) return true;
            if (pickCards && Reachable("SpecCard0")) Tap("SpecCard0");  // each stage's end offers cards
            const double a = Num("LevelController.CurrentAngle");
            if (a > 3) Ok("touch-tag Right");
            else if (a < -3) Ok("touch-tag Left");
            Frames(6);
        }
        return done();
    }
    std::string Text(int stage) {
        auto j = nlohmann::json::parse(Ok("get LocalizationManager.stage" + std::to_string(stage + 1) + ".text"));
        return j.get<std::string>();
    }
};

TEST_F(Tutorial, ANewPlayerIsWelcomedAndTheFirstStagesFollowTheMenu) {
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(Ok("get SkinsManager.tutorial.active"), "true") << "the backdrop is behind the welcome";
    EXPECT_EQ(Text(0).rfind("Welcome to the Veldrake.", 0), 0u);
    EXPECT_FALSE(Dump()["calendar"]["cells"][0]["current"]) << "no calendar over the welcome";
    Tap("TutorialYesButton");
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Ok("get SkinsManager.tutorial.active"), "false");
    Frames(2);
    EXPECT_EQ(Pointing(), std::vector<std::string>{"TutorialArrow1"}) << "the main menu's stage points at Continue";
    Tap("TutorialNextButton1");
    EXPECT_FALSE(Stopped());
    Tap("StartButton");
    EXPECT_EQ(Shown(), 2) << "the difficulty panel's stage";
    Tap("TutorialNextButton2");
    Tap("NormalButton");
    Frames(1);
    EXPECT_EQ(Shown(), 3) << "the balance stage at the run's start";
    EXPECT_TRUE(Stopped());
    Frames(2);
    EXPECT_EQ(Pointing(), (std::vector<std::string>{"TutorialFingerLeft", "TutorialFingerRight"})) << "a finger on each touch area";
    Tap("TutorialNextButton3");
    EXPECT_EQ(Shown(), 4) << "the towers follow at once";
    Tap("TutorialNextButton4");
    EXPECT_EQ(Shown(), 5);
    Tap("TutorialNextButton5");
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Stage(), 6);
    EXPECT_FALSE(Stopped());
}

TEST_F(Tutorial, NoEndsItAndThenNoMomentShowsAStage) {
    Tap("TutorialNoButton");
    EXPECT_EQ(Stage(), -1);
    EXPECT_EQ(Ok("get MainGameManager.isTutorialPassed"), "true");
    EXPECT_FALSE(Stopped());
    EXPECT_NE(ReadRecord().find("\"TutorialPassed\":true"), std::string::npos);
    for (const char* moment : {"UIManager.ToggleDifficultPanel(true)", "UIManager.OpenShop(true)", "UIManager.ToogleUpgradeMenu(true)"}) {
        Ok(std::string("call ") + moment);
        EXPECT_EQ(Shown(), nullptr) << moment;
    }
}

TEST_F(Tutorial, NextStartsTheClockExceptOnStage6AndStaysOnTheLastStage) {
    Tap("TutorialYesButton");
    Tap("TutorialNextButton1");
    // Stage 6 comes with the specialization window, which keeps the game paused; without it (a
    // card already taken) its Next starts the clock like the others.
    struct Case { int stage; bool window; bool stopped; };
    for (Case c : {Case{1, false, false}, Case{2, false, false}, Case{5, false, false}, Case{6, true, true}, Case{6, false, false},
                   Case{7, false, false}, Case{13, false, false}, Case{14, false, false}}) {
        SCOPED_TRACE(c.stage);
        Ok("set TutorialManager.currentTutorialStage " + std::to_string(c.stage));
        Ok("call TutorialManager.SetStage()");
        if (c.window) Ok("call SpecializationManager.OpenWindow()");
        ASSERT_EQ(Shown(), c.stage);
        ASSERT_TRUE(Stopped());
        Ok("call TutorialManager.Next()");
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(Stopped(), c.stopped);
        EXPECT_EQ(Stage(), c.stage == 14 ? 14 : c.stage + 1);
        if (c.window) Ok("press SpecCard0");
        EXPECT_FALSE(Stopped());
    }
}

TEST_F(Tutorial, ARestartAtTheBalanceStageShowsItAtTheNextRunsStart) {
    Tap("TutorialYesButton");
    Tap("TutorialNextButton1");
    Tap("StartButton");
    Tap("TutorialNextButton2");
    Ok("restart");
    Frames(3);
    Tap("TakeRewardButton");  // past the welcome, the calendar comes first
    EXPECT_EQ(Stage(), 3);
    EXPECT_EQ(Shown(), nullptr) << "nothing until its moment";
    EXPECT_FALSE(Stopped());
    Tap("StartButton");
    Tap("NormalButton");
    Frames(1);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Text(3), "The city is constantly swinging and the heavier it becomes, the faster it swings. To keep it balanced tap the side of the platform to lift it up.");
}

TEST_F(Tutorial, TheGiftStageEndsTheTutorialFromTheShop) {
    Tap("TutorialYesButton");
    Tap("TutorialNextButton1");
    Ok("set TutorialManager.currentTutorialStage 13");
    Ok("set MainGameManager.isTutorialPassed false");
    Ok("call UIManager.CloseAll()");
    Ok("call UIManager.ToggleMenuMain(true)");
    Tap("ShopButton");
    EXPECT_EQ(Shown(), 13);
    Frames(2);
    EXPECT_EQ(Pointing(), std::vector<std::string>{"TutorialArrow13"});
    Tap("TutorialNextButton13");
    Tap("ShopCategory0");
    auto rows = Dump()["shop"]["rows"];
    ASSERT_EQ(rows.back()["offer"], "WelcomeGift");
    Tap(rows.back()["button"]);
    EXPECT_EQ(Shown(), 14);
    EXPECT_EQ(Dump()["skins"]["platform"], "Rainbow") << "granted and current";
    Tap("TutorialNextButton14");
    EXPECT_EQ(Stage(), -1);
    EXPECT_EQ(Ok("get MainGameManager.isTutorialPassed"), "true");
    EXPECT_FALSE(Stopped());
}

TEST_F(Tutorial, AFingerWalksTheWholeTutorialFromTheFirstStartToItsEnd) {
    auto shown = [&](int stage) { return [this, stage] { return Shown() == stage; }; };
    // Stages 0 to 5: the welcome, the menu, the difficulty, then the run's first three lessons.
    ExpectShown(0);
    Finger("TutorialYesButton");
    ExpectShown(1);
    Finger("TutorialNextButton1");
    Finger("StartButton");
    ExpectShown(2);
    Finger("TutorialNextButton2");
    // A run's stage lasts half a minute; a few seconds are enough to reach its end here.
    Ok("set LevelController.StageBaseDuration 6");
    Finger("NormalButton");
    ExpectShown(3);
    Finger("TutorialNextButton3");
    ExpectShown(4);
    Finger("TutorialNextButton4");
    ExpectShown(5);
    Finger("TutorialNextButton5");
    EXPECT_EQ(Stage(), 6);
    // Stage 6 comes as the run's first stage ends, before the cards.
    ASSERT_TRUE(Balance(60 * 20, shown(6), false)) << Dump()["panels"].dump();
    ExpectShown(6);
    Finger("TutorialNextButton6");
    EXPECT_TRUE(Stopped()) << "the cards keep the run paused";
    EXPECT_FALSE(Reachable("SpecCard0")) << "the cards' guard is up at first";
    Finger("SpecCard0");
    // Stage 7: a few seconds after the airship comes.
    ASSERT_TRUE(Balance(60 * 30, shown(7))) << Dump()["panels"].dump();
    ExpectShown(7);
    Finger("TutorialNextButton7");
    // Stage 8: the sleep button comes in the evening of the run.
    ASSERT_TRUE(Balance(60 * 120, shown(8))) << Dump()["panels"].dump();
    ExpectShown(8);
    Finger("TutorialNextButton8");
    Finger("SleepButton");
    // Stage 9: the night's bonus taken.
    Finger("GrabBonusButton");
    ExpectShown(9);
    Finger("TutorialNextButton9");
    if (Reachable("DailyRewardCloseButton")) Finger("DailyRewardCloseButton");
    // Stage 10: the upgrade menu. The faith and crystals of a few runs are given at once, enough for
    // the balance skill (paid in crystals) and the five levels the next era asks for.
    Finger("UpgradesButton");
    ExpectShown(10);
    Finger("TutorialNextButton10");
    Ok("call MainGameManager.SetFaith(100000)");
    Ok("call MainGameManager.SetCrystalls(100)");
    Finger("BuySkillBalance");
    EXPECT_EQ(Num("UpgradeManager.SkillBalanceI"), 1);
    for (const char* b : {"BuyStrongDefence", "BuyStrongBuildings", "BuyFaithPower", "BuyStrongDefence", "BuyStrongBuildings"}) Finger(b);
    EXPECT_GE(Num("MainGameManager.UpgradeCount"), 5);
    EXPECT_EQ(Shown(), nullptr) << "the era stage waits for its turn";
    Finger("UpgradesCloseButton");
    // Stage 11: the balance skill ready in the next run.
    Finger("StartButton");
    Finger("NormalButton");
    ASSERT_TRUE(Balance(60 * 30, shown(11))) << Dump()["panels"].dump();
    ExpectShown(11);
    Finger("TutorialNextButton11");
    Finger("SkillButton0");
    // Stage 12: back in the upgrade menu, the next era is open. The run is left from the pause.
    Finger("PauseButton");
    Finger("PauseMenuButton");
    for (const char* b : {"GrabBonusButton", "DailyRewardCloseButton"})
        if (Reachable(b) || Dump()["coveredButtons"].dump().find(b) != std::string::npos) Finger(b);
    Finger("UpgradesButton");
    ExpectShown(12);
    Finger("TutorialNextButton12");
    Finger("AgeUpButton");
    Finger("UpgradesCloseButton");
    // Stages 13 and 14: the shop's gift, and the new look it gives.
    Finger("ShopButton");
    ExpectShown(13);
    Finger("TutorialNextButton13");
    Finger("ShopCategory0");
    auto rows = Dump()["shop"]["rows"];
    ASSERT_EQ(rows.back()["offer"], "WelcomeGift");
    Finger(rows.back()["button"]);
    ExpectShown(14);
    Finger("TutorialNextButton14");
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Stage(), -1);
    EXPECT_EQ(Ok("get MainGameManager.isTutorialPassed"), "true");
    EXPECT_FALSE(Stopped());
    const std::string record = ReadRecord();
    EXPECT_NE(record.find("\"TutorialPassed\":true"), std::string::npos);
    EXPECT_NE(record.find("\"nextTutorialStage\":-1"), std::string::npos);
}

}  // namespace
