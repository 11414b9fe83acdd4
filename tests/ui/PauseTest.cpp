// The pause during a run (its button, the back key, focus loss), the time state it restores, its
// settings and its way to the menu; the back key on every other screen; the half-second guard of
// the windows that open during a run.
#include "tests/ui/UiGame.h"

namespace {

// Pauses a run in each way a player can and checks what comes back afterwards: the windows, the
// counters and whether time moves. A pause lies over whatever was open, so resuming must restore
// the earlier time state and not simply start the clock. Run brings every run test to the same
// point, a started run with the tutorial marked as passed. Waits of about thirty frames let a
// window's first half second go by, as it ignores input until then.
struct Pause : UiGame {
    void Run() {
        Boot();
        Ok("set MainGameManager.isTutorialPassed true");
        Ok("call LevelController.mainHouse.SetMainHouse()");
        StartRun();
        Frames(30);
    }
    bool Paused() { return Ok("get PauseController.isPaused") == "true"; }
    bool Stopped() { return Dump()["isTimeStopped"].get<bool>(); }
    double GameTime() { return Dump()["time"].get<double>(); }
};

TEST_F(Pause, TheButtonTheBackKeyAndFocusLossEachPauseAndResumeGoesOn) {
    for (const char* how : {"button", "back", "focus-lost"}) {
        SCOPED_TRACE(how);
        Run();
        if (std::string(how) == "button") {
            ASSERT_TRUE(Reachable("PauseButton"));
            // A touch goes to a place on the screen, so unlike a press by name it also fails if
            // the button has moved or something covers it.
            Ok("touch 328 54");  // the button in the top bar, left of the banner's strip
        } else {
            Ok(how);
        }
        Frames(1);
        EXPECT_TRUE(Paused());
        EXPECT_TRUE(Shown("PausePanel"));
        EXPECT_TRUE(Stopped());
        const double t = GameTime();
        // These frames serve twice: they show that the clock holds still, and they outlast the
        // panel's guard so that the touch on Resume counts.
        Frames(60);
        EXPECT_EQ(GameTime(), t) << "no game time passes while paused";
        EXPECT_TRUE(Reachable("PauseResumeButton")) << "usable once its first half second is over";
        // The sum is y 291, counted from 360, the middle of the 720-high screen; it has to follow
        // any change in the panel's layout.
        Ok("touch 640 " + std::to_string(360 - 235 + 120 + 46));  // Resume
        Frames(2);
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(Shown("PausePanel"));
        EXPECT_FALSE(Stopped());
        EXPECT_GT(GameTime(), t);
        EXPECT_TRUE(Dump()["isRunning"].get<bool>());
    }
}

TEST_F(Pause, ResumingUnderAWindowThatStoppedTimeLeavesItStopped) {
    for (const char* window : {"card", "airship"}) {
        SCOPED_TRACE(window);
        Run();
        if (std::string(window) == "card") Ok("call SpecializationManager.OpenWindow()");
        else Ok("call UIManager.ToggleAirship(true)");
        Frames(1);
        // Time is already stopped before the pause begins, which is the state the resume has to
        // give back.
        ASSERT_TRUE(Stopped());
        Ok("focus-lost");
        Frames(1);
        EXPECT_TRUE(Paused());
        EXPECT_FALSE(Shown("SpecWindow")) << "the pause hides the windows under it";
        EXPECT_FALSE(Shown("AirShipPanel"));
        Frames(40);
        Ok("press PauseResumeButton");
        Frames(1);
        EXPECT_FALSE(Paused());
        EXPECT_TRUE(Stopped()) << "the window still holds time";
        if (std::string(window) == "card") {
            EXPECT_TRUE(Shown("SpecWindow"));
            // The window was hidden, not closed: its own open state lasts through the pause.
            EXPECT_TRUE(Dump()["specializationWindow"]["open"].get<bool>());
        } else {
            EXPECT_TRUE(Shown("AirShipPanel"));
        }
    }
}

TEST_F(Pause, SettingsOverThePauseComeBackToItAndTheMainMenuEndsTheRunAsAFall) {
    Run();
    // A stage above zero is needed to see the loss: the result panel still shows 3 while the saved
    // stage goes to 0.
    Ok("set LevelController.CurrentDifficultStage 3");
    Ok("back");
    Frames(31);
    Ok("press PauseSettingsButton");
    EXPECT_TRUE(Shown("SettingsPanel"));
    EXPECT_FALSE(Shown("PausePanel"));
    // This step back closes the settings alone; the pause under them stays, and time with it stays
    // stopped.
    Ok("back");  // the settings' own way out
    EXPECT_FALSE(Shown("SettingsPanel"));
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_TRUE(Shown("GameElements")) << "the run's counters come back with the pause";
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_TRUE(Stopped());

    Ok("press PauseMenuButton");
    Frames(1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Dump()["isRunning"].get<bool>());
    // Leaving for the menu must release the time the pause held, although the run never resumes.
    EXPECT_FALSE(Stopped());
    EXPECT_TRUE(Shown("ResourcesPanel"));
    EXPECT_EQ(Label("exitText"), "Demolished like with a bulldozer!");
    EXPECT_EQ(Label("currentStages"), "3");
    EXPECT_EQ(Num("MainGameManager.savedStages"), 0) << "a fall's end: the next run starts from nothing";
    EXPECT_NE(RecordFile().find("\"currentStage\":0"), std::string::npos);
}

TEST_F(Pause, TheBackKeyClosesTheTopmostWindowAndAsksBeforeQuitting) {
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        Boot(lang);
        struct Case { const char* open; const char* window; };
        for (Case c : {Case{"StartButton", "DifficultPanel"}, Case{"SettingsButton", "SettingsPanel"}}) {
            Ok(std::string("press ") + c.open);
            ASSERT_TRUE(Shown(c.window));
            Ok("back");
            EXPECT_FALSE(Shown(c.window));
            EXPECT_TRUE(Shown("MainMenu"));
        }
        // With no window left over the menu, the back key opens the quit question. The next press
        // closes it again, so a third is needed before Yes can be pressed.
        Ok("back");
        EXPECT_TRUE(Shown("QuitPanel"));
        EXPECT_EQ(Dump()["labels"]["QuitTitle"], std::string(lang) == "en" ? "Quit the game?" : "Выйти из игры?");
        Ok("back");
        EXPECT_FALSE(Shown("QuitPanel")) << "back again: stay";
        EXPECT_EQ(Ok("get PauseController.quitRequested"), "false");
        Ok("back");
        Ok("press QuitYesButton");
        EXPECT_EQ(Ok("get PauseController.quitRequested"), "true");
    }
}

