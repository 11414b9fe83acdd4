// The merchant airship: which side it starts from and how it flies, the offer (the tutorial's own
// while the tutorial lasts), the free fallback while no advert is ready, time standing still while
// its panel is open, and timed bonuses that hold their whole time and end with the run.
#include <gtest/gtest.h>

#include <set>

#include "tests/city/ProgressionFixture.h"

namespace {

struct Airship : ProgressionFixture {
    // The consent answered and the day's reward put off, so nothing covers the sky.
    void SetUp() override {
        ProgressionFixture::SetUp();
        Ok("press GDPCYesButton");
        Frames(1);
        if (Shown("DailyRewardPanel")) Ok("press DailyRewardCloseButton");
        Frames(1);
    }
    nlohmann::json Ship() { return Dump()["airship"]; }
    double X() { return Ship()["position"][0].get<double>(); }
    // Opens the panel on an offer of `name`, drawing afresh until it comes.
    void OfferOf(const std::string& name) {
        for (int i = 0; i < 300; ++i) {
            Call("AirShipManager.InitBonus()");
            if (Ship()["offer"]["name"] == name) return;
        }
        ADD_FAILURE() << "never offered " << name;
    }
    // A tap on the ship once it has flown into sight.
    void Tap() {
        Seconds(4);
        Ok("touch-tag Bonus");
        Frames(1);
    }
};

TEST_F(Airship, AboutHalfTheFlightsStartLeftAndFlyRightTheOthersMirrored) {
    StartRun();
    int fromLeft = 0;
    const int flights = 200;
    for (int i = 0; i < flights; ++i) {
        Call("AirShipManager.Activate()");
        auto s = Ship();
        ASSERT_EQ(s["flying"], true);
        const double x0 = s["position"][0].get<double>();
        Frames(30);
        const double moved = X() - x0;
        if (s["side"] == -1) {
            ++fromLeft;
            EXPECT_LT(x0, -6.4) << "starts beyond the left edge";
            EXPECT_EQ(s["mirrored"], false);
            EXPECT_GT(moved, 0) << "flies right";
        } else {
            ASSERT_EQ(s["side"], 1);
            EXPECT_GT(x0, 6.4);
            EXPECT_EQ(s["mirrored"], true);
            EXPECT_LT(moved, 0) << "flies left";
        }
        Call("AirShipManager.StopAirship()");
        EXPECT_EQ(Ship()["shown"], false);
    }
    // 29 of the 59 draws start on the left.
    EXPECT_GT(fromLeft, flights * 35 / 100);
    EXPECT_LT(fromLeft, flights * 65 / 100);
}

TEST_F(Airship, TheTutorialOffersItsOwnBonusUpToStageEight) {
    StartRun();
    Set("MainGameManager.isTutorialPassed", "false");
    for (int stage : {0, 5, 8}) {
        Set("TutorialManager.currentTutorialStage", std::to_string(stage));
        for (int i = 0; i < 20; ++i) {
            Call("AirShipManager.InitBonus()");
            ASSERT_EQ(Ship()["offer"]["name"], "TutorialFaith") << "stage " << stage;
        }
    }
    Set("TutorialManager.currentTutorialStage", "9");
    std::set<std::string> offered;
    for (int i = 0; i < 100; ++i) {
        Call("AirShipManager.InitBonus()");
        offered.insert(Ship()["offer"]["name"].get<std::string>());
    }
    EXPECT_EQ(offered.size(), 6u) << "after the tutorial every offer is drawn";
    EXPECT_EQ(offered.count("TutorialFaith"), 0u);
}

TEST_F(Airship, TappingItStopsTimeUntilTheOfferIsTakenAndWithoutAnAdvertTheGiftIsFaith) {
    game().ads().Settings().failNextLoads = 1000;  // no advert ever loads
    Weightless();
    StartRun();
    Call("AirShipManager.Activate()");
    Tap();
    ASSERT_TRUE(Shown("AirShipPanel"));
    OfferOf("AmmoGod");  // an advert's offer: the decline is shown
    EXPECT_EQ(Get("AirShipManager.noBtn.active"), "true");
    EXPECT_EQ(Get("AirShipManager.bonusText.text"), "\"Watch an advert: towers hit twice as hard for three minutes\"");
    const auto before = Dump();
    Frames(120);
    auto still = Dump();
    EXPECT_EQ(still["isTimeStopped"], true);
    EXPECT_EQ(still["time"], before["time"]) << "game time stands still";
    EXPECT_EQ(still["airship"]["position"], before["airship"]["position"]);
    EXPECT_EQ(still["stage"], before["stage"]);

    const int faith = int(Num("MainGameManager.faithAmount"));
    ASSERT_EQ(Get("AirShipManager.isAdLoaded"), "false");
    Ok("press AirShipTakeButton");
    Frames(1);
    auto after = Dump();
    EXPECT_EQ(after["faith"], faith + 120) << "the free fallback, whatever was offered";
    EXPECT_EQ(after["airship"]["timed"].size(), 0u) << "the advert's bonus is not granted";
    EXPECT_EQ(after["isTimeStopped"], false);
    EXPECT_EQ(after["airship"]["shown"], false);
    EXPECT_FALSE(Shown("AirShipPanel"));
}

TEST_F(Airship, AFreeOfferHasNoDeclineAndAnAdvertsOfferCanBeSentAway) {
    StartRun();
    Call("AirShipManager.Activate()");
    Tap();
    OfferOf("FreeCrystals");
    EXPECT_EQ(Get("AirShipManager.noBtn.active"), "false");
    OfferOf("MoreFaith");
    const int faith = int(Num("MainGameManager.faithAmount"));
    Ok("press AirShipNoButton");
    Frames(1);
    EXPECT_EQ(Ship()["flying"], false);
    EXPECT_EQ(Dump()["isTimeStopped"], false);
    EXPECT_EQ(Num("MainGameManager.faithAmount"), faith) << "declined: nothing granted";
}

TEST_F(Airship, ATimedBonusHoldsItsWholeTimeAndEndsWithTheRun) {
    Weightless();
    Set("LevelController.StageBaseDuration", "300");  // no stage change, no other flight meanwhile
    StartRun();
    Call("AirShipManager.Activate()");
    Tap();
    Set("AirShipManager.isAdLoaded", "true");
    OfferOf("MoreFaith");
    Ok("press AirShipTakeButton");  // asks the advert manager for the advert
    Call("AirShipManager.AdsBonus()");  // what the advert manager calls when the advert opens
    Call("AirShipManager.StopAirship()");  // and again when it closes
    Frames(1);
    EXPECT_EQ(Num("AirShipManager.FaithExp"), 4);
    ASSERT_EQ(Ship()["timed"].size(), 1u);
    EXPECT_NEAR(Ship()["timed"][0]["left"].get<double>(), 120, 0.1);
    Seconds(35);  // the visit's own end (30 s) has come and gone
    Call("AirShipManager.Activate()");
    Call("AirShipManager.StopAirship()");  // and a later flight ended
    EXPECT_EQ(Num("AirShipManager.FaithExp"), 4);
    Seconds(84);
    EXPECT_EQ(Num("AirShipManager.FaithExp"), 4) << "119 s";
    Seconds(2);
    EXPECT_EQ(Num("AirShipManager.FaithExp"), 1);
    EXPECT_EQ(Ship()["timed"].size(), 0u);

    Call("AirShipManager.AmmoGod()");
    EXPECT_EQ(Num("AirShipManager.TuretsPower"), 2);
    Call("LevelController.GameOver(false)");
    EXPECT_EQ(Num("AirShipManager.TuretsPower"), 1) << "a game over ends it";
    EXPECT_EQ(Ship()["timed"].size(), 0u);
}

}  // namespace
