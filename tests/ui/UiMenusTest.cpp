// The menu flow a player uses: the main menu's windows, the difficulty choice that starts a run,
// CloseAll, and a layout a finger can use.
#include <set>

#include "engine/ui/Ui.h"
#include "tests/ui/UiGame.h"

namespace {

using UiMenus = UiGame;

TEST_F(UiMenus, EachMainMenuButtonOpensItsWindowInPlaceOfTheMenuAndItsCloseBringsTheMenuBack) {
    Boot();
    struct Case { const char* button; const char* panel; const char* close; bool counters; };
    // The cases share one boot, so each close has to restore the menu for the next case to press
    // its button. The last field says whether GameElements stays shown beside the window: the
    // difficulty panel hides it, the other three keep it.
    for (Case c : {Case{"StartButton", "DifficultPanel", "DifficultCloseButton", false},
                   Case{"UpgradesButton", "UpgradePanel", "UpgradesCloseButton", true},
                   Case{"ShopButton", "ShopPanel", "ShopCloseButton", true},
                   Case{"SettingsButton", "SettingsPanel", "SettingsCloseButton", true}}) {
        SCOPED_TRACE(c.button);
        Ok(std::string("press ") + c.button);
        EXPECT_TRUE(Shown(c.panel));
        EXPECT_FALSE(Shown("MainMenu"));
        EXPECT_EQ(Shown("GameElements"), c.counters);
        EXPECT_TRUE(Reachable(c.close));
        EXPECT_FALSE(Reachable("StartButton"));
        Ok(std::string("press ") + c.close);
        EXPECT_FALSE(Shown(c.panel));
        EXPECT_TRUE(Shown("MainMenu"));
        EXPECT_TRUE(Shown("GameElements"));
        EXPECT_TRUE(Reachable(c.button));
    }
}

TEST_F(UiMenus, TheRecordLabelsAreWrittenWhenTheDifficultyPanelOpensAndAgainWhenItCloses) {
    Boot();
    // The console path uses the field's own spelling, NoralHigh. The records are set before the
    // panel opens because opening it is what writes the labels.
    Ok("set MainGameManager.NoralHigh 3");
    Ok("set MainGameManager.HardHigh 5");
    Ok("set MainGameManager.NightmareHigh 7");
    Ok("press StartButton");
    EXPECT_EQ(Label("normalHigh"), "Record: 3");
    EXPECT_EQ(Label("hardHigh"), "Record: 5");
    EXPECT_EQ(Label("nightmareHigh"), "Record: 7");

    // Only the normal record changes here, along with the language. The 9 shows that the number is
    // read again on closing, and the new word before 5 and 7 shows that the other two labels are
    // rewritten although their records stayed the same.
    Ok("set MainGameManager.NoralHigh 9");
    Ok("call LocalizationManager.SetLanguage(0)");
    Ok("press DifficultCloseButton");
    EXPECT_EQ(Label("normalHigh"), "Рекорд: 9");
    EXPECT_EQ(Label("hardHigh"), "Рекорд: 5");
    EXPECT_EQ(Label("nightmareHigh"), "Рекорд: 7");
}

TEST_F(UiMenus, EachDifficultyButtonChoosesItsDifficultyThenStartsTheRunWithTheRunPanel) {
    struct Case { const char* button; const char* mode; };
    for (Case c : {Case{"NormalButton", "Normal"}, Case{"HardButton", "Hard"}, Case{"NightmareButton", "Nightmare"}}) {
        SCOPED_TRACE(c.button);
        // The previous case leaves a run going with the main menu hidden, so a new game is needed
        // before StartButton can be pressed again.
        Boot();
        // The mode's name is also the name of the field that holds its multiplier, so one string
        // serves for both checks.
        const double multiplier = Num(std::string("MainGameManager.") + c.mode);
        Ok("press StartButton");
        Ok(std::string("press ") + c.button);
        EXPECT_EQ(Str("MainGameManager.difficultMode"), c.mode);
        // A multiplier of 1.5, for example, would have to end as 2.25. The tolerance allows for
        // rounding in the stored number.
        EXPECT_NEAR(Num("LevelController.CurrentDifficultMod"), multiplier * multiplier, 1e-5) << "chosen, then squared by the start";
        EXPECT_EQ(Ok("get LevelController.isGameOver"), "false");
        auto panels = Dump()["panels"];
        EXPECT_TRUE(Has(panels, "GamePanel"));
        EXPECT_TRUE(Has(panels, "GameElements"));
        EXPECT_FALSE(Has(panels, "MainMenu"));
        EXPECT_FALSE(Has(panels, "DifficultPanel"));
        EXPECT_EQ(Label("stageNum"), "Stage 1");
        EXPECT_EQ(Player("music")["clip"], "theme_game");
    }
}

TEST_F(UiMenus, CloseAllClosesTheMenusAndLeavesTheWindowsAsTheyAre) {
    Boot();
    const char* windows[] = {"ResourcesPanel", "DailyRewardPanel", "AirShipPanel", "RateUsPanel", "DifficultPanel", "GDPCPanel"};
    // Setting the fields directly opens all these panels together, without what the toggles do
    // besides, such as the airship's pause. MainMenu needs no such line, as Boot leaves it shown.
    for (const char* w : windows) Ok(std::string("set UIManager.") + w + ".active true");
    for (const char* m : {"UpgradePanel", "ShopPanel", "SettingsPanel", "GamePanel"}) Ok(std::string("set UIManager.") + m + ".active true");
    Ok("call UIManager.CloseAll()");
    auto panels = Dump()["panels"];
    for (const char* w : windows) EXPECT_TRUE(Has(panels, w)) << w;
    for (const char* m : {"UpgradePanel", "ShopPanel", "SettingsPanel", "GamePanel", "MainMenu", "GameElements"}) EXPECT_FALSE(Has(panels, m)) << m;
}

TEST_F(UiMenus, AWindowOverTheMenuLeavesOnlyItsOwnButtonsWithinReach) {
    Boot();
    Ok("call UIManager.ToggleRateUs(true)");
    auto dump = Dump();
    // The whole list is compared, so a third reachable button fails the test, and so does a
    // different order. StartButton is still listed, but among the covered ones.
    EXPECT_EQ(dump["buttons"], nlohmann::json({"RateYesButton", "RateNoButton"}));
    EXPECT_TRUE(Has(dump["coveredButtons"], "StartButton"));
}

// Layout, as a finger meets it: every button at least 80 px both ways and named once (`press`
// finds it by name); during a run the controls keep clear of the touch strips beside the platform
// and nothing covers the banner's strip.
TEST_F(UiMenus, TheLayoutLeavesRoomForFingersTheTouchStripsAndTheBanner) {
    Boot();
    StartRun();
    // Brings the sleep button out, so that it is active when the run's controls are measured
    // below.
    Ok("call UIManager.ToggleDream(true)");
    auto& scene = game().engine().scene;
    std::vector<engine::Button*> buttons;
    scene.FindAll(buttons, true);
    std::set<std::string> names;
    for (auto* b : buttons) {
        // The insert reports false when the name is already in the set, which is how a duplicate
        // is caught.
        EXPECT_TRUE(names.insert(b->object().name).second) << "two buttons named " << b->object().name;
        engine::Rect r = b->object().GetComponent<engine::UiRect>()->screenRect();
        EXPECT_GE(r.h, 80.f) << b->object().name;
        EXPECT_GE(r.w, 80.f) << b->object().name;
    }
    // Covers x from 480 to 800 and y from 0 to 50.
    const engine::Rect banner{480, 0, 320, 50};
    for (const char* group : {"GamePanel", "GameElements"}) {
        engine::Object* root = scene.FindObject(group);
        ASSERT_TRUE(root);
        std::vector<engine::UiRect*> rects;
        root->GetComponentsInChildren(rects);
        for (auto* rect : rects) {
            const engine::Object& o = rect->object();
            // Hidden objects are passed over, and so are those with neither an image nor a label:
            // a bare container may span the strip without covering it.
            if (!o.activeInHierarchy() || (!o.GetComponent<engine::UiImage>() && !o.GetComponent<engine::Label>())) continue;
            engine::Rect r = rect->screenRect();
            // The comparisons are strict, so touching edges do not count as overlap: a rect that
            // starts at y 50 passes, while one at y 49 within the banner's width fails.
            bool overlaps = r.x < banner.x + banner.w && banner.x < r.x + r.w && r.y < banner.y + banner.h && banner.y < r.y + r.h;
            EXPECT_FALSE(overlaps) << o.name << " covers the banner's strip";
            // Only buttons are held between x 200 and 1080; pictures and texts may reach into the
            // touch strips. A button 100 wide can start at 980 at the latest.
            if (o.GetComponent<engine::Button>()) {
                EXPECT_GE(r.x, 200.f) << o.name;
                EXPECT_LE(r.x + r.w, 1080.f) << o.name;
            }
        }
    }
}

}  // namespace