TEST_F(Pause, TheBackKeyOverTheResultPanelTakesTheBonusOnceItsGuardIsOver) {
    Run();
    Ok("call LevelController.GameOver(false)");
    Frames(1);
    Ok("back");
    EXPECT_TRUE(Shown("ResourcesPanel")) << "a window just opened takes nothing, the back key included";
    Frames(30);
    // Read just before the press that counts. The check below allows an equal amount, since so
    // short a run may have earned no bonus.
    const double faith = Num("MainGameManager.faithAmount");
    Ok("back");
    EXPECT_FALSE(Shown("ResourcesPanel")) << "the bonus is taken, the panel's own way out";
    EXPECT_GE(Num("MainGameManager.faithAmount"), faith);
}

TEST_F(Pause, TheBackKeyOverTheCardsPausesForTheyHaveNoWayOut) {
    Run();
    Ok("call SpecializationManager.OpenWindow()");
    Frames(31);
    // The first press only lays a pause over the cards, and the second lifts it; neither picks a
    // card, so the window and the stopped time are as they were.
    Ok("back");
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Dump()["specializationWindow"]["open"].get<bool>()) << "no card was picked";
    Ok("back");
    EXPECT_FALSE(Paused()) << "back again resumes";
    EXPECT_TRUE(Shown("SpecWindow"));
    EXPECT_TRUE(Stopped());
}

// Inherits Run and the state helpers from Pause. The touch point has to stay on the middle card,
// or the tests that expect a tap to be ignored would pass without testing the guard.
struct Guard : Pause {
    // The middle card's centre on the screen.
    static constexpr const char* kMiddleCard = "touch 640 400";
};

TEST_F(Guard, APickInTheCardWindowsFirstHalfSecondIsIgnored) {
    Run();
    Ok("call SpecializationManager.OpenWindow()");
    Ok(kMiddleCard);  // the very next frame after it opened
    Frames(1);
    EXPECT_TRUE(Dump()["specializationWindow"]["open"].get<bool>());
    Frames(27);
    Ok(kMiddleCard);  // still inside the half second
    Frames(1);
    EXPECT_TRUE(Dump()["specializationWindow"]["open"].get<bool>());
    // By the stepped frames the three taps come 0, 28 and 31 after the opening, so they close in
    // on the half second from both sides. A change in the guard's length or the frame step needs
    // new counts here.
    Frames(2);
    Ok(kMiddleCard);
    Frames(1);
    EXPECT_FALSE(Dump()["specializationWindow"]["open"].get<bool>()) << "half a second on, the card is taken";
    EXPECT_FALSE(Stopped());
}

TEST_F(Guard, NoCardLiesOverATouchStrip) {
    Run();
    Ok("call SpecializationManager.OpenWindow()");
    // The guard must be over before the touches start; while it lasts, no tap could pick a card
    // and the test would prove nothing.
    Frames(40);
    for (int x = 0; x < 1280; x += 10) {
        // The strips are the columns x 0 to 180 and 1090 to 1270, each touched at 18 heights. One
        // check per column is enough, because a picked card closes the window for good.
        const bool strip = x < 190 || x >= 1090;
        if (!strip) continue;
        for (int y = 0; y < 720; y += 40) {
            // What the finger lands on there: the window's dimming, never a card.
            Ok("touch " + std::to_string(x) + " " + std::to_string(y));
            Frames(1);
        }
        ASSERT_TRUE(Dump()["specializationWindow"]["open"].get<bool>()) << "a tap at x " << x << " picked a card";
    }
}

}  // namespace
