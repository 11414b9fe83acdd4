// The first-run tutorial as a new player meets it: the stages' order, the clock while a stage is up,
// what a restart keeps, and the pointers.
#include <filesystem>

#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Plays the first-run tutorial mostly through buttons a finger could reach and follows it by two
// values that can differ: Stage() is the stored progress, Shown() the stage on screen, or null
// when none is. Next moves the stored stage on, and the following stage may then wait for its
// moment, such as a panel opening. SetUp answers the consent and leaves the welcome up, so a test
// begins with Yes or No. Later stages are reached by writing the stored stage directly. Most steps
// also check whether the clock stands still.
struct Tutorial : GameFixture {
    void SetUp() override {
        StartGame();
        Ok("clock 12:00 100");
        Frames(3);
        Ok("press GDPCYesButton");
        Frames(1);
    }
    int Stage() { return int(Num("TutorialManager.currentTutorialStage")); }
    // Returned as JSON so that it can be compared with a number or with null.
    nlohmann::json Shown() { return Dump()["tutorial"]["shown"]; }
    bool Stopped() { return Ok("get MainGameManager.isTimeStopped") == "true"; }
    bool Reachable(const std::string& b) {
        // Kept in a variable because both iterators must come from the same list; two dumps would
        // give two unrelated ones.
        auto list = Dump()["buttons"];
        return std::find(list.begin(), list.end(), b) != list.end();
    }
    // Presses a button only when a finger can reach it.
    void Tap(const std::string& b) {
        // When this fails the helper returns before the press, so an unreachable button is never
        // pressed by it.
        ASSERT_TRUE(Reachable(b)) << b << " is out of reach; reachable: " << Dump()["buttons"].dump();
        Ok("press " + b);
    }
    std::string ReadRecord() { return ReadText(std::filesystem::path(game().options().dataDir) / "veldrakeData.json"); }
    // The pointers of the stage on screen that point at something.
    std::vector<std::string> Pointing() {
        std::vector<std::string> out;
        // The dump must outlive the loop, which walks a reference into it; looping over a
        // temporary dump would leave that reference dangling.
        const auto dump = Dump();
        for (auto& p : dump["tutorial"]["pointers"]) out.push_back(p["name"]);
        return out;
    }
    // Stages count from 0 but the text fields from 1, so Text(3) reads stage4.text. Parsing
    // removes the quotes the console prints around a string.
    std::string Text(int stage) {
        auto j = nlohmann::json::parse(Ok("get LocalizationManager.stage" + std::to_string(stage + 1) + ".text"));
        return j.get<std::string>();
    }
};

TEST_F(Tutorial, ANewPlayerIsWelcomedAndTheFirstStagesFollowTheMenu) {
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(Ok("get SkinsManager.tutorial.active"), "true") << "the backdrop is behind the welcome";
    // Searching backwards from position 0 can match only at the start, so this checks the opening
    // words alone.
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
    // Nothing is on screen although the stored stage is 6: that stage waits for its own moment.
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Stage(), 6);
    EXPECT_FALSE(Stopped());
}

TEST_F(Tutorial, NoEndsItAndThenNoMomentShowsAStage) {
    Tap("TutorialNoButton");
    // A stored stage of -1 means that the tutorial is over.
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
    // Each row writes its own stage, so the order of the stages does not matter, but the first row
    // for 6 takes a card and the second relies on that.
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
        // Stage 5 moves on to 6, while 14, the last, stays at 14.
        EXPECT_EQ(Stage(), c.stage == 14 ? 14 : c.stage + 1);
        // Taking a card closes the pause the window held, so the clock must run after every row.
        if (c.window) Ok("press SpecCard0");
        EXPECT_FALSE(Stopped());
    }
}

TEST_F(Tutorial, ARestartAtTheBalanceStageShowsItAtTheNextRunsStart) {
    Tap("TutorialYesButton");
    Tap("TutorialNextButton1");
    Tap("StartButton");
    Tap("TutorialNextButton2");
    // The stored stage went to 1 with Yes, 2 with the first Next and 3 with the second, so the
    // restart falls between reaching the balance stage and showing it.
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
    // Jumps over the stages between; the panels are then closed and the main menu raised so that
    // the shop is entered by its button, which is the moment for stage 13.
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
    // Fatal on purpose: the next line taps whatever the last row offers, so that row must be the
    // gift.
    ASSERT_EQ(rows.back()["offer"], "WelcomeGift");
    Tap(rows.back()["button"]);
    EXPECT_EQ(Shown(), 14);
    EXPECT_EQ(Dump()["skins"]["platform"], "Rainbow") << "granted and current";
    Tap("TutorialNextButton14");
    // This button ends the tutorial, whereas the test above, calling TutorialManager.Next() on
    // stage 14, finds the stage still at 14.
    EXPECT_EQ(Stage(), -1);
    EXPECT_EQ(Ok("get MainGameManager.isTutorialPassed"), "true");
    EXPECT_FALSE(Stopped());
}

}  // namespace
