// The counters, the stage bar, the wind indicators, the skill overlays, the sleep button, the night
// look and the airship's pause, as the other managers drive them.
#include "tests/ui/UiGame.h"

namespace {

struct UiIndicators : UiGame {
    // The base SetUp is empty, so booting here puts a new game at the main menu before the test
    // body runs. StartRun presses menu buttons and depends on that.
    void SetUp() override { Boot(); }
};

TEST_F(UiIndicators, CountersReadColonSpaceAndTheAmountWithItsSign) {
    struct Case { int amount; const char* text; };
    for (Case c : {Case{0, ": 0"}, Case{1234567, ": 1234567"}, Case{-5, ": -5"}}) {
        // Both amounts go back to 0 before the calls, so the label must read the argument itself
        // even if the call adds to what is held. Without this, -5 after 1234567 could read
        // 1234562.
        Ok("set MainGameManager.faithAmount 0");
        Ok("set MainGameManager.crystallsAmount 0");
        Ok("call MainGameManager.SetFaith(" + std::to_string(c.amount) + ")");
        Ok("call MainGameManager.SetCrystalls(" + std::to_string(c.amount) + ")");
        EXPECT_EQ(Label("faithCountUI"), c.text);
        EXPECT_EQ(Label("crystallsCountUI"), c.text);
    }
}

TEST_F(UiIndicators, TheStageLabelIsWrittenInTheLanguageOfTheMomentItIsDrawn) {
    Ok("call UIManager.SetStage(0.25, 3)");
    EXPECT_EQ(Label("stageNum"), "Stage 3");
    EXPECT_EQ(Num("UIManager.stageFill.fillAmount"), 0.25);
    // Language 0 is Russian, as the stage 4 label below shows. The switch alone leaves the drawn
    // text as it was; the next SetStage picks up the new word.
    Ok("call LocalizationManager.SetLanguage(0)");
    EXPECT_EQ(Label("stageNum"), "Stage 3") << "drawn before the switch";
    Ok("call UIManager.SetStage(0.5, 4)");
    EXPECT_EQ(Label("stageNum"), "Этап 4");
}

TEST_F(UiIndicators, TheWindIndicatorsFollowTheDirection) {
    using nlohmann::json;
    struct Step { const char* call; json left; json right; };
    // The steps share one game and build on each other. Direction 2 must leave wind_left from the
    // step before, and its own other_l must not appear. Direction 7 comes after the wind is
    // switched off, so changing neither indicator means both stay null.
    const Step steps[] = {
        {"true, 0, \"gust_l\", \"gust_r\"", "gust_l", "gust_r"},
        {"true, -1, \"wind_left\", \"wind_right\"", nullptr, "wind_right"},
        {"true, 1, \"wind_left\", \"wind_right\"", "wind_left", nullptr},
        {"true, 2, \"other_l\", \"other_r\"", "wind_left", nullptr},  // any other direction changes neither
        {"false, 1, \"wind_left\", \"wind_right\"", nullptr, nullptr},
        {"true, 7, \"wind_left\", \"wind_right\"", nullptr, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.call);
        Ok(std::string("call UIManager.ToggleWind(") + s.call + ")");
        auto indicators = Dump()["indicators"];
        EXPECT_EQ(indicators["windLeft"], s.left);
        EXPECT_EQ(indicators["windRight"], s.right);
    }
}

TEST_F(UiIndicators, EachSkillShowsItsOverlayAndEveryCallTaps) {
    StartRun();
    struct Case { int num; const char* overlay; };
    for (Case c : {Case{0, "balanceSkill"}, Case{1, "supportSkill"}, Case{2, "attackSkill"}, Case{3, nullptr}}) {
        SCOPED_TRACE(c.num);
        // Without this wait and the assert below, a tap left over from an earlier call could pass
        // for the one under test.
        Frames(30);  // the last tap has ended
        ASSERT_EQ(Player("tap")["playing"], false);
        Ok("call UIManager.ToggleSkill(true, " + std::to_string(c.num) + ")");
        auto dump = Dump();
        EXPECT_EQ(dump["sound"]["tap"]["playing"], true);
        // Skill 1 expects false, true, false. Skill 3 has no overlay: the null test comes first,
        // so no string is compared with a null pointer, and all three are expected off.
        for (const char* o : {"balanceSkill", "supportSkill", "attackSkill"})
            EXPECT_EQ(dump["indicators"][o], c.overlay && std::string(o) == c.overlay) << o;
        Ok("call UIManager.ToggleSkill(false, " + std::to_string(c.num) + ")");
    }
}

TEST_F(UiIndicators, TheSleepButtonAppearsForTheEvening) {
    StartRun();
    EXPECT_FALSE(Reachable("SleepButton"));
    Ok("call UIManager.ToggleDream(true)");
    EXPECT_TRUE(Reachable("SleepButton"));
    Ok("call UIManager.ToggleDream(false)");
    EXPECT_FALSE(Reachable("SleepButton"));
}

TEST_F(UiIndicators, TheNightLookSwapsTheBackgroundAndShowsTheSkyAndTheGuardianWhenItIsThere) {
    // Read before the switch, so the way back is checked against the sprite this game began with,
    // not a fixed name.
    const std::string day = Str("UIManager.BG.sprite");
    Ok("call UIManager.ToggleNight(true)");
    EXPECT_EQ(Str("UIManager.BG.sprite"), "sky_night");
    EXPECT_EQ(Ok("get UIManager.starShine.active"), "true");
    EXPECT_EQ(Ok("get UIManager.cloudsObject.active"), "true");
    // Both commands print their answer as text, so the comparison holds whether the guardian is
    // there or not.
    EXPECT_EQ(Ok("get UIManager.Ctulhu.active"), Ok("call DreamManager.CheckCtulhu()"));
    Ok("call UIManager.ToggleNight(false)");
    EXPECT_EQ(Str("UIManager.BG.sprite"), day);
    for (const char* o : {"starShine", "cloudsObject", "Ctulhu"}) EXPECT_EQ(Ok(std::string("get UIManager.") + o + ".active"), "false") << o;
}

TEST_F(UiIndicators, TheAirshipsOfferHoldsTheGameUntilItCloses) {
    StartRun();
    Ok("call UIManager.ToggleAirship(true)");
    EXPECT_TRUE(Shown("AirShipPanel"));
    EXPECT_EQ(Ok("get MainGameManager.isTimeStopped"), "true");
    Ok("call UIManager.ToggleAirship(false)");
    EXPECT_FALSE(Shown("AirShipPanel"));
    EXPECT_EQ(Ok("get MainGameManager.isTimeStopped"), "false");
    // The flag alone is not enough: time must also run at its normal rate again.
    EXPECT_EQ(Dump()["timeScale"], 1.0);
}

}  // namespace
